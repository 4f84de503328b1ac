#include <cstdlib>

#include "app/SoundHelper.h"
#include "data/GameData.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/platform/Director.h"
#include "engine/render/nodes/ProgressTimer.h"
#include "engine/ui/Menu.h"
#include "game/GameConstants.h"
#include "game/layer/GameLayer.h"
#include "game/layer/LayerText.h"
#include "game/objects/Item.h"
#include "game/objects/Torpedo.h"
#include "game/objects/Treasure.h"

namespace com::kolta::deepfin {

struct GameLayer::BombKind {
    int type;
    int GameData::*count;
    const char* button;
    int buttonTag;
    int labelTag;
    float torpedoScale;
    const char* cooldown;
    int cooldownZ;
    // Spacing to the previous button, in this button's widths.
    float spacing;
};

namespace {

// In board order, left to right.
const GameLayer::BombKind* const BOMB_KINDS_END = nullptr;

constexpr uint8_t BOARD_OPACITY = 130;
constexpr float LABEL_FONT_SIZE = 35;
constexpr float TORPEDO_SPEED = 1000.0f;
constexpr float COOLDOWN_DURATION = 1.5f;
constexpr float BOARD_SLIDE_DURATION = 2.0f;
constexpr float PEARL_HIDDEN_TIME = 10.0f;
constexpr float PACK_FLIGHT = 1.0f;
constexpr float PACK_LINGER = 0.5f;
constexpr float BOMB_SHOWN_DELAY = 1.0f;
constexpr int COIN_PACK_REWARD = 50;
constexpr float COUNT_UP_INTERVAL = 0.03f;
constexpr long REWARD_KINDS = 5;

void playEffect(const char* file) { SoundHelper::getInstance()->playEffect(file); }

}  // namespace

}  // namespace com::kolta::deepfin
