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

void ShopLayer::selectWeaponTab() {
    for (int index = 0; index < SHOP_WEAPON_ROW_COUNT; ++index) {
        engine::Node* row = weaponRow(index);
        if (!row)
            continue;
        showNumber(findText(row, "lb_counted"), context.player.bombs(BOMB_CATALOGUE[index].kind));
        showNumber(findText(row, "lb_coin"), BOMB_CATALOGUE[index].price);
        const std::pair<const char*, void (ShopLayer::*)(int)> buttons[] = {
            {"btn_sub", &ShopLayer::btnDecreaseCallback},
            {"btn_add", &ShopLayer::btnIncreaseCallback},
            {"btn_buy", &ShopLayer::btnBuyCallback},
        };
        for (const auto& [name, handler] : buttons) {
            engine::ui::Button* button = findButton(row, name);
            if (!button)
                continue;
            onClick(context.sound, button,
                    [this, index, callback = handler](engine::ui::Button*) { (this->*callback)(index); });
        }
    }
}

engine::Node* ShopLayer::weaponRow(int index) const {
    if (index < 0 || index >= SHOP_WEAPON_ROW_COUNT)
        return nullptr;
    return engine::findByName(sceneRoot, shopRowName(index + 1));
}

void ShopLayer::showQuantity(engine::Node* row, int index, int quantity) {
    showNumber(findText(row, "lb_count"), quantity);
    showNumber(findText(row, "lb_coin"), BOMB_CATALOGUE[index].price * quantity);
}

void ShopLayer::btnDecreaseCallback(int index) {
    context.analytics.logButtonEvent("Shop Screen:Weapon Tab:Decrease Quantity", 0);
    engine::Node* row = weaponRow(index);
    if (!row)
        return;
    const int quantity = readNumber(findText(row, "lb_count"));
    if (quantity > 1)
        showQuantity(row, index, quantity - 1);
}

void ShopLayer::btnIncreaseCallback(int index) {
    context.analytics.logButtonEvent("Shop Screen:Weapon Increase Quantity", 0);
    engine::Node* row = weaponRow(index);
    if (!row)
        return;
    const int quantity = readNumber(findText(row, "lb_count")) + 1;
    if (context.player.coins() >= BOMB_CATALOGUE[index].price * quantity)
        showQuantity(row, index, quantity);
}

void ShopLayer::btnBuyCallback(int index) {
    engine::Node* row = weaponRow(index);
    if (!row)
        return;
    context.analytics.logButtonEvent(
        std::string("Shop Screen:Weapon Tab:Buy Weapon ") + BOMB_CATALOGUE[index].shopEventName, 0);
    const BombKind kind = BOMB_CATALOGUE[index].kind;
    // The cost comes from the catalogue, never from the row's price label: a document without that
    // label read as a cost of 0. Counted in 64 bits and capped above any balance, so no quantity
    // overflows into a small cost. The purchase adds to the stock the player holds.
    const int quantity = readNumber(findText(row, "lb_count"));
    const long long cost = static_cast<long long>(BOMB_CATALOGUE[index].price) * quantity;
    if (!context.player.buyBombs(kind, quantity, static_cast<int>(std::min(cost, MAX_STORED_COUNT + 1LL))))
        return;
    showNumber(findText(row, "lb_counted"), context.player.bombs(kind));
    showNumber(getBalanceText(), context.player.coins());
}

}  // namespace com::kolta::deepfin
