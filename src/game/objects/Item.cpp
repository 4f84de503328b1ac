/*
 * Turns a bomb kind into a sprite by way of the catalogue's picture name.
 */
#include "game/objects/Item.h"

#include "engine/base/Log.h"
#include "game/BombCatalogue.h"

#include <string>

namespace com::kolta::deepfin {

engine::Ref<Item> Item::create(BombKind kind) {
    return engine::makeInitialized(new Item, kind);
}

bool Item::init(BombKind itemKind) {
    // Checked before bombSpec(), so a value outside the catalogue never reaches the lookup.
    if (!isBombKind(itemKind)) {
        engine::logError("no picture for bomb kind " + std::to_string(static_cast<int>(itemKind)));
        return false;
    }
    if (!initWithFile(bombSpec(itemKind).picture))
        return false;
    // Stored only once the picture has loaded.
    kind = itemKind;
    return true;
}

}  // namespace com::kolta::deepfin
