/*
 * Checks the weapon rows of the shop: the counts and prices they show, the quantity stepper and
 * its limits, and what a purchase takes and gives. Each test opens a shop with a chosen balance
 * and three of every bomb, taps parts of a row, then compares the labels with the player data and,
 * in places, with what was saved. Expected prices mostly come from BOMB_CATALOGUE, whose index is
 * one less than the row number. Loops reopen the shop on every pass, which resets balance and
 * counts, so no pass depends on the one before.
 */
#include "ShopFixture.h"
#include "context/TestContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/shop/ShopCatalog.h"

#include <gtest/gtest.h>

namespace com::kolta::deepfin {
namespace {

class ShopWeaponRowsTest : public ShopFixture {};

TEST_F(ShopWeaponRowsTest, RowsShowOwnedCountsAndThePriceOfOne) {
    openShop(20);
    for (int number = 1; number <= 4; ++number) {
        const std::string row = shopRowName(number);
        SCOPED_TRACE(row);
        EXPECT_EQ(textOf(row + "/lb_counted"), "3");
        EXPECT_EQ(textOf(row + "/lb_count"), "1");
        // Row names count from 1 and the catalogue from 0, so item_1 is checked against entry 0.
        EXPECT_EQ(textOf(row + "/lb_coin"), std::to_string(BOMB_CATALOGUE[number - 1].price));
    }
    EXPECT_EQ(textOf("lb_total_coins"), "20");
}

// Worked with a price of 7 and 20 coins: two cost 14 and fit, three would cost 21 and are refused.
// Buying two leaves 20 - 14 = 6 coins and 3 + 2 = 5 bombs.
TEST_F(ShopWeaponRowsTest, StepperStaysWithinWhatTheBalancePaysAndBuySpendsIt) {
    openShop(20);
    tap("item_1/btn_add");
    EXPECT_EQ(textOf("item_1/lb_count"), "2");
    EXPECT_EQ(textOf("item_1/lb_coin"), "14");
    tap("item_1/btn_add");  // 21 coins for three: more than the balance
    EXPECT_EQ(textOf("item_1/lb_count"), "2");
    EXPECT_EQ(textOf("item_1/lb_coin"), "14");

    tap("item_1/btn_buy");
    GameData* data = &testPlayerValues();
    EXPECT_EQ(data->totalCoin, 6);
    EXPECT_EQ(data->slowCount, 5);
    EXPECT_EQ(textOf("item_1/lb_counted"), "5");
    EXPECT_EQ(textOf("lb_total_coins"), "6");
    // The chosen quantity and its price stay.
    EXPECT_EQ(textOf("item_1/lb_count"), "2");
    EXPECT_EQ(textOf("item_1/lb_coin"), "14");

    EXPECT_EQ(storedBalance(), 6);
    // Loading overwrites the values in memory, so the counts below prove that the purchase was
    // saved and not merely applied. The untouched ice count shows that it went to the right bomb.
    data->load();
    EXPECT_EQ(data->slowCount, 5);
    EXPECT_EQ(data->iceCount, 3);

    tap("item_1/btn_buy");  // 14 coins wanted, 6 left: nothing happens
    EXPECT_EQ(data->totalCoin, 6);
    EXPECT_EQ(textOf("item_1/lb_counted"), "5");
}

// What the player bot reads and presses: each kind's buy button and price are those of its own row.
TEST_F(ShopWeaponRowsTest, EachKindsBuyButtonAndPriceAreThoseOfItsRow) {
    for (const BombSpec& bomb : BOMB_CATALOGUE) {
        SCOPED_TRACE(bomb.shopEventName);
        // The balance is exactly one bomb's price, so a button wired to another row would show up
        // as a wrong count or a balance other than 0.
        openShop(bomb.price);
        ASSERT_NE(shop->getPriceText(bomb.kind), nullptr);
        EXPECT_EQ(shop->getPriceText(bomb.kind)->getString(), std::to_string(bomb.price));
        ASSERT_NE(shop->getBalanceText(), nullptr);
        EXPECT_EQ(shop->getBalanceText()->getString(), std::to_string(bomb.price));
        engine::ui::Button* buy = shop->getBuyButton(bomb.kind);
        ASSERT_NE(buy, nullptr);
        const engine::Size size = buy->getContentSize();
        runner.tap(buy->convertToWorldSpace({size.width / 2, size.height / 2}));
        runner.step();
        // openShop gave three of each, and the default quantity of one makes four.
        EXPECT_EQ(context().player.bombs(bomb.kind), 4);
        EXPECT_EQ(shop->getBalanceText()->getString(), "0");
    }
    // Looks at the shop left open by the last pass of the loop.
    ASSERT_NE(shop->getCloseButton(), nullptr);
    EXPECT_EQ(shop->getCloseButton()->getName(), "btn_close");
}

// A purchase costs the catalogue's price whatever the row's price label shows; without the label it
// once cost nothing.
TEST_F(ShopWeaponRowsTest, BuyChargesTheCataloguePriceWhateverThePriceLabelShows) {
    const struct {
        const char* name;
        // Lambdas without captures convert to this plain function pointer, so each case can carry
        // its own way of damaging the label.
        void (*spoil)(engine::Node& label);
    } cases[] = {
        {"label removed", [](engine::Node& label) { label.removeFromParent(); }},
        {"label shows 0", [](engine::Node& label) { static_cast<engine::ui::Text&>(label).setString("0"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openShop(100);
        tap("item_3/btn_add");
        // Looked up afresh in each case, because openShop has built a new scene, and only after
        // the quantity was raised to two, so that the stepper's own label update cannot undo the
        // damage.
        engine::Node* label = part("item_3/lb_coin");
        ASSERT_NE(label, nullptr);
        c.spoil(*label);
        tap("item_3/btn_buy");
        // Two at the price of entry 2, which is row item_3; the bomb count goes from 3 to 5 to
        // match.
        EXPECT_EQ(context().player.coins(), 100 - 2 * BOMB_CATALOGUE[2].price);
        EXPECT_EQ(context().player.bombs(BombKind::Toxic), 5);
    }
}

// At a price of 10, the first decrease leaves one bomb for 10 coins. Two increases and one
// decrease then go 1, 2, 3, 2, ending at 20 coins. The balance of 100 keeps the upper limit out of
// the way.
TEST_F(ShopWeaponRowsTest, DecreaseStopsAtOne) {
    openShop(100);
    tap("item_2/btn_sub");
    EXPECT_EQ(textOf("item_2/lb_count"), "1");
    EXPECT_EQ(textOf("item_2/lb_coin"), "10");
    tap("item_2/btn_add");
    tap("item_2/btn_add");
    tap("item_2/btn_sub");
    EXPECT_EQ(textOf("item_2/lb_count"), "2");
    EXPECT_EQ(textOf("item_2/lb_coin"), "20");
}

// Each bomb, bought with exactly its price: the balance ends at 0 and only that bomb's count grows.
TEST_F(ShopWeaponRowsTest, BuyingWithExactlyTheCostLeavesZero) {
    for (int index = 0; index < SHOP_WEAPON_ROW_COUNT; ++index) {
        const std::string row = shopRowName(index + 1);
        SCOPED_TRACE(row);
        openShop(BOMB_CATALOGUE[index].price);
        tap(row + "/btn_buy");
        const PlayerData& player = context().player;
        EXPECT_EQ(player.coins(), 0);
        EXPECT_EQ(storedBalance(), 0);
        for (int other = 0; other < SHOP_WEAPON_ROW_COUNT; ++other)
            EXPECT_EQ(player.bombs(BOMB_CATALOGUE[other].kind), other == index ? 4 : 3) << other;
        EXPECT_EQ(lastEvent(),
                  std::string("event ui_action button_click Shop Screen:Weapon Tab:Buy Weapon ") +
                      BOMB_CATALOGUE[index].shopEventName + " 0");
    }
}

}  // namespace
}  // namespace com::kolta::deepfin
