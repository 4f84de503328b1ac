#pragma once

#include "engine/base/Ref.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/platform/Director.h"

namespace engine {

// Registers on `widget` (scene-graph priority) a one-by-one touch listener that swallows the touches it
// claims and forwards them to the widget's handlers; `ended` learns whether the touch was cancelled. Call
// from the widget's onEnter: cleanup drops a node's listeners, so a widget that comes back registers a
// new listener, while one whose listener is still registered keeps it. The widget must outlive the
// listener's registration (it does: the listener goes with the node's cleanup).
template <typename Widget>
void forwardTouches(Widget& widget, Ref<EventListenerTouchOneByOne>& listener,
                    bool (Widget::*began)(const Touch&), void (Widget::*moved)(const Touch&),
                    void (Widget::*ended)(const Touch&, bool)) {
    if (listener && listener->isRegistered())
        return;
    listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [&widget, began](Touch* touch) { return (widget.*began)(*touch); };
    listener->onTouchMoved = [&widget, moved](Touch* touch) { (widget.*moved)(*touch); };
    listener->onTouchEnded = [&widget, ended](Touch* touch) { (widget.*ended)(*touch, false); };
    listener->onTouchCancelled = [&widget, ended](Touch* touch) { (widget.*ended)(*touch, true); };
    Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, &widget);
}

}  // namespace engine
