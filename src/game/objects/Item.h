#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"

namespace com::kolta::deepfin {

// The picture of a bomb kind (ITEM_SLOW .. ITEM_ELECTRIC), as ITEM_PICTURES names it.
class Item : public engine::Sprite {
public:
    // Null for a type outside ITEM_PICTURES or a picture that cannot be loaded (one log line).
    static engine::Ref<Item> create(int type);

    bool init(int type);
    int getType() const { return type; }

private:
    int type = 0;
};

}  // namespace com::kolta::deepfin
