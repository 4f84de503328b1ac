/*
 * Fills the background with bubbles and sharks, each started by its own repeating timer. update()
 * advances both timers, and a spawn draws its random values, gives the sprite a move that ends in
 * its removal and hands it to a watching list. Once spawned, a sprite needs no further work from
 * the system.
 */
#include "game/systems/SeabedSystem.h"

#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/base/VisibleArea.h"
#include "engine/scene/Sprite.h"
#include "game/GameConstants.h"

#include <utility>

namespace com::kolta::deepfin {

namespace {

// The draw in spawnBackgroundShark() uses the literal 3, which has to match the number of entries
// here.
constexpr float BKG_SHARK_SCALES[] = {0.8f, 0.6f, 0.4f};
constexpr float BUBBLE_HEIGHT_DIVISOR = 4.5f;
constexpr double BUBBLE_SCALE_MIN = 0.5;
constexpr double BUBBLE_SCALE_MAX = 2.2;

}  // namespace

void SeabedSystem::update(float dt) {
    // One call spawns at most one shark and one bubble, however long the frame was.
    if (bkgSharkTimer.advance(dt))
        spawnBackgroundShark();
    if (bubbleTimer.advance(dt))
        spawnBubble();
}

void SeabedSystem::spawnBubble() {
    const engine::Size v = engine::visibleSize();
    auto bubble = engine::Sprite::create("img_bubble.png");
    if (!bubble)
        return;
    const float x = static_cast<float>(random.below(static_cast<long>(v.width)));
    // A visible height of 720 gives a starting height of 160.
    bubble->setPosition(x, v.height / BUBBLE_HEIGHT_DIVISOR);
    bubble->setScale(static_cast<float>(random.between(BUBBLE_SCALE_MIN, BUBBLE_SCALE_MAX)));
    const double speed = random.between(double{BUBBLE_MOVEMENT_SPEED_MIN}, double{BUBBLE_MOVEMENT_SPEED_MAX});
    // The travel time covers the whole visible height, although the bubble starts higher up.
    bubble->runAction(engine::Sequence::create({
        engine::MoveTo::create(static_cast<float>(v.height / speed), engine::Vec2(x, v.height)),
        engine::RemoveSelf::create(),
    }));
    // Comes last because the move empties the local reference.
    bubbleSprites.add(std::move(bubble));
}

void SeabedSystem::spawnBackgroundShark() {
    const engine::Size v = engine::visibleSize();
    auto shark = engine::Sprite::create("img_shark.png");
    if (!shark)
        return;
    shark->setScale(BKG_SHARK_SCALES[random.below(3)]);
    const float r = static_cast<float>(random.below(static_cast<long>(v.height)));
    const float h = shark->getContentSize().height * 0.5f;
    // Shifts the centre so that half the picture's height fits above and below. With a height of
    // 720 and h = 100, a draw of 50 becomes 100 and one of 700 becomes 620.
    float y = r;
    if (r - h < 0)
        y = h;
    else if (r + h > v.height)
        y = v.height - h;
    shark->setPosition(v.width, y);
    const double speed =
        random.between(double{BKG_SHARK_MOVEMENT_SPEED_MIN}, double{BKG_SHARK_MOVEMENT_SPEED_MAX});
    // Here the distance is exactly the visible width, so the drawn speed is the real one.
    shark->runAction(engine::Sequence::create({
        engine::MoveTo::create(static_cast<float>(v.width / speed), engine::Vec2(0, y)),
        engine::RemoveSelf::create(),
    }));
    sharkSprites.add(std::move(shark));
}

}  // namespace com::kolta::deepfin
