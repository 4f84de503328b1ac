/*
 * Keeps the list of sharks and the stage in step, and picks the target for bombs by a single pass
 * over the list.
 */
#include "game/systems/LiveSharks.h"

#include <utility>

namespace com::kolta::deepfin {

void LiveSharks::add(engine::Ref<Shark> shark) {
    sharks.push_back(shark);
    stage.addChild(std::move(shark), SHARK_Z);
}

void LiveSharks::removeAt(size_t index) {
    // This reference keeps the shark alive after the erase, so it can still be taken off the
    // stage. The index must be below size().
    engine::Ref<Shark> shark = sharks[index];
    sharks.erase(sharks.begin() + static_cast<long>(index));
    shark->removeFromParent();
}

void LiveSharks::removeAll() {
    for (const auto& shark : sharks)
        shark->removeFromParent();
    sharks.clear();
}

Shark* LiveSharks::findTarget() const {
    Shark* target = nullptr;
    for (const auto& shark : sharks) {
        if (!shark->canBeAffectedByItem())
            continue;
        if (!target || shark->getPositionX() < target->getPositionX())
            target = shark.get();
    }
    return target;
}

}  // namespace com::kolta::deepfin
