/*
 * Checks how the Director reacts to a new frame size: the resize handler runs, then the scenes it
 * holds are told through onResize, and the visible size follows. Probe nodes write to a shared
 * log, so one comparison covers both the order of the calls and the height seen in them. Other
 * tests cover the overlay scene, which switches input off while it is set, and what a reset
 * clears. The Director is a single shared instance, and a HeadlessRunner in each test drives it.
 */
#include "LifeCycleScene.h"
#include "engine/base/VisibleArea.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/render/nodes/LayerColor.h"
#include "engine/scene/Layer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Logs "<name>:<visible height>" on every resize, after passing it on to its children.
class ResizeProbe : public Node {
public:
    static Ref<ResizeProbe> create(std::string name, Log* log) {
        Ref<ResizeProbe> probe(new ResizeProbe);
        probe->name_ = std::move(name);
        // Kept as a plain pointer, so the log must outlive the probe; the tests declare it before
        // the runner and the scenes.
        probe->log_ = log;
        return probe->init() ? probe : nullptr;
    }
    void onResize() override {
        // Written before Node::onResize reaches the children, which puts "running:540" ahead of
        // "running/child:540". The cast drops any fraction of the height.
        log_->push_back(name_ + ":" +
                        std::to_string(static_cast<int>(Director::instance().getVisibleSize().height)));
        Node::onResize();
    }

private:
    std::string name_;
    Log* log_ = nullptr;
};

Ref<Scene> sceneWithProbe(const std::string& name, Log* log) {
    auto scene = Scene::create();
    auto probe = ResizeProbe::create(name, log);
    probe->addChild(ResizeProbe::create(name + "/child", log));
    scene->addChild(probe);
    return scene;
}

TEST(DirectorResizeTest, ANewFrameSizeRunsTheHandlerThenTellsEveryShownSceneParentsFirst) {
    Log log;
    HeadlessRunner runner;
    Director& director = Director::instance();
    director.setResizeHandler([&log, &director] {
        log.push_back("handler");
        // The handler sees the new frame and picks the design size, as the application does.
        director.setDesignResolutionSize(1136, 640, ResolutionPolicy::FixedWidth);
    });
    runner.run(sceneWithProbe("running", &log));
    // No step follows before the resize, so this scene is still waiting to replace the running one
    // and must be told as well.
    director.replaceScene(sceneWithProbe("pending", &log));
    director.setOverlayScene(sceneWithProbe("overlay", &log));

    runner.resize({2272, 1080});

    // At a fixed width of 1136, a 2272x1080 frame has scale 2, so the visible height is 1080 / 2 =
    // 540. The log starts with the handler, so running, replacing and overlaying the scenes caused
    // no resize calls of their own.
    EXPECT_EQ(log, (Log{"handler", "overlay:540", "overlay/child:540", "running:540", "running/child:540",
                        "pending:540", "pending/child:540"}));
    EXPECT_EQ(director.getFrameSize(), Size(2272, 1080));
}

TEST(DirectorResizeTest, DuringATransitionBothScenesArePlacedAgain) {
    Log log;
    HeadlessRunner runner;
    runner.run(sceneWithProbe("old", &log));
    Director::instance().replaceScene(sceneWithProbe("new", &log), Transition::fade(0.5f));
    // Two frames start the half-second fade but come nowhere near its end, so both scenes are held
    // during the resize.
    runner.step(2);
    ASSERT_TRUE(Director::instance().isInTransition());
    runner.resize({1024, 768});
    // The incoming scene is told before the outgoing one. The height is 768 * 1136 / 1024 = 852.
    EXPECT_EQ(log, (Log{"new:852", "new/child:852", "old:852", "old/child:852"}));
}

TEST(DirectorResizeTest, TheSameSizeOrAnEmptyOneChangesNothing) {
    Log log;
    HeadlessRunner runner({1136, 640});
    Director::instance().setResizeHandler([&log] { log.push_back("handler"); });
    runner.run(sceneWithProbe("running", &log));
    runner.resize({1136, 640});
    // One side that is zero or negative is enough for the size to be ignored, and the last good
    // frame size stays.
    runner.resize({0, 640});
    runner.resize({800, -1});
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Director::instance().getFrameSize(), Size(1136, 640));
}

TEST(DirectorResizeTest, ScenesAndFullScreenLayersFollowTheVisibleSizeAndFixedSizesStay) {
    HeadlessRunner runner({1136, 640});
    auto scene = Scene::create();
    auto layer = Layer::create();
    auto dim = LayerColor::create({0, 0, 0, 255});
    // Given a size of its own, unlike the layer above, so a resize must leave it alone.
    auto bar = LayerColor::create({0, 0, 0, 255}, 60, 10);
    for (const auto& node : {Ref<Node>(layer), Ref<Node>(dim), Ref<Node>(bar)})
        scene->addChild(node);
    runner.run(scene);

    runner.resize({1024, 768});

    const Size visible = Director::instance().getVisibleSize();
    EXPECT_FLOAT_EQ(visible.height, 768 * 1136.0f / 1024);
    for (const Node* node :
         {static_cast<Node*>(scene.get()), static_cast<Node*>(layer.get()), static_cast<Node*>(dim.get())}) {
        EXPECT_EQ(node->getContentSize(), visible);
    }
    EXPECT_EQ(bar->getContentSize(), Size(60, 10));
}

