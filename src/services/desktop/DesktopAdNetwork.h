#pragma once

#include "services/AdNetwork.h"
#include "services/desktop/DeferredCalls.h"

#include <functional>
#include <string>

namespace com::kolta {

// The ad network on the desktop: every call goes to the log, and show() plays a pretend rewarded video
// as configured (StandInConfig::adOutcome):
// - success: on the next frame onChartboostShouldDisplay (a false answer ends it) and onChartboostDisplay,
//   the overlay presenter shows for videoSeconds, then onChartboostReward(location, adReward),
//   onChartboostDismiss and onChartboostClose in one later frame;
// - cancel: the same without onChartboostReward (closed early);
// - failure: on the next frame onChartboostFailedToLoad(location, LOAD_ERROR_NO_AD_FOUND);
// - no_video: one log line and no callback at all.
// A show() while a video is on screen is ignored. Each callback goes to the listener set at that moment.
class DesktopAdNetwork : public AdNetwork {
public:
    static constexpr int LOAD_ERROR_NO_AD_FOUND = 6;

    void init() override;
    void setListener(ChartboostListener* listener) override;
    void removeListener() override;
    void show(const std::string& location) override;

private:
    void startVideo(const std::string& location, bool rewarded, int reward, float seconds);
    void finishVideo(const std::string& location, bool rewarded, int reward);
    void deliver(const std::function<void(ChartboostListener&)>& callback) const;

    ChartboostListener* listener_ = nullptr;
    bool videoOnScreen_ = false;
    DeferredCalls later_;
};

}  // namespace com::kolta
