#pragma once

#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

#include <vector>

namespace engine {

// A layer of menu items that claims the touches that begin on one of its items (the top-most one
// wins) and swallows them. Lifting the finger over the item that was touched activates it; lifting
// it elsewhere or a cancelled touch does nothing. Items are tested in their own coordinates.
//
// Position: the centre of the visible area, with the anchor at the layer's origin, so an item at
// (0, 0) sits at the screen's centre. Content size: the visible size.
class Menu : public Layer {
public:
    static Ref<Menu> create(std::vector<Ref<MenuItem>> items = {});
    bool init(std::vector<Ref<MenuItem>> items);

    void addItem(Ref<MenuItem> item) { addChild(std::move(item)); }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    void onEnter() override;
    // Forgets the touch in progress and unselects its item: a menu off the running scene never hears
    // the touch end, and would otherwise refuse every later touch.
    void onExit() override;

private:
    MenuItem* itemAt(Vec2 worldPoint) const;

    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch, bool cancelled);

    bool enabled_ = true;
    Ref<EventListenerTouchOneByOne> listener_;
    Ref<MenuItem> touched_;  // the item the current touch began on
    int touchId_ = -1;
};

}  // namespace engine
