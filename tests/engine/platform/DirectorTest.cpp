/*
 * Drives the Director through counted frames of 1/60 s and checks scene changes, pausing, time
 * scale, input and reset. A test hands a scene to the runner, starts actions, schedules or physics
 * on it, steps a known number of frames and compares positions, counters or logs with the values
 * worked out for that moment. Scene changes asked for during a frame take effect at its end, so
 * several tests need one more step before they look. The runner's destructor resets the shared
 * Director.
 */
#include "LifeCycleScene.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/HeadlessRunner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

using Log = std::vector<std::string>;
using testing::LifeCycleScene;

// Counts update calls, which equals the number of frames the scheduler really ran for the node
// once scheduleUpdate was called.
class UpdatingNode : public Node {
public:
    static Ref<UpdatingNode> create() { return makeInitialized(new UpdatingNode); }
    void update(float) override { ++updates; }
    int updates = 0;
};

TEST(DirectorTest, RunWithSceneEntersAtOnce) {
    // The log is declared before the runner so that it is destroyed after it: the runner's
    // teardown exits the running scene, and that scene still writes an entry.
    Log log;
    HeadlessRunner runner;
    auto scene = LifeCycleScene::create("a", &log);
    runner.run(scene);
    EXPECT_EQ(Director::instance().getRunningScene(), scene.get());
    EXPECT_TRUE(scene->isRunning());
    EXPECT_EQ(log, (Log{"a:enter@0", "a:enterDone@0"}));
}

TEST(DirectorTest, ReplaceSceneWithoutTransitionHappensAtTheEndOfTheFrame) {
    Log log;
    HeadlessRunner runner;
    auto a = LifeCycleScene::create("a", &log);
    auto b = LifeCycleScene::create("b", &log);
    runner.run(a);
    runner.step(2);
    // Asked for from inside an action, as a button or a splash screen does.
    a->runAction(CallFunc::create([&] { Director::instance().replaceScene(b); }));
    // The action has been added but has not run, since no frame was stepped, so the old scene is
    // still the running one.
    EXPECT_EQ(Director::instance().getRunningScene(), a.get());
    runner.step();
    EXPECT_EQ(Director::instance().getRunningScene(), b.get());
    EXPECT_FALSE(a->isRunning());
    // Two frames, then the one in which the action fires, give the stamp @3. The old scene exits
    // completely before the new one enters, so the two are not running together.
    EXPECT_EQ(log,
              (Log{"a:enter@0", "a:enterDone@0", "a:exitStart@3", "a:exit@3", "b:enter@3", "b:enterDone@3"}));
}

TEST(DirectorTest, TheOldSceneIsCleanedUpAndFreed) {
    HeadlessRunner runner;
    Ref<Scene> a = Scene::create();
    Ref<Node> child = Node::create();
    a->addChild(child);
    int calls = 0;
    // An interval of 0 means one call per frame.
    child->schedule([&](float) { ++calls; }, 0, "tick");
    runner.run(a);
    runner.step();
    Director::instance().replaceScene(Scene::create());
    runner.step();
    EXPECT_FALSE(child->isScheduled("tick"));
    // The second frame still ticks the old scene, because the swap comes at its end; cleanup then
    // removes the schedule.
    EXPECT_EQ(calls, 2);
    // The one reference left is the test's own, so the Director has let go of the scene.
    EXPECT_EQ(a->referenceCount(), 1);
}

TEST(DirectorTest, EnginePauseStopsEverythingAndResumeContinuesWhereItStood) {
    HeadlessRunner runner;
    Ref<Scene> scene = Scene::create();
    Ref<UpdatingNode> node = UpdatingNode::create();
    scene->addChild(node);
    runner.run(scene);
    int ticks = 0;
    node->scheduleUpdate();
    node->schedule([&](float) { ++ticks; }, 0.1f, "tick");
    node->runAction(MoveTo::create(1, {60, 0}));
    // 30 frames are 0.5 s: 30 updates, 5 ticks of 0.1 s and half of the 60 unit move.
    runner.step(30);
    Director::instance().pause();
    EXPECT_TRUE(Director::instance().isPaused());
    // Two seconds' worth of frames pass while paused; the update, timer and action figures below
    // must not include them.
    runner.step(120);
    EXPECT_EQ(node->updates, 30);
    EXPECT_EQ(ticks, 5);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    Director::instance().resume();
    // 29 frames bring the running total to 59, just short of the move's end. The next one lands
    // exactly on 60, which shows that the pause neither lost nor added time.
    runner.step(29);
    EXPECT_LT(node->getPositionX(), 60);
    runner.step();
    EXPECT_EQ(node->getPositionX(), 60);
    EXPECT_EQ(node->updates, 60);
    EXPECT_EQ(ticks, 10);
}

