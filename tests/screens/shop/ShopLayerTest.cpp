/*
 * Checks the shop screen as a whole: what opening it plays and reports, what each button press
 * produces, how the player leaves it, and how it copes with a scene document that is absent or
 * incomplete. Tests of a normal shop go through openShop and tap named parts, then read the
 * recorded audio calls, the journal or the running scene. The two document tests build the scene
 * themselves, because they must redirect the resource root first and put it back afterwards.
 */
#include "RecordingAudio.h"
#include "ShopFixture.h"
#include "context/TestContext.h"
#include "engine/base/FileLookup.h"
#include "engine/base/Log.h"
#include "screens/MenuLayer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace com::kolta::deepfin {
namespace {

class ShopLayerTest : public ShopFixture {};

TEST_F(ShopLayerTest, OpeningPlaysTheShopMusicAndReportsTheScreen) {
    // Drops calls recorded before the opening, so the exact comparison below sees only what
    // openShop caused.
    engine::clearRecordedAudioCalls();
    openShop(20);
    std::vector<engine::AudioOp> music;
    for (const engine::AudioCall& call : audioCalls())
        if (call.op == engine::AudioOp::StopMusic || call.op == engine::AudioOp::PlayMusic)
            music.push_back(call.op);
    // The old music has to stop before the shop's starts, and each happens once; an extra stop or
    // play would also fail here.
    EXPECT_EQ(music, (std::vector<engine::AudioOp>{engine::AudioOp::StopMusic, engine::AudioOp::PlayMusic}));
    EXPECT_TRUE(std::any_of(audioCalls().begin(), audioCalls().end(), [](const engine::AudioCall& call) {
        return call.op == engine::AudioOp::PlayMusic && call.path == "sounds/shopmusic.wav" && call.loop;
    }));
    EXPECT_TRUE(journalHas("screen Shop Screen"));
    EXPECT_EQ(shop->sceneRoot->getParent(), shop);
    EXPECT_EQ(shop->sceneRoot->getLocalZOrder(), ShopLayer::Z_SCENE_ROOT);
    EXPECT_EQ(shop->getChildrenCount(), 3);  // two backgrounds and the document
}

// Every button plays the click first and reports its label (the close button only clicks).
TEST_F(ShopLayerTest, EveryButtonClicksAndReportsItsLabel) {
    struct Press {
        const char* button;
        const char* label;
    };
    // The order matters: btn_getcoin comes before item_8's button, which belongs to that tab, and
    // btn_close comes last because it leaves the shop that the other presses need.
    const std::vector<Press> presses = {
        {"item_1/btn_add", "Shop Screen:Weapon Increase Quantity"},
        {"item_2/btn_sub", "Shop Screen:Weapon Tab:Decrease Quantity"},
        {"item_1/btn_buy", "Shop Screen:Weapon Tab:Buy Weapon Slow Torpedo"},
        {"item_2/btn_buy", "Shop Screen:Weapon Tab:Buy Weapon Ice Torpedo"},
        {"item_3/btn_buy", "Shop Screen:Weapon Tab:Buy Weapon Poission Torpedo"},
        {"item_4/btn_buy", "Shop Screen:Weapon Tab:Buy Weapon Electric Torpedo"},
        {"btn_getcoin", "Shop Screen:Get Coin Tab"},
        {"item_8/btn_buy", "Shop Screen:Get Coin Tab:Watch Video"},
        {"btn_weapons", "Shop Screen:Weapon Tab"},
        {"btn_close", nullptr},
    };
    // With no video on offer, the Watch Video press leaves just its own event in the journal.
    configureAd(ServiceOutcome::NoVideo, 0);
    openShop(5);  // too poor to buy: the presses change nothing but the tab
    for (const Press& press : presses) {
        SCOPED_TRACE(press.button);
        // Clicks and journal lines accumulate over the whole loop, so each press is measured
        // against totals taken just before it.
        const long clicks = effectsPlayed("sounds/button.wav");
        const size_t lines = journal.size();
        tap(press.button);
        EXPECT_EQ(effectsPlayed("sounds/button.wav"), clicks + 1);
        // A null label marks a button whose journal output is not checked.
        if (press.label) {
            EXPECT_EQ(journal.size(), lines + 1);
            EXPECT_EQ(lastEvent(), std::string("event ui_action button_click ") + press.label + " 0");
        }
    }
    // Thirty frames are half a second at 60 a second, enough for the 0.25 s fade to the menu to
    // finish.
    runner.step(30);
    ASSERT_NE(runner.runningScene(), nullptr);
    EXPECT_NE(dynamic_cast<MenuLayer*>(runner.runningScene()->getChildren().front().get()), nullptr);
}

TEST_F(ShopLayerTest, TheBackKeyLeavesForTheMenu) {
    openShop(5);
    runner.backKey();
    runner.step(30);
    ASSERT_NE(runner.runningScene(), nullptr);
    EXPECT_NE(dynamic_cast<MenuLayer*>(runner.runningScene()->getChildren().front().get()), nullptr);
}

TEST_F(ShopLayerTest, MissingSceneDocumentLeavesAnEmptyShopThatRuns) {
    TempDir emptyRoot;
    // The lookup is a singleton, so the real root is kept and restored before the assertions; a
    // failing ASSERT returns at once and would otherwise leave the empty directory in place for
    // later tests.
    const std::string root = engine::FileLookup::instance().resourceRoot();
    engine::FileLookup::instance().setResourceRoot(emptyRoot.path());
    // Capturing starts before the scene is created, since the complaint about the document may be
    // logged during creation.
    engine::ScopedLogCapture log;
    engine::Ref<engine::Scene> scene = ShopLayer::createScene(context());
    runner.run(scene);
    runner.step(120);
    engine::FileLookup::instance().setResourceRoot(root);
    ASSERT_NE(runningShop(), nullptr);
    // The root node still exists without a document, only without children, so code that reaches
    // through sceneRoot has something to work on.
    EXPECT_TRUE(runningShop()->sceneRoot->getChildren().empty());
    EXPECT_TRUE(std::any_of(log.lines().begin(), log.lines().end(), [](const std::string& line) {
        return line.find("ShopScene.csb") != std::string::npos;
    }));
}

// A document without some of the parts the shop wires: one line names them all, the rest works.
TEST_F(ShopLayerTest, DocumentLackingPartsIsReportedOnceByName) {
    TempDir resources;
    resources.write("ShopScene.csb", R"({"type": "DeepFinScene", "version": 1, "designSize": [1136, 640],
        "root": {"name": "ShopScene", "size": [1136, 640], "children": [
            {"name": "img_bg2", "kind": "node"},
            {"name": "lb_total_coins", "kind": "text", "text": "0", "font": "fonts/GROBOLD.ttf"}]}})");
    // The label's font is copied while the lookup still points at the real resources; after the
    // switch below only this temporary directory is searched.
    resources.write("fonts/GROBOLD.ttf", *engine::FileLookup::instance().readText("fonts/GROBOLD.ttf"));
    const std::string root = engine::FileLookup::instance().resourceRoot();
    engine::FileLookup::instance().setResourceRoot(resources.path());
    engine::ScopedLogCapture log;
    testPlayerValues().totalCoin = 42;
    runner.run(ShopLayer::createScene(context()));
    runner.step(10);
    engine::FileLookup::instance().setResourceRoot(root);

    std::vector<std::string> reports;
    for (const std::string& line : log.lines())
        if (line.find("ShopScene.csb lacks") != std::string::npos)
            reports.push_back(line);
    // Must be an ASSERT, because the checks below index reports[0].
    ASSERT_EQ(reports.size(), 1u);
    // item_8/btn_buy is reported by its full path although its parent row is absent too.
    for (const char* name : {"btn_close", "btn_weapons", "item_1", "item_4", "item_8/btn_buy"})
        EXPECT_NE(reports[0].find(name), std::string::npos) << name;
    // A part that the document does have must stay out of the report.
    EXPECT_EQ(reports[0].find("lb_total_coins"), std::string::npos);
    // openShop was not used, so the pointer that textOf reads through is set by hand.
    shop = runningShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(textOf("lb_total_coins"), "42");
}

}  // namespace
}  // namespace com::kolta::deepfin
