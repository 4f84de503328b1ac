/*
 * Drives the main menu with simulated taps, keys and frame steps and checks what the player would
 * see and hear, from the sliding settings switches to the sounds and the background ambience. A
 * test opens the menu first, since the helpers reach through the pointer that openMenu() sets, and
 * then steps the runner by frame counts at 60 per second. Results are read from the menu's nodes,
 * the journal, the recorded audio calls and the engine's shared Director. Tests that loop over
 * cases reset the Director and open a new menu per case, so a half-finished animation does not run
 * on into the next.
 */
#include "MenuFixture.h"
#include "RecordingAudio.h"
#include "app/SoundHelper.h"
#include "engine/base/Log.h"
#include "screens/MenuLayer.h"

namespace com::kolta::deepfin {
namespace {

constexpr int TURN_FRAMES = 15;          // 0.25 s
constexpr float SWITCH_SPACING = 90.0f;  // the settings button's width

class MenuLayerTest : public MenuFixture {
protected:
    engine::Node& settingsButton() const { return *menu->getSettingsButton(); }
    engine::Node& settingsMenu() const { return *menu->getSettingsMenu(); }
    // The cast is unchecked, so it holds only while the menu builds this switch as a toggle item.
    engine::MenuItemToggle& soundSwitch() const {
        return *static_cast<engine::MenuItemToggle*>(menu->getSoundSwitch());
    }
    engine::MenuItemToggle& musicSwitch() const {
        return *static_cast<engine::MenuItemToggle*>(menu->getMusicSwitch());
    }
    // Taps the settings button on each listed frame (counted from the first tap at frame 0), then steps
    // until `endFrame`.
    void tapSettingsAt(const std::vector<int>& frames, int endFrame) {
        // Frames must be in ascending order, with `endFrame` not before the last. For {0, 15} and
        // an end of 26 it steps 0, taps, steps 15, taps, then steps 11.
        int now = 0;
        for (int frame : frames) {
            runner.step(frame - now);
            now = frame;
            tapOn(settingsButton());
        }
        runner.step(endFrame - now);
    }
};

TEST_F(MenuLayerTest, SettingsButtonOpensAndClosesTheSwitches) {
    struct Case {
        const char* name;
        std::vector<int> taps;
        int endFrame;
        float rotation;
        bool shown;
        float soundX;
        float musicX;
    };
    // Open, the switches rest at x -112.5 and -225, that is 1.25 and 2.5 button widths to the
    // left; closed, both are back at 0. A tap during either turn ends in the closed state, and
    // only a tap on a fully closed menu opens it again.
    const Case cases[] = {
        {"one tap opens", {0}, TURN_FRAMES, 80, true, -1.25f * SWITCH_SPACING, -2.5f * SWITCH_SPACING},
        {"a second tap closes", {0, TURN_FRAMES}, 2 * TURN_FRAMES, 0, false, 0, 0},
        {"a tap while opening closes", {0, 5}, 5 + TURN_FRAMES, 0, false, 0, 0},
        {"a tap while closing still closes",
         {0, TURN_FRAMES, TURN_FRAMES + 5},
         2 * TURN_FRAMES + 5 + TURN_FRAMES,
         0,
         false,
         0,
         0},
        {"opening again after a close",
         {0, TURN_FRAMES, 2 * TURN_FRAMES},
         3 * TURN_FRAMES,
         80,
         true,
         -1.25f * SWITCH_SPACING,
         -2.5f * SWITCH_SPACING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Director::instance().reset();
        // Makes a new menu and points `menu` at it, so the accessors below never reach the one
        // from the case before.
        openMenu();
        tapSettingsAt(c.taps, c.endFrame);
        EXPECT_FLOAT_EQ(settingsButton().getRotation(), c.rotation);
        EXPECT_EQ(settingsMenu().isVisible(), c.shown);
        EXPECT_NEAR(soundSwitch().getPositionX(), c.soundX, 1e-3);
        EXPECT_NEAR(musicSwitch().getPositionX(), c.musicX, 1e-3);
        EXPECT_EQ(soundSwitch().getPositionY(), 0);
        EXPECT_TRUE(context().sound.isSoundEnabled());  // no tap reached a passing switch
    }
}

TEST_F(MenuLayerTest, ClosingHidesTheSwitchesAfterAFifthOfASecond) {
    openMenu();
    // Stops 11 frames after the closing tap, one short of a fifth of a second (12 frames). The
    // switches thus vanish three frames before the 15 of a full turn are over.
    tapSettingsAt({0, TURN_FRAMES}, TURN_FRAMES + 11);
    EXPECT_TRUE(settingsMenu().isVisible());
    runner.step();
    EXPECT_FALSE(settingsMenu().isVisible());
}

TEST_F(MenuLayerTest, SettingsTapIsReportedAndSounds) {
    openMenu();
    tapOn(settingsButton());
    EXPECT_TRUE(journalHas("event ui_action button_click MenuScene:settings 0"));
    EXPECT_EQ(effectsPlayed("sounds/button.wav"), 1);
}

TEST_F(MenuLayerTest, SwitchesStartInTheSavedState) {
    struct Case {
        bool soundOn;
        bool musicOn;
        size_t soundIndex;
        size_t musicIndex;
    };
    // Index 0 is the on picture and 1 the off one, so the indices are the inverse of the flags.
    // The four cases cover each pairing, which would show up two switches wired to one setting.
    for (const Case& c : {Case{true, true, 0, 0}, Case{false, true, 1, 0}, Case{true, false, 0, 1},
                          Case{false, false, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << "sound " << c.soundOn << " music " << c.musicOn);
        engine::Director::instance().reset();
        engine::useRecordingAudio();
        // The settings are saved before the menu opens, because the switches take their first
        // picture, and the music its start, from the state found then.
        context().sound.setSoundEnabled(c.soundOn);
        context().sound.setBackgroundMusicEnabled(c.musicOn);
        openMenu();
        EXPECT_EQ(soundSwitch().getSelectedIndex(), c.soundIndex);
        EXPECT_EQ(musicSwitch().getSelectedIndex(), c.musicIndex);
        EXPECT_EQ(engine::Audio::instance().isMusicPlaying(), c.musicOn);
    }
}

TEST_F(MenuLayerTest, MusicSwitchStopsAndRestartsTheMenuMusic) {
    openMenu();
    // Waits out the full slide, so the switch stands still at its open place when it is tapped.
    tapSettingsAt({0}, TURN_FRAMES);
    ASSERT_TRUE(engine::Audio::instance().isMusicPlaying());

    tapOn(musicSwitch());
    EXPECT_FALSE(context().sound.isBackgroundMusicEnabled());
    EXPECT_FALSE(engine::Audio::instance().isMusicPlaying());
    EXPECT_EQ(musicSwitch().getSelectedIndex(), 1u);

    tapOn(musicSwitch());
    EXPECT_TRUE(context().sound.isBackgroundMusicEnabled());
    EXPECT_TRUE(engine::Audio::instance().isMusicPlaying());
    // The click sound comes after the music restarts, so the last call is not the music. The
    // search below therefore walks backwards to the most recent PlayMusic.
    EXPECT_EQ(audioCalls().back().op, engine::AudioOp::PlayEffect);
    const auto lastMusic = std::find_if(audioCalls().rbegin(), audioCalls().rend(), [](const auto& call) {
        return call.op == engine::AudioOp::PlayMusic;
    });
    // Checked before the iterator is followed, as the search returns the end when no music was
    // played.
    ASSERT_NE(lastMusic, audioCalls().rend());
    EXPECT_EQ(lastMusic->path, "sounds/menumusic.wav");
}

TEST_F(MenuLayerTest, SoundSwitchTurnsEffectsOffThenOn) {
    openMenu();
    tapSettingsAt({0}, TURN_FRAMES);
    // The tap that opened the settings clicked too; without clearing it the counts below would
    // start at one.
    engine::clearRecordedAudioCalls();

    tapOn(soundSwitch());
    EXPECT_FALSE(context().sound.isSoundEnabled());
    EXPECT_EQ(effectsPlayed("sounds/button.wav"), 0);  // turned off before its click sound
    tapOn(soundSwitch());
    EXPECT_TRUE(context().sound.isSoundEnabled());
    EXPECT_EQ(effectsPlayed("sounds/button.wav"), 1);
}

TEST_F(MenuLayerTest, GameButtonsReportTheirPress) {
    struct Case {
        // A pointer to the getter rather than to a button, because the menu, and with it the
        // buttons, is made anew for each case.
        engine::ui::Button* (MenuLayer::*button)() const;
        const char* label;
        long clickSounds;
        // Without a leaderboard the trophy opens the records screen, which needs no route.
        bool leaves;
    };
    for (const Case& c : {Case{&MenuLayer::getPlayButton, "MenuScene:play", 3, false},
                          Case{&MenuLayer::getStoreButton, "MenuScene:store", 3, false},
                          Case{&MenuLayer::getScoreButton, "MenuScene:highscore", 2, true}}) {
        SCOPED_TRACE(c.label);
        engine::Director::instance().reset();
        engine::clearRecordedAudioCalls();
        openMenu();
        // Remembered before the tap, to tell afterwards whether the menu's scene is still the
        // running one.
        engine::Scene* scene = runner.runningScene();
        engine::Node* button = (menu->*c.button)();
        ASSERT_NE(button, nullptr);
        tapOn(*button);
        runner.step();
        EXPECT_TRUE(journalHas(std::string("event ui_action button_click ") + c.label + " 0"));
        EXPECT_EQ(effectsPlayed("sounds/button.wav"), c.clickSounds);
        // Without a route to the game or the shop, the menu stays.
        EXPECT_EQ(runner.runningScene() == scene, !c.leaves);
    }
}

TEST_F(MenuLayerTest, PlaySlidesTheGameSceneInFromTheTop) {
    engine::Scene* game = nullptr;
    // The route hands the scene over and keeps only a raw pointer for comparison. That pointer
    // stays null if the menu never asks for a game.
    test.get().routes.game = [&game] {
        auto scene = engine::Scene::create();
        game = scene.get();
        return scene;
    };
    openMenu();
    tapOn(*menu->getPlayButton());
    runner.step();
    ASSERT_NE(game, nullptr);
    // The new scene already counts as running on the first frame of the slide, so only the
    // transition flag tells whether the slide is over.
    EXPECT_EQ(runner.runningScene(), game);
    EXPECT_TRUE(engine::Director::instance().isInTransition());
    runner.step(30);
    EXPECT_FALSE(engine::Director::instance().isInTransition());
}

TEST_F(MenuLayerTest, CancelledTouchOnPlayKeepsThePressedSymbolAndStartsNothing) {
    int gamesMade = 0;
    test.get().routes.game = [&gamesMade] {
        ++gamesMade;
        return engine::Scene::create();
    };
    openMenu();
    engine::Node* play = menu->getPlayButton();
    runner.touchBegan(0, centreOf(*play));
    // A cancelled touch differs from a lifted one: the button's action does not run, and the
    // symbol keeps its pressed look.
    runner.touchCancelled(0, centreOf(*play));
    runner.step();
    ASSERT_NE(symbolOn(*play), nullptr);
    EXPECT_TRUE(symbolOn(*play)->isSelected());
    EXPECT_EQ(gamesMade, 0);
}

TEST_F(MenuLayerTest, BackKeyAsksBeforeEndingTheProgram) {
    openMenu();
    // The capture has to be in place before the key is pressed, or the line it looks for would be
    // missed.
    engine::ScopedLogCapture log;
    runner.backKey();
    EXPECT_FALSE(engine::Director::instance().isEnding());
    EXPECT_NE(menu->getQuitPopup(), nullptr);
    EXPECT_NE(std::find(log.lines().begin(), log.lines().end(), "DEBUG back"), log.lines().end());
}

TEST_F(MenuLayerTest, AmbienceSpawnsOnItsOwnCountdowns) {
    openMenu();
    const auto sharks = [this] { return menu->getBackgroundSharks()->getChildrenCount(); };
    const auto raysAndBubbles = [this] { return menu->getAmbience()->getChildrenCount(); };
    // A countdown restarts from its full value on the frame it fires, so each period takes 60 or 61
    // frames of 1/60 s; the checks sit half a second from any spawn.
    runner.step(270);  // 4.5 s: bubbles near 1, 2, 3 and 4 s, a light ray near 3 s, a shark near 4 s
    EXPECT_EQ(sharks(), 1u);
    EXPECT_EQ(raysAndBubbles(), 4u + 1);
    runner.step(180);  // 7.5 s: seven bubbles and the second light ray; the first stayed 3 s and went
    // Still the first shark: its countdown began again near 4 s, so the next is due near 8 s.
    EXPECT_EQ(sharks(), 1u);
    EXPECT_EQ(raysAndBubbles(), 7u + 1);
}

// The pieces step their actions on every second frame only, twice as far, so the frames between draw
// nothing new.
TEST_F(MenuLayerTest, AmbiencePiecesMoveOnEverySecondFrame) {
    openMenu();
    // A countdown of one second fires after 60 or 61 frames, so 62 is enough for the first bubble
    // and too early for a second.
    runner.step(62);  // the first bubble is out
    ASSERT_EQ(menu->getAmbience()->getChildrenCount(), 1u);
    const engine::Node& bubble = *menu->getAmbience()->getChildren().front();
    int moves = 0;
    int stills = 0;
    for (int frame = 0; frame < 8; ++frame) {
        const float before = bubble.getPositionY();
        runner.step();
        const bool moved = bubble.getPositionY() != before;
        moves += moved;
        stills += !moved;
        // Ties the movement to the parity of the Director's total frame count, not to the bubble's
        // age. Eight frames in a row hold four even counts, hence four moves and four stills.
        EXPECT_EQ(moved, engine::Director::instance().getTotalFrames() % 2 == 0) << "frame " << frame;
    }
    EXPECT_EQ(moves, 4);
    EXPECT_EQ(stills, 4);
}

}  // namespace
}  // namespace com::kolta::deepfin
