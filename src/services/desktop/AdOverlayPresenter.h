#pragma once

#include <memory>
#include <string>

namespace com::kolta {

// Draws the desktop stand-in's "video": show() when the video starts, hide() when it ends `seconds`
// later (stepped frame time). Both run on the main thread from the frame loop. The default presenter
// draws nothing; the rendering layer installs one that puts an overlay over the running scene.
class AdOverlayPresenter {
public:
    virtual ~AdOverlayPresenter() = default;
    virtual void show(const std::string& location, float seconds) = 0;
    virtual void hide() = 0;
};

// Installs the presenter the ad stand-in uses; null restores the one that draws nothing. Process-wide:
// the start-up installs it without a handle on the stand-in, which sits behind the AdNetwork interface.
void setAdOverlayPresenter(std::shared_ptr<AdOverlayPresenter> presenter);
AdOverlayPresenter& adOverlayPresenter();

}  // namespace com::kolta
