/*
 * Checks how replacing the running scene plays out over time: the order and frame of the
 * life-cycle callbacks, what happens to touches, pauses and overlapping replacements, and what is
 * drawn partway. Each test builds a HeadlessRunner, runs a first scene, asks the Director for a
 * replacement and then advances by counted steps. A request takes effect in the next step, so a
 * transition of N frames requested after step F starts at F + 1 and ends at F + 1 + N.
 */
#include "LifeCycleScene.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/platform/HeadlessRunner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

using Log = std::vector<std::string>;
using testing::LifeCycleScene;

// Records what a frame draws: untextured quads (overlays) by alpha, probe nodes by their world offset.
class RecordingRenderer : public Renderer {
public:
    // Takes the alpha of the first vertex as that of the whole draw and does not look at the
    // texture. The probes never call the renderer, so in these scenes an entry comes from the
    // transition itself.
    void drawTriangles(const Texture*, const Vertex* v, int, const int*, int) override {
        overlayAlphas.push_back(v[0].color.a);
    }
    void clear(Color4B) override {}
    std::vector<int> overlayAlphas;
};

// A node that writes to a list instead of drawing. The list is not owned and must outlive the
// node; the tests declare it before the runner, so it is destroyed after it.
class Probe : public Node {
public:
    static Ref<Probe> create(std::string name, std::vector<std::string>* drawn) {
        Ref<Probe> probe(new Probe);
        probe->name_ = std::move(name);
        probe->drawn_ = drawn;
        return probe;
    }
    void draw(Renderer&, const AffineTransform& world, const DrawState&) override {
        drawn_->push_back(name_ + "@" + std::to_string(static_cast<int>(world.ty)));
    }

private:
    std::string name_;
    std::vector<std::string>* drawn_ = nullptr;
};

// Runs a scene "a" and replaces it with a scene "b" through `transition`; a Probe in each scene records
// where it is drawn into `drawn`.
void replaceProbedScene(HeadlessRunner& runner, std::vector<std::string>& drawn,
                        const Transition& transition) {
    Ref<Scene> a = Scene::create();
    Ref<Scene> b = Scene::create();
    a->addChild(Probe::create("a", &drawn));
    b->addChild(Probe::create("b", &drawn));
    runner.run(a);
    // This only queues the change: the callers add one step for the start before they count
    // frames, as in 1 + 6.
    Director::instance().replaceScene(b, transition);
}

struct TransitionCase {
    std::string name;
    Transition transition;
    // Steps the transition lasts, at 60 steps a second: 0.25 s × 60 = 15.
    int frames;
};

TEST(SceneTransitionTest, LifeCycleCallbacksBracketTheTransition) {
    const std::vector<TransitionCase> cases = {
        {"fade 0.25", Transition::fade(0.25f), 15},
        {"fade 0.5", Transition::fade(0.5f), 30},
        {"fade 0.2", Transition::fade(0.2f), 12},
        {"slide 0.5", Transition::slideInFromTop(0.5f), 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        HeadlessRunner runner;
        auto a = LifeCycleScene::create("a", &log);
        auto b = LifeCycleScene::create("b", &log);
        runner.run(a);
        runner.step(2);
        Director::instance().replaceScene(b, c.transition);
        runner.step();
        EXPECT_TRUE(Director::instance().isInTransition());
        EXPECT_EQ(Director::instance().getRunningScene(), b.get());
        // With 15 frames this goes to step 17, still inside; the next one, step 18 = 3 + 15, ends
        // it. Checking both sides pins the end to one frame.
        runner.step(c.frames - 1);
        EXPECT_TRUE(Director::instance().isInTransition());
        runner.step();
        EXPECT_FALSE(Director::instance().isInTransition());
        const std::string end = std::to_string(3 + c.frames);
        EXPECT_EQ(log, (Log{"a:enter@0", "a:enterDone@0", "a:exitStart@3", "b:enter@3", "a:exit@" + end,
                            "b:enterDone@" + end}));
    }
}

TEST(SceneTransitionTest, TouchesAreNotDeliveredDuringATransition) {
    HeadlessRunner runner;
    Ref<Scene> a = Scene::create();
    Ref<Scene> b = Scene::create();
    runner.run(a);
    Log log;
    for (auto [scene, name] : {std::pair{a.get(), "a"}, std::pair{b.get(), "b"}}) {
        auto listener = EventListenerTouchOneByOne::create();
        // Each closure keeps its own copy of the name, which outlives the loop variable.
        listener->onTouchBegan = [&log, n = std::string(name)](Touch*) {
            log.push_back(n + ":began");
            return true;
        };
        listener->onTouchCancelled = [&log, n = std::string(name)](Touch*) {
            log.push_back(n + ":cancelled");
        };
        Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene);
    }
    runner.touchBegan(1, {5, 5});
    Director::instance().replaceScene(b, Transition::fade(0.5f));
    runner.step();
    runner.tap({5, 5}, 2);
    // The transition began at step 1, so 30 more steps reach its end at step 31 and touches flow
    // again, now to b.
    runner.step(30);
    runner.tap({5, 5}, 3);
    // The touch held across the start is cancelled; the tap during the transition reaches nobody.
    EXPECT_EQ(log, (Log{"a:began", "a:cancelled", "b:began"}));
}

