/*
 * Carries a bomb from the button press to the end of its cooldown. launch() checks that there is
 * something to hit, takes the bomb from the stock, disables the button and sends the torpedo; an
 * action sequence on a ring then times the cooldown and calls finishCooldown(). The cooldown is
 * held only in the button's disabled state, as launch() does not test for one itself. The ring's
 * callbacks capture this system, so it must outlive the rings on the stage.
 */
#include "game/systems/BombSystem.h"

#include "app/SoundHelper.h"
#include "data/PlayerData.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/nodes/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "game/BombCatalogue.h"
#include "game/objects/Torpedo.h"

#include <utility>
#include <vector>

namespace com::kolta::deepfin {

namespace {

// A node's position is relative to its parent, while the ring hangs on the stage and not on the
// board. The result serves as a stage position, which fits while the stage sits unscaled at the
// world origin.
engine::Vec2 worldPosition(engine::Node* node) {
    auto* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

}  // namespace

int BombSystem::stock(BombKind kind) const {
    return session.playerData().bombs(kind);
}

bool BombSystem::anyBombLeft() const {
    return session.playerData().hasAnyBomb();
}

void BombSystem::launch(BombKind kind) {
    if (!session.isTutorialDone() || !sharks.anyAffectable())
        return;
    sound.playEffect("sounds/launched.wav");
    // Taken from the stock, counted and saved at once; refused when none of the kind is left.
    if (!session.playerData().takeBomb(kind))
        return;
    const BombSpec& bomb = bombSpec(kind);
    engine::Node* button = board.bombButton(kind);
    if (auto* item = dynamic_cast<engine::MenuItem*>(button))
        item->setEnabled(false);
    board.showBombCount(kind);

    // anyAffectable() above ran this same search, which is why the result is used without a null
    // test.
    Shark* target = sharks.findTarget();
    if (auto torpedo = Torpedo::create(kind)) {
        torpedo->setScale(bomb.torpedoScale);
        torpedo->setPosition(-torpedo->getContentSize().width, target->getPositionY());
        // The velocity has no vertical part, so the torpedo flies level at the height the target
        // had at launch.
        torpedo->getPhysicsBody()->setVelocity(engine::Vec2(TORPEDO_SPEED, 0));
        torpedoes.add(std::move(torpedo));
    }

    const engine::WeakRef<engine::Node> pressed(button);
    auto ring = engine::ProgressTimer::create(engine::Sprite::create(bomb.cooldownRing));
    // Without a ring no action would ever end the cooldown, so it ends at once; otherwise the
    // button would stay disabled.
    if (!ring) {
        finishCooldown(kind, pressed);
        return;
    }
    if (button)
        ring->setPosition(worldPosition(button));
    // A plain pointer is enough, since the callback runs as an action of the ring itself; an
    // owning reference would make the ring and its action keep each other alive.
    engine::ProgressTimer* timer = ring.get();
    std::vector<engine::Ref<engine::FiniteTimeAction>> steps;
    if (kind == BombKind::Slow)
        steps.push_back(engine::CallFunc::create([this] { sound.playEffect("sounds/slow.wav"); }));
    steps.push_back(engine::ProgressFromTo::create(COOLDOWN_DURATION, 0, 100));
    steps.push_back(engine::CallFunc::create([timer] { timer->setPercentage(0); }));
    // The end step runs before the ring leaves, since removing it stops its actions.
    steps.push_back(engine::CallFunc::create([this, kind, pressed] { finishCooldown(kind, pressed); }));
    steps.push_back(engine::RemoveSelf::create());
    ring->runAction(engine::Sequence::create(std::move(steps)));
    stage.addChild(ring, COOLDOWN_RING_Z + static_cast<int>(bombIndex(kind)));
}

void BombSystem::finishCooldown(BombKind kind, const engine::WeakRef<engine::Node>& pressed) {
    engine::Node* button = pressed.get();
    if (!button)
        return;
    if (auto* item = dynamic_cast<engine::MenuItem*>(button))
        item->setEnabled(true);
    // The stock is read now and not at the press, so a bomb gained during the cooldown keeps the
    // button visible.
    if (stock(kind) < 1)
        button->setVisible(false);
    board.hideBoardIfEmpty();
}

}  // namespace com::kolta::deepfin
