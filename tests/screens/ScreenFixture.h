#pragma once

#include "IdleDataDirectory.h"
#include "RecordingAnalytics.h"
#include "RecordingAudio.h"
#include "TempDir.h"
#include "context/TestContext.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/base/DataDir.h"
#include "engine/base/FileLookup.h"
#include "engine/base/Settings.h"
#include "engine/platform/Director.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/scene/SpriteFrameCache.h"
#include "services/desktop/StandInConfig.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// A clean headless engine stepped in exact 1/60 s frames, a fresh data directory with the player data
// loaded, the silent recording audio backend, the pictures of the 1136x640 screens, and a context of the
// test's own for the screens: fresh desktop service stand-ins, analytics recorded into `journal`.
class ScreenFixture : public testing::Test {
protected:
    void SetUp() override {
        engine::setDataDirectory(dir_.path());
        engine::Settings::instance().reload();
        engine::useRecordingAudio();
        engine::FileLookup::instance().setSearchPaths({"iphonehd"});
        com::kolta::setStandInConfig({});
        test.get().services.analytics = std::make_unique<RecordingAnalytics>(journal);
        com::kolta::deepfin::testPlayerValues().load();
    }
    void TearDown() override {
        engine::Director::instance().reset();
        test.reset();
        engine::FileLookup::instance().setSearchPaths({});
        useIdleDataDirectory();
        engine::Settings::instance().reload();
    }

    static const std::vector<engine::AudioCall>& audioCalls() { return engine::recordedAudioCalls(); }
    // How many recorded calls play `path` as an effect.
    static long effectsPlayed(const std::string& path) {
        return std::count_if(audioCalls().begin(), audioCalls().end(), [&](const engine::AudioCall& call) {
            return call.op == engine::AudioOp::PlayEffect && call.path == path;
        });
    }
    bool journalHas(const std::string& line) const {
        return std::find(journal.begin(), journal.end(), line) != journal.end();
    }

    // The context the screens are built with; made at first use, after the search paths are
    // set, since the recognizer reads its templates through them.
    com::kolta::deepfin::GameContext& context() { return test.get(); }

    TempDir dir_;
    std::vector<std::string> journal;
    com::kolta::deepfin::LazyTestContext test;
    engine::HeadlessRunner runner;
};