TEST(SceneTransitionTest, ATransitionStartedWhilePausedEndsOnTimeWithTheScenesStill) {
    Log log;
    HeadlessRunner runner;
    auto a = LifeCycleScene::create("a", &log);
    auto b = LifeCycleScene::create("b", &log);
    int ticks = 0;
    b->schedule([&](float) { ++ticks; }, 0, "tick");
    runner.run(a);
    Director::instance().pause();
    Director::instance().replaceScene(b, Transition::fade(0.5f));
    runner.step(30);
    EXPECT_TRUE(Director::instance().isInTransition());
    runner.step();
    EXPECT_FALSE(Director::instance().isInTransition());
    EXPECT_EQ(log, (Log{"a:enter@0", "a:enterDone@0", "a:exitStart@1", "b:enter@1", "a:exit@31",
                        "b:enterDone@31"}));
    EXPECT_EQ(ticks, 0);
    int began = 0;
    auto listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*) { return ++began > 0; };
    Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, b.get());
    // The director is still paused here, so this also shows that the pause holds back schedules
    // but not touches.
    runner.tap({5, 5});
    EXPECT_EQ(began, 1);
}

TEST(SceneTransitionTest, ReplacingDuringATransitionFinishesItFirst) {
    Log log;
    HeadlessRunner runner;
    auto a = LifeCycleScene::create("a", &log);
    auto b = LifeCycleScene::create("b", &log);
    auto c = LifeCycleScene::create("c", &log);
    runner.run(a);
    Director::instance().replaceScene(b, Transition::fade(0.5f));
    runner.step(10);
    // Ten steps in, the fade has 21 to go. The next step closes it at once, with a:exit and
    // b:enterDone, and then swaps b for c without a transition, all at step 11.
    Director::instance().replaceScene(c);
    runner.step();
    EXPECT_EQ(log, (Log{"a:enter@0", "a:enterDone@0", "a:exitStart@1", "b:enter@1", "a:exit@11",
                        "b:enterDone@11", "b:exitStart@11", "b:exit@11", "c:enter@11", "c:enterDone@11"}));
    EXPECT_FALSE(Director::instance().isInTransition());
}

TEST(SceneTransitionTest, FadeDrawsTheOldSceneThenTheNewThroughTheColour) {
    std::vector<std::string> drawn;
    HeadlessRunner runner;
    replaceProbedScene(runner, drawn, Transition::fade(0.4f));
    // One step to start and 6 of the 24 frames (0.4 s × 60) make a quarter; 12 more make 18 of 24,
    // three quarters.
    runner.step(1 + 6);
    RecordingRenderer quarter;
    runner.draw(quarter);
    runner.step(12);
    RecordingRenderer threeQuarters;
    runner.draw(threeQuarters);
    EXPECT_EQ(drawn, (std::vector<std::string>{"a@0", "b@0"}));
    // Half-way into the colour at a quarter and three quarters of the way (one step of rounding).
    ASSERT_EQ(quarter.overlayAlphas.size(), 1u);
    ASSERT_EQ(threeQuarters.overlayAlphas.size(), 1u);
    EXPECT_NEAR(quarter.overlayAlphas[0], 128, 1);
    EXPECT_NEAR(threeQuarters.overlayAlphas[0], 128, 1);
}

TEST(SceneTransitionTest, SlideBringsTheNewSceneDownFromAbove) {
    std::vector<std::string> drawn;
    HeadlessRunner runner;
    replaceProbedScene(runner, drawn, Transition::slideInFromTop(0.5f));
    // Half-way through 30 frames the old scene is 320 down and the new one 320 up, 640 units
    // apart. After 15 more steps the slide is over and b alone is drawn, at 0.
    runner.step(1 + 15);
    RecordingRenderer renderer;
    runner.draw(renderer);
    runner.step(15);
    runner.draw(renderer);
    EXPECT_EQ(drawn, (std::vector<std::string>{"a@-320", "b@320", "b@0"}));
}

}  // namespace
}  // namespace engine
