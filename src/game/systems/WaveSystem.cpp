/*
 * Moves the sharks frame by frame: update tests each one for reaching the diver, for starting a
 * dash and for being dead, in that order, and one that passes all three tests swims on. The spawn
 * timer advances after that pass, so a new shark is first handled in the next update. Arrivals and
 * spawning both depend on the session's frozen state.
 */
#include "game/systems/WaveSystem.h"

#include "engine/base/VisibleArea.h"
#include "game/model/WaveRules.h"
#include "game/objects/Player.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace com::kolta::deepfin {

namespace {

constexpr float DASH_VELOCITY = 800.0f;
constexpr float DASH_TARGET_HEIGHT = 0.75f;
constexpr float DEGREES_PER_RADIAN = 57.29578f;
constexpr float SWIM_LEFT = 180.0f;

}  // namespace

void WaveSystem::update(float dt) {
    const Player* diver = host.diver();
    for (size_t i = 0; i < sharks.size();) {
        Shark& shark = sharks[i];
        if (diver && shark.getPositionX() <= diver->getPositionX()) {
            // A second shark at the diver in the same pass must not open a second continue offer.
            if (!session.isFrozen()) {
                session.freeze();
                host.sharkReachedDiver(shark);
            }
        } else if (!dashIfClose(shark)) {
            if (shark.getState() == SharkState::Dead) {
                // The index stays put after a removal, so the shark that moves into this slot is
                // still visited in the same pass.
                removeDead(i);
                continue;
            }
            shark.update(dt);
        }
        ++i;
    }
    if (enemyTimer.advance(dt))
        spawnNext();
}

void WaveSystem::spawnNext() {
    // Tested before a number is taken, so a frozen game uses up no spawn number.
    if (session.isFrozen())
        return;
    const int number = session.takeSpawnNumber();
    const SharkKind kind = WaveRules::kindOf(number);
    auto symbols = WaveRules::symbolsFor(number, kind, session.random());
    const engine::Size v = engine::visibleSize();
    const float floor = host.seaFloor();
    const float rise = static_cast<float>(session.random().below(static_cast<long>(v.height / 2)));
    auto shark = Shark::create(std::move(symbols), kind, session.playerData(), sound);
    if (!shark)
        return;
    // Half the sea's height above the floor, squeezed on a short screen so the shark swims under the
    // HUD and its symbols stay readable.
    const float room = std::min(v.height / 2, host.seaTop(shark->getContentSize().height) - floor);
    // The rise is scaled to the room there is: with a half height of 320, a room of 200 and a rise
    // of 160, the shark starts 100 above the floor. Without room it starts on the floor.
    shark->setPosition(v.width, floor + (room > 0 ? rise * room / (v.height / 2) : 0));
    shark->runNormalAction();
    shark->setAnchorPoint(engine::Vec2(0, 0.5f));
    sharks.add(std::move(shark));
}

bool WaveSystem::dashIfClose(Shark& shark) {
    const Player* diver = host.diver();
    if (!diver)
        return false;
    const float px = diver->getPositionX();
    const float pw = diver->getContentSize().width;
    // A shark already turned away from 180 degrees fails this test, so later frames let it swim on
    // through its own update.
    if (shark.getPositionX() > px + 2 * pw || shark.getAngle() != SWIM_LEFT)
        return false;
    const float targetY = engine::visibleSize().height * DASH_TARGET_HEIGHT;
    const float rise = std::fabs(targetY - shark.getPositionY());
    shark.setVelocity(DASH_VELOCITY);
    shark.setMoving(true);
    // update has already dealt with sharks level with or left of the diver, so the divisor is
    // above zero. A rise of 100 over a distance of 100 gives 45 degrees and an angle of 135.
    shark.setAngle(SWIM_LEFT - std::atan(rise / (shark.getPositionX() - px)) * DEGREES_PER_RADIAN);
    return true;
}

void WaveSystem::removeDead(size_t index) {
    // The host is told first, while the index still stands for this shark.
    host.sharkRemoved(sharks[index]);
    sharks.removeAt(index);
    session.addScore(1);
    session.countKill();
}

}  // namespace com::kolta::deepfin
