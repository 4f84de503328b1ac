/*
 * Builds the share records from the compiled-in settings and maps providers to their names. Both
 * records carry the same text and Google Play link; only the Facebook one fills in a title and an
 * image.
 */
#include "services/Facebook.h"
#include "services/ShareSettings.h"
#include "services/SocialKit.h"

namespace com::kolta {

FacebookShareInfo gameShareInfo() {
    using namespace deepfin;
    return {.type = FacebookShareType::Link,
            .link = googlePlayLink,
            .title = shareDialogTitle,
            .text = shareContent,
            .image = screenShotLink};
}

SocialStory gameStory() {
    return {.message = deepfin::shareContent,
            .name = "",
            .caption = "",
            .description = "",
            .link = deepfin::googlePlayLink,
            .picture = ""};
}

const char* socialProviderName(SocialProvider provider) {
    switch (provider) {
        case SocialProvider::Twitter:
            return "twitter";
        case SocialProvider::Google:
            return "google";
        case SocialProvider::None:
            break;
    }
    // Reached for None and for values outside the enum, so the result is never null.
    return "";
}

}  // namespace com::kolta
