// Every screen and popup, built at every landscape shape, fits the visible area with its buttons apart.
#include "LayoutFixture.h"
#include "context/TestContext.h"
#include "data/Records.h"
#include "engine/platform/sdl/OffscreenHost.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "game/hints/FirstGameHints.h"
#include "game/layer/LayerText.h"
#include "game/layer/TutorialLayer.h"
#include "game/objects/Player.h"
#include "replay/ReplayControls.h"
#include "screens/MenuLayer.h"
#include "screens/PracticeLayer.h"
#include "screens/RecordsLayer.h"
#include "screens/SettingsLayer.h"
#include "screens/SplashLayer.h"
#include "screens/overlay/VideoOverlayPresenter.h"
#include "screens/popups/ConfirmPopup.h"
#include "screens/popups/GameOverLayer.h"
#include "screens/popups/HelpPopupLayer.h"
#include "screens/popups/PausePopupLayer.h"
#include "screens/shop/ShopLayer.h"

#include <tuple>

namespace layout_test {
namespace {

using namespace com::kolta::deepfin;

// Each screen at a shape: built there ("launched"), or built at another shape and resized live to it
// just before it is first checked ("resized").
class ScreenLayoutTest : public LayoutFixture, public testing::WithParamInterface<std::tuple<Shape, bool>> {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        useFrame(resizedLive() ? startFrame() : target());
    }
    engine::Size target() const { return std::get<0>(GetParam()).frame; }
    bool resizedLive() const { return std::get<1>(GetParam()); }
    // The shape a resized screen starts from: the design shape, or 21:9 for the design shape itself.
    engine::Size startFrame() const {
        const engine::Size design{1136, 640};
        return target() == design ? engine::Size(2560, 1080) : design;
    }
    void expectFits(const engine::Node* pressables = nullptr) {
        useFrame(target());
        LayoutFixture::expectFits(pressables);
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
    // The cable runs up past the HUD; the coin box and its count stand right of it.
    void expectHudClearOfTheCable(GameLayer& game) {
        const auto all = screenBoxes(*runner.runningScene(), isMover);
        const auto cable = named(all, "ani_cable");
        ASSERT_EQ(cable.size(), 1u);
        std::vector<ScreenBox> coins = named(all, "img_boxcoin");
        for (const auto& text : named(all, "text \""))
            if (text.node == game.coinLabel())
                coins.push_back(text);
        ASSERT_EQ(coins.size(), 2u);
        expectApart(cable, coins);
    }
    // The game's coin count stays readable beside the game-over panel: the panel and its share menu
    // draw no pixel over the coin box and its count.
    void expectCoinCountInSight(GameLayer& game, GameOverLayer& over) {
        std::vector<ScreenBox> coins = named(sceneBoxes(), "img_boxcoin");
        coins.push_back(screenBoxes(*game.coinLabel()).at(0));
        const bool shareOpen = over.getShareMenu()->isVisible();
        const auto withPanel = engine::renderRunningScene()->readPixels();
        over.getPanel()->setVisible(false);
        over.getShareMenu()->setVisible(false);
        const auto withoutPanel = engine::renderRunningScene()->readPixels();
        over.getPanel()->setVisible(true);
        over.getShareMenu()->setVisible(shareOpen);
        const engine::Rect area = visibleArea();
        const float perUnit = static_cast<float>(withPanel.width) / area.size.width;
        for (const ScreenBox& part : coins) {
            int covered = 0;
            const int x0 = static_cast<int>((part.box.minX() - area.minX()) * perUnit) + 1;
            const int x1 = static_cast<int>((part.box.maxX() - area.minX()) * perUnit) - 1;
            const int y0 = static_cast<int>((area.maxY() - part.box.maxY()) * perUnit) + 1;
            const int y1 = static_cast<int>((area.maxY() - part.box.minY()) * perUnit) - 1;
            for (int y = std::max(0, y0); y <= std::min(y1, withPanel.height - 1); ++y)
                for (int x = std::max(0, x0); x <= std::min(x1, withPanel.width - 1); ++x)
                    covered += withPanel.at(x, y) != withoutPanel.at(x, y);
            EXPECT_EQ(covered, 0) << part.name << " " << describe(part.box) << " is under the panel";
        }
    }
    // The HUD a banner keeps clear of: the pause button, the coin box and the game's own texts.
    std::vector<ScreenBox> hudBoxes(GameLayer& game) {
        std::vector<ScreenBox> hud = screenBoxes(*game.pauseButton());
        for (const auto& part : named(sceneBoxes(), "img_boxcoin"))
            hud.push_back(part);
        for (const auto& text : named(sceneBoxes(), "text \""))
            if (text.node->getParent() == &game)
                hud.push_back(text);
        return hud;
    }
    // The bonus text a share pays with, once grown: drawn at most at its rendered size, inside `room`
    // and apart from `clearOf`.
    void expectBonusTextGrown(const engine::Node& text, const engine::Rect& room,
                              const std::vector<ScreenBox>& clearOf) {
        EXPECT_LE(text.getScale(), 1.0f);
        std::vector<ScreenBox> bonus = screenBoxes(text);
        ASSERT_EQ(bonus.size(), 1u);
        expectInside(bonus, room);
        expectApart(clearOf, bonus);
    }
};

TEST_P(ScreenLayoutTest, Splash) {
    show(SplashLayer::createScene(context()), 0);
    expectFits();
}

TEST_P(ScreenLayoutTest, MenuWithTheSwitchesShutAndOpen) {
    auto& menu = static_cast<MenuLayer&>(show(MenuLayer::createScene(context())));
    expectFits();
    tap(*menu.getSettingsButton());
    stepSeconds(0.5f);
    ASSERT_TRUE(menu.getSettingsMenu()->isVisible());
    expectFits();
}

TEST_P(ScreenLayoutTest, MenuAskingBeforeLeaving) {
    auto& menu = show(MenuLayer::createScene(context()));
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
    ASSERT_FALSE(game.sharks().all().empty());
    expectFits();
    expectDiverBelowHud(game);
    expectHudClearOfTheCable(game);
}

TEST_P(ScreenLayoutTest, MenuSharingBonusGrowsClearOfTheHighScoreButton) {
    auto& menu = static_cast<MenuLayer&>(show(MenuLayer::createScene(context())));
    menu.updateCoin();
    const engine::Node* text = menu.getBonusText();
    ASSERT_NE(text, nullptr);
    stepSeconds(1.6f);
    useFrame(target());
    expectBonusTextGrown(*text, visibleArea(), screenBoxes(*menu.getScoreButton()));
}

TEST_P(ScreenLayoutTest, TutorialOfTheFirstGame) {
    GameLayer& game = startGame(true);
    stepSeconds(4);
    ASSERT_FALSE(game.session().isTutorialDone());
    expectFits();
    expectDiverBelowHud(game);
    // The shark to slash has swum fully into the sea, under the HUD.
    const auto* first = game.sharks().all().front().get();
    const engine::Rect sea = visibleArea();
    const engine::Rect box = first->getBoundingBox();
    EXPECT_GE(box.minX(), sea.minX());
    EXPECT_LE(box.maxX(), sea.maxX());
    EXPECT_GE(box.minY(), sea.minY());
}

// Each hint's banner inside the sea, clear of the HUD (with a score of three digits) and the pause button,
// placed again on a resize.
TEST_P(ScreenLayoutTest, FirstGameHintBanners) {
    GameLayer& game = startGame();
    for (Hint hint : ALL_HINTS) {
        auto made = HintBanner::create(hint);
        ASSERT_TRUE(made);
        HintBanner& banner = *made;
        game.addChild(made, FirstGameHints::HINTS_Z);
        stepSeconds(0.5f);
        expectFits();
        const std::vector<ScreenBox> boxes = screenBoxes(banner);
        ASSERT_FALSE(boxes.empty());
        expectInside(boxes, visibleArea());
        // Hints come in a player's first games: a score of three digits is far beyond those.
        setLabelText(game.scoreLabel(), "999");
        const std::vector<ScreenBox> hud = hudBoxes(game);
        expectApart(hud, boxes);
        banner.removeFromParent();
        if (resizedLive())
            useFrame(startFrame());
    }
}

// The hint banner of a real game, shown for a coin shark that swims in at the top of the sea.
class HintBannerInPlay : public ScreenLayoutTest {
protected:
    HintBanner& showCoinSharkBanner(GameLayer& game) {
        // The coin shark reaches half-way to the diver while the banner is up: the bomb hint, which would
        // take its place, is seen already.
        auto memory = std::make_shared<SettingsHintMemory>();
        memory->markSeen(Hint::BombButton);
        hints = FirstGameHints::attach(game, memory);
        EXPECT_NE(hints, nullptr);
        auto shark = Shark::create({"V", "M"}, SharkKind::SmallCoin, context().player, context().sound);
        EXPECT_TRUE(shark);
        coinShark = shark.get();
        const float seaTop =
            named(sceneBoxes(), "img_boxcoin").at(0).box.minY() - shark->getContentSize().height / 2;
        shark->setPosition(visibleArea().maxX() - 61, seaTop);
        shark->setAnchorPoint(engine::Vec2(0, 0.5f));
        shark->runNormalAction();
        game.sharks().add(shark);
        runner.step(2);
        EXPECT_NE(hints->banner(), nullptr);
        EXPECT_EQ(hints->banner()->hint(), Hint::CoinShark);
        return *hints->banner();
    }
    FirstGameHints* hints = nullptr;
    Shark* coinShark = nullptr;
};

// The banner stays between the score and the pause button whatever the score's length, and on a resize.
TEST_P(HintBannerInPlay, ClearOfTheScoreAtEveryLength) {
    GameLayer& game = startGame();
    showCoinSharkBanner(game);
    for (int score : {0, 999, 9999, 99999}) {
        SCOPED_TRACE(score);
        testPlayerValues().score = score;
        runner.step(2);
        useFrame(target());
        runner.step();
        ASSERT_NE(hints->banner(), nullptr);
        const std::vector<ScreenBox> banner = screenBoxes(*hints->banner());
        expectInside(banner, visibleArea());
        const std::vector<ScreenBox> hud = hudBoxes(game);
        ASSERT_EQ(named(hud, "\"" + std::to_string(score) + "\"").size(), 1u);
        expectApart(hud, banner);
        if (resizedLive())
            useFrame(startFrame());
    }
}

// A symbol swimming under the banner is never hidden: every part of the banner over a shown symbol is
// see-through on every frame, and the banner is whole again once the symbol has passed.
TEST_P(HintBannerInPlay, TheSymbolsUnderItShowThrough) {
    GameLayer& game = startGame();
    useFrame(target());
    HintBanner& banner = showCoinSharkBanner(game);
    const auto seeThrough = static_cast<int>(255 * HintBanner::SEE_THROUGH_SHARE) + 1;
    int framesOver = 0;
    // Until the coin shark's symbol is past the banner and beyond the distance it fades at.
    auto symbolBox = [this] { return screenBoxes(*coinShark->getSymbolSprites().back()).at(0).box; };
    auto symbolRight = [&symbolBox] { return symbolBox().maxX(); };
    // It comes in from just right of the banner, so the first wave shark is still far from the diver
    // when it has passed.
    coinShark->setPositionX(coinShark->getPositionX() + banner.panelBox().maxX() + 80 - symbolBox().minX());
    while (symbolRight() > banner.panelBox().minX() - 60) {
        runner.step();
        ASSERT_EQ(hints->banner(), &banner);
        std::vector<ScreenBox> symbols;
        for (const auto& shark : game.sharks().all())
            for (const engine::Sprite* symbol : shark->getSymbolSprites())
                if (symbol->isVisible())
                    for (const ScreenBox& box : screenBoxes(*symbol))
                        symbols.push_back(box);
        for (const ScreenBox& part : screenBoxes(banner)) {
            for (const ScreenBox& symbol : symbols) {
                if (!part.box.intersects(symbol.box))
                    continue;
                ++framesOver;
                EXPECT_LE(part.node->getDisplayedOpacity(), seeThrough)
                    << part.name << " " << describe(part.box) << " hides a symbol at "
                    << describe(symbol.box);
            }
        }
    }
    // Held there, short of the diver, so the game goes on.
    coinShark->setMoving(false);
    stepSeconds(2 * HintBanner::SEE_THROUGH_SECONDS);
    ASSERT_EQ(hints->banner(), &banner);
    for (const ScreenBox& part : screenBoxes(banner))
        EXPECT_EQ(part.node->getDisplayedOpacity(), 255) << part.name;
    // The top of the sea reaches under the banner at every shape.
    EXPECT_GT(framesOver, 0);
}

// The continue hint stands clear of the offer it is about, beside it where the screen is short.
TEST_P(ScreenLayoutTest, ContinueHintClearOfTheOffer) {
    GameLayer& game = startGame();
    FirstGameHints* hints = FirstGameHints::attach(game, std::make_shared<SettingsHintMemory>());
    ASSERT_NE(hints, nullptr);
    testPlayerValues().totalCoin = GameLayer::CONTINUE_PRICE;
    ASSERT_TRUE(runner.stepUntil(
        [&game] {
            const auto* offer = dynamic_cast<const HelpPopupLayer*>(game.continuePopup());
            return offer && offer->isOfferShown();
        },
        60 * 60));
    stepSeconds(0.5f);
    useFrame(target());
    runner.step();
    ASSERT_NE(hints->banner(), nullptr);
    ASSERT_EQ(hints->banner()->hint(), Hint::ContinueOffer);
    const std::vector<ScreenBox> banner = screenBoxes(*hints->banner());
    expectInside(banner, visibleArea());
    const std::vector<ScreenBox> panel = named(screenBoxes(*game.continuePopup()), "img_revive");
    ASSERT_EQ(panel.size(), 1u);
    expectApart(panel, banner);
    expectApart(screenBoxes(*game.pauseButton()), banner);
    // No stroke counts while the offer is up: a held shark's symbol under the banner leaves it whole.
    auto shark = Shark::create({"V"}, SharkKind::Small, context().player, context().sound);
    ASSERT_TRUE(shark);
    shark->setAnchorPoint(engine::Vec2(0, 0.5f));
    game.sharks().add(shark);
    const engine::Rect box = hints->banner()->panelBox();
    const engine::Rect symbol = screenBoxes(*shark->getSymbolSprites().back()).at(0).box;
    shark->setPosition(shark->getPosition() +
                       engine::Vec2(box.midX() - symbol.midX(), box.midY() - symbol.midY()));
    stepSeconds(0.5f);
    for (const ScreenBox& part : screenBoxes(*hints->banner()))
        EXPECT_EQ(part.node->getDisplayedOpacity(), 255) << part.name;
}

TEST_P(ScreenLayoutTest, PausePopup) {
    GameLayer& game = startGame();
    openPausePopup(game);
    const engine::Node* popup = game.pausePopup();
    ASSERT_NE(popup, nullptr);
    expectFits(popup);
}

TEST_P(ScreenLayoutTest, ContinueOffer) {
    GameLayer& game = startGame();
    testPlayerValues().totalCoin = GameLayer::CONTINUE_PRICE;
    const HelpPopupLayer* offer = nullptr;
    ASSERT_TRUE(runner.stepUntil(
        [&game, &offer] {
            offer = dynamic_cast<const HelpPopupLayer*>(game.continuePopup());
            return offer && offer->isOfferShown();
        },
        60 * 60));
    stepSeconds(1);
    expectFits(offer);
}

TEST_P(ScreenLayoutTest, GameOverWithTheShareMenuShutAndOpen) {
    GameLayer& game = startGame();
    auto popup = GameOverLayer::create(context());
    GameOverLayer& over = *popup;
    game.addGameOverPopup(popup);
    stepSeconds(2.5f);
    expectFits(&over);
    expectCoinCountInSight(game, over);
    tap(*over.getShareButton());
    stepSeconds(0.5f);
    ASSERT_TRUE(over.getShareMenu()->isVisible());
    expectFits(&over);
    expectCoinCountInSight(game, over);
    over.updateCoin();
    const engine::Node* text = over.getBonusText();
    ASSERT_NE(text, nullptr);
    stepSeconds(1.4f);
    useFrame(target());
    expectBonusTextGrown(*text, over.getPanel()->getBoundingBox(), {});
}

TEST_P(ScreenLayoutTest, ShopOnBothTabs) {
    auto& shop = static_cast<ShopLayer&>(show(ShopLayer::createScene(context())));
    expectFits();
    // The balance, the title and the close button along the top edge, whatever the height.
    for (const char* name : {"img_coin_box", "title", "btn_close"}) {
        const engine::Node* part = engine::findByName(shop.sceneRoot, name);
        ASSERT_NE(part, nullptr);
        const engine::Vec2 top = part->convertToWorldSpace({0, part->getContentSize().height});
        EXPECT_GT(top.y, visibleArea().maxY() - 50) << name;
    }
    tap(*engine::findByName(shop.sceneRoot, "btn_getcoin"));
    stepSeconds(0.2f);
    expectFits();
}

TEST_P(ScreenLayoutTest, CountdownAfterTheTutorial) {
    GameLayer& game = startGame();
    auto countdown = TutorialLayer::create(context().sound);
    TutorialLayer& layer = *countdown;
    game.addChild(countdown, 100);
    layer.endTutorial();
    for (int step = 0; step < 4; ++step) {
        stepSeconds(0.5f);
        expectFits();
        stepSeconds(0.5f);
    }
}

TEST_P(ScreenLayoutTest, RewardedVideoOverTheShop) {
    show(ShopLayer::createScene(context()));
    VideoOverlayPresenter presenter;
    presenter.show("Level Complete", 3);
    stepSeconds(1);
    ASSERT_NE(presenter.overlay(), nullptr);
    expectFits(presenter.overlay());
}

TEST_P(ScreenLayoutTest, SettingsScreen) {
    show(SettingsLayer::createScene(context()));
    expectFits();
}

TEST_P(ScreenLayoutTest, PracticeScreen) {
    show(PracticeLayer::createScene(context()));
    expectFits();
}

TEST_P(ScreenLayoutTest, RecordsScreenWithTenBest) {
    for (int score = 100; score < 1100; score += 100) {
        GameResult game;
        game.score = score;
        game.sharksSlashed = 123456;
        context().records.addGame(game, "2026-12-24");
    }
    show(RecordsLayer::createScene(context()));
    expectFits();
}

TEST_P(ScreenLayoutTest, RecordsScreenWithItsWatchButtons) {
    context().routes.keptReplay = [](SceneRoutes::KeptGame) { return std::string("kept.dfreplay"); };
    context().routes.watchReplay = [](const std::string&) { return true; };
    auto& records = static_cast<RecordsLayer&>(show(RecordsLayer::createScene(context())));
    ASSERT_NE(records.getWatchBestButton(), nullptr);
    ASSERT_TRUE(records.getWatchLastButton()->isEnabled());
    expectFits();
}

// A watched game's controls, in the game and over the first game's tutorial: inside the screen, apart
// from each other and from every button, and clear of the score, the coins, the bomb board and the
// tutorial's panel, bubble and hand.
TEST_P(ScreenLayoutTest, WatchControlsBesideTheBoard) {
    for (bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial ? "tutorial" : "game");
        GameLayer& game = startGame(tutorial);
        auto controls = ReplayControls::create(context().sound, {});
        ASSERT_TRUE(controls);
        engine::Director::instance().getRunningScene()->addChild(controls, 1000);
        stepSeconds(4);
        expectFits();
        const auto boxes = sceneBoxes();
        std::vector<ScreenBox> buttons;
        for (const ScreenBox& box : boxes)
            if (box.interactive && box.node->getParent() == controls.get())
                buttons.push_back(box);
        ASSERT_EQ(buttons.size(), 5u);
        std::vector<ScreenBox> kept;
        for (const char* part :
             {"SCORE", "img_boxcoin", "btn_pause", "img_board", "img_tut_panel", "img_bubble", "img_hand"})
            for (const ScreenBox& box : named(boxes, part))
                kept.push_back(box);
        for (const ScreenBox& text : named(boxes, "text \""))
            if (text.node->getParent() == &game)
                kept.push_back(text);
        ASSERT_GE(kept.size(), tutorial ? 6u : 4u);
        expectApart(buttons, kept);
    }
}

// GoogleTest accepts only letters, digits and underscores here and needs each name to be unique,
// so the shape names must keep to that too.
std::string caseName(const testing::TestParamInfo<std::tuple<Shape, bool>>& info) {
    return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_resized" : "_launched");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenLayoutTest,
                         testing::Combine(testing::ValuesIn(LANDSCAPE_SHAPES), testing::Bool()), caseName);
INSTANTIATE_TEST_SUITE_P(Shapes, HintBannerInPlay,
                         testing::Combine(testing::ValuesIn(LANDSCAPE_SHAPES), testing::Bool()), caseName);

}  // namespace
}  // namespace layout_test
