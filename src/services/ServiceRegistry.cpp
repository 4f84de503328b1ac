// The process-wide service instances: the desktop stand-ins unless a test or another platform installs
// its own.
#include "services/AdNetwork.h"
#include "services/Analytics.h"
#include "services/Facebook.h"
#include "services/SocialKit.h"
#include "services/desktop/DesktopAdNetwork.h"
#include "services/desktop/DesktopFacebook.h"
#include "services/desktop/DesktopSocialKit.h"
#include "services/desktop/JsonlAnalytics.h"

namespace com::kolta {
namespace {

// Holds the one instance for a Service and StandIn pair, built on first use. Each pair of types
// has its own static, so a getter and its installer must name the same pair or they would work on
// different slots.
template <typename Service, typename StandIn>
std::unique_ptr<Service>& slot() {
    static std::unique_ptr<Service> service = std::make_unique<StandIn>();
    return service;
}

template <typename Service, typename StandIn>
void install(std::unique_ptr<Service> service) {
    // The slot is therefore never null, which lets the getters below dereference it without a
    // check.
    slot<Service, StandIn>() = service ? std::move(service) : std::make_unique<StandIn>();
}

}  // namespace

AnalyticsService& analyticsService() {
    return *slot<AnalyticsService, JsonlAnalytics>();
}
void installAnalyticsService(std::unique_ptr<AnalyticsService> service) {
    install<AnalyticsService, JsonlAnalytics>(std::move(service));
}

AdNetwork& adNetwork() {
    return *slot<AdNetwork, DesktopAdNetwork>();
}
void installAdNetwork(std::unique_ptr<AdNetwork> network) {
    install<AdNetwork, DesktopAdNetwork>(std::move(network));
}

Facebook& facebook() {
    return *slot<Facebook, DesktopFacebook>();
}
void installFacebook(std::unique_ptr<Facebook> service) {
    install<Facebook, DesktopFacebook>(std::move(service));
}

SocialKit& socialKit() {
    return *slot<SocialKit, DesktopSocialKit>();
}
void installSocialKit(std::unique_ptr<SocialKit> kit) {
    install<SocialKit, DesktopSocialKit>(std::move(kit));
}

}  // namespace com::kolta
