#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "game/objects/Shark.h"

#include <functional>
#include <vector>

namespace com::kolta::deepfin {

// The sharks of a game in the sea, in the order they came: the waves, the tutorial, the bombs and the
// strokes all act on this one list. Holding a shark here keeps it alive; the stage node (the game
// layer) draws it.
class LiveSharks {
public:
    static constexpr int SHARK_Z = 8;

    explicit LiveSharks(engine::Node& stage) : stage(stage) {}

    // Appends `shark` and adds it to the stage (z SHARK_Z).
    void add(engine::Ref<Shark> shark);
    // Takes the shark at `index` out of the list and off the stage.
    void removeAt(size_t index);
    // Takes every shark off the stage and empties the list.
    void removeAll();
    // Empties the list and leaves the sharks where they are (the tutorial hands its last one over).
    void forgetAll() { sharks.clear(); }

    // The affectable shark with the smallest x (earliest on ties); null when none.
    Shark* findTarget() const;
    bool anyAffectable() const { return findTarget() != nullptr; }

    const std::vector<engine::Ref<Shark>>& all() const { return sharks; }
    size_t size() const { return sharks.size(); }
    bool empty() const { return sharks.empty(); }
    Shark& operator[](size_t index) const { return *sharks[index]; }

private:
    engine::Node& stage;
    std::vector<engine::Ref<Shark>> sharks;
};

}  // namespace com::kolta::deepfin
