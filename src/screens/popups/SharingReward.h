#pragma once

#include "context/GameContext.h"
#include "engine/render/nodes/Label.h"
#include "engine/scene/Node.h"
#include "game/GameConstants.h"

namespace com::kolta::deepfin {

// Where a screen shows its sharing reward: how fast its coin label counts (seconds per coin), where the
// bonus text goes among the screen's children, and how long the text stays once grown.
struct SharingRewardLook {
    float countInterval;
    int bonusZOrder;
    int bonusTag;
    float bonusLinger;
};

// Pays one completed share: adds SHARING_COIN_REWARD to the player's coins (saved at once), plays
// "sounds/bonus.wav", counts `coinLabel` (when there is one) on from the old balance to
// the new one (a schedule on `screen` keyed "nextUpdateCoinLabel"; the label must be a descendant of
// `screen`) and adds GET_BONUS_COIN to `screen`: centred on the visible area, it grows to scale 2.5
// over 1.5 s, stays `bonusLinger` seconds and removes itself. Every call pays again.
void grantSharingReward(GameContext& context, engine::Node& screen, engine::Label* coinLabel,
                        const SharingRewardLook& look);
inline void grantSharingReward(GameContext& context, engine::Node& screen, engine::Label& coinLabel,
                               const SharingRewardLook& look) {
    grantSharingReward(context, screen, &coinLabel, look);
}

}  // namespace com::kolta::deepfin
