/*
 * Checks the desktop ad network: which callbacks a show() delivers, in what order and on which
 * frames, for each configured outcome. A recording listener and a recording overlay write to one
 * shared list, so a test can compare the order of callbacks and overlay changes together. The
 * usual path is to configure an outcome, call show(), step the engine frame by frame and compare
 * the list. Other tests interfere midway by removing the listener, declining the display, calling
 * show() again or pausing the engine.
 */
#include "ServiceFixture.h"
#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "services/desktop/AdOverlayPresenter.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace com::kolta {
namespace {

using Events = std::vector<std::string>;

// Writes every callback as "name location [number]".
class RecordingAdListener : public ChartboostListener {
public:
    // RecordingOverlay appends here as well, which is what makes the order between overlay and
    // callbacks visible.
    Events events;
    // The answer given to shouldDisplay; false turns the video down before it is displayed.
    bool allowDisplay = true;
    // Runs inside the reward callback, after the reward has been recorded, so a test can act on
    // the network in the middle of its deliveries. Empty means nothing extra happens.
    std::function<void()> onReward;

    void onChartboostCached(const std::string& l) override { add("cached " + l); }
    bool onChartboostShouldDisplay(const std::string& l) override {
        add("shouldDisplay " + l);
        return allowDisplay;
    }
    void onChartboostDisplay(const std::string& l) override { add("display " + l); }
    void onChartboostDismiss(const std::string& l) override { add("dismiss " + l); }
    void onChartboostClose(const std::string& l) override { add("close " + l); }
    void onChartboostClick(const std::string& l) override { add("click " + l); }
    void onChartboostReward(const std::string& l, int reward) override {
        add("reward " + l + " " + std::to_string(reward));
        if (onReward)
            onReward();
    }
    void onChartboostFailedToLoad(const std::string& l, int error) override {
        add("failedToLoad " + l + " " + std::to_string(error));
    }
    void onChartboostFailToRecordClick(const std::string& l, int error) override {
        add("failToRecordClick " + l + " " + std::to_string(error));
    }
    void onChartboostConfirmation() override { add("confirmation"); }
    void onChartboostCompleteStore() override { add("completeStore"); }

private:
    void add(const std::string& event) { events.push_back(event); }
};

// Holds a plain pointer to the listener's list and does not own it, so the list must outlive the
// time this overlay is installed.
class RecordingOverlay : public AdOverlayPresenter {
public:
    Events* events;
    explicit RecordingOverlay(Events* e) : events(e) {}
    void show(const std::string& location, float) override { events->push_back("overlay on " + location); }
    void hide() override { events->push_back("overlay off"); }
};

class AdNetworkTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        setAdOverlayPresenter(std::make_shared<RecordingOverlay>(&listener_.events));
        services_.ads->init();
        services_.ads->setListener(&listener_);
    }
    void TearDown() override {
        // The overlay points into listener_, a member of this fixture, so it is uninstalled before
        // the fixture is destroyed.
        setAdOverlayPresenter(nullptr);
        ServiceFixture::TearDown();
    }
    void configureAd(ServiceOutcome outcome, int reward = 25) {
        StandInConfig config;
        config.adOutcome = outcome;
        config.adReward = reward;
        config.videoSeconds = VIDEO_SECONDS;
        configure(config);
    }

    // Sixty frames at 60 a second; the tests derive their step counts from it.
    static constexpr float VIDEO_SECONDS = 1.0f;
    const std::string where = AD_LOCATION_LEVEL_COMPLETE;
    RecordingAdListener listener_;
};

