/*
 * Checks the Audio singleton with a recording backend, with the plain silent one and with a real
 * SDL_mixer device. The backend, the recorded calls and the SDL_AUDIODRIVER variable are shared by
 * the whole process, so each fixture sets up its own state: SilentAudioTest installs a new
 * recorder before each test, while DeviceAudioTest picks a driver and shuts Audio down so that it
 * opens again under that driver. Log captures start before the calls they watch, since the number
 * of lines is part of what is checked.
 */
#include "RecordingAudio.h"
#include "TempDir.h"
#include "engine/audio/Audio.h"
#include "engine/base/FileLookup.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace engine {
namespace {

// Both names are relative to the resource root, which the last test swaps for a directory of its
// own.
constexpr const char* EFFECT = "sounds/button.wav";
constexpr const char* MUSIC = "sounds/menumusic.wav";

// Counts lines, not occurrences: a line that holds the text twice adds one.
int countContaining(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(text) != l.npos; }));
}

// A new recorder per test keeps one test's calls out of the next one's record.
class SilentAudioTest : public testing::Test {
protected:
    void SetUp() override { useRecordingAudio(); }
    static Audio& audio() { return Audio::instance(); }
};

TEST_F(SilentAudioTest, RecordsEveryCallWithItsArguments) {
    audio().preloadEffect(EFFECT);
    // Pitch, pan and gain all differ, so two arguments passed on in the wrong order would show up
    // below.
    const int id = audio().playEffect(EFFECT, true, 1.5f, -0.5f, 0.25f);
    audio().preloadMusic(MUSIC);
    audio().playMusic(MUSIC, true);
    audio().setMusicVolume(0.3f);
    audio().pauseMusic();
    audio().resumeMusic();
    audio().stopMusic();
    audio().stopAllEffects();

    EXPECT_NE(id, Audio::NO_EFFECT);
    const auto& calls = recordedAudioCalls();
    const std::vector<AudioOp> expected{
        AudioOp::PreloadEffect, AudioOp::PlayEffect,     AudioOp::PreloadMusic,
        AudioOp::PlayMusic,     AudioOp::SetMusicVolume, AudioOp::PauseMusic,
        AudioOp::ResumeMusic,   AudioOp::StopMusic,      AudioOp::StopAllEffects};
    // Has to stop the test on a mismatch, because the checks below index into the list and a
    // shorter one would be read past its end.
    ASSERT_EQ(calls.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(calls[i].op, expected[i]) << audioOpName(expected[i]);
    // Indices follow the call order above: 1 is the effect, 3 the music start and 4 the volume
    // change.
    EXPECT_EQ(calls[1].path, EFFECT);
    EXPECT_TRUE(calls[1].loop);
    EXPECT_FLOAT_EQ(calls[1].pitch, 1.5f);
    EXPECT_FLOAT_EQ(calls[1].pan, -0.5f);
    EXPECT_FLOAT_EQ(calls[1].gain, 0.25f);
    EXPECT_EQ(calls[3].path, MUSIC);
    EXPECT_FLOAT_EQ(calls[4].volume, 0.3f);
    EXPECT_FLOAT_EQ(audio().getMusicVolume(), 0.3f);
}

TEST_F(SilentAudioTest, MusicStateFollowsPlayPauseResumeStop) {
    EXPECT_FALSE(audio().isMusicPlaying());
    audio().playMusic(MUSIC);
    EXPECT_TRUE(audio().isMusicPlaying());
    // Paused music counts as not playing, so this query alone cannot tell a pause from a stop.
    audio().pauseMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    audio().resumeMusic();
    EXPECT_TRUE(audio().isMusicPlaying());
    audio().stopMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
}

TEST_F(SilentAudioTest, MissingFileIsReportedOnceAndPlaysNothing) {
    ScopedLogCapture capture;
    EXPECT_EQ(audio().playEffect("sounds/no-such.wav"), Audio::NO_EFFECT);
    EXPECT_EQ(audio().playEffect("sounds/no-such.wav"), Audio::NO_EFFECT);
    audio().playMusic("sounds/no-such-music.wav");
    EXPECT_FALSE(audio().isMusicPlaying());
    // Three failed calls give two lines, because the repeated effect name is reported only the
    // first time. Neither name is contained in the other, so the two counts below cannot mix.
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(countContaining(capture.lines(), "sounds/no-such.wav"), 1);
    EXPECT_EQ(countContaining(capture.lines(), "sounds/no-such-music.wav"), 1);
}

TEST_F(SilentAudioTest, ANewRecorderStartsAFreshRecordAndThePlainSilentBackendKeepsNone) {
    audio().playEffect(EFFECT);
    useRecordingAudio();
    EXPECT_TRUE(recordedAudioCalls().empty());
    EXPECT_TRUE(audio().isSilent());
    // The record is already empty at this point, so it stays empty only if the plain backend does
    // not write to it.
    audio().useSilentBackend();
    audio().playEffect(EFFECT);
    EXPECT_TRUE(audio().isSilent());
    EXPECT_TRUE(recordedAudioCalls().empty());
}

// The device tests drive the SDL_mixer backend through SDL's driver choice: the "dummy" driver opens a
// device that plays into nothing, an unknown driver name fails to open.
class DeviceAudioTest : public testing::Test {
protected:
    // Closes the device before clearing the variable, so later tests inherit neither the backend
    // nor the driver choice.
    void TearDown() override {
        Audio::instance().shutdown();
        unsetenv("SDL_AUDIODRIVER");
    }
    // The variable is set first, and the shutdown then drops whatever backend an earlier test
    // left, so the next use of Audio opens under this driver. The final 1 lets setenv overwrite an
    // earlier value.
    static Audio& openWithDriver(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        Audio::instance().shutdown();
        return Audio::instance();
    }
};

TEST_F(DeviceAudioTest, NoDeviceLogsOneLineAndFallsBackToSilence) {
    ScopedLogCapture capture;
    Audio& audio = openWithDriver("no_such_driver");
    audio.preloadEffect(EFFECT);
    audio.playEffect(EFFECT);
    EXPECT_TRUE(audio.isSilent());
    // Two calls but one line: the failed opening is reported once, not for each sound.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].find("no audio device"), std::string::npos);
    // The fallback is the plain silent backend, not the recorder the other fixture uses.
    EXPECT_TRUE(recordedAudioCalls().empty());
}

TEST_F(DeviceAudioTest, DevicePlaysEffectsAtAnyPitchAndLoopsMusic) {
    ScopedLogCapture capture;
    Audio& audio = openWithDriver("dummy");
    ASSERT_FALSE(audio.isSilent());
    // Covers normal, half and double speed, and the edge value zero, which must still yield a
    // playing effect.
    for (float pitch : {1.0f, 0.5f, 2.0f, 0.0f}) {
        EXPECT_NE(audio.playEffect(EFFECT, false, pitch, 0.7f, 0.5f), Audio::NO_EFFECT) << pitch;
    }
    audio.stopAllEffects();
    audio.playMusic(MUSIC, true);
    audio.setMusicVolume(0.3f);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(DeviceAudioTest, DeviceReportsMissingAndBrokenFilesOnce) {
    ScopedLogCapture capture;
    Audio& audio = openWithDriver("dummy");
    ASSERT_FALSE(audio.isSilent());
    EXPECT_EQ(audio.playEffect("sounds/no-such.wav"), Audio::NO_EFFECT);
    EXPECT_EQ(audio.playEffect("sounds/no-such.wav"), Audio::NO_EFFECT);
    const TempDir dir;
    // This file exists but cannot be decoded, a different failure from a missing file, yet it must
    // also be reported once.
    ASSERT_TRUE(dir.write("deepfin-broken-sound.wav", "not a sound"));
    const std::string broken = dir.file("deepfin-broken-sound.wav");
    EXPECT_EQ(audio.playEffect(broken), Audio::NO_EFFECT);
    EXPECT_EQ(audio.playEffect(broken), Audio::NO_EFFECT);
    audio.playMusic("sounds/no-such-music.wav");
    EXPECT_FALSE(audio.isMusicPlaying());
    // Five failed calls give three lines: one for the missing effect, one for the broken file and
    // one for the missing music.
    EXPECT_EQ(capture.lines().size(), 3u);
    EXPECT_EQ(countContaining(capture.lines(), "sounds/no-such.wav"), 1);
    EXPECT_EQ(countContaining(capture.lines(), "deepfin-broken-sound.wav"), 1);
}

// The web build ships only the Ogg Vorbis copies: a ".wav" name with no WAV beside it plays NAME.ogg.
TEST_F(DeviceAudioTest, WavNamesPlayTheOggCopyWhenTheWavIsAbsent) {
    const TempDir root;
    // copy_file does not create parent directories, so the folder must exist first.
    std::filesystem::create_directories(root.file("sounds"));
    for (const char* name : {"sounds/button.ogg", "sounds/menumusic.ogg"})
        std::filesystem::copy_file(FileLookup::instance().fullPath(name), root.file(name));
    // The copies above are looked up through the real root, so the switch comes after them; the
    // old root is kept to be put back.
    const std::string realRoot = FileLookup::instance().resourceRoot();
    FileLookup::instance().setResourceRoot(root.path());
    ScopedLogCapture capture;
    Audio& audio = openWithDriver("dummy");
    ASSERT_FALSE(audio.isSilent());
    const int effect = audio.playEffect(EFFECT);
    audio.playMusic(MUSIC, true);
    const bool musicPlays = audio.isMusicPlaying();
    audio.stopMusic();
    // Restored before the temporary directory goes out of scope, as later tests look up their
    // sounds through this root. The results were stored in locals, so they can be checked
    // afterwards.
    FileLookup::instance().setResourceRoot(realRoot);
    EXPECT_NE(effect, Audio::NO_EFFECT);
    EXPECT_TRUE(musicPlays);
    EXPECT_TRUE(capture.lines().empty());
}

}  // namespace
}  // namespace engine
