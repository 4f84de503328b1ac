#pragma once

#include "services/AdNetwork.h"
#include "services/Analytics.h"
#include "services/Facebook.h"
#include "services/ServiceHold.h"
#include "services/SocialKit.h"

#include <memory>

namespace com::kolta {

// The platform services one application talks to: the ad network, Facebook, the social kit and the
// analytics service. Made with the desktop stand-ins; a test or another platform puts its own in any
// member before the services are used. Every member is always set. Main thread only.
struct PlatformServices {
    PlatformServices();
    ~PlatformServices();
    PlatformServices(PlatformServices&&) noexcept;
    PlatformServices& operator=(PlatformServices&&) noexcept;

    std::unique_ptr<AdNetwork> ads;
    std::unique_ptr<Facebook> facebook;
    std::unique_ptr<SocialKit> social;
    std::unique_ptr<AnalyticsService> analytics;
    // What is held back from them while a recorded game is watched.
    ServiceHolds holds;
};

}  // namespace com::kolta
