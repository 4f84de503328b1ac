/*
 * Runs the clam's cycle of closed and open phases and the bubbles that rise from it, all by
 * countdowns that update() lowers by the frame time. stateUpdate() counts either the closed or the
 * open time and swaps the picture when it runs out, while bubbleUpdate() works the same in both
 * phases. init() has to succeed first, since both rely on the sprites and frames it sets up.
 */
#include "game/objects/Treasure.h"

#include "engine/base/VisibleArea.h"
#include "game/GameConstants.h"
#include "game/objects/PictureFrames.h"

#include <algorithm>

namespace com::kolta::deepfin {

namespace {
constexpr float BUBBLE_ANGLE = 90.0f;
constexpr float BUBBLE_SCALE_MIN = 0.3f;
constexpr float BUBBLE_SCALE_MAX = 1.2f;
constexpr float STAR_JUMP_MIN = -20.1f;
constexpr float STAR_JUMP_MAX = 20.2f;
}  // namespace

engine::Ref<Treasure> Treasure::create(engine::RandomSource& random) {
    return engine::makeInitialized(new Treasure(random));
}

bool Treasure::init() {
    if (!Node::init())
        return false;
    auto closed = engine::Sprite::create("img_pearl_close.png");
    openFrame = pictureFrame("img_pearl_open.png");
    star = engine::Sprite::create("img_star.png");
    // Checked before the first addChild, so a failed load leaves the node without children.
    if (!closed || !openFrame || !star)
        return false;
    // A plain pointer: the child list keeps the sprite alive.
    pearl = closed.get();
    closedFrame = engine::Ref<engine::SpriteFrame>(closed->getSpriteFrame());
    addChild(closed);
    addChild(star);
    star->setVisible(false);
    setContentSize(pearl->getContentSize());
    setAnchorPoint(engine::Vec2(0.5f, 0));
    bubbleTime = randomBetween(BUBBLE_INTERVAL_MIN, BUBBLE_INTERVAL_MAX);
    return true;
}

void Treasure::update(float dt) {
    stateUpdate(dt);
    bubbleUpdate(dt);
}

void Treasure::stateUpdate(float dt) {
    if (open) {
        openTime -= dt;
        if (openTime <= TIMER_EPSILON) {
            pearl->setSpriteFrame(closedFrame);
            open = false;
            star->setVisible(false);
            // Reset to the full length, so overshoot is not carried over: with 0.1 s left and a
            // frame of 0.3 s the timer reaches -0.2, yet the next open phase again lasts 2.0 s.
            openTime = OPEN_DURATION;
        }
        return;
    }
    closedTime -= dt;
    if (closedTime > TIMER_EPSILON)
        return;
    pearl->setSpriteFrame(openFrame);
    open = true;
    closedTime = CLOSED_DURATION;
    star->setVisible(true);
    // The twinkle countdown only advances at the moment of opening, so the star normally just shows
    // for the whole open phase and now and then jumps and stays hidden for one.
    starTime -= dt;
    if (starTime <= TIMER_EPSILON) {
        // Two separate statements fix the order of the random draws, x before y; as arguments of
        // one call their order would be unspecified.
        const float a = randomBetween(STAR_JUMP_MIN, STAR_JUMP_MAX);
        const float b = randomBetween(STAR_JUMP_MIN, STAR_JUMP_MAX);
        star->setPosition(pearl->getPosition() + engine::Vec2(a, b));
        // The star was made visible a few lines above, so this toggle hides it. With frames of
        // 0.02 s, each opening takes 0.02 from 0.7, so roughly every 35th opening gets here.
        star->setVisible(!star->isVisible());
        starTime = STAR_INTERVAL;
    }
}

void Treasure::bubbleUpdate(float dt) {
    const float top = engine::visibleSize().height;
    std::erase_if(bubbles, [this, top, dt](MoveableObject* bubble) {
        // Tested before moving, so a bubble that crosses the top stays until the next call.
        // Removing it may free it, hence nothing touches it afterwards and its pointer is erased
        // in the same step.
        if (bubble->getPositionY() > top) {
            removeChild(bubble);
            return true;
        }
        bubble->update(dt);
        return false;
    });
    bubbleTime -= dt;
    if (bubbleTime > TIMER_EPSILON)
        return;
    // Made after the loop, so a new bubble first moves on the next call. The countdown restarts
    // even when its picture fails to load.
    makeBubble();
    bubbleTime = randomBetween(BUBBLE_INTERVAL_MIN, BUBBLE_INTERVAL_MAX);
}

void Treasure::makeBubble() {
    auto bubble = MoveableObject::create("img_bubble.png", BUBBLE_ANGLE, 0);
    if (!bubble)
        return;
    bubble->setPosition(pearl->getPosition() + engine::Vec2(pearl->getContentSize().width * 0.25f, 0));
    bubble->setScale(randomBetween(BUBBLE_SCALE_MIN, BUBBLE_SCALE_MAX));
    bubble->setVelocity(randomBetween(BUBBLE_MOVEMENT_SPEED_MIN, BUBBLE_MOVEMENT_SPEED_MAX));
    bubble->setMoving(true);
    addChild(bubble);
    bubbles.push_back(bubble.get());
}

}  // namespace com::kolta::deepfin
