/*
 * Keeps a tree of drawable nodes, in which a parent owns its children through Ref and a child
 * points back with a plain parent_. Entering and leaving the running tree spreads through the
 * children, and each node's actions, scheduled callbacks and physics body follow it. Child order
 * is sorted lazily: changes clear childrenSorted_, and readers sort before use. Transform, opacity
 * and colour combine along the parent chain, upwards on request or downwards during visit.
 * Lifecycle callbacks may change the tree under way, so the walks that call them go over
 * childrenSnapshot().
 */
#include "engine/scene/Node.h"

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/event/EventDispatcher.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"
#include "engine/schedule/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Arrival stamps order siblings of equal z; one counter for the process keeps them unique.
uint64_t nextArrival() {
    static uint64_t counter = 0;
    return ++counter;
}

Scheduler& scheduler() {
    return Director::instance().getScheduler();
}
ActionManager& actions() {
    return Director::instance().getActionManager();
}

}  // namespace

Ref<Node> Node::create() {
    return makeInitialized(new Node);
}

Node::Node() = default;

Node::~Node() {
    // A node dropped without cleanup must not leave dangling pointers in the managers.
    Director& director = Director::instance();
    director.getActionManager().removeAllActionsFromTarget(this);
    director.getScheduler().unscheduleAllForTarget(this);
    director.getEventDispatcher().removeEventListenersForTarget(this);
    if (physicsBody_)
        physicsBody_->attachedToNode(nullptr);
    // Children held by other references outlive this node, and their plain parent_ would dangle.
    for (auto& child : children_)
        child->parent_ = nullptr;
}

bool Node::init() {
    return true;
}

void Node::addChild(Ref<Node> child) {
    // Read before the move: the order of evaluating call arguments is unspecified.
    const int localZOrder = child ? child->localZOrder_ : 0;
    addChild(std::move(child), localZOrder);
}

void Node::addChild(Ref<Node> child, int localZOrder) {
    insertChild(std::move(child), localZOrder);
}

void Node::addChild(Ref<Node> child, int localZOrder, int tag) {
    // Set before insertion, so that an onEnter run by insertChild already sees the tag.
    if (child)
        child->setTag(tag);
    insertChild(std::move(child), localZOrder);
}

void Node::addChild(Ref<Node> child, int localZOrder, const std::string& name) {
    if (child)
        child->setName(name);
    insertChild(std::move(child), localZOrder);
}

void Node::insertChild(Ref<Node> child, int localZOrder) {
    if (!child) {
        logError("Node::addChild: null child");
        return;
    }
    // Moving a node between parents therefore takes a removal first; a rejected child leaves both
    // trees as they were.
    if (child->parent_ || child.get() == this) {
        logProgrammerError("Node::addChild: the child already has a parent (or is the node itself)");
        return;
    }
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->arrival_ = nextArrival();
    Node* added = child.get();
    children_.push_back(std::move(child));
    childrenSorted_ = false;
    // A child added to a running node enters at once. It gets the second callback only when this
    // node has had its own; otherwise this node's onEnterTransitionDidFinish passes it on later.
    if (running_) {
        added->onEnter();
        if (enterTransitionFinished_)
            added->onEnterTransitionDidFinish();
    }
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_)
        parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this)
        return;
    // Holds the child until the end: the exit callbacks may drop other references to it.
    Ref<Node> keep(child);
    // The exit callbacks and cleanup run while parent_ is still set, because cleanup climbs the
    // parents to find the scene's physics world.
    if (running_ && child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup)
        child->cleanup();
    // Searched only now, since the callbacks may have reordered children_ or already removed the
    // child. In the latter case nothing is left to detach.
    auto it = std::find(children_.begin(), children_.end(), keep);
    if (it != children_.end() && child->parent_ == this) {
        child->parent_ = nullptr;
        children_.erase(it);
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    removeChild(getChildByName(name), cleanup);
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // removeChild erases from children_, so the loop must not walk that vector itself.
    for (auto& child : childrenSnapshot())
        removeChild(child.get(), cleanup);
}

const std::vector<Ref<Node>>& Node::getChildren() const {
    sortChildren();
    return children_;
}

void Node::sortChildren() const {
    if (childrenSorted_)
        return;
    // The arrival stamp breaks ties, so no two siblings compare equal and the unstable std::sort
    // still gives one fixed order. With z and arrival (0, 7), (-1, 9) and (0, 5), the result is
    // (-1, 9), (0, 5), (0, 7).
    std::sort(children_.begin(), children_.end(), [](const Ref<Node>& a, const Ref<Node>& b) {
        return a->localZOrder_ != b->localZOrder_ ? a->localZOrder_ < b->localZOrder_
                                                  : a->arrival_ < b->arrival_;
    });
    childrenSorted_ = true;
}

