#pragma once

#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/platform/Director.h"
#include "engine/scene/Layer.h"

namespace popups_test {

// A full-screen layer that claims every touch and counts the beginnings it hears, standing in for the
// game layer below a popup.
class TouchProbe : public engine::Layer {
public:
    static engine::Ref<TouchProbe> create() { return engine::makeInitialized(new TouchProbe); }
    bool init() override {
        if (!Layer::init())
            return false;
        auto listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*) {
            ++touchesBegan;
            return true;
        };
        engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener,
                                                                                                 this);
        return true;
    }
    int touchesBegan = 0;
};

}  // namespace popups_test
