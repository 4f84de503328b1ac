/*
 * Runs actions on a node for a fixed number of frames and checks the values they leave. A frame
 * lasts 1/60 s, so 30 frames are half of a one-second action and the whole of a half-second one.
 * The table test builds a new runner, scene and node for each case, always with the same starting
 * values, and its expected numbers follow from those. The other tests cover exact landing, null
 * parts, and finding and stopping an action by tag.
 */
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/action/ProgressTarget.h"
#include "engine/base/Log.h"
#include "engine/platform/HeadlessRunner.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

class ProgressNode : public Node, public ProgressTarget {
public:
    static Ref<ProgressNode> create() { return makeInitialized(new ProgressNode); }
    void setPercentage(float percent) override { percent_ = percent; }
    // Starts outside the values the cases expect, so a check can pass only after the action has
    // called setPercentage.
    float percent_ = -1;
};

// The action comes from a factory so that it is created while its case runs, on that case's node
// and runner, and not while the table is built.
struct EffectCase {
    std::string name;
    std::function<Ref<Action>()> make;
    int frames;
    std::function<void(ProgressNode&)> check;
};

TEST(ActionEffectTest, EachActionReachesItsValues) {
    const std::vector<EffectCase> cases = {
        {"MoveTo halfway",
         [] {
             return MoveTo::create(1, {100, -50});
         },
         30,
         [](ProgressNode& n) {
             // From (20, 10) to (100, -50), half the way is 20 + 40 = 60 and 10 - 30 = -20.
             EXPECT_NEAR(n.getPositionX(), 60, 1e-3);
             EXPECT_NEAR(n.getPositionY(), -20, 1e-3);
         }},
        {"MoveBy adds",
         [] {
             // Added to the start of (20, 10), this gives (25, 17).
             return MoveBy::create(0.5f, {5, 7});
         },
         30, [](ProgressNode& n) { EXPECT_EQ(n.getPosition(), Vec2(25, 17)); }},
        {"ScaleTo uniform", [] { return ScaleTo::create(0.5f, 3); }, 30,
         [](ProgressNode& n) {
             EXPECT_EQ(n.getScaleX(), 3);
             EXPECT_EQ(n.getScaleY(), 3);
         }},
        {"ScaleTo xy halfway", [] { return ScaleTo::create(1, 3, 0); }, 30,
         [](ProgressNode& n) {
             // Both axes start at scale 1, so halfway to 3 is 2 and halfway to 0 is 0.5.
             EXPECT_NEAR(n.getScaleX(), 2, 1e-4);
             EXPECT_NEAR(n.getScaleY(), 0.5, 1e-4);
         }},
        {"RotateBy", [] { return RotateBy::create(0.5f, 450); }, 30,
         [](ProgressNode& n) { EXPECT_FLOAT_EQ(n.getRotation(), 460); }},
        {"RotateTo turns the short way", [] { return RotateTo::create(0.5f, 350); }, 30,
         [](ProgressNode& n) { EXPECT_FLOAT_EQ(n.getRotation(), -10); }},
        {"FadeTo", [] { return FadeTo::create(0.5f, 55); }, 30,
         [](ProgressNode& n) { EXPECT_EQ(n.getOpacity(), 55); }},
        {"FadeOut halfway", [] { return FadeOut::create(1); }, 30,
         [](ProgressNode& n) { EXPECT_EQ(n.getOpacity(), 100); }},
        {"FadeIn", [] { return FadeIn::create(0.5f); }, 30,
         [](ProgressNode& n) { EXPECT_EQ(n.getOpacity(), 255); }},
        {"TintTo", [] { return TintTo::create(0.5f, 255, 0, 128); }, 30,
         [](ProgressNode& n) {
             EXPECT_EQ(n.getColor(), (Color3B{255, 0, 128}));
         }},
        {"TintBy clamps", [] { return TintBy::create(0.5f, 200, -300, 5); }, 30,
         [](ProgressNode& n) {
             // From (55, 100, 100): red reaches 255 exactly, green would be -200 and stops at 0,
             // blue becomes 105. Wrapping around instead of clamping would give a different green.
             EXPECT_EQ(n.getColor(), (Color3B{255, 0, 105}));
         }},
        {"ProgressFromTo halfway", [] { return ProgressFromTo::create(1, 20, 80); }, 30,
         [](ProgressNode& n) { EXPECT_NEAR(n.percent_, 50, 1e-3); }},
        {"ProgressFromTo end", [] { return ProgressFromTo::create(0.5f, 100, 0); }, 30,
         [](ProgressNode& n) { EXPECT_EQ(n.percent_, 0); }},
        {"Hide", [] { return Hide::create(); }, 1, [](ProgressNode& n) { EXPECT_FALSE(n.isVisible()); }},
        {"Show",
         [] {
             // The node starts visible, so Show alone would prove nothing. Both parts are instant
             // and finish within the single frame.
             return Sequence::create({Hide::create(), Show::create()});
         },
         1, [](ProgressNode& n) { EXPECT_TRUE(n.isVisible()); }},
        {"ToggleVisibility", [] { return ToggleVisibility::create(); }, 1,
         [](ProgressNode& n) { EXPECT_FALSE(n.isVisible()); }},
        {"FlipX", [] { return FlipX::create(true); }, 1,
         [](ProgressNode& n) { EXPECT_TRUE(n.isFlippedX()); }},
        {"FlipY", [] { return FlipY::create(true); }, 1,
         [](ProgressNode& n) { EXPECT_TRUE(n.isFlippedY()); }},
        {"Repeat of MoveBy adds each time",
         [] {
             // Five runs of 0.1 s fill the 30 frames, and each starts from where the last one
             // ended: 20 + 5 = 25.
             return Repeat::create(MoveBy::create(0.1f, {1, 0}), 5);
         },
         30, [](ProgressNode& n) { EXPECT_NEAR(n.getPositionX(), 25, 1e-4); }},
        {"RepeatForever keeps going", [] { return RepeatForever::create(RotateBy::create(0.5f, 10)); }, 90,
         [](ProgressNode& n) { EXPECT_NEAR(n.getRotation(), 40, 1e-3); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessRunner runner;
        Ref<Scene> scene = Scene::create();
        Ref<ProgressNode> node = ProgressNode::create();
        node->setPosition(20, 10);
        // RotateBy does not wrap: 10 + 450 = 460. RotateTo 350 could turn by 340 or by -20; it
        // takes the shorter turn and ends at -10, the same direction as 350.
        node->setRotation(10);
        node->setColor({55, 100, 100});
        // FadeOut is checked halfway from this value, hence the expected 100.
        node->setOpacity(200);
        scene->addChild(node);
        runner.run(scene);
        node->runAction(c.make());
        // For RepeatForever, 90 frames are 1.5 s, or three turns of 10 degrees on top of the
        // starting 10, which makes 40.
        runner.step(c.frames);
        c.check(*node);
    }
}

// "To" actions end exactly on their target, whatever rounding the start brings (a settings button
// that must come back to exactly 0 degrees relies on it).
TEST(ActionEffectTest, ToActionsLandExactlyOnTheirTarget) {
    const float awkwardStarts[] = {23.7f, 0.1f, 79.99999f, 359.3f, -0.3f};
    for (float start : awkwardStarts) {
        SCOPED_TRACE(start);
        HeadlessRunner runner;
        Ref<Scene> scene = Scene::create();
        Ref<Node> node = Node::create();
        node->setRotation(start);
        node->setPosition(start, start * 3.3f);
        node->setScale(start * 0.01f);
        scene->addChild(node);
        runner.run(scene);
        node->runAction(Spawn::create({RotateTo::create(0.25f, 0), MoveTo::create(0.25f, {0.7f, 640.1f}),
                                       ScaleTo::create(0.25f, 1.1f)}));
        // Exactly the 0.25 s the three actions last, with no spare frame to settle in.
        runner.step(15);
        // The short way from 359.3 to 0 leads up to 360, so whole turns are taken off before
        // comparing.
        EXPECT_EQ(std::fmod(node->getRotation(), 360.0f), 0.0f);
        // Compared without a tolerance on purpose: an action that ended on start plus difference
        // could miss the target by a rounding error.
        EXPECT_EQ(node->getPosition(), Vec2(0.7f, 640.1f));
        EXPECT_EQ(node->getScaleX(), 1.1f);
    }
}

// One null part makes the whole composite null, even next to a valid DelayTime. The four calls
// together must log four lines, so the capture has to exist before the first.
TEST(ActionEffectTest, NullPartsMakeNoAction) {
    ScopedLogCapture log;
    EXPECT_EQ(Sequence::create({DelayTime::create(1), nullptr}), nullptr);
    EXPECT_EQ(Spawn::create({nullptr}), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(log.lines().size(), 4u);
}

TEST(ActionEffectTest, TaggedActionsAreFoundAndStopped) {
    HeadlessRunner runner;
    Ref<Scene> scene = Scene::create();
    Ref<Node> node = Node::create();
    scene->addChild(node);
    runner.run(scene);
    Ref<Action> move = MoveBy::create(1, {60, 0});
    move->setTag(7);
    node->runAction(move);
    node->runAction(FadeOut::create(1));
    EXPECT_EQ(node->getActionByTag(7), move.get());
    runner.step(30);
    // Stopped halfway, the move must stay at 30 of its 60 units during the next 30 frames, while
    // the untagged fade runs on to 0. That shows the stop touches just the tagged action.
    node->stopActionByTag(7);
    runner.step(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
}

}  // namespace
}  // namespace engine