// Follows one show() through three points: nothing during the call itself, the opening callbacks
// after one frame, and the full list once the video's time is over. A failed load reports on the
// first frame and adds nothing later, and with no video the list stays empty throughout.
TEST_F(AdNetworkTest, EachOutcomeDeliversItsCallbacksInOrderOnLaterFrames) {
    struct Case {
        const char* name;
        ServiceOutcome outcome;
        Events firstFrame;  // after the frame following show()
        Events afterVideo;  // everything, once the video's time has passed
    };
    const std::string L = AD_LOCATION_LEVEL_COMPLETE;
    const Case cases[] = {
        {"watched",
         ServiceOutcome::Success,
         {"shouldDisplay " + L, "display " + L, "overlay on " + L},
         {"shouldDisplay " + L, "display " + L, "overlay on " + L, "overlay off", "reward " + L + " 25",
          "dismiss " + L, "close " + L}},
        {"closed early",
         ServiceOutcome::Cancel,
         {"shouldDisplay " + L, "display " + L, "overlay on " + L},
         {"shouldDisplay " + L, "display " + L, "overlay on " + L, "overlay off", "dismiss " + L,
          "close " + L}},
        {"failed to load",
         ServiceOutcome::Failure,
         {"failedToLoad " + L + " 6"},
         {"failedToLoad " + L + " 6"}},
        {"no video", ServiceOutcome::NoVideo, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new network for each case, so no state carries over. SetUp attached the listener to
        // the object replaced here, so it has to be attached again.
        services_.ads = std::make_unique<com::kolta::DesktopAdNetwork>();
        services_.ads->setListener(&listener_);
        listener_.events.clear();
        configureAd(c.outcome);

        services_.ads->show(where);
        EXPECT_TRUE(listener_.events.empty()) << "nothing may arrive inside show()";
        runner_.step();
        EXPECT_EQ(listener_.events, c.firstFrame);
        // 60 - 2 = 58 more frames, 59 in all since show(), which is still short of the video's
        // end; the list must not have grown.
        runner_.step(static_cast<int>(VIDEO_SECONDS * 60) - 2);
        EXPECT_EQ(listener_.events, c.firstFrame) << "the video is still on screen";
        stepPast(VIDEO_SECONDS);
        EXPECT_EQ(listener_.events, c.afterVideo);
    }
}

TEST_F(AdNetworkTest, RewardAmountComesFromTheConfiguration) {
    // Zero is included because a reward of nothing is still delivered as a callback, with the
    // number 0.
    for (int reward : {1, 40, 0}) {
        services_.ads = std::make_unique<com::kolta::DesktopAdNetwork>();
        services_.ads->setListener(&listener_);
        listener_.events.clear();
        configureAd(ServiceOutcome::Success, reward);
        services_.ads->show(where);
        // The extra sixtieth allows for the frame after show(), on which the video is only just
        // displayed.
        stepPast(VIDEO_SECONDS + 1.0f / 60);
        EXPECT_NE(std::find(listener_.events.begin(), listener_.events.end(),
                            "reward " + where + " " + std::to_string(reward)),
                  listener_.events.end())
            << reward;
    }
}

TEST_F(AdNetworkTest, NothingArrivesAfterTheListenerIsRemoved) {
    configureAd(ServiceOutcome::Success);
    services_.ads->show(where);
    runner_.step();
    // Copied after the first frame, so it holds shouldDisplay, display and overlay on.
    Events expected = listener_.events;
    services_.ads->removeListener();
    stepPast(VIDEO_SECONDS * 2);
    // The overlay still closes; no callback reaches the removed listener.
    expected.push_back("overlay off");
    EXPECT_EQ(listener_.events, expected);
}

// The network has to notice a removal made from within its own callback. Dismiss and close would
// normally follow the reward, so the reward being the last entry shows that both were held back.
// The overlay is already off by then.
TEST_F(AdNetworkTest, ListenerRemovedInsideTheRewardGetsNoDismiss) {
    configureAd(ServiceOutcome::Success);
    listener_.onReward = [this] { services_.ads->removeListener(); };
    services_.ads->show(where);
    stepPast(VIDEO_SECONDS + 1.0f / 60);
    ASSERT_FALSE(listener_.events.empty());
    EXPECT_EQ(listener_.events.back(), "reward " + where + " 25");
}

TEST_F(AdNetworkTest, DeclinedDisplayEndsTheVideoBeforeItStarts) {
    configureAd(ServiceOutcome::Success);
    listener_.allowDisplay = false;
    services_.ads->show(where);
    stepPast(VIDEO_SECONDS * 2);
    // Neither display nor an overlay entry follows the refusal, although there was time for a
    // whole video.
    EXPECT_EQ(listener_.events, Events{"shouldDisplay " + where});
    // The network is free again.
    listener_.allowDisplay = true;
    services_.ads->show(where);
    runner_.step();
    // The one entry from the declined attempt plus shouldDisplay, display and overlay on from the
    // new one.
    EXPECT_EQ(listener_.events.size(), 4u);
}

TEST_F(AdNetworkTest, ASecondShowWhileAVideoPlaysIsIgnored) {
    configureAd(ServiceOutcome::Success);
    services_.ads->show(where);
    runner_.step();
    services_.ads->show(where);
    // Three video lengths leave room for a second video to finish, so a queued show() would be
    // caught here as a second reward.
    stepPast(VIDEO_SECONDS * 3);
    EXPECT_EQ(std::count(listener_.events.begin(), listener_.events.end(), "reward " + where + " 25"), 1);
}

TEST_F(AdNetworkTest, NoVideoSaysSoInOneLogLine) {
    configureAd(ServiceOutcome::NoVideo);
    // Must exist before show(), so that a line logged during the call is counted too.
    engine::ScopedLogCapture capture;
    services_.ads->show(where);
    stepPast(VIDEO_SECONDS * 2);
    EXPECT_TRUE(listener_.events.empty());
    EXPECT_EQ(std::count_if(capture.lines().begin(), capture.lines().end(),
                            [](const std::string& l) { return l.find("no video available") != l.npos; }),
              1);
}

// Video time is engine time: while the engine is paused not even shouldDisplay arrives, however
// many frames are stepped. After resuming, the video runs its full course from the start.
TEST_F(AdNetworkTest, APausedEngineHoldsTheVideoBack) {
    configureAd(ServiceOutcome::Success);
    services_.ads->show(where);
    engine::Director::instance().pause();
    stepPast(VIDEO_SECONDS * 2);
    EXPECT_TRUE(listener_.events.empty());
    engine::Director::instance().resume();
    stepPast(VIDEO_SECONDS + 1.0f / 60);
    // The complete watched sequence: shouldDisplay, display, overlay on, overlay off, reward,
    // dismiss and close.
    EXPECT_EQ(listener_.events.size(), 7u);
}

}  // namespace
}  // namespace com::kolta
