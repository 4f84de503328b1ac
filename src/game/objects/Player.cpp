/*
 * Builds an animated cable with an animated diver on it and bobs the whole node. The parts find
 * each other by tag: the diver attaches to the cable, and the bob and the size getters look up
 * both without a null check, so they depend on an init() that succeeded.
 */
#include "game/objects/Player.h"

#include "engine/action/CompositeActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "game/objects/PictureFrames.h"

namespace com::kolta::deepfin {

namespace {
constexpr float CABLE_FRAME_DELAY = 0.4f;
constexpr float DIVER_FRAME_DELAY = 0.3f;
constexpr float BOB_DURATION = 4.0f;
constexpr float BOB_DISTANCE_PER_WIDTH = 0.3f;
}  // namespace

engine::Ref<Player> Player::create() {
    return engine::makeInitialized(new Player);
}

bool Player::init() {
    // The order matters: initDiver() adds its sprite to the cable that initCable() has put in
    // place.
    if (!Node::init() || !initCable() || !initDiver())
        return false;
    auto* cable = getChildByTag(CABLE_TAG);
    auto* diver = cable->getChildByTag(DIVER_TAG);
    startBobbing();
    setContentSize(engine::Size(diver->getContentSize().width, cable->getContentSize().height));
    setAnchorPoint(engine::Vec2(0.5f, 0));
    return true;
}

void Player::startBobbing() {
    // Without this a second call would run two bobs at once and their offsets would add up.
    stopActionByTag(BOB_ACTION_TAG);
    // The bobbing distance follows the diver's width, as the game was tuned.
    const float distance = getChildByTag(CABLE_TAG)->getChildByTag(DIVER_TAG)->getBoundingBox().size.width *
                           BOB_DISTANCE_PER_WIDTH;
    // The two moves cancel out, so the node does not drift. A diver 100 wide rises 30 in 4 s and
    // sinks 30 in the next 4 s.
    auto bob = engine::RepeatForever::create(engine::Sequence::create({
        engine::MoveBy::create(BOB_DURATION, engine::Vec2(0, distance)),
        engine::MoveBy::create(BOB_DURATION, engine::Vec2(0, -distance)),
    }));
    // The tag must be set for stopActionByTag() and isBobbing() to find the action.
    bob->setTag(BOB_ACTION_TAG);
    runAction(bob);
}

bool Player::initCable() {
    auto cable = engine::Sprite::create("ani_cable_1.png");
    if (!cable)
        return false;
    addChild(cable, 0, CABLE_TAG);
    animateForever(*cable, numberedPictureFrames("ani_cable_", 2), CABLE_FRAME_DELAY);
    return true;
}

bool Player::initDiver() {
    auto diver = engine::Sprite::create("ani_diver_1.png");
    if (!diver)
        return false;
    // One round takes 4 × 0.3 = 1.2 s, against 2 × 0.4 = 0.8 s for the cable.
    animateForever(*diver, numberedPictureFrames("ani_diver_", 4), DIVER_FRAME_DELAY);
    getChildByTag(CABLE_TAG)->addChild(diver, 1, DIVER_TAG);
    return true;
}

engine::Size Player::getDiverSize() const {
    return getChildByTag(CABLE_TAG)->getChildByTag(DIVER_TAG)->getContentSize();
}

engine::Size Player::getSize() {
    return getChildByTag(CABLE_TAG)->getContentSize();
}

}  // namespace com::kolta::deepfin
