#pragma once

#include <memory>
#include <string>

namespace com::kolta {

// The shop's rewarded-video location.
inline constexpr const char* AD_LOCATION_LEVEL_COMPLETE = "Level Complete";

// Callbacks of the ad network, delivered on the main thread during a later frame than the call that
// caused them. Each gets the location first. For a watched rewarded video the order is
// onChartboostShouldDisplay, onChartboostDisplay, (the video), onChartboostReward, onChartboostDismiss,
// onChartboostClose; a video closed early skips the reward.
class ChartboostListener {
public:
    virtual ~ChartboostListener() = default;
    virtual void onChartboostCached(const std::string& location) = 0;
    // Answer false to keep the ad from showing.
    virtual bool onChartboostShouldDisplay(const std::string& location) = 0;
    virtual void onChartboostDisplay(const std::string& location) = 0;
    virtual void onChartboostDismiss(const std::string& location) = 0;
    virtual void onChartboostClose(const std::string& location) = 0;
    virtual void onChartboostClick(const std::string& location) = 0;
    // `reward` is the amount the video pays (coins).
    virtual void onChartboostReward(const std::string& location, int reward) = 0;
    virtual void onChartboostFailedToLoad(const std::string& location, int loadError) = 0;
    virtual void onChartboostFailToRecordClick(const std::string& location, int clickError) = 0;
    virtual void onChartboostConfirmation() = 0;
    virtual void onChartboostCompleteStore() = 0;
};

// The ad network (see PlatformServices for the instance in use). The listener is not owned; no callback
// reaches it after removeListener (or after another listener is set).
class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual void init() = 0;
    virtual void setListener(ChartboostListener* listener) = 0;
    virtual void removeListener() = 0;
    // Shows a rewarded video at `location` if one is available; otherwise nothing visible happens.
    virtual void show(const std::string& location) = 0;
};

}  // namespace com::kolta
