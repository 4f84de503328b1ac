/*
 * Fills a new service set with the desktop implementations, the one place here that names those
 * classes.
 */
#include "services/PlatformServices.h"

#include "services/desktop/DesktopAdNetwork.h"
#include "services/desktop/DesktopFacebook.h"
#include "services/desktop/DesktopSocialKit.h"
#include "services/desktop/JsonlAnalytics.h"

namespace com::kolta {

PlatformServices::PlatformServices()
    : ads(std::make_unique<DesktopAdNetwork>()),
      facebook(std::make_unique<DesktopFacebook>()),
      social(std::make_unique<DesktopSocialKit>()),
      analytics(std::make_unique<JsonlAnalytics>()) {}

PlatformServices::~PlatformServices() = default;
// Moving hands over the service pointers and leaves the source's null, so the source must not be
// used until it is refilled.
PlatformServices::PlatformServices(PlatformServices&&) noexcept = default;
PlatformServices& PlatformServices::operator=(PlatformServices&&) noexcept = default;

}  // namespace com::kolta