// At a time scale of 0.5 every clock of the scene (schedules, actions, physics) takes twice the frames;
// a transition away keeps real time.
TEST(DirectorTest, TheRunningScenesTimeScaleSlowsSchedulesActionsAndPhysicsAlike) {
    HeadlessRunner runner;
    Ref<Scene> scene = Scene::createWithPhysics();
    scene->setTimeScale(0.5f);
    Ref<Node> node = Node::create();
    Ref<Node> falling = Node::create();
    auto body = PhysicsBody::createBox({10, 10}, PhysicsMaterial{1, 0, 0});
    body->setGravityEnable(false);
    body->setVelocity({60, 0});
    falling->setPhysicsBody(body);
    scene->addChild(node);
    scene->addChild(falling);
    runner.run(scene);
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, 0.1f, "tick");
    node->runAction(MoveTo::create(1, {60, 0}));
    // 60 frames at half speed are 0.5 s of scene time, hence 5 ticks and 30 units for both the
    // action and the body moving at 60 units/s. The body gets a wider tolerance because the
    // physics step moves it.
    runner.step(60);
    EXPECT_EQ(ticks, 5);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    EXPECT_NEAR(falling->getPositionX(), 30, 0.5);
    runner.step(60);
    EXPECT_EQ(node->getPositionX(), 60);

    Director::instance().replaceScene(Scene::create(), Transition::fade(0.5f));
    // The 0.5 s fade takes 30 real-time frames plus one for the change to begin. Run at the old
    // scene's half speed it would need about 60 and still be going here.
    runner.step(31);
    EXPECT_FALSE(Director::instance().isInTransition());
    // A scale of 0 is not kept: the scene then reads 1, not the 0.5 it had before.
    scene->setTimeScale(0);
    EXPECT_EQ(scene->getTimeScale(), 1.0f);
}

TEST(DirectorTest, APauseFromACallbackLetsTheRestOfTheFrameFinish) {
    // A panel slides in for 0.5 s while a 0.5 s timer pauses the engine: the slide completes first.
    HeadlessRunner runner;
    Ref<Scene> scene = Scene::create();
    Ref<Node> panel = Node::create();
    scene->addChild(panel);
    runner.run(scene);
    panel->runAction(MoveTo::create(0.5f, {0, 100}));
    scene->scheduleOnce([](float) { Director::instance().pause(); }, 0.5f, "pause");
    // The timer and the slide are both due in frame 30, and the ten frames after it stand still. A
    // pause that cut frame 30 short could leave the panel just below 100.
    runner.step(40);
    EXPECT_EQ(panel->getPositionY(), 100);
    EXPECT_TRUE(Director::instance().isPaused());
}

TEST(DirectorTest, InputStillWorksWhilePaused) {
    HeadlessRunner runner;
    Ref<Scene> scene = Scene::create();
    runner.run(scene);
    int began = 0;
    auto listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*) { return ++began > 0; };
    Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene.get());
    Director::instance().pause();
    // The tap reaches the listener with no frame stepped, so touch delivery does not depend on the
    // paused clock.
    runner.tap({5, 5});
    EXPECT_EQ(began, 1);
}

TEST(DirectorTest, EndAndStoppedAnimation) {
    HeadlessRunner runner;
    runner.run(Scene::create());
    Director& director = Director::instance();
    // While animation is stopped, stepping runs no frames and the count stays at 0; after the
    // restart it counts from there.
    director.stopAnimation();
    runner.step(5);
    EXPECT_EQ(runner.frameCount(), 0u);
    director.startAnimation();
    runner.step(5);
    EXPECT_EQ(runner.frameCount(), 5u);
    EXPECT_FALSE(director.isEnding());
    director.end();
    EXPECT_TRUE(director.isEnding());
}

TEST(DirectorTest, ResetDropsTheSceneAndEveryRegistration) {
    // Held outside the block so the scene outlives the runner and can be examined after the reset.
    Ref<Scene> scene;
    {
        HeadlessRunner runner;
        scene = Scene::create();
        scene->scheduleUpdate();
        // An endless action cannot finish by itself, so a count of zero below must come from the
        // reset.
        scene->runAction(RepeatForever::create(DelayTime::create(1)));
        runner.run(scene);
        Director::instance().pause();
    }
    Director& director = Director::instance();
    EXPECT_EQ(director.getRunningScene(), nullptr);
    EXPECT_FALSE(scene->isRunning());
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(director.getScheduler().isUpdateScheduled(scene.get()));
    EXPECT_FALSE(director.isPaused());
}

TEST(DirectorTest, ThePhysicsWorldOfTheRunningSceneStepsAfterActions) {
    HeadlessRunner runner;
    Ref<Scene> scene = Scene::createWithPhysics();
    ASSERT_NE(scene->getPhysicsWorld(), nullptr);
    // A world exists only when it is asked for; a plain scene returns null.
    EXPECT_EQ(Scene::create()->getPhysicsWorld(), nullptr);
    Ref<Node> box = Node::create();
    box->setPosition(100, 300);
    // No velocity or gravity is set, so the fall checked below relies on the defaults of the world
    // and of a box body.
    box->setPhysicsBody(PhysicsBody::createBox({10, 10}));
    EXPECT_EQ(box->getPhysicsBody()->getNode(), box.get());
    scene->addChild(box);
    runner.run(scene);
    EXPECT_TRUE(box->getPhysicsBody()->isInWorld());
    runner.step(30);
    EXPECT_LT(box->getPositionY(), 300);
    box->removeFromParent();
    // The body is checked after a further frame, by which time its removal from the world must be
    // complete.
    runner.step();
    EXPECT_FALSE(box->getPhysicsBody()->isInWorld());
}

}  // namespace
}  // namespace engine
