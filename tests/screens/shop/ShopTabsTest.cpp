/*
 * Checks what switching between the weapons and get-coin tabs does to the shop's parts. Each tab's
 * expected appearance is one constant, and a single helper compares the live nodes with it, so the
 * opening state and the state after any sequence of taps are held to the same values. The last
 * test shows that rows hidden by a tab are also deaf to taps.
 */
#include "ShopFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace com::kolta::deepfin {
namespace {

// The full state of one tab: how both tab buttons look, which way the panel faces and which rows
// can be seen.
struct Look {
    uint8_t weaponsOpacity;
    uint8_t getCoinOpacity;
    int weaponsZ;
    int getCoinZ;
    bool panelFlipped;
    bool weaponRowsShown;
    bool getCoinRowShown;
};

// The chosen tab button is opaque and in front (255, z 2), the other is faded and behind (180, z
// 0). The two constants mirror each other in every field.
constexpr Look WEAPONS_LOOK = {255, 180, 2, 0, false, true, false};
constexpr Look GET_COIN_LOOK = {180, 255, 0, 2, true, false, true};

class ShopTabsTest : public ShopFixture {
protected:
    void expectLook(const Look& look) const {
        EXPECT_EQ(part("btn_weapons")->getOpacity(), look.weaponsOpacity);
        EXPECT_EQ(part("btn_getcoin")->getOpacity(), look.getCoinOpacity);
        EXPECT_EQ(part("btn_weapons")->getLocalZOrder(), look.weaponsZ);
        EXPECT_EQ(part("btn_getcoin")->getLocalZOrder(), look.getCoinZ);
        EXPECT_EQ(part("img_bg2")->isFlippedX(), look.panelFlipped);
        for (const char* row : {"item_1", "item_2", "item_3", "item_4"})
            EXPECT_EQ(part(row)->isVisible(), look.weaponRowsShown) << row;
        EXPECT_EQ(part("item_8")->isVisible(), look.getCoinRowShown);
    }
};

TEST_F(ShopTabsTest, OpensOnTheWeaponsTab) {
    openShop(20);
    expectLook(WEAPONS_LOOK);
    EXPECT_EQ(part("img_bg2")->getLocalZOrder(), ShopLayer::Z_TAB_PANEL);
    for (const char* row : {"item_1", "item_2", "item_3", "item_4", "item_8"})
        EXPECT_EQ(part(row)->getLocalZOrder(), ShopLayer::Z_ROW) << row;
}

TEST_F(ShopTabsTest, EachTabRestoresTheSameLookEveryTime) {
    struct Step {
        const char* tab;
        const Look* look;
        const char* label;
    };
    // Both tabs are also tapped twice in a row. A switch that toggled, or that changed values
    // relative to the current ones, would fail on the second tap.
    const std::vector<Step> steps = {
        {"btn_getcoin", &GET_COIN_LOOK, "Shop Screen:Get Coin Tab"},
        {"btn_weapons", &WEAPONS_LOOK, "Shop Screen:Weapon Tab"},
        {"btn_getcoin", &GET_COIN_LOOK, "Shop Screen:Get Coin Tab"},
        {"btn_getcoin", &GET_COIN_LOOK, "Shop Screen:Get Coin Tab"},
        {"btn_weapons", &WEAPONS_LOOK, "Shop Screen:Weapon Tab"},
        {"btn_weapons", &WEAPONS_LOOK, "Shop Screen:Weapon Tab"},
        {"btn_getcoin", &GET_COIN_LOOK, "Shop Screen:Get Coin Tab"},
    };
    openShop(20);
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i << ": " << steps[i].tab);
        tap(steps[i].tab);
        expectLook(*steps[i].look);
        EXPECT_EQ(lastEvent(), std::string("event ui_action button_click ") + steps[i].label + " 0");
    }
}

// A hidden row takes no touches: the weapon buttons under the get-coin tab do nothing.
TEST_F(ShopTabsTest, HiddenRowsIgnoreTaps) {
    openShop(20);
    tap("btn_getcoin");
    // Taken after the tab tap, which adds an event of its own.
    const size_t events = journal.size();
    tap("item_1/btn_add");
    // The balance of 20 would pay for two at 14, so a tap that got through would show "2" here.
    EXPECT_EQ(textOf("item_1/lb_count"), "1");
    EXPECT_EQ(journal.size(), events);
}

}  // namespace
}  // namespace com::kolta::deepfin
