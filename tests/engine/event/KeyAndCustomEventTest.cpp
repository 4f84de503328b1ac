/*
 * Checks who hears a simulated back key and a named custom event, and in what order, inside a
 * headless run. The key tests bind listeners to nodes, run the scene, fire the key through the
 * runner and compare a log of names, so a missing, extra or misplaced call fails the same
 * comparison. The custom event tests need no nodes: they register by name and dispatch directly,
 * and the results are read right after the dispatch returns.
 */
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/platform/Director.h"
#include "engine/platform/HeadlessRunner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

EventDispatcher& dispatcher() {
    return Director::instance().getEventDispatcher();
}

TEST(KeyEventTest, BackKeyReachesRunningNodesOnly) {
    HeadlessRunner runner;
    Ref<Scene> scene = Scene::create();
    Ref<Node> inScene = Node::create();
    // Never added to the scene, yet its listener is registered just like the other one, so being
    // outside the running tree is what keeps it silent.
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

// Keys reach hidden nodes too; a node that is not drawn hears after every drawn one, the scene itself
// (drawn first of all) included.
TEST(KeyEventTest, HiddenNodesHearAfterEveryDrawnNode) {
    HeadlessRunner runner;
    Ref<Scene> scene = Scene::create();
    Ref<Node> hidden = Node::create();
    Ref<Node> shown = Node::create();
    // With z 1 this node would be drawn last and hear first if it were visible; hiding it moves it
    // from the front of the order to the back.
    scene->addChild(hidden, 1);
    scene->addChild(shown);
    hidden->setVisible(false);
    runner.run(scene);
    std::vector<std::string> heard;
    for (auto [node, name] :
         {std::pair{hidden.get(), "hidden"}, std::pair{static_cast<Node*>(scene.get()), "scene"},
          std::pair{shown.get(), "shown"}}) {
        auto listener = EventListenerKeyboard::create();
        // The name is copied into the callback because the loop variables are gone by the time the
        // key is fired.
        listener->onKeyReleased = [&heard, n = std::string(name)](KeyCode) { heard.push_back(n); };
        dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    }
    runner.backKey();
    EXPECT_EQ(heard, (std::vector<std::string>{"shown", "scene", "hidden"}));
}

// A back-key handler of the top-most drawn node answers alone; hidden handlers neither answer nor block,
// and plain listeners drawn above it still hear first.
TEST(KeyEventTest, TheTopMostShownBackKeyHandlerAnswersAlone) {
    HeadlessRunner runner;
    Ref<Scene> scene = Scene::create();
    Ref<Node> screen = Node::create();
    Ref<Node> popup = Node::create();
    Ref<Node> hiddenPopup = Node::create();
    Ref<Node> plain = Node::create();
    scene->addChild(screen, 0);
    scene->addChild(popup, 1);
    scene->addChild(hiddenPopup, 2);
    scene->addChild(plain, 3);
    runner.run(scene);
    std::vector<std::string> heard;
    for (auto [node, name] : {std::pair{screen.get(), "screen"}, std::pair{popup.get(), "popup"},
                              std::pair{hiddenPopup.get(), "hidden"}}) {
        dispatcher().addEventListenerWithSceneGraphPriority(
            EventListenerKeyboard::createBackKeyHandler(
                [&heard, n = std::string(name)] { heard.push_back(n); }),
            node);
    }
    auto listener = EventListenerKeyboard::create();
    listener->onKeyReleased = [&heard](KeyCode) { heard.push_back("plain"); };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, plain.get());
    // Its z of 2 puts it above the popup, so it would answer instead of the popup if hidden
    // handlers counted.
    hiddenPopup->setVisible(false);

    runner.backKey();
    EXPECT_EQ(heard, (std::vector<std::string>{"plain", "popup"}));
    heard.clear();
    // The handlers stay registered and nothing is added again; hiding the popup is enough to pass
    // the answer down to the screen at the next key.
    popup->setVisible(false);
    runner.backKey();
    EXPECT_EQ(heard, (std::vector<std::string>{"plain", "screen"}));
}

TEST(CustomEventTest, NamedEventsReachTheirListenersWithTheData) {
    HeadlessRunner runner;
    std::vector<std::string> heard;
    // Travels as an untyped pointer, so the listener must cast it back to exactly int*, and it
    // must stay alive until the dispatch returns.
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
    // Declared before the callback that captures it by reference; it has its value by the first
    // dispatch, when the callback reads it.
    EventListenerCustom* self = nullptr;
    self = dispatcher().addCustomEventListener("e", [&](EventCustom&) {
        ++calls;
        dispatcher().removeEventListener(self);
    });
    dispatcher().addCustomEventListener("e", [&](EventCustom&) { ++calls; });
    dispatcher().dispatchCustomEvent("e");
    dispatcher().dispatchCustomEvent("e");
    // The first dispatch calls both listeners and the second one just the survivor: 2 + 1 = 3. A
    // removal that skipped the neighbour would give 2, and one that did not take effect would give
    // 4.
    EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace engine
