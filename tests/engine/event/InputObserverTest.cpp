/*
 * Plays touches and keys through a headless run and checks what an InputObserver hears before the
 * listeners do, and when the Director's frame-start hook runs. Observer and listener write to one
 * log, so the order of its entries shows who was called first. Frames advance through
 * runner.step(), which makes the expected frame numbers exact.
 */
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/InputObserver.h"
#include "engine/platform/Director.h"
#include "engine/platform/HeadlessRunner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Logs what it hears, with the frame and whether it came during a frame's step, and lets through only
// while `open`.
class LoggingObserver : public InputObserver {
public:
    explicit LoggingObserver(Log& log) : log_(log) {}
    bool touchDispatched(TouchPhase phase, int id, Vec2 at) override {
        // Phase, touch id and whole x: "touch0#4@300" is phase 0 of touch 4 at x 300. The y is
        // left out.
        note("touch" + std::to_string(static_cast<int>(phase)) + "#" + std::to_string(id) + "@" +
             std::to_string(static_cast<int>(at.x)));
        return open;
    }
    bool keyDispatched(KeyCode key, bool pressed) override {
        note(std::string(key == KeyCode::Back ? "back" : "other") + (pressed ? "-down" : "-up"));
        return open;
    }
    // The answer given for every input; false keeps it from the listeners.
    bool open = true;

private:
    void note(const std::string& what) {
        const Director& director = Director::instance();
        // The suffix " in" marks input that arrived while a frame was being stepped, as opposed to
        // between two frames.
        log_.push_back(what + " f" + std::to_string(director.getTotalFrames()) +
                       (director.isSteppingFrame() ? " in" : ""));
    }
    // Not owned: the log must outlive the observer, and the test's listener adds to it too.
    Log& log_;
};

TEST(InputObserverTest, HearsEveryInputFirstWithItsFrameAndMayHoldItBack) {
    HeadlessRunner runner;
    Ref<Scene> scene = Scene::create();
    runner.run(scene);
    Log log;
    LoggingObserver observer(log);
    Director::instance().getEventDispatcher().setInputObserver(&observer);
    auto listener = EventListenerTouchOneByOne::create();
    // Only the beginning of a touch is logged here, so the end of the tap leaves an observer entry
    // with no "listener" after it.
    listener->onTouchBegan = [&log](Touch*) {
        log.push_back("listener");
        return true;
    };
    Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene.get());

    runner.step(2);
    // Both halves of the tap come after two whole frames with no step between them, so both carry
    // f2.
    runner.tap({300, 200}, 4);
    observer.open = false;
    runner.touchBegan(1, {10, 10});
    // Input handed in by something that runs inside a frame is marked so.
    Director::instance().getScheduler().scheduleUpdate(
        [](float) {
            // Runs during the third step, when the frame count already stands at 3.
            Director::instance().getEventDispatcher().dispatchKey(KeyCode::Back, true);
            Director::instance().getEventDispatcher().dispatchKey(KeyCode::Back, false);
        },
        scene.get());
    runner.step();
    EXPECT_EQ(log, (Log{"touch0#4@300 f2", "listener", "touch2#4@300 f2", "touch0#1@10 f2", "back-down f3 in",
                        "back-up f3 in"}));

    // The reset also drops the observer and the listener, so the tap that follows leaves the log
    // empty.
    Director::instance().reset();
    log.clear();
    runner.tap({1, 1});
    EXPECT_EQ(log, Log{});
}

TEST(InputObserverTest, TheFrameStartHookRunsBeforeEachFrameEvenWhilePaused) {
    HeadlessRunner runner;
    runner.run(Scene::create());
    std::vector<uint64_t> seen;
    Director::instance().setFrameStartHook(
        [&seen] { seen.push_back(Director::instance().getTotalFrames()); });
    runner.step();
    Director::instance().pause();
    runner.step(2);
    // The hook runs before its frame is counted, so the first call sees 0. The two paused steps
    // still count as frames.
    EXPECT_EQ(seen, (std::vector<uint64_t>{0, 1, 2}));
    // A hook may remove itself while it runs.
    Director::instance().setFrameStartHook([&seen] {
        // A marker that no frame number in this short run can equal.
        seen.push_back(99);
        Director::instance().setFrameStartHook(nullptr);
    });
    runner.step(2);
    EXPECT_EQ(seen.back(), 99u);
    // Three calls of the first hook and one of the second, which was gone by the second of the
    // last two steps.
    EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
}  // namespace engine
