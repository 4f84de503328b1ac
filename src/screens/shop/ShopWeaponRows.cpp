#include "data/GameData.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/shop/ShopCatalog.h"
#include "screens/shop/ShopLayer.h"
#include "screens/shop/ShopParts.h"
#include "services/GAHelper.h"

#include <algorithm>

// The weapons tab: each row's owned count, quantity stepper, price and buy button. The labels are the
// row's state: every handler reads the quantity back from them; prices are the catalogue's.

namespace com::kolta::deepfin {

namespace {

// The cost of `quantity` bombs of `bomb` at the catalogue's price, counted in 64 bits and capped just
// above any balance, so that no quantity read back from a label overflows into a small cost.
int costOf(const BombSpec& bomb, int quantity) {
    return static_cast<int>(std::min(static_cast<long long>(bomb.price) * quantity, MAX_STORED_COUNT + 1LL));
}

}  // namespace

void ShopLayer::selectWeaponTab() {
    for (const BombSpec& bomb : BOMB_CATALOGUE) {
        engine::Node* row = weaponRow(bomb.kind);
        if (!row)
            continue;
        showNumber(findText(row, "lb_counted"), context.player.bombs(bomb.kind));
        showNumber(findText(row, "lb_coin"), bomb.price);
        const std::pair<const char*, void (ShopLayer::*)(BombKind)> buttons[] = {
            {"btn_sub", &ShopLayer::btnDecreaseCallback},
            {"btn_add", &ShopLayer::btnIncreaseCallback},
            {"btn_buy", &ShopLayer::btnBuyCallback},
        };
        for (const auto& [name, handler] : buttons) {
            engine::ui::Button* button = findButton(row, name);
            if (!button)
                continue;
            onClick(context.sound, button, [this, kind = bomb.kind, callback = handler](engine::ui::Button*) {
                (this->*callback)(kind);
            });
        }
    }
}

engine::Node* ShopLayer::weaponRow(BombKind kind) const {
    if (!isBombKind(kind))
        return nullptr;
    return engine::findByName(sceneRoot, shopRowName(static_cast<int>(bombIndex(kind)) + 1));
}

void ShopLayer::showQuantity(engine::Node* row, BombKind kind, int quantity) {
    showNumber(findText(row, "lb_count"), quantity);
    showNumber(findText(row, "lb_coin"), costOf(bombSpec(kind), quantity));
}

void ShopLayer::btnDecreaseCallback(BombKind kind) {
    context.analytics.logButtonEvent("Shop Screen:Weapon Tab:Decrease Quantity", 0);
    engine::Node* row = weaponRow(kind);
    if (!row)
        return;
    const int quantity = readNumber(findText(row, "lb_count"));
    if (quantity > 1)
        showQuantity(row, kind, quantity - 1);
}

void ShopLayer::btnIncreaseCallback(BombKind kind) {
    context.analytics.logButtonEvent("Shop Screen:Weapon Increase Quantity", 0);
    engine::Node* row = weaponRow(kind);
    if (!row)
        return;
    const int quantity = readNumber(findText(row, "lb_count")) + 1;
    if (context.player.coins() >= costOf(bombSpec(kind), quantity))
        showQuantity(row, kind, quantity);
}

void ShopLayer::btnBuyCallback(BombKind kind) {
    engine::Node* row = weaponRow(kind);
    if (!row)
        return;
    const BombSpec& bomb = bombSpec(kind);
    context.analytics.logButtonEvent(std::string("Shop Screen:Weapon Tab:Buy Weapon ") + bomb.shopEventName,
                                     0);
    // The cost comes from the catalogue, never from the row's price label: a document without that
    // label read as a cost of 0. The purchase adds to the stock the player holds.
    const int quantity = readNumber(findText(row, "lb_count"));
    if (!context.player.buyBombs(kind, quantity, costOf(bomb, quantity)))
        return;
    showNumber(findText(row, "lb_counted"), context.player.bombs(kind));
    showNumber(getBalanceText(), context.player.coins());
}

}  // namespace com::kolta::deepfin
