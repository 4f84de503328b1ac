#include "game/objects/Item.h"

#include "engine/base/Log.h"
#include "game/GameConstants.h"

namespace com::kolta::deepfin {

engine::Ref<Item> Item::create(int type) {
    return engine::makeInitialized(new Item, type);
}

bool Item::init(int itemType) {
    const auto picture = ITEM_PICTURES.find(itemType);
    if (picture == ITEM_PICTURES.end()) {
        engine::logError("no picture for item type " + std::to_string(itemType));
        return false;
    }
    if (!initWithFile(picture->second))
        return false;
    type = itemType;
    return true;
}

}  // namespace com::kolta::deepfin
