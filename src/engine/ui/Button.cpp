/*
 * Turns touch events into a pressed look and listener calls. onTouchBegan() records the id of the
 * finger it claims, and the other handlers ignore touches with a different id until the end of the
 * touch or onExit() resets it to -1. enabled_ and highlighted_ select the picture through
 * showLook(), so code that changes either must call it.
 */
#include "engine/ui/Button.h"

#include "engine/ui/HitTest.h"
#include "engine/ui/TouchForwarding.h"

namespace engine::ui {

Ref<Button> Button::create(const std::string& normalFile, const std::string& pressedFile,
                           const std::string& disabledFile) {
    return makeInitialized(new Button, normalFile, pressedFile, disabledFile);
}

bool Button::init(const std::string& normalFile, const std::string& pressedFile,
                  const std::string& disabledFile) {
    if (!Node::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    // Below the title.
    if (!looks_.load(*this, normalFile, pressedFile, disabledFile, -1))
        return false;
    showLook();
    return true;
}

void Button::onEnter() {
    Node::onEnter();
    forwardTouches(*this, listener_, &Button::onTouchBegan, &Button::onTouchMoved, &Button::onTouchEnded);
}

void Button::onExit() {
    touchId_ = -1;
    setHighlighted(false);
    Node::onExit();
}

void Button::showLook() {
    looks_.show(enabled_, highlighted_);
}

// Disabling during a touch keeps touchId_, so lifting the finger still reports Canceled.
void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled)
        highlighted_ = false;
    showLook();
}

void Button::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_)
        return;
    highlighted_ = highlighted;
    showLook();
}

void Button::setTitleFont(const std::string& fontFile, float size) {
    titleFont_ = fontFile;
    titleSize_ = size;
    if (title_) {
        title_->removeFromParent();
        // Null sends setTitleText() down its creation path, which builds a label with the new
        // font.
        title_ = nullptr;
        setTitleText(titleText_);
    }
}

void Button::setTitleText(const std::string& text) {
    titleText_ = text;
    if (!title_) {
        Ref<Label> label = Label::createWithTTF(text, titleFont_, titleSize_);
        if (!label)
            return;
        label->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        // A plain pointer: the child list keeps the label alive.
        title_ = label.get();
        addChild(label, 1);
        return;
    }
    title_->setString(text);
}

// Each listener is copied before its call, because it may replace itself. Callers hold a Ref to
// the button, since members are read after the touch listener returns.
void Button::report(TouchEventType type) {
    if (touchListener_) {
        const TouchListener listener = touchListener_;
        listener(this, type);
    }
    if (type == TouchEventType::Ended && clickListener_) {
        const ClickListener listener = clickListener_;
        listener(this);
    }
}

bool Button::onTouchBegan(const Touch& touch) {
    // A second finger is refused while one is held.
    if (!enabled_ || touchId_ >= 0 || !isShownOnScreen(*this) || !hitsContent(*this, touch.location))
        return false;
    touchId_ = touch.id;
    setHighlighted(true);
    Ref<Button> keepAlive(this);
    report(TouchEventType::Began);
    return true;
}

void Button::onTouchMoved(const Touch& touch) {
    if (touch.id != touchId_)
        return;
    setHighlighted(hitsContent(*this, touch.location));
    Ref<Button> keepAlive(this);
    report(TouchEventType::Moved);
}

void Button::onTouchEnded(const Touch& touch, bool cancelled) {
    if (touch.id != touchId_)
        return;
    // Released before reporting, so listeners find the button ready for a new touch. The inside
    // test also comes first, before a listener can move the button.
    touchId_ = -1;
    const bool inside = !cancelled && enabled_ && hitsContent(*this, touch.location);
    setHighlighted(false);
    Ref<Button> keepAlive(this);
    report(inside ? TouchEventType::Ended : TouchEventType::Canceled);
}

}  // namespace engine::ui
