// The menu's ambience: light rays, background sharks and bubbles, each on its own countdown. Placement,
// speeds and sizes draw from the game's random source.
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/base/VisibleArea.h"
#include "engine/platform/Director.h"
#include "game/GameConstants.h"
#include "screens/MenuLayer.h"
#include "screens/ScreenLayout.h"

namespace com::kolta::deepfin {
namespace {

constexpr int Z_BKG_SHARK = 1;
constexpr int Z_AMBIENT = 3;
constexpr float LIGHT_SECONDS = 3.0f;
constexpr uint8_t LIGHT_OPACITY = 200;
constexpr float BUBBLE_SCALE_MIN = 0.5f;
constexpr float BUBBLE_SCALE_RANGE = 1.7f;
// The ambience moves at every second frame, twice as far: the frames between look like the one before,
// so the window draws nothing for them and the idle menu costs half as much to draw.
constexpr int AMBIENCE_FRAME_STEP = 2;

// Scale and opacity are drawn as a pair, so a smaller shark is fainter too and reads as farther
// away: half size goes with opacity 150, full size with 255.
struct SharkLook {
    float scale;
    uint8_t opacity;
};
// Indexed by a draw below 3.
constexpr SharkLook SHARK_LOOKS[3] = {{1.0f, 255}, {0.7f, 200}, {0.5f, 150}};

// Moves to `target` at `speed` points per second over `distance`, then removes itself.
void swimAndVanish(engine::Node& node, engine::Vec2 target, float distance, float speed) {
    node.runAction(
        engine::Sequence::create({engine::MoveTo::create(distance / speed / AMBIENCE_FRAME_STEP, target),
                                  engine::RemoveSelf::create()}));
}

// Subtracts dt; once the countdown reaches 0 it spawns and starts over, so at most one per frame.
template <typename Spawn>
void countDown(float& timer, float dt, float resetValue, Spawn spawn) {
    timer -= dt;
    if (timer <= 0) {
        spawn();
        // The full value is assigned, not added, so any overshoot is dropped: a timer at 0.01 with
        // a dt of 0.05 and a reset of 2 waits 2 seconds from this frame, not 1.96. The reset also
        // follows a spawn that made no sprite, so a missing picture is tried again only an
        // interval later.
        timer = resetValue;
    }
}

}  // namespace

// Each kind of piece spawns into a holder at its depth, so the pieces draw where they did as children of
// the menu, and update() reaches exactly them.
void MenuLayer::initAmbience() {
    auto sharks = engine::Node::create();
    backgroundSharks = sharks.get();
    addChild(sharks, Z_BKG_SHARK);
    auto rest = engine::Node::create();
    ambience = rest.get();
    addChild(rest, Z_AMBIENT);
}

void MenuLayer::update(float dt) {
    backgroundSharkUpdate(dt);
    backgroundLightUpdate(dt);
    bubbleUpdate(dt);
    // Every ambient piece's actions step only on the frames the ambience moves.
    const bool moving = engine::Director::instance().getTotalFrames() % AMBIENCE_FRAME_STEP == 0;
    for (engine::Node* holder : {backgroundSharks, ambience}) {
        for (const auto& piece : holder->getChildren()) {
            if (moving)
                piece->resume();
            else
                piece->pause();
        }
    }
}

void MenuLayer::backgroundSharkUpdate(float dt) {
    countDown(bkgSharkTimer, dt, BKG_SHARK_INTERVAL, [this] { randomNextBkgShark(); });
}

void MenuLayer::backgroundLightUpdate(float dt) {
    countDown(bkgLightTimer, dt, BKG_LIGHT_INTERVAL, [this] { randomNextBkgLight(); });
}

void MenuLayer::bubbleUpdate(float dt) {
    countDown(bubbleTimer, dt, BUBBLE_INTERVAL, [this] { randomNextBubble(); });
}

void MenuLayer::randomNextBkgLight() {
    auto light = engine::Sprite::create("img_light.png");
    if (!light)
        return;
    const engine::Size visible = engine::visibleSize();
    light->setOpacity(LIGHT_OPACITY);
    light->setPosition(static_cast<float>(context.random.below(static_cast<int>(visible.width)) / 4),
                       visible.height / 2);
    const engine::Vec2 scale = visibleAreaScale();
    light->setScaleX(scale.x);
    light->setScaleY(scale.y);
    light->runAction(engine::Sequence::create(
        {engine::DelayTime::create(LIGHT_SECONDS / AMBIENCE_FRAME_STEP), engine::RemoveSelf::create()}));
    ambience->addChild(light);
}

void MenuLayer::randomNextBkgShark() {
    auto shark = engine::Sprite::create("img_shark.png");
    if (!shark)
        return;
    const engine::Size visible = engine::visibleSize();
    const SharkLook& look = SHARK_LOOKS[context.random.below(3)];
    shark->setScale(look.scale);
    shark->setOpacity(look.opacity);
    const float pictureHeight = shark->getContentSize().height;
    const auto row = static_cast<float>(context.random.below(static_cast<int>(visible.height)));
    float y = row;
    if (row - pictureHeight / 2 < 0) {
        y = pictureHeight;
    } else if (row + pictureHeight / 2 > visible.height) {
        y = visible.height - pictureHeight;
    }
    shark->setPosition(visible.width, y);
    swimAndVanish(*shark, {0, y}, visible.width,
                  context.random.between(BKG_SHARK_MOVEMENT_SPEED_MIN, BKG_SHARK_MOVEMENT_SPEED_MAX));
    backgroundSharks->addChild(shark);
}

void MenuLayer::randomNextBubble() {
    auto bubble = engine::Sprite::create("img_bubble.png");
    if (!bubble)
        return;
    const engine::Size visible = engine::visibleSize();
    const auto x = static_cast<float>(context.random.below(static_cast<int>(visible.width)));
    bubble->setPosition(x, 0);
    bubble->setScale(BUBBLE_SCALE_MIN + BUBBLE_SCALE_RANGE * context.random.between(0.0f, 1.0f));
    swimAndVanish(*bubble, {x, visible.height}, visible.height,
                  context.random.between(BUBBLE_MOVEMENT_SPEED_MIN, BUBBLE_MOVEMENT_SPEED_MAX));
    ambience->addChild(bubble);
}

}  // namespace com::kolta::deepfin
