#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/platform/Director.h"
#include "engine/platform/HeadlessRunner.h"

namespace engine {
namespace {

EventDispatcher& dispatcher() { return Director::instance().getEventDispatcher(); }

TEST(KeyEventTest, BackKeyReachesRunningNodesOnly) {
    HeadlessRunner runner;
    Ref<Scene> scene = Scene::create();
    Ref<Node> inScene = Node::create();
    Ref<Node> loose = Node::create();
    scene->addChild(inScene);
    runner.run(scene);
    std::vector<std::string> heard;
    for (Node* node : {inScene.get(), loose.get()}) {
        auto listener = EventListenerKeyboard::create();
        listener->onKeyReleased = [&heard, node, &inScene](KeyCode key) {
            heard.push_back(std::string(node == inScene.get() ? "scene" : "loose") +
                            (key == KeyCode::Back ? ":back" : ":other"));
        };
        dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    }
    runner.backKey();
    EXPECT_EQ(heard, (std::vector<std::string>{"scene:back"}));
}

TEST(CustomEventTest, NamedEventsReachTheirListenersWithTheData) {
    HeadlessRunner runner;
    std::vector<std::string> heard;
    int payload = 42;
    dispatcher().addCustomEventListener("login", [&](EventCustom& e) {
        heard.push_back(e.getEventName() + ":" + std::to_string(*static_cast<int*>(e.getUserData())));
    });
    dispatcher().addCustomEventListener("share", [&](EventCustom&) { heard.push_back("share"); });
    dispatcher().dispatchCustomEvent("login", &payload);
    dispatcher().removeCustomEventListeners("login");
    dispatcher().dispatchCustomEvent("login", &payload);
    dispatcher().dispatchCustomEvent("share");
    EXPECT_EQ(heard, (std::vector<std::string>{"login:42", "share"}));
}

TEST(CustomEventTest, AListenerMayRemoveItselfWhileHearing) {
    HeadlessRunner runner;
    int calls = 0;
    EventListenerCustom* self = nullptr;
    self = dispatcher().addCustomEventListener("e", [&](EventCustom&) {
        ++calls;
        dispatcher().removeEventListener(self);
    });
    dispatcher().addCustomEventListener("e", [&](EventCustom&) { ++calls; });
    dispatcher().dispatchCustomEvent("e");
    dispatcher().dispatchCustomEvent("e");
    EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace engine
