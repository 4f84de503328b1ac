/*
 * Checks the game-over popup: its panel, its counting labels, the place in the records and the
 * ways out. A test has openWith store the figures and open a popup, then steps the headless runner
 * and reads labels, schedules and data back. Time is counted in frames, sixty to a second, so a
 * tenth of a second is 6 steps and many expectations hold only on an exact frame. The looping
 * tests reuse one fixture, so records and the running scene carry over from case to case unless a
 * case sets them anew.
 */
#include "GameOverFixture.h"
#include "RecordingAudio.h"
#include "data/Records.h"
#include "game/layer/GameLayer.h"
#include "screens/MenuLayer.h"
#include "screens/popups/GameOverLayer.h"

#include <utility>
#include <vector>

namespace popups_test {
namespace {

// The label's text each time it changes, with the frame it changed on; `frames` frames are stepped.
std::vector<std::pair<int, std::string>> watchLabel(engine::HeadlessRunner& runner,
                                                    const engine::Label& label, int frames) {
    // The entry for frame 0 holds the text before any step, so back() below has something to
    // compare with.
    std::vector<std::pair<int, std::string>> seen{{0, label.getString()}};
    for (int frame = 1; frame <= frames; ++frame) {
        runner.step();
        if (label.getString() != seen.back().second)
            seen.emplace_back(frame, label.getString());
    }
    return seen;
}

TEST_F(GameOverFixture, BuildsThePanelWithTheGamesFiguresAndTheMenuMusic) {
    openWith(12, 30, 345);
    EXPECT_TRUE(popup_->isTouchEnabled());
    EXPECT_EQ(coinLabel()->getString(), "345");
    EXPECT_EQ(coinLabel()->getParent(), popup_->getPanel());
    EXPECT_EQ(coinLabel()->getLocalZOrder(), GameOverLayer::COIN_LABEL_Z);
    EXPECT_EQ(popup_->getPanel()->getPosition(), engine::Vec2(568, 320));
    EXPECT_TRUE(analyticsHas("screen", "GameOver Screen"));
    std::vector<engine::AudioOp> music;
    // Other sounds are skipped; what is left must be one stop followed by one start of the menu
    // music, in that order.
    for (const auto& call : engine::recordedAudioCalls())
        if (call.op == engine::AudioOp::StopMusic || call.path == "sounds/menumusic.wav")
            music.push_back(call.op);
    EXPECT_EQ(music, (std::vector{engine::AudioOp::StopMusic, engine::AudioOp::PlayMusic}));
    auto* share = popup_->getShareMenu();
    ASSERT_NE(share, nullptr);
    EXPECT_FALSE(share->isVisible());
}

TEST_F(GameOverFixture, ScoreCountsUpOneValueEveryTenthOfASecondAndStopsOnTheTarget) {
    using Seen = std::vector<std::pair<int, std::string>>;
    // 47 over 20 ticks: step 2, so 0, 2, ..., 46 on the ticks at frames 6, 12, ..., 144, then 47 at 150.
    Seen fortySeven;
    // Tick 1 shows 0 and tick 24 shows 46, each tick being 6 frames after the last.
    for (int tick = 1; tick <= 24; ++tick)
        fortySeven.emplace_back(tick * 6, std::to_string((tick - 1) * 2));
    // Tick 25 would bring 48; the label must stop on the score itself.
    fortySeven.emplace_back(150, "47");
    fortySeven.front().first = 0;  // "0" is shown from the start; the first tick shows it again
    struct Case {
        int score;
        Seen seen;
        int stopFrame;
    };
    // A score of 0 is reached on the first tick, at frame 6. A score of 1 is reached on the
    // second, at frame 12, although 1 / 20 in whole numbers would give a step of 0.
    const Case cases[] = {
        {47, fortySeven, 150},
        {0, {{0, "0"}}, 6},
        {1, {{0, "0"}, {12, "1"}}, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        // The stored best of 1000 is above each score here, so no new best comes into play.
        openWith(c.score, 1000);
        engine::Label& score = *popup_->getScoreLabel();
        // Watching ends one frame before the stop, so the target is not in the list yet and is cut
        // off the expected one. A score of 0 has nothing to cut: its only entry is there from the
        // start.
        EXPECT_EQ(watchLabel(runner_, score, c.stopFrame - 1),
                  Seen(c.seen.begin(), c.seen.end() - (c.score ? 1 : 0)));
        EXPECT_TRUE(popup_->isScheduled("nextUpdateScore"));
        runner_.step();
        EXPECT_EQ(score.getString(), std::to_string(c.score));
        EXPECT_FALSE(popup_->isScheduled("nextUpdateScore"));
    }
}

TEST_F(GameOverFixture, ANewBestCountsUpAndIsSavedAtOnce) {
    struct Case {
        const char* name;
        int score;
        int storedBest;
        int best;
        bool counts;
    };
    const Case cases[] = {
        {"new best", 47, 30, 47, true},
        {"equal to the best", 30, 30, 30, false},
        {"below the best", 10, 30, 30, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openWith(c.score, c.storedBest);
        // Checked before any frame is stepped: the stored best must not wait for the label to
        // finish counting.
        EXPECT_EQ(data().bestScore, c.best);
        EXPECT_EQ(popup_->getBestLabel()->getString(), c.counts ? "0" : std::to_string(c.best));
        EXPECT_EQ(popup_->isScheduled("nextBestScore"), c.counts);
        // 150 frames are the 25 ticks that a score of 47 needs.
        runner_.step(150);
        EXPECT_EQ(popup_->getBestLabel()->getString(), std::to_string(c.best));
        // Loading from the settings again shows that the best was saved and not only held in
        // memory.
        reloadAsNewProcess();
        EXPECT_EQ(data().bestScore, c.best);
    }
}

// Each finished game joins the records; a place among the ten best is named on the panel.
TEST_F(GameOverFixture, AGameThatTakesAPlaceInTheRecordsSaysSo) {
    struct Case {
        int score;
        int place;
    };
    // The order matters, as the records grow from case to case. A score of 0 takes no place, 4
    // comes first, 9 moves ahead of it, and the second 4 ranks behind both 9 and the earlier 4, in
    // place 3.
    const Case cases[] = {{0, 0}, {4, 1}, {9, 1}, {4, 3}};
    int games = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        openWith(c.score, 0);
        ++games;
        EXPECT_EQ(popup_->getRecordPlace(), c.place);
        engine::Label* line = popup_->getRecordLine();
        ASSERT_EQ(line != nullptr, c.place > 0);
        if (line) {
            EXPECT_EQ(line->getString(), "NEW RECORD: PLACE " + std::to_string(c.place) + " OF 10");
        }
        // The game that scored 0 counts as played too, though it has no place.
        EXPECT_EQ(context().records.games(), games);
    }
}

TEST_F(GameOverFixture, HomeReplayAndTheBackKeyFadeToANewSceneInAQuarterSecond) {
    struct Case {
        const char* name;
        int button;  // index among the panel's buttons; -1: the back key
        bool toGame;
        bool removedAtOnce;
    };
    const Case cases[] = {
        {"home", 0, false, true},
        {"replay", 1, true, true},
        {"back key", -1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before has left for another scene, so game_ and popup_ are stale; startScene
        // sets both again before openWith uses them.
        startScene();
        openWith(3, 10);
        engine::Scene* before = runner_.runningScene();
        if (c.button < 0) {
            runner_.backKey();
        } else {
            std::vector<engine::Node*> buttons;
            // The index in a case follows the order in which the panel holds its buttons, so
            // reordering them changes what is tapped.
            for (const auto& child : popup_->getPanel()->getChildren())
                if (dynamic_cast<engine::ui::Button*>(child.get()))
                    buttons.push_back(child.get());
            runner_.tap(screenCentreOf(*buttons.at(c.button)));
        }
        // 25 is the tag openWith gives the popup. The back key leaves the popup in place while the
        // scene fades.
        EXPECT_EQ(game_->getChildByTag(25) == nullptr, c.removedAtOnce);
        // The change starts at the end of the next frame and then takes 15 frames.
        runner_.step(15);
        // One frame has started the change and 14 of its 15 have passed, so the next step is the
        // last.
        EXPECT_TRUE(engine::Director::instance().isInTransition());
        runner_.step(1);
        EXPECT_NE(runner_.runningScene(), before);
        EXPECT_FALSE(engine::Director::instance().isInTransition());
        EXPECT_EQ(layerIn<com::kolta::deepfin::GameLayer>(runner_.runningScene()) != nullptr, c.toGame);
        EXPECT_EQ(layerIn<com::kolta::deepfin::MenuLayer>(runner_.runningScene()) != nullptr, !c.toGame);
    }
}

}  // namespace
}  // namespace popups_test