// Looks at direct children only; when several share the tag, the first in sorted order wins.
Node* Node::getChildByTag(int tag) const {
    for (auto& child : getChildren()) {
        if (child->tag_ == tag)
            return child.get();
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (auto& child : getChildren()) {
        if (child->getName() == name)
            return child.get();
    }
    return nullptr;
}

// Depth first: a child is tested, then its whole subtree, before the next sibling. The node itself
// is not tested.
Node* Node::findDescendantByName(const std::string& name) const {
    for (auto& child : getChildren()) {
        if (child->getName() == name)
            return child.get();
        if (Node* found = child->findDescendantByName(name))
            return found;
    }
    return nullptr;
}

// The arrival stamp is kept, so a node that returns to its siblings' z also returns to its old
// place among them.
void Node::setLocalZOrder(int z) {
    localZOrder_ = z;
    if (parent_)
        parent_->childrenSorted_ = false;
}

void Node::setPosition(Vec2 position) {
    position_ = position;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
}

// Climbs to the root on every call. During drawing, visit carries the same product down in
// DrawState instead.
uint8_t Node::getDisplayedOpacity() const {
    return parent_ ? multiplyChannel(opacity_, parent_->getDisplayedOpacity()) : opacity_;
}

Color3B Node::getDisplayedColor() const {
    return parent_ ? multiplyColor(color_, parent_->getDisplayedColor()) : color_;
}

// Scales, then rotates, then moves the node so that its anchor lands on position_. For size 100 ×
// 40, anchor (0.5, 0.5), scale 2, rotation 90 and position (200, 100), the anchor point (50, 20)
// maps to (40, -100), which makes the translation (160, 200).
AffineTransform Node::nodeToParentTransform() const {
    const float radians = rotation_ * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // Clockwise rotation in a y-up space: x' = x cos + y sin, y' = -x sin + y cos.
    AffineTransform t{cosine * scaleX_, -sine * scaleX_, sine * scaleY_, cosine * scaleY_, 0, 0};
    const Vec2 anchorInPoints(anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height);
    // The translation must still be zero here, so that only scale and rotation act on the anchor.
    const Vec2 anchorMoved = t.apply(anchorInPoints);
    t.tx = position_.x - anchorMoved.x;
    t.ty = position_.y - anchorMoved.y;
    return t;
}

// The node's own transform is applied first, then each ancestor's, so the parent's stands on the
// left.
AffineTransform Node::nodeToWorldTransform() const {
    return parent_ ? parent_->nodeToWorldTransform() * nodeToParentTransform() : nodeToParentTransform();
}

AffineTransform Node::worldToNodeTransform() const {
    return nodeToWorldTransform().inverted();
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 localPoint) const {
    return nodeToWorldTransform().apply(localPoint);
}

// The box is in the parent's space. All four corners are needed because rotation or a negative
// scale can make a different corner the extreme: an unscaled 100 × 40 node turned by 90 degrees
// gives a box 40 wide and 100 tall.
Rect Node::getBoundingBox() const {
    const AffineTransform t = nodeToParentTransform();
    const Vec2 corners[] = {t.apply({0, 0}), t.apply({contentSize_.width, 0}),
                            t.apply({0, contentSize_.height}),
                            t.apply({contentSize_.width, contentSize_.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

void Node::onEnter() {
    enterTransitionFinished_ = false;
    // Set before updateTargetPause, which reads it, and before the children enter, so that a child
    // added by one of their callbacks enters through insertChild.
    running_ = true;
    updateTargetPause();
    joinPhysicsWorld();
    for (auto& child : childrenSnapshot()) {
        // A callback may have removed this child or already made it enter; the two checks keep it
        // from entering wrongly or twice.
        if (child->parent_ == this && !child->running_)
            child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    enterTransitionFinished_ = true;
    for (auto& child : childrenSnapshot()) {
        if (child->parent_ == this)
            child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    for (auto& child : childrenSnapshot()) {
        if (child->parent_ == this)
            child->onExitTransitionDidStart();
    }
}

void Node::onExit() {
    // Children leave before their parent, the reverse of onEnter, while this node is still running
    // and its body still in the world.
    for (auto& child : childrenSnapshot()) {
        if (child->parent_ == this && child->running_)
            child->onExit();
    }
    leavePhysicsWorld();
    running_ = false;
    enterTransitionFinished_ = false;
    // With running_ now false this pauses the node's work without dropping it, so a node removed
    // without cleanup can enter again and go on.
    updateTargetPause();
}

void Node::onResize() {
    for (auto& child : childrenSnapshot()) {
        if (child->parent_ == this)
            child->onResize();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    Director::instance().getEventDispatcher().removeEventListenersForTarget(this);
    // Found through the parents, so the listeners are reached only while the node is still
    // attached under a scene.
    if (PhysicsWorld* world = scenePhysicsWorld())
        world->removeContactListenersFor(this);
    // Goes through the whole subtree, whether or not the nodes are running.
    for (auto& child : childrenSnapshot())
        child->cleanup();
}

Action* Node::runAction(Ref<Action> action) {
    if (!action)
        return nullptr;
    // Brings the managers' pause state in line with running_ and paused_ before the action is
    // added; the schedule methods do the same.
    updateTargetPause();
    Action* raw = action.get();
    actions().addAction(std::move(action), this);
    return raw;
}

void Node::stopAllActions() {
    actions().removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
    actions().removeAction(action);
}
void Node::stopActionByTag(int tag) {
    actions().removeActionByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
    return actions().getActionByTag(tag, this);
}
size_t Node::getNumberOfRunningActions() const {
    return actions().numberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate() {
    updateTargetPause();
    // The callback captures a plain this. The destructor and cleanup drop it by using the node as
    // the target key.
    scheduler().scheduleUpdate([this](float dt) { update(dt); }, this);
}

void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(std::function<void(float)> fn, float interval, const std::string& key) {
    schedule(std::move(fn), interval, Scheduler::REPEAT_FOREVER, 0, key);
}

void Node::schedule(std::function<void(float)> fn, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    updateTargetPause();
    scheduler().schedule(std::move(fn), this, interval, repeat, delay, key);
}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
    // Repeat 0 asks for no further call after the first, which comes after the delay.
    schedule(std::move(fn), 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    scheduler().unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler().isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
    scheduler().unscheduleAllForTarget(this);
}

// Affects this node's own actions and callbacks, not its children's. The flag outlasts leaving and
// entering the tree, so a paused node that enters again stays paused until resume.
void Node::pause() {
    paused_ = true;
    updateTargetPause();
}

void Node::resume() {
    paused_ = false;
    updateTargetPause();
}

void Node::updateTargetPause() {
    // Work runs only while the node is in the running scene and not paused by the game.
    if (paused_ || !running_) {
        scheduler().pauseTarget(this);
        actions().pauseTarget(this);
    } else {
        scheduler().resumeTarget(this);
        actions().resumeTarget(this);
    }
}

void Node::setPhysicsBody(Ref<PhysicsBody> body) {
    if (physicsBody_ == body)
        return;
    // The old body is told to forget this node before its reference is dropped, since others may
    // still hold it. A null body just removes the old one.
    if (physicsBody_)
        physicsBody_->attachedToNode(nullptr);
    physicsBody_ = std::move(body);
    if (physicsBody_)
        physicsBody_->attachedToNode(this);
    // A node that is not running joins later, in onEnter.
    if (running_)
        joinPhysicsWorld();
}

// Climbs to the root, which must be a Scene; a detached subtree has another kind of root and
// yields null.
PhysicsWorld* Node::scenePhysicsWorld() const {
    const Node* root = this;
    while (root->parent_)
        root = root->parent_;
    const auto* scene = dynamic_cast<const Scene*>(root);
    return scene ? scene->getPhysicsWorld() : nullptr;
}

void Node::joinPhysicsWorld() {
    if (!physicsBody_)
        return;
    if (PhysicsWorld* world = scenePhysicsWorld())
        world->addBody(physicsBody_.get());
}

void Node::leavePhysicsWorld() {
    if (!physicsBody_)
        return;
    // Asks the body for its world instead of climbing the tree, so it leaves the world it is
    // really in.
    if (PhysicsWorld* world = physicsBody_->getWorld())
        world->removeBody(physicsBody_.get());
}

void Node::draw(Renderer&, const AffineTransform&, const DrawState&) {}

void Node::visit(Renderer& renderer, const AffineTransform& parentWorld, const DrawState& parentState) {
    // An invisible node hides its whole subtree, whatever the children's own flags say.
    if (!visible_)
        return;
    // Built from the parent's finished transform, which spares each node the climb that
    // nodeToWorldTransform makes.
    const AffineTransform world = parentWorld * nodeToParentTransform();
    const DrawState state{multiplyChannel(opacity_, parentState.opacity),
                          multiplyColor(color_, parentState.color)};
    // Sorting comes before the snapshot, because the split below relies on negative z coming
    // first.
    sortChildren();
    const auto children = childrenSnapshot();
    size_t i = 0;
    // Children with negative z are drawn under this node, the others over it: with z -1, 0 and 2
    // the order is -1, the node, 0, 2.
    for (; i < children.size() && children[i]->localZOrder_ < 0; ++i)
        children[i]->visit(renderer, world, state);
    draw(renderer, world, state);
    for (; i < children.size(); ++i)
        children[i]->visit(renderer, world, state);
}

// Follows the same order as visit, so a node reported later is drawn over those before it. Only
// the visible flag counts; a fully transparent node is still reported.
void Node::forEachVisibleInDrawOrder(const std::function<void(Node*)>& fn) {
    if (!visible_)
        return;
    sortChildren();
    const auto children = childrenSnapshot();
    size_t i = 0;
    for (; i < children.size() && children[i]->localZOrder_ < 0; ++i)
        children[i]->forEachVisibleInDrawOrder(fn);
    fn(this);
    for (; i < children.size(); ++i)
        children[i]->forEachVisibleInDrawOrder(fn);
}

}  // namespace engine
