#pragma once

#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/render/nodes/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/StateLooks.h"

#include <functional>
#include <string>

namespace engine {

namespace ui {

enum class TouchEventType { Began, Moved, Ended, Canceled };

// A clickable picture. A touch that begins inside it (tested in the button's own coordinates, so
// scaling and rotation are honoured) is claimed and swallowed and reported as Began; every move as
// Moved; lifting the finger inside as Ended followed by the click listener, lifting it outside or a
// cancelled touch as Canceled. While the finger is inside, the pressed picture is shown (when there
// is one). A disabled or invisible button ignores touches. Anchor point: the centre; content size: the
// normal picture's. Listeners run on the main thread and may remove the button.
class Button : public Node {
public:
    using TouchListener = std::function<void(Button*, TouchEventType)>;
    using ClickListener = std::function<void(Button*)>;

    // Null plus one log line naming the file when a given picture is missing; empty names are no
    // picture.
    static Ref<Button> create(const std::string& normalFile, const std::string& pressedFile = "",
                              const std::string& disabledFile = "");
    bool init(const std::string& normalFile, const std::string& pressedFile, const std::string& disabledFile);

    void addTouchEventListener(TouchListener listener) { touchListener_ = std::move(listener); }
    void addClickEventListener(ClickListener listener) { clickListener_ = std::move(listener); }

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isHighlighted() const { return highlighted_; }

    // A centred title in `titleFont` (default "fonts/GROBOLD.ttf", 24 units); a missing font leaves
    // the button without title after one log line.
    void setTitleText(const std::string& text);
    const std::string& getTitleText() const { return titleText_; }
    void setTitleFont(const std::string& fontFile, float size);
    Label* getTitleLabel() const { return title_; }

    void onEnter() override;
    // Forgets the touch in progress and drops the highlight, without reporting: a button off the running
    // scene never hears the touch end, and would otherwise refuse every later touch.
    void onExit() override;

private:
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch, bool cancelled);
    void setHighlighted(bool highlighted);
    void showLook();
    void report(TouchEventType type);

    StateLooks looks_;
    Label* title_ = nullptr;
    std::string titleText_;
    std::string titleFont_ = "fonts/GROBOLD.ttf";
    float titleSize_ = 24;
    bool enabled_ = true;
    bool highlighted_ = false;
    int touchId_ = -1;
    TouchListener touchListener_;
    ClickListener clickListener_;
    Ref<EventListenerTouchOneByOne> listener_;
};

}  // namespace ui
}  // namespace engine