TEST(DirectorResizeTest, AnOverlayKeepsTouchesFromTheSceneBelowUntilCleared) {
    Log log;
    HeadlessRunner runner;
    Director& director = Director::instance();
    auto scene = Scene::create();
    int touches = 0;
    auto listener = EventListenerTouchOneByOne::create();
    // Returns true for any touch, as the count is raised before the comparison.
    listener->onTouchBegan = [&touches](Touch*) { return ++touches > 0; };
    director.getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene.get());
    runner.run(scene);

    auto overlay = testing::LifeCycleScene::create("overlay", &log);
    director.setOverlayScene(overlay);
    // The overlay enters at once, without a step of the runner.
    EXPECT_TRUE(overlay->isRunning());
    runner.tap({500, 300});
    EXPECT_EQ(touches, 0);
    EXPECT_FALSE(director.getEventDispatcher().isInputEnabled());

    director.setOverlayScene(nullptr);
    EXPECT_FALSE(overlay->isRunning());
    runner.tap({500, 300});
    EXPECT_EQ(touches, 1);
    // One enter and one exit: the taps and the clearing add no further life cycle calls.
    EXPECT_EQ(log, (Log{"overlay:enter@0", "overlay:enterDone@0", "overlay:exit@0"}));
}

TEST(DirectorResizeTest, ATransitionEndingUnderAnOverlayLeavesInputOff) {
    HeadlessRunner runner;
    Director& director = Director::instance();
    runner.run(Scene::create());
    director.setOverlayScene(Scene::create());
    director.replaceScene(Scene::create(), Transition::fade(0.1f));
    // Twenty frames outlast the 0.1 s fade, which takes about six. Its end must not switch input
    // back on while the overlay is still set; only clearing the overlay does that.
    runner.step(20);
    EXPECT_FALSE(director.isInTransition());
    EXPECT_FALSE(director.getEventDispatcher().isInputEnabled());
    director.setOverlayScene(nullptr);
    EXPECT_TRUE(director.getEventDispatcher().isInputEnabled());
}

TEST(DirectorResizeTest, ResetDropsTheOverlayAndTheHandler) {
    Log log;
    {
        // This runner ends with the overlay and the handler still set, so the next one shows
        // whether they leak into a later test.
        HeadlessRunner runner;
        Director::instance().setResizeHandler([&log] { log.push_back("handler"); });
        Director::instance().setOverlayScene(Scene::create());
    }
    HeadlessRunner runner;
    EXPECT_EQ(Director::instance().getOverlayScene(), nullptr);
    runner.resize({800, 480});
    EXPECT_TRUE(log.empty());
}

// Code that only places things reads the visible area without the Director: it is the Director's at every
// resize (already while the nodes hear of it) and after a reset.
TEST(DirectorResizeTest, TheVisibleAreaFollowsTheDirectorThroughResizesAndReset) {
    HeadlessRunner runner;
    Director& director = Director::instance();
    director.setResizeHandler(
        [&director] { director.setDesignResolutionSize(1136, 640, ResolutionPolicy::FixedWidth); });
    Size seenInResize;
    class Watcher : public Node {
    public:
        explicit Watcher(Size* seen) : seen_(seen) {}
        // Reads the free function, not the Director, to catch the value that placing code would
        // get in the middle of a resize.
        void onResize() override { *seen_ = visibleSize(); }

    private:
        Size* seen_;
    };
    auto scene = Scene::create();
    scene->addChild(Ref<Node>(new Watcher(&seenInResize)));
    runner.run(scene);
    // Wide and tall frames, so the visible height changes at each step: 540, 852, 511.2 and about
    // 2016.
    for (const Size frame : {Size{2272, 1080}, Size{1024, 768}, Size{2400, 1080}, Size{640, 1136}}) {
        SCOPED_TRACE(std::to_string(frame.width) + "x" + std::to_string(frame.height));
        runner.resize(frame);
        EXPECT_EQ(visibleSize(), director.getVisibleSize());
        EXPECT_EQ(visibleOrigin(), director.getVisibleOrigin());
        // Equal only if the shared visible area was updated before the nodes were told; otherwise
        // the watcher would have kept the previous frame's size.
        EXPECT_EQ(seenInResize, director.getVisibleSize());
    }
    director.reset();
    EXPECT_EQ(visibleSize(), DesignResolution{}.getVisibleSize());
}

}  // namespace
}  // namespace engine
