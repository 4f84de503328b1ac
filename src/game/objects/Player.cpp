/*
 * Builds the diver on his cable and keeps him bobbing. init makes the cable first, since the diver
 * sprite becomes its child, and starts the bob once the diver's width can be read. The bob moves
 * the whole node, so cable and diver rise together while each sprite runs its own frame animation.
 */
#include "game/objects/Player.h"

#include "engine/action/CompositeActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "game/objects/PictureFrames.h"

#include <utility>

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
    if (!Node::init() || !initCable() || !initDiver())
        return false;
    startBobbing();
    setContentSize(engine::Size(diver->getContentSize().width, cable->getContentSize().height));
    setAnchorPoint(engine::Vec2(0.5f, 0));
    return true;
}

void Player::startBobbing() {
    // Dropping a running bob first keeps two from adding up. The two moves cancel out over a full
    // round, but a bob stopped midway leaves its offset, and the next one starts from there.
    stopActionByTag(BOB_ACTION_TAG);
    // The bobbing distance follows the diver's width, as the game was tuned.
    const float distance = diver->getBoundingBox().size.width * BOB_DISTANCE_PER_WIDTH;
    auto bob = engine::RepeatForever::create(engine::Sequence::create({
        engine::MoveBy::create(BOB_DURATION, engine::Vec2(0, distance)),
        engine::MoveBy::create(BOB_DURATION, engine::Vec2(0, -distance)),
    }));
    bob->setTag(BOB_ACTION_TAG);
    runAction(bob);
}

bool Player::initCable() {
    auto picture = engine::Sprite::create("ani_cable_1.png");
    if (!picture)
        return false;
    // The plain pointer is taken before the reference is moved into the child list.
    cable = picture.get();
    addChild(std::move(picture), 0);
    animateForever(*cable, numberedPictureFrames("ani_cable_", 2), CABLE_FRAME_DELAY);
    return true;
}

bool Player::initDiver() {
    auto picture = engine::Sprite::create("ani_diver_1.png");
    if (!picture)
        return false;
    animateForever(*picture, numberedPictureFrames("ani_diver_", 4), DIVER_FRAME_DELAY);
    diver = picture.get();
    cable->addChild(std::move(picture), 1);
    return true;
}

engine::Size Player::getDiverSize() const {
    return diver->getContentSize();
}

engine::Size Player::getSize() {
    return cable->getContentSize();
}

}  // namespace com::kolta::deepfin
