#pragma once

#include "IdleDataDirectory.h"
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
#include "engine/scene/Scene.h"
#include "services/Analytics.h"
#include "services/desktop/StandInConfig.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace popups_test {

// One analytics call as the game made it.
struct AnalyticsCall {
    std::string kind;  // "screen" or "event"
    std::string name;  // the screen name or the event label
};

class RecordingAnalytics : public com::kolta::AnalyticsService {
public:
    explicit RecordingAnalytics(std::vector<AnalyticsCall>& calls) : calls_(calls) {}
    void init() override {}
    void startSession() override {}
    void logScreen(const std::string& name) override { calls_.push_back({"screen", name}); }
    void logEvent(const std::string& category, const std::string& action, const std::string& label,
                  int value) override {
        EXPECT_EQ(category, "ui_action");
        EXPECT_EQ(action, "button_click");
        EXPECT_EQ(value, 0);
        calls_.push_back({"event", label});
    }

private:
    std::vector<AnalyticsCall>& calls_;
};

// A clean engine stepped in exact frames with the game's pictures, silent recorded audio, recorded
// analytics, fresh service stand-ins and the player data of a fresh data directory.
class PopupFixture : public testing::Test {
protected:
    void SetUp() override {
        engine::setDataDirectory(dir_.path());
        engine::Settings::instance().reload();
        engine::FileLookup::instance().setSearchPaths({"iphonehd"});
        engine::useRecordingAudio();
        com::kolta::setStandInConfig({});
        data().resetTemporaryData();
        data().load();
        test_.get().services.analytics = std::make_unique<RecordingAnalytics>(analytics_);
    }
    void TearDown() override {
        // Scenes leave while the context and the services they talk to are still there.
        engine::Director::instance().reset();
        test_.reset();
        useIdleDataDirectory();
        engine::Settings::instance().reload();
    }

    static com::kolta::deepfin::GameData& data() { return com::kolta::deepfin::testPlayerValues(); }

    // Times the effect at `path` was played since the last clearSounds().
    static int effectsPlayed(const std::string& path) {
        int count = 0;
        for (const auto& call : engine::recordedAudioCalls())
            if (call.op == engine::AudioOp::PlayEffect && call.path == path)
                ++count;
        return count;
    }
    static void clearSounds() { engine::clearRecordedAudioCalls(); }

    // The centre of `node` on the screen, where a finger taps it.
    static engine::Vec2 screenCentreOf(const engine::Node& node) {
        const engine::Size size = node.getContentSize();
        return node.convertToWorldSpace({size.width / 2, size.height / 2});
    }

    // The layer of type `Layer` directly in `scene`, else null.
    template <typename Layer>
    static Layer* layerIn(engine::Scene* scene) {
        if (!scene)
            return nullptr;
        for (const auto& child : scene->getChildren())
            if (auto* layer = dynamic_cast<Layer*>(child.get()))
                return layer;
        return nullptr;
    }

    bool analyticsHas(const std::string& kind, const std::string& name) const {
        for (const auto& call : analytics_)
            if (call.kind == kind && call.name == name)
                return true;
        return false;
    }

    // The context the popups are built with; made at first use, after the search paths are set,
    // since the recognizer reads its templates through them.
    com::kolta::deepfin::GameContext& context() { return test_.get(); }

    TempDir dir_;
    std::vector<AnalyticsCall> analytics_;
    com::kolta::deepfin::LazyTestContext test_;
    engine::HeadlessRunner runner_;
};

}  // namespace popups_test
