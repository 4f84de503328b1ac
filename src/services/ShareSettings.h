#pragma once

#include <string>

namespace com::kolta::deepfin {

// What every share of the game says and links to. Configuration, compiled in.
inline const std::string shareDialogTitle = "Deep Fin";
inline const std::string appStoreLink = "https://apps.apple.com/app/deep-fin/id0000000000";
inline const std::string googlePlayLink = "https://play.google.com/store/apps/details?id=com.kolta.deepfin";
inline const std::string screenShotLink = "https://www.example.com/deepfin/screenshot.png";
inline const std::string shareContent =
    "Check out this amazing game!\n\n App Store:\n " + appStoreLink + "\n Google Play:\n " + googlePlayLink;

}  // namespace com::kolta::deepfin
