/*
 * Plays a pretend video as a chain of deferred calls: show() picks the outcome, startVideo() asks
 * the listener and raises the overlay, and finishVideo() lowers it and reports the end.
 * videoOnScreen_ spans the whole chain and blocks a second show(). The configured values are
 * copied when show() is called, so a later configuration change does not affect a video already
 * under way.
 */
#include "services/desktop/DesktopAdNetwork.h"

#include "engine/base/Log.h"
#include "services/desktop/AdOverlayPresenter.h"
#include "services/desktop/StandInConfig.h"

namespace com::kolta {

void DesktopAdNetwork::init() {
    engine::logInfo("ad network: init");
}

void DesktopAdNetwork::setListener(ChartboostListener* listener) {
    engine::logInfo("ad network: listener set");
    listener_ = listener;
}

void DesktopAdNetwork::removeListener() {
    engine::logInfo("ad network: listener removed");
    listener_ = nullptr;
}

void DesktopAdNetwork::show(const std::string& location) {
    engine::logInfo("ad network: show \"" + location + "\"");
    if (videoOnScreen_) {
        engine::logInfo("ad network: a video is already on screen; show ignored");
        return;
    }
    const StandInConfig& config = standInConfig();
    switch (config.adOutcome) {
        case ServiceOutcome::NoVideo:
            engine::logInfo("ad network: no video available at \"" + location + "\"");
            return;
        case ServiceOutcome::Failure:
            // Posted, not called directly, so the listener never hears back from inside its own
            // show() call. The location is copied because the caller's string may be gone by then.
            later_.post(0, [this, location] {
                deliver([&](ChartboostListener& l) {
                    l.onChartboostFailedToLoad(location, LOAD_ERROR_NO_AD_FOUND);
                });
            });
            return;
        case ServiceOutcome::Success:
        case ServiceOutcome::Cancel:
            break;
    }
    // Set before the start is posted, not when it runs; otherwise two show() calls in one frame
    // would both start a video.
    videoOnScreen_ = true;
    const bool rewarded = config.adOutcome == ServiceOutcome::Success;
    later_.post(0, [this, location, rewarded, reward = config.adReward, seconds = config.videoSeconds] {
        startVideo(location, rewarded, reward, seconds);
    });
}

void DesktopAdNetwork::startVideo(const std::string& location, bool rewarded, int reward, float seconds) {
    // Without a listener nobody can object, so the video plays (as the real network would).
    if (listener_ && !listener_->onChartboostShouldDisplay(location)) {
        // A refused video never reaches finishVideo(), so the flag is cleared here; left set, it
        // would block every later show().
        videoOnScreen_ = false;
        return;
    }
    deliver([&](ChartboostListener& l) { l.onChartboostDisplay(location); });
    adOverlayPresenter().show(location, seconds);
    // With videoSeconds 5 and adReward 10, the overlay stays for 5 seconds of stepped time, then
    // finishVideo() reports a reward of 10, or none if the outcome was Cancel.
    later_.post(seconds, [this, location, rewarded, reward] { finishVideo(location, rewarded, reward); });
}

void DesktopAdNetwork::finishVideo(const std::string& location, bool rewarded, int reward) {
    adOverlayPresenter().hide();
    // Cleared before the callbacks, so a listener may call show() from within one. That next video
    // starts in a later frame, after the dismiss and close below.
    videoOnScreen_ = false;
    engine::logInfo("ad network: video at \"" + location + "\" " +
                    (rewarded ? "watched, reward " + std::to_string(reward) : std::string("closed early")));
    // Each step looks the listener up again: a callback may remove it, and then nothing more arrives.
    if (rewarded)
        deliver([&](ChartboostListener& l) { l.onChartboostReward(location, reward); });
    deliver([&](ChartboostListener& l) { l.onChartboostDismiss(location); });
    deliver([&](ChartboostListener& l) { l.onChartboostClose(location); });
}

void DesktopAdNetwork::deliver(const std::function<void(ChartboostListener&)>& callback) const {
    if (listener_)
        callback(*listener_);
}

}  // namespace com::kolta
