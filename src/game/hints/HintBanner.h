#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "game/hints/Hint.h"

#include <optional>

namespace com::kolta::deepfin {

// One hint on screen: the tutorial's speech panel with the hint's text, near the top of the visible
// area where the tutorial's own panel sits. It has no touch listener, so every touch reaches the game
// under it. It fades in when made; leave() fades it out and removes it.
class HintBanner : public engine::Node {
public:
    static constexpr const char* PANEL_PICTURE = "img_tut_panel.png";

    // Null when neither the panel nor the text can be made.
    static engine::Ref<HintBanner> create(Hint hint);

    bool init(Hint hint);
    void onResize() override;
    void leave();
    // A box (world space) the banner must not cover, such as the popup its hint is about: where its
    // usual place would, it stands right of the box, scaled down to the room there (or stays in its
    // usual place when even that is too narrow). Nullopt for none.
    void keepClearOf(std::optional<engine::Rect> box);

    Hint hint() const { return hint_; }
    // The text's label; null when its font is missing.
    engine::Node* textNode() const { return text; }
    // The panel's box in world space (the text lies inside it).
    engine::Rect panelBox() const;

private:
    void layout();

    Hint hint_ = Hint::BombButton;
    std::optional<engine::Rect> avoid;
    engine::Node* panel = nullptr;
    engine::Node* text = nullptr;
};

}  // namespace com::kolta::deepfin
