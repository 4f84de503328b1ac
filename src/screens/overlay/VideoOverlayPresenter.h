#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "services/desktop/AdOverlayPresenter.h"

namespace com::kolta::deepfin {

// Shows the desktop ad stand-in's rewarded "video": a full-screen layer over the running scene, dimmed
// by a dark layer behind a title and a bar that fills over the video's length. It swallows every touch while
// shown, as a real full-screen ad would. The overlay belongs to the scene it was added to, so a scene change
// takes it away; hide() is then harmless.
class VideoOverlayPresenter : public com::kolta::AdOverlayPresenter {
public:
    void show(const std::string& location, float seconds) override;
    void hide() override;

    // The overlay while it is shown (tests), else null.
    engine::Node* overlay() const { return overlay_.get(); }

private:
    engine::Ref<engine::Node> overlay_;
};

}  // namespace com::kolta::deepfin
