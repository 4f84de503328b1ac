/*
 * Tests how SoundHelper turns its two switches and its play requests into audio calls. Each test
 * runs on its own data directory with a recording audio backend, then compares the recorded calls
 * with the expected ones. Settings and the audio backend are shared by the whole process, so the
 * fixture sets them up before each test and moves the settings off the test's directory
 * afterwards.
 */
#include "IdleDataDirectory.h"
#include "RecordingAudio.h"
#include "TempDir.h"
#include "app/SoundHelper.h"
#include "engine/audio/Audio.h"
#include "engine/base/DataDir.h"
#include "engine/base/Settings.h"

#include <gtest/gtest.h>

namespace com::kolta {
namespace {

using engine::AudioCall;
using engine::AudioOp;

class SoundHelperTest : public testing::Test {
protected:
    void SetUp() override {
        // The directory has to change before the reload, because the reload reads from whichever
        // directory is current. This way no switch set by an earlier test carries over.
        engine::setDataDirectory(dir_.path());
        engine::Settings::instance().reload();
        engine::useRecordingAudio();
    }
    void TearDown() override {
        // Runs while dir_ still exists, since members are destroyed after TearDown. The reload
        // then drops the values this test left in memory.
        useIdleDataDirectory();
        engine::Settings::instance().reload();
    }
    SoundHelper& sound() { return sound_; }
    SoundHelper sound_;
    // Returns a reference to the recorder's own list, so each use sees the calls made up to that
    // moment.
    static const std::vector<AudioCall>& calls() { return engine::recordedAudioCalls(); }

    TempDir dir_;
};

TEST_F(SoundHelperTest, FreshInstallHasBothSwitchesOn) {
    EXPECT_TRUE(sound().isSoundEnabled());
    EXPECT_TRUE(sound().isBackgroundMusicEnabled());
}

TEST_F(SoundHelperTest, SwitchesPersistOnlyWhenTheStoreIsFlushed) {
    sound().setSoundEnabled(false);
    sound().setBackgroundMusicEnabled(false);
    EXPECT_FALSE(sound().isSoundEnabled());
    EXPECT_FALSE(sound().isBackgroundMusicEnabled());
    // Nothing was flushed, so the reload discards both changes and the sound switch reads as on
    // again.
    engine::Settings::instance().reload();
    EXPECT_TRUE(sound().isSoundEnabled());

    // Set again because the reload undid the first change. Only this value is flushed, so after
    // the next reload music is off while sound is still on.
    sound().setBackgroundMusicEnabled(false);
    engine::Settings::instance().flush();
    engine::Settings::instance().reload();
    EXPECT_FALSE(sound().isBackgroundMusicEnabled());
    EXPECT_TRUE(sound().isSoundEnabled());
}

TEST_F(SoundHelperTest, EffectsPlayOnceCentredAtFullGainOnlyWhenSoundIsOn) {
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        // Clearing on each pass keeps the effect played with sound on out of the pass with sound
        // off, which expects an empty list.
        engine::clearRecordedAudioCalls();
        sound().setSoundEnabled(enabled);
        sound().playEffect("sounds/button.wav");
        if (!enabled) {
            EXPECT_TRUE(calls().empty());
            continue;
        }
        // ASSERT rather than EXPECT, because the next line indexes the list and must not run when
        // it is empty.
        ASSERT_EQ(calls().size(), 1u);
        const AudioCall& call = calls()[0];
        EXPECT_EQ(call.op, AudioOp::PlayEffect);
        EXPECT_EQ(call.path, "sounds/button.wav");
        EXPECT_FALSE(call.loop);
        EXPECT_FLOAT_EQ(call.pitch, 1.0f);
        EXPECT_FLOAT_EQ(call.pan, 0.0f);
        EXPECT_FLOAT_EQ(call.gain, 1.0f);
    }
}

TEST_F(SoundHelperTest, MusicLoopsAtVolumeThreeTenthsOnlyWhenMusicIsOn) {
    sound().playBackgroundMusic("sounds/menumusic.wav");
    // Starting music takes exactly two calls: play first, then the volume.
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_EQ(calls()[0].op, AudioOp::PlayMusic);
    EXPECT_EQ(calls()[0].path, "sounds/menumusic.wav");
    EXPECT_TRUE(calls()[0].loop);
    EXPECT_EQ(calls()[1].op, AudioOp::SetMusicVolume);
    EXPECT_FLOAT_EQ(calls()[1].volume, 0.3f);

    // Switching music off does not stop the track; entering the game then plays nothing.
    sound().setBackgroundMusicEnabled(false);
    // Drops the two calls from the menu music, so the empty list below speaks only for the game
    // music request.
    engine::clearRecordedAudioCalls();
    sound().playBackgroundMusic("sounds/gamemusic.wav");
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(engine::Audio::instance().isMusicPlaying());

    // Back on in the menu: the menu music plays again.
    sound().setBackgroundMusicEnabled(true);
    sound().playBackgroundMusic("sounds/menumusic.wav");
    // The list was last cleared before the refused request, so a count of two also shows that
    // turning the switch back on makes no audio call of its own.
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_EQ(calls()[0].path, "sounds/menumusic.wav");
}

TEST_F(SoundHelperTest, PreloadStopPauseAndResumeIgnoreTheSwitches) {
    sound().setSoundEnabled(false);
    sound().setBackgroundMusicEnabled(false);
    sound().preloadEffect("sounds/slashed.wav");
    sound().preloadBackgroundMusic("sounds/shopmusic.wav");
    sound().pauseBackgroundMusic();
    sound().resumeBackgroundMusic();
    sound().stopBackgroundMusic();
    const std::vector<AudioOp> expected{AudioOp::PreloadEffect, AudioOp::PreloadMusic, AudioOp::PauseMusic,
                                        AudioOp::ResumeMusic, AudioOp::StopMusic};
    // The exact count shows that setting the switches recorded nothing, and it keeps the loop
    // within the list.
    ASSERT_EQ(calls().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(calls()[i].op, expected[i]);
    // Only the two preloads have their paths checked; for pause, resume and stop the operation and
    // its place in the order are enough.
    EXPECT_EQ(calls()[0].path, "sounds/slashed.wav");
    EXPECT_EQ(calls()[1].path, "sounds/shopmusic.wav");
}

}  // namespace
}  // namespace com::kolta
