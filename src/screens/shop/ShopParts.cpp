/*
 * Finds the shop's named scene parts, reads and writes the numbers in text labels, and checks a
 * scene for the parts the shop needs. The finders turn an absent or wrongly typed part into null,
 * and the click and number helpers accept that null, so callers can chain them without checks.
 * missingShopParts uses the same finders, so a button or text of the wrong kind is reported like
 * an absent one.
 */
#include "screens/shop/ShopParts.h"

#include "app/SoundHelper.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/shop/ShopCatalog.h"

#include <charconv>

namespace com::kolta::deepfin {
namespace {

// Looked up under each weapon row instead of the root, because the names repeat from row to row.
constexpr const char* WEAPON_ROW_TEXTS[] = {"lb_counted", "lb_count", "lb_coin"};
constexpr const char* WEAPON_ROW_BUTTONS[] = {"btn_sub", "btn_add", "btn_buy"};
constexpr const char* SHOP_TEXTS[] = {"lb_total_coins"};
constexpr const char* SHOP_BUTTONS[] = {"btn_weapons", "btn_getcoin", "btn_close"};
constexpr const char* SHOP_NODES[] = {"img_bg2"};

template <typename Part>
Part* findPart(engine::Node* parent, const std::string& name) {
    // Only the one node findByName returns is tested; if it is of another kind, the search does
    // not go on.
    return dynamic_cast<Part*>(engine::findByName(parent, name));
}

}  // namespace

engine::ui::Text* findText(engine::Node* parent, const std::string& name) {
    return findPart<engine::ui::Text>(parent, name);
}

engine::ui::Button* findButton(engine::Node* parent, const std::string& name) {
    return findPart<engine::ui::Button>(parent, name);
}

void onClick(SoundHelper& sound, engine::ui::Button* button,
             std::function<void(engine::ui::Button*)> handler) {
    if (!button)
        return;
    // The listener holds a reference to the sound helper, which must therefore outlive it.
    button->addClickEventListener([&sound, handler = std::move(handler)](engine::ui::Button* clicked) {
        sound.playEffect("sounds/button.wav");
        handler(clicked);
    });
}

int readNumber(const engine::ui::Text* text) {
    if (!text)
        return 0;
    const std::string shown = text->getString();
    int value = 0;
    // Leaves value at 0 when no number leads or it overflows an int: "12 x" gives 12, "+5" gives
    // 0.
    std::from_chars(shown.data(), shown.data() + shown.size(), value);
    return value;
}

void showNumber(engine::ui::Text* text, int value) {
    if (text)
        text->setString(std::to_string(value));
}

std::vector<std::string> missingShopParts(engine::Node* root) {
    std::vector<std::string> missing;
    auto require = [&missing](bool present, const std::string& name) {
        if (!present)
            missing.push_back(name);
    };
    for (const char* name : SHOP_NODES)
        require(engine::findByName(root, name) != nullptr, name);
    for (const char* name : SHOP_BUTTONS)
        require(findButton(root, name) != nullptr, name);
    for (const char* name : SHOP_TEXTS)
        require(findText(root, name) != nullptr, name);
    for (int number = 1; number <= SHOP_WEAPON_ROW_COUNT; ++number) {
        const std::string rowName = shopRowName(number);
        engine::Node* row = engine::findByName(root, rowName);
        require(row != nullptr, rowName);
        // A missing row is listed once, without its parts.
        if (!row)
            continue;
        for (const char* name : WEAPON_ROW_TEXTS)
            require(findText(row, name) != nullptr, rowName + "/" + name);
        for (const char* name : WEAPON_ROW_BUTTONS)
            require(findButton(row, name) != nullptr, rowName + "/" + name);
    }
    require(engine::findByName(root, "img_slow_9") != nullptr, "img_slow_9");
    const std::string getCoinRow = shopRowName(SHOP_GET_COIN_ROW);
    // If the row itself is missing, findButton gets null and the button's path is what gets
    // listed.
    require(findButton(engine::findByName(root, getCoinRow), "btn_buy") != nullptr, getCoinRow + "/btn_buy");
    return missing;
}

}  // namespace com::kolta::deepfin
