#pragma once

#include "app/SoundHelper.h"
#include "engine/base/Ref.h"
#include "screens/popups/PopupLayer.h"

#include <functional>
#include <string>

namespace com::kolta::deepfin {

// A question over the dimmed screen with two buttons: the first runs `onYes`, the second and the back
// key close the popup. Swallows every touch while open. The owner adds it on top of its screen. Its buttons
// sound through `sound`.
class ConfirmPopup : public com::kolta::PopupLayer {
public:
    static engine::Ref<ConfirmPopup> create(SoundHelper& sound, const std::string& question,
                                            const std::string& yesCaption, const std::string& noCaption,
                                            std::function<void()> onYes);
    bool init(const std::string& question, const std::string& yesCaption, const std::string& noCaption,
              std::function<void()> onYes);

    // Places the panel, the question and the buttons from the visible size: at creation and on every
    // resize.
    void layout();
    void onResize() override;

    void btnYesCallback();
    void btnNoCallback();

private:
    explicit ConfirmPopup(SoundHelper& sound) : sound(sound) {}

    SoundHelper& sound;
    std::function<void()> onYes;
    engine::Node* panel = nullptr;
    engine::Node* question = nullptr;
    engine::Node* buttons = nullptr;
};

}  // namespace com::kolta::deepfin
