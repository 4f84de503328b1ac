/*
 * Turns touches into presses of menu items. Entering the scene hooks the three touch handlers to a
 * listener; the first picks an item, the second updates its selected state and the last decides
 * whether to activate it. They share touched_ and touchId_, which are set and cleared together, so
 * one finger is followed at a time.
 */
#include "engine/ui/Menu.h"

#include "engine/base/VisibleArea.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/TouchForwarding.h"

namespace engine {

Ref<Menu> Menu::create(std::vector<Ref<MenuItem>> items) {
    return makeInitialized(new Menu, std::move(items));
}

bool Menu::init(std::vector<Ref<MenuItem>> items) {
    if (!Layer::init())
        return false;
    const Size visible = visibleSize();
    const Vec2 origin = visibleOrigin();
    setAnchorPoint({0, 0});
    // With a visible size of 1136 x 640 and origin (0, 0) this gives (568, 320).
    setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    for (Ref<MenuItem>& item : items) {
        if (item)
            addChild(std::move(item));
    }
    return true;
}

void Menu::onEnter() {
    Layer::onEnter();
    forwardTouches(*this, listener_, &Menu::onTouchBegan, &Menu::onTouchMoved, &Menu::onTouchEnded);
}

void Menu::onExit() {
    if (touched_)
        touched_->unselected();
    touched_ = nullptr;
    touchId_ = -1;
    Layer::onExit();
}

MenuItem* Menu::itemAt(Vec2 worldPoint) const {
    const auto& children = getChildren();
    // Walked backwards so that the later child wins where items overlap.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (item && item->isVisible() && item->isEnabled() && hitsContent(*item, worldPoint))
            return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(const Touch& touch) {
    // A second finger is refused while touched_ is set.
    if (!enabled_ || touched_ || !isShownOnScreen(*this))
        return false;
    MenuItem* item = itemAt(touch.location);
    if (!item)
        return false;
    touched_ = Ref<MenuItem>(item);
    touchId_ = touch.id;
    item->selected();
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (!touched_ || touch.id != touchId_)
        return;
    const bool over = hitsContent(*touched_, touch.location);
    if (over && !touched_->isSelected())
        touched_->selected();
    if (!over && touched_->isSelected())
        touched_->unselected();
}

void Menu::onTouchEnded(const Touch& touch, bool cancelled) {
    if (!touched_ || touch.id != touchId_)
        return;
    // The local Ref keeps the item alive through its own callback, and the touch state is cleared
    // first because that callback may take the menu off the scene.
    const Ref<MenuItem> item = std::move(touched_);
    touched_ = nullptr;
    touchId_ = -1;
    item->unselected();
    // An item removed from this menu or disabled during the touch is not activated.
    if (!cancelled && item->getParent() == this && item->isEnabled() && hitsContent(*item, touch.location)) {
        item->activate();
    }
}

}  // namespace engine
