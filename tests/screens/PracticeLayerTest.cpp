#include "MenuFixture.h"
#include "context/TestContext.h"
#include "data/GameData.h"
#include "gesture/GestureRecognizer.h"
#include "gesture/StrokeSynthesizer.h"
#include "screens/PracticeLayer.h"

#include <random>

namespace {

using com::kolta::GestureRecognizer;
using com::kolta::deepfin::GameData;
using com::kolta::deepfin::PracticeLayer;
using com::kolta::deepfin::testPlayerValues;

class PracticeLayerTest : public MenuFixture {
protected:
    PracticeLayer& openPractice() {
        auto scene = PracticeLayer::createScene(context());
        runner.run(scene);
        if (runner.runningScene() != scene.get())
            runner.step();  // a replacement takes effect at the end of the frame
        practice = static_cast<PracticeLayer*>(runner.runningScene()->getChildren().at(0).get());
        return *practice;
    }
    // Draws `symbol` in the practice box, one moved point per frame.
    void draw(const std::string& symbol) {
        const engine::Rect box = practice->drawingBox();
        com::kolta::StrokeStyle style;
        style.size = box.size.height * 0.7;
        style.centre = {box.midX(), box.midY()};
        const auto points = com::kolta::synthesizeStroke(symbol, style, rng);
        const auto at = [](const DollarRecognizer::Point2D& p) {
            return engine::Vec2(static_cast<float>(p.x), static_cast<float>(p.y));
        };
        runner.touchBegan(0, at(points.front()));
        for (size_t i = 1; i < points.size(); ++i) {
            runner.step();
            runner.touchMoved(0, at(points[i]));
        }
        runner.touchEnded(0, at(points.back()));
    }
    size_t kept(const std::string& symbol) { return context().recognizer.personalTemplates(symbol).size(); }

    PracticeLayer* practice = nullptr;
    // The fixed seed makes the drawn strokes repeatable from run to run.
    std::mt19937 rng{5};
};

TEST_F(PracticeLayerTest, SaysWhatItReadAndHowSure) {
    openPractice();
    EXPECT_TRUE(journalHas("screen Practice Screen"));
    EXPECT_EQ(practice->readText(), "Draw it in the box");
    EXPECT_FALSE(practice->canKeep());
    draw("V");
    // Tests only the beginning of the text, because the certainty after the comma depends on the
    // stroke.
    EXPECT_EQ(practice->readText().rfind("Read: V, ", 0), 0u) << practice->readText();
    EXPECT_TRUE(practice->canKeep());
    // A touch outside the box draws nothing.
    runner.tap({practice->drawingBox().minX() - 30, practice->drawingBox().midY()});
    EXPECT_EQ(practice->readText().rfind("Read: V, ", 0), 0u);
}

// The template names are the recognizer's; a player reads what the symbol looks like, and a stroke
// that matches nothing asks for another try rather than naming "Unknown".
TEST_F(PracticeLayerTest, NamesSymbolsAsAPlayerCallsThem) {
    openPractice();
    draw("Ziczac2");
    EXPECT_EQ(practice->readText().rfind("Read: Mirrored Z, ", 0), 0u) << practice->readText();
    const engine::Vec2 at{practice->drawingBox().midX(), practice->drawingBox().midY()};
    runner.touchBegan(0, at);
    runner.step();
    runner.touchMoved(0, at);
    runner.touchEnded(0, at);
    EXPECT_EQ(practice->readText(), "Not a symbol: try again");
}

// Up to three strokes per symbol are kept, stay for the next launch, and are cleared per symbol; the
// coins never change.
TEST_F(PracticeLayerTest, KeptStrokesStayForTheNextLaunchUntilCleared) {
    const int coins = testPlayerValues().totalCoin;
    openPractice();
    practice->chooseSymbol(2);
    ASSERT_EQ(practice->chosenSymbol(), "M");
    for (int i = 0; i < PracticeLayer::PERSONAL_STROKES_SHOWN; ++i) {
        draw("M");
        tapOn(*practice->getKeepButton());
    }
    EXPECT_EQ(kept("M"), 3u);
    EXPECT_EQ(practice->keptText(), "Your strokes: 3 of 3");
    draw("M");
    EXPECT_FALSE(practice->canKeep());
    practice->btnKeepCallback();
    EXPECT_EQ(kept("M"), 3u);
    practice->chooseSymbol(0);
    draw("V");
    practice->btnKeepCallback();

    // A new launch reads the player's file again.
    context().recognizer.usePersonalTemplates();
    EXPECT_EQ(kept("M"), 3u);
    EXPECT_EQ(kept("V"), 1u);
    openPractice();
    practice->chooseSymbol(2);
    tapOn(*practice->getClearButton());
    EXPECT_EQ(kept("M"), 0u);
    EXPECT_EQ(kept("V"), 1u);
    EXPECT_TRUE(journalHas("event ui_action button_click Practice Screen:Clear 0"));
    EXPECT_EQ(testPlayerValues().totalCoin, coins);
}

// Each line (a reading of a long symbol name, kept, cleared) stays in the panel, left of the drawing box.
TEST_F(PracticeLayerTest, EveryLineStaysBetweenThePanelEdgeAndTheBox) {
    openPractice();
    engine::Node* label = practice->getReadLabel();
    ASSERT_NE(label, nullptr);
    const engine::Node& panel = *label->getParent();
    const float panelLeft = panel.getParent()->convertToWorldSpace(panel.getBoundingBox().origin).x;
    auto expectInColumn = [&](const std::string& when) {
        const engine::Rect box = label->getBoundingBox();
        const float left = panel.convertToWorldSpace(box.origin).x;
        const float right = panel.convertToWorldSpace({box.maxX(), box.minY()}).x;
        EXPECT_GT(left, panelLeft) << when << ": " << practice->readText();
        EXPECT_LT(right, practice->drawingBox().minX()) << when << ": " << practice->readText();
    };
    for (size_t i = 0; practice->getSymbolButton(i); ++i) {
        practice->chooseSymbol(i);
        draw(practice->chosenSymbol());
        expectInColumn("read " + practice->chosenSymbol());
        practice->btnKeepCallback();
        expectInColumn("kept");
        practice->btnClearCallback();
        expectInColumn("cleared");
    }
}

TEST_F(PracticeLayerTest, TheMenuLeadsHereAndTheBackKeyBack) {
    openMenu();
    ASSERT_NE(menu->getPracticeButton(), nullptr);
    tapOn(*menu->getPracticeButton());
    runner.step(20);
    // The cast is checked here, unlike in openPractice(), because which layer is running is the
    // very thing under test.
    EXPECT_NE(dynamic_cast<PracticeLayer*>(runner.runningScene()->getChildren().at(0).get()), nullptr);
    runner.backKey();
    runner.step(20);
    EXPECT_NE(dynamic_cast<com::kolta::deepfin::MenuLayer*>(runner.runningScene()->getChildren().at(0).get()),
              nullptr);
}

}  // namespace
