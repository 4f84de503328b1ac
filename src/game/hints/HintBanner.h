#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "game/hints/Hint.h"

#include <limits>
#include <optional>

namespace com::kolta::deepfin {

// One hint on screen: the tutorial's speech panel with the hint's text, near the top of the visible
// area where the tutorial's own panel sits. It has no touch listener, so every touch reaches the game
// under it. It fades in when made; leave() fades it out and removes it. While a shark's symbol swims
// under it, it turns see-through (seeThrough), so the player always sees what to draw.
class HintBanner : public engine::Node {
public:
    static constexpr const char* PANEL_PICTURE = "img_tut_panel.png";
    // The opacity share of the panel and text while a symbol is under them, and how long the change takes.
    static constexpr float SEE_THROUGH_SHARE = 0.25f;
    static constexpr float SEE_THROUGH_SECONDS = 0.15f;

    // What the banner keeps clear of, in world space. It stands between `hudLeft` and `hudRight` (the
    // score's right end and the pause button's left edge): moved right, then scaled down, as the score
    // grows long. `box` is a box it must not cover, such as the popup its hint is about: where its
    // place would, it stands right of the box, scaled down to the room there (or stays where it was
    // when even that is too narrow); nullopt for none.
    struct Clearance {
        float hudLeft = std::numeric_limits<float>::lowest();
        float hudRight = std::numeric_limits<float>::max();
        std::optional<engine::Rect> box;
        bool operator==(const Clearance&) const = default;
    };

    // Null when neither the panel nor the text can be made.
    static engine::Ref<HintBanner> create(Hint hint);

    bool init(Hint hint);
    void onResize() override;
    void leave();
    void keepClear(const Clearance& clearance);
    // One frame of `dt` seconds: eases the panel and text towards SEE_THROUGH_SHARE of their opacity
    // while `symbolUnder`, back to whole otherwise.
    void seeThrough(bool symbolUnder, float dt);

    Hint hint() const { return hint_; }
    // The text's label; null when its font is missing.
    engine::Node* textNode() const { return text; }
    // The panel's box in world space (the text lies inside it).
    engine::Rect panelBox() const;

private:
    void layout();

    Hint hint_ = Hint::BombButton;
    Clearance clear;
    // 1 whole, SEE_THROUGH_SHARE see-through.
    float wholeness = 1.0f;
    engine::Node* panel = nullptr;
    engine::Node* text = nullptr;
};

}  // namespace com::kolta::deepfin
