/*
 * Spins a sheet-frame sprite from its creation and, on request, flies it to a point and removes
 * it.
 */
#include "game/objects/Coin.h"

#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "game/objects/PictureFrames.h"

#include <utility>

namespace com::kolta::deepfin {

engine::Ref<Coin> Coin::create() {
    auto coin = engine::makeInitialized(new Coin);
    if (coin)
        coin->rotate();
    return coin;
}

bool Coin::init() {
    if (!initWithSpriteFrameName("coin_animation_1.png"))
        return false;
    setScale(SCALE);
    return true;
}

void Coin::rotate() {
    // One turn takes 6 × 0.05 = 0.3 s.
    animateForever(*this, numberedSheetFrames("coin_animation_", FRAME_COUNT), FRAME_DELAY);
}

void Coin::flyTo(engine::Vec2 destination, std::function<void()> onArrival) {
    // Arrival comes 0.5 + 1.0 = 1.5 s after the call. The callback runs before RemoveSelf, so the
    // coin is still in the tree at that moment.
    runAction(engine::Sequence::create({
        engine::DelayTime::create(FLIGHT_DELAY),
        engine::MoveTo::create(FLIGHT_DURATION, destination),
        engine::CallFunc::create([arrival = std::move(onArrival)] {
            // Calling an empty std::function would throw.
            if (arrival)
                arrival();
        }),
        engine::RemoveSelf::create(),
    }));
}

}  // namespace com::kolta::deepfin
