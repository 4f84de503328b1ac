// Every screen and popup, built at every landscape shape, fits the visible area with its buttons apart.
#include "LayoutFixture.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "game/objects/Player.h"
#include "screens/MenuLayer.h"
#include "screens/SettingsLayer.h"
#include "screens/SplashLayer.h"
#include "screens/popups/ConfirmPopup.h"
#include "screens/popups/GameOverLayer.h"
#include "screens/popups/HelpPopupLayer.h"
#include "screens/popups/PausePopupLayer.h"
#include "screens/shop/ShopLayer.h"

namespace layout_test {
namespace {

using namespace com::kolta::deepfin;

class ScreenLayoutTest : public LayoutFixture, public testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        useFrame(GetParam().frame);
    }
    // The HUD above the diver. Called 4 s into the game, when his bob is at its top.
    void expectDiverBelowHud(GameLayer& game) {
        const auto boxes = sceneBoxes();
        const auto diver = named(boxes, "ani_diver");
        ASSERT_EQ(diver.size(), 1u);
        std::vector<ScreenBox> hud = named(boxes, "img_boxcoin");
        for (const auto& text : named(boxes, "text \""))
            if (text.node->getParent() == &game)
                hud.push_back(text);
        ASSERT_GE(hud.size(), 3u);
        expectApart(diver, hud);
        for (const ScreenBox& part : hud)
            EXPECT_GE(part.box.minY(), diver[0].box.maxY()) << part.name << " is not above the diver";
    }
};

TEST_P(ScreenLayoutTest, Splash) {
    show(SplashLayer::createScene(), 0);
    expectFits();
}

TEST_P(ScreenLayoutTest, MenuWithTheSwitchesShutAndOpen) {
    auto& menu = static_cast<MenuLayer&>(show(MenuLayer::createScene()));
    expectFits();
    tap(*menu.getSettingsButton());
    stepSeconds(0.5f);
    ASSERT_TRUE(menu.getSettingsMenu()->isVisible());
    expectFits();
}

TEST_P(ScreenLayoutTest, MenuAskingBeforeLeaving) {
    auto& menu = show(MenuLayer::createScene());
    runner.backKey();
    stepSeconds(0.2f);
    const engine::Node* question = nullptr;
    for (const auto& child : menu.getChildren())
        if (dynamic_cast<const ConfirmPopup*>(child.get()))
            question = child.get();
    ASSERT_NE(question, nullptr);
    expectFits(question);
}

TEST_P(ScreenLayoutTest, GameWithItsHudBoardAndDiver) {
    GameLayer& game = startGame();
    stepSeconds(4);
    ASSERT_FALSE(game.getSharks().empty());
    expectFits();
    expectDiverBelowHud(game);
}

TEST_P(ScreenLayoutTest, TutorialOfTheFirstGame) {
    GameLayer& game = startGame(true);
    stepSeconds(4);
    ASSERT_FALSE(game.isTutorialDone());
    expectFits();
    expectDiverBelowHud(game);
    // The shark to slash has swum fully into the sea, under the HUD.
    const auto* first = game.getSharks().front().get();
    const engine::Rect sea = visibleArea();
    const engine::Rect box = first->getBoundingBox();
    EXPECT_GE(box.minX(), sea.minX());
    EXPECT_LE(box.maxX(), sea.maxX());
    EXPECT_GE(box.minY(), sea.minY());
}

TEST_P(ScreenLayoutTest, PausePopup) {
    GameLayer& game = startGame();
    tap(*game.getChildByTag(GameLayer::TAG_BOARD_MENU)->getChildByTag(GameLayer::TAG_PAUSE_BUTTON));
    stepSeconds(0.7f);
    const engine::Node* popup = game.getChildByTag(GameLayer::TAG_PAUSE_POPUP);
    ASSERT_NE(popup, nullptr);
    expectFits(popup);
}

TEST_P(ScreenLayoutTest, ContinueOffer) {
    GameLayer& game = startGame();
    GameData::getInstance()->totalCoin = GameLayer::CONTINUE_PRICE;
    const engine::Node* offer = nullptr;
    ASSERT_TRUE(runner.stepUntil(
        [&game, &offer] {
            offer = game.getChildByTag(GameLayer::TAG_CONTINUE_POPUP);
            return offer && offer->getChildByTag(HelpPopupLayer::MENU_TAG)->isVisible();
        },
        60 * 60));
    stepSeconds(1);
    expectFits(offer);
}

TEST_P(ScreenLayoutTest, GameOverWithTheShareMenuShutAndOpen) {
    GameLayer& game = startGame();
    auto popup = GameOverLayer::create();
    GameOverLayer& over = *popup;
    game.addChild(popup, GameLayer::TAG_GAME_OVER_POPUP, GameLayer::TAG_GAME_OVER_POPUP);
    stepSeconds(2.5f);
    expectFits(&over);
    tap(*over.getPanel()->getChildByTag(GameOverLayer::SHARE_BUTTON_TAG));
    stepSeconds(0.5f);
    ASSERT_TRUE(over.getChildByTag(GameOverLayer::SHARE_MENU_TAG)->isVisible());
    expectFits(&over);
}

TEST_P(ScreenLayoutTest, ShopOnBothTabs) {
    auto& shop = static_cast<ShopLayer&>(show(ShopLayer::createScene()));
    expectFits();
    tap(*engine::findByName(shop.sceneRoot, "btn_getcoin"));
    stepSeconds(0.2f);
    expectFits();
}

TEST_P(ScreenLayoutTest, SettingsScreen) {
    show(SettingsLayer::createScene());
    expectFits();
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenLayoutTest, testing::ValuesIn(LANDSCAPE_SHAPES), shapeName);

}  // namespace
}  // namespace layout_test
