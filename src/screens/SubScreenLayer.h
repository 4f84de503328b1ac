#pragma once

#include "context/GameContext.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace com::kolta::deepfin {

// The frame every screen reached from the menu shares: the shop's backgrounds, a title at the top, the
// close button at the top right and the back key, both leading back to the menu (0.25 s fade), and the
// panel the content sits on. The panel keeps its own 900 x 470 coordinates (origin at its lower-left
// corner) and is scaled down on screens too short for it, so content placed on it fits every window.
class SubScreenLayer : public engine::Layer {
public:
    // Places the frame from the visible size; subclasses place their own nodes after calling it. Runs
    // at creation and, through onResize, on every resize.
    virtual void layout();
    void onResize() override;
    // Back to a new menu through a 0.25 s fade (logs "<screen>:Close" first).
    void btnCloseCallback();

    engine::Node* getPanel() const { return panel; }
    engine::Node* getCloseButton() const { return closeButton; }

protected:
    explicit SubScreenLayer(GameContext& context) : context(context) {}

    // Builds the frame and reports the screen `analyticsName`; false when the layer cannot be made.
    bool initFrame(const std::string& title, const std::string& analyticsName);
    // Reports a button of this screen as "<screen>:<label>".
    void logButton(const std::string& label) const;

    // What the screen uses; it outlives the screen.
    GameContext& context;
    engine::Node* panel = nullptr;

private:
    std::string screenName;
    engine::Label* title = nullptr;
    engine::Node* closeButton = nullptr;
    engine::Node* backgrounds[2] = {nullptr, nullptr};
};

}  // namespace com::kolta::deepfin
