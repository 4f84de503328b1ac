#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class PhysicsBody;
class PhysicsWorld;

// A scene-graph node: a transform, a look (visibility, opacity, colour, flips) and an ordered list of
// owned children. Made by create(); a parent owns its children through Ref, every other pointer to a
// node is non-owning.
//
// Geometry: position (design units, in the parent's space) is where the anchor point sits; the anchor
// point is a fraction (0..1) of the content size; rotation is in degrees, positive clockwise on
// screen; scale multiplies around the anchor point.
//
// A node is "running" while it belongs to the running scene. Actions, schedules and touch listeners
// of a node run only while it is running and not paused.
class Node : public RefCounted {
public:
    static constexpr int INVALID_TAG = -1;

    static Ref<Node> create();
    Node();
    ~Node() override;

    virtual bool init();

    // Tree. Adding a child to a running node enters it at once. Removing with cleanup stops the child's
    // actions, schedules and listeners (recursively); the child dies unless someone else holds a Ref.
    virtual void addChild(Ref<Node> child);
    virtual void addChild(Ref<Node> child, int localZOrder);
    virtual void addChild(Ref<Node> child, int localZOrder, int tag);
    virtual void addChild(Ref<Node> child, int localZOrder, const std::string& name);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    Node* getParent() const { return parent_; }
    // In drawing order: by local z-order, equal z in the order the children were added.
    const std::vector<Ref<Node>>& getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Depth-first search of the whole subtree below this node (not the node itself).
    Node* findDescendantByName(const std::string& name) const;

    // Identity.
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    virtual const std::string& getName() const { return name_; }
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }

    // Geometry.
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    void setAnchorPoint(Vec2 anchor) { anchorPoint_ = anchor; }
    Vec2 getAnchorPoint() const { return anchorPoint_; }
    virtual void setContentSize(Size size) { contentSize_ = size; }
    Size getContentSize() const { return contentSize_; }
    void setScale(float scale) { scaleX_ = scaleY_ = scale; }
    void setScale(float scaleX, float scaleY) {
        scaleX_ = scaleX;
        scaleY_ = scaleY;
    }
    void setScaleX(float scale) { scaleX_ = scale; }
    void setScaleY(float scale) { scaleY_ = scale; }
    // The x scale; read getScaleX/getScaleY when they differ.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    // Look. Opacity and colour multiply down the tree (the displayed values include every ancestor's).
    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const;
    void setColor(Color3B color) { color_ = color; }
    Color3B getColor() const { return color_; }
    Color3B getDisplayedColor() const;
    // Flips mirror what the node draws (not its children or its transform).
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    // Transforms. Local space has its origin at the bottom-left of the content rectangle.
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 localPoint) const;
    // The content rectangle after this node's transform, as an axis-aligned box in parent space.
    Rect getBoundingBox() const;

    // Life cycle, called by the tree and the scene runner; overrides must call the base version.
    // onEnter: the node joined the running scene. onEnterTransitionDidFinish: the transition that
    // brought its scene in has ended (at once without a transition). onExitTransitionDidStart: its scene
    // starts leaving (or the node is being removed). onExit: the node left the running scene.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops this node's actions, schedules and event listeners and removes the contact listeners it owns
    // from its scene's physics world, then does the same for the children.
    virtual void cleanup();
    bool isRunning() const { return running_; }
    // The visible area has changed size (Director::setFrameSize): called on every node of the scenes
    // the Director shows, parents before children, with the new visible size and origin already in
    // place. A screen overrides it to place its nodes again (calling the base version, which passes it
    // on to the children); nothing else changes, so a resize loses no state.
    virtual void onResize();

    // Actions (stepped by the Director's ActionManager; see action/Action.h for timing).
    Action* runAction(Ref<Action> action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Schedules (see schedule/Scheduler.h for the timing rule). A key names one callback of this node;
    // scheduling under a key that is in use replaces the old callback.
    void scheduleUpdate();
    void unscheduleUpdate();
    // Called every frame after scheduleUpdate(), with the frame time in seconds.
    virtual void update(float dt);
    // Calls `fn` every `interval` seconds (0 = every frame) until unscheduled.
    void schedule(std::function<void(float)> fn, float interval, const std::string& key);
    // Calls `fn` after `delay`, then every `interval` seconds `repeat` more times (total repeat + 1 calls).
    void schedule(std::function<void(float)> fn, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // Suspends and continues this node's actions, schedules and event listeners (not its children's).
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // Physics: the node keeps the body alive; the body joins the scene's world while the node runs.
    void setPhysicsBody(Ref<PhysicsBody> body);
    PhysicsBody* getPhysicsBody() const { return physicsBody_.get(); }

    // Drawing. visit() skips invisible nodes; otherwise it draws the children with z < 0, then the node,
    // then the other children.
    virtual void draw(Renderer& renderer, const AffineTransform& world, const DrawState& state);
    void visit(Renderer& renderer, const AffineTransform& parentWorld, const DrawState& parentState);

    // Calls `fn` for this node and every descendant in drawing order (back to front), skipping
    // invisible subtrees. The event dispatcher uses it to rank listeners.
    void forEachVisibleInDrawOrder(const std::function<void(Node*)>& fn);

private:
    void insertChild(Ref<Node> child, int localZOrder);
    void sortChildren() const;
    void updateTargetPause();
    // The physics world of the scene at the root of this node's tree, or null.
    PhysicsWorld* scenePhysicsWorld() const;
    void joinPhysicsWorld();
    void leavePhysicsWorld();
    std::vector<Ref<Node>> childrenSnapshot() const { return children_; }

    Node* parent_ = nullptr;
    mutable std::vector<Ref<Node>> children_;
    mutable bool childrenSorted_ = true;

    int tag_ = INVALID_TAG;
    std::string name_;
    int localZOrder_ = 0;
    uint64_t arrival_ = 0;

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;

    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_ = Color3B::white();
    bool flippedX_ = false;
    bool flippedY_ = false;

    bool running_ = false;
    bool paused_ = false;
    bool enterTransitionFinished_ = false;

    Ref<PhysicsBody> physicsBody_;
};

}  // namespace engine
