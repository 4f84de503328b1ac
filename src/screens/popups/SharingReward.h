#pragma once

#include "context/GameContext.h"
#include "engine/base/Geometry.h"
#include "engine/render/nodes/Label.h"
#include "engine/scene/Node.h"
#include "game/GameConstants.h"

namespace com::kolta::deepfin {

// Where a screen shows its sharing reward: how fast its coin label counts (seconds per coin), where the
// bonus text goes among the screen's children, and how long the text stays once grown.
struct SharingRewardLook {
    float countInterval;
    int bonusZOrder;
    float bonusLinger;
};

// The bonus text's font size once grown: it is rendered at this size, so it is never enlarged.
inline constexpr float BONUS_TEXT_FONT_SIZE = 80.0f;
// The scale the bonus text starts growing from.
inline constexpr float BONUS_TEXT_START_SCALE = 0.4f;

// Pays one completed share: adds SHARING_COIN_REWARD to the player's coins (saved at once), plays
// "sounds/bonus.wav", counts `coinLabel` (when there is one) on from the old balance to the new one (a
// schedule on `screen` keyed "nextUpdateCoinLabel"; the label must be a descendant of `screen`) and adds
// GET_BONUS_COIN to `screen`: centred in `room` (in `screen`'s coordinates, see placeBonusText), it grows
// over 1.5 s to its full size (or less, to fit the room), stays `bonusLinger` seconds and removes itself.
// Every call pays again. Returns the bonus text (a child of `screen`), null without its font.
engine::Node* grantSharingReward(GameContext& context, engine::Node& screen, engine::Label* coinLabel,
                                 const SharingRewardLook& look, engine::Rect room);

// Centres a bonus text in `room` and returns the scale it grows to: 1 (its rendered size), or less
// when it is wider than the room. The screens call it again on a resize.
float placeBonusText(engine::Node& text, engine::Rect room);

}  // namespace com::kolta::deepfin
