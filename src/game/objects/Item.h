#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "game/Kinds.h"

namespace com::kolta::deepfin {

// The picture of a bomb kind, as the bomb catalogue names it.
class Item : public engine::Sprite {
public:
    // Null for a value that is no catalogue kind or a picture that cannot be loaded (one log line).
    static engine::Ref<Item> create(BombKind kind);

    bool init(BombKind kind);
    BombKind getKind() const { return kind; }

private:
    BombKind kind = BombKind::Slow;
};

}  // namespace com::kolta::deepfin
