/*
 * Runs a shark from its first swim to its death, driven by slashes and bomb hits. Each reaction
 * sets the state, the movement and the look, then leaves a timed action that either returns the
 * shark to normal swimming or marks it dead. Most of these timers are the shark's own actions, so
 * stopping all its actions also cancels a pending thaw, slow end or death; reactions therefore
 * stop the old actions before they start new ones. Death is only a state here: the shark does not
 * remove itself from its parent.
 */
#include "game/objects/Shark.h"

#include "data/PlayerSettings.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/physics/PhysicsBody.h"
#include "game/GameConstants.h"
#include "game/objects/BodyKind.h"
#include "game/objects/PictureFrames.h"
#include "game/objects/WatchedNodes.h"

#include <utility>

namespace com::kolta::deepfin {

namespace {
constexpr float SWIM_ANGLE = 180.0f;
constexpr float SMALL_SWIM_FRAME_DELAY = 0.75f;
constexpr float LARGE_SWIM_FRAME_DELAY = 0.5f;
// Below every default velocity, the lowest of which is 150, so a slow bomb slows any kind at any
// score.
constexpr float SLOW_VELOCITY = 70.0f;
constexpr float SLOW_FRAME_DELAY = 0.6f;
constexpr float SLOW_DURATION = 4.0f;
constexpr float SLOW_RETRY_INTERVAL = 0.02f;
// How far the slow glow reaches past the shark's picture, and how it breathes; one turn of the badge.
constexpr float SLOW_GLOW_WIDTH_PER_SHARK = 1.35f;
constexpr float SLOW_GLOW_HEIGHT_PER_SHARK = 1.5f;
constexpr float SLOW_GLOW_PULSE_SECONDS = 0.5f;
constexpr uint8_t SLOW_GLOW_DIM = 140;
constexpr float SLOW_BADGE_TURN_SECONDS = 0.6f;
constexpr int SLOW_BADGE_FRAMES = 6;
// The badge sits over the tail fin, as fractions of the picture (sharks face left).
constexpr float SLOW_BADGE_X = 0.86f;
constexpr float SLOW_BADGE_Y = 0.8f;
constexpr float FREEZE_DURATION = 3.0f;
constexpr float SMALL_ICE_SCALE = 1.5f;
constexpr float LARGE_ICE_SCALE = 2.2f;
constexpr uint8_t ICE_OPACITY = 180;
constexpr float POISON_DURATION = 1.5f;
constexpr float SHOCK_DURATION = 1.0f;
constexpr float SHOCK_FRAME_DELAY = 0.2f;
constexpr float EFFECT_FRAME_DELAY = 0.4f;
constexpr float ATTACK_FRAME_DELAY = 0.2f;
constexpr float FLASH_TINT_DURATION = 0.15f;
constexpr float FLASH_PAUSE = 0.1f;
constexpr float BLINK_STEP = 0.15f;

engine::Ref<engine::FiniteTimeAction> delay(float seconds) {
    return engine::DelayTime::create(seconds);
}
}  // namespace

engine::Ref<Shark> Shark::create(std::vector<std::string> symbols, SharkKind kind, PlayerData& player,
                                 SoundHelper& sound) {
    return engine::makeInitialized(new Shark(std::move(symbols), kind, player, sound));
}

Shark::Shark(std::vector<std::string> symbols, SharkKind kind, PlayerData& player, SoundHelper& sound)
    : kind(kind), player(player), sound(sound), symbols(std::move(symbols)) {}

// The picture comes first because the symbol positions and the physics box are both taken from its
// size. The velocity starts at 0, so the shark stays in place until runNormalAction gives it a
// speed.
bool Shark::init() {
    if (!MoveableObject::init(large() ? "ani_shark_3_1.png" : "ani_shark_1_1.png", SWIM_ANGLE, 0))
        return false;
    runNormalAnimation();
    initSymbols();
    // The engine centres the box on the content, so it covers the picture whatever the anchor.
    auto body = engine::PhysicsBody::createBox(getContentSize(), engine::PhysicsMaterial{1.0f, 0.0f, 1.0f});
    body->setRotationEnable(false);
    // The shark is moved by its node position, not by forces or collisions.
    body->setDynamic(false);
    setBodyKind(*body, BodyKind::Shark);
    body->setContactTestBitmask(SHARK_CONTACT_TEST_MASK);
    setPhysicsBody(body);
    return true;
}

void Shark::runNormalAction() {
    removeSlowLook();
    state = SharkState::Normal;
    moving = true;
    // The score is read at this moment only: a shark already swimming keeps its speed when the
    // score passes a threshold, and picks up the new one after its next slow or freeze.
    velocity = getDefaultVelocity(kind, player.tally().score);
}

float Shark::getDefaultVelocity(SharkKind kind, int score) {
    const bool large = isLarge(kind);
    // The limits are inclusive: a small shark swims at 200 for a score of 20, at 250 from 21 and
    // at 300 from 51.
    if (score <= 20)
        return large ? 150.0f : 200.0f;
    if (score <= 50)
        return large ? 200.0f : 250.0f;
    return large ? 250.0f : 300.0f;
}

std::string Shark::getCurrentSymbol() const {
    return symbols.empty() ? std::string() : symbols.back();
}

void Shark::runNormalAnimation() {
    auto swim = numberedPictureFrames("ani_shark_" + std::to_string(pictureNumber(kind)) + "_", 4);
    // The frames are kept in the member because applySlow replays the same pictures with another
    // delay.
    frames.insert(frames.end(), swim.begin(), swim.end());
    animateForever(*this, frames, large() ? LARGE_SWIM_FRAME_DELAY : SMALL_SWIM_FRAME_DELAY);
}

// The plate is a child drawn below the symbol, so it shows, hides and goes with it.
void Shark::addContrastPlate(engine::Sprite& symbol) {
    auto plate = engine::Sprite::create(SYMBOL_PLATE_PICTURE);
    if (!plate)
        return;
    const engine::Size size = symbol.getContentSize();
    plate->setPosition(size.width / 2, size.height / 2);
    symbol.addChild(plate, -1);
}

void Shark::initSymbols() {
    const bool highContrast = PlayerSettings::highContrastSymbols();
    const engine::Size size = getContentSize();
    // All symbols share one spot and only the last is visible. On a small shark of 140 by 70
    // points that spot is (80, 40).
    const engine::Vec2 place = large() ? engine::Vec2(size.width * 3 / 7, size.height * 2 / 3 - 5)
                                       : engine::Vec2(size.width * 4 / 7, size.height * 4 / 7);
    for (const auto& symbol : symbols) {
        const auto picture = SYMBOL_PICTURES.find(symbol);
        if (picture == SYMBOL_PICTURES.end())
            engine::logError("no picture for symbol \"" + symbol + "\"");
        // A stand-in keeps one sprite per symbol, so the next symbol still shows after a slash.
        auto sprite = picture == SYMBOL_PICTURES.end() ? nullptr : engine::Sprite::create(picture->second);
        if (!sprite)
            sprite = engine::Sprite::create();
        if (highContrast)
            addContrastPlate(*sprite);
        sprite->setVisible(false);
        sprite->setPosition(place);
        addChild(sprite);
        symbolSprites.push_back(sprite.get());
    }
    if (!symbolSprites.empty())
        symbolSprites.back()->setVisible(true);
}

void Shark::destroy() {
    // Also covers a slash during the final blink: the list is empty by then, so the blink is not
    // restarted.
    if (symbols.empty())
        return;
    // The list is worked from its end: with V, W and M the player slashes M first, then W, then V.
    symbols.pop_back();
    if (!symbols.empty()) {
        // After a poison, shock or attack the symbol sprites are gone while the names remain, so
        // there is nothing to show next and no flash.
        if (symbolSprites.empty())
            return;
        showNextSymbol();
        // Tints clamp at the channel limits, so the flash first takes green and blue away and then
        // gives them back; the other order would leave the shark red.
        runAction(engine::Sequence::create({
            engine::TintBy::create(FLASH_TINT_DURATION, 0, -255, -255),
            delay(FLASH_PAUSE),
            engine::TintBy::create(FLASH_TINT_DURATION, 0, 255, 255),
            delay(FLASH_PAUSE),
            engine::TintBy::create(FLASH_TINT_DURATION, 0, -255, -255),
            delay(FLASH_PAUSE),
            engine::TintBy::create(FLASH_TINT_DURATION, 0, 255, 255),
        }));
        return;
    }
    // A pending end of a slow or freeze must go too, or it would set the shark moving again in the
    // middle of the blink.
    stopAllActions();
    moving = false;
    runAction(engine::Sequence::create({
        engine::Hide::create(),
        delay(BLINK_STEP),
        engine::Show::create(),
        delay(BLINK_STEP),
        engine::Hide::create(),
        delay(BLINK_STEP),
        engine::Show::create(),
        delay(BLINK_STEP),
        engine::CallFunc::create([this] { state = SharkState::Dead; }),
    }));
}

void Shark::showNextSymbol() {
    // The child is removed while the list still holds its pointer, and the pointer is dropped
    // right after, so list and children stay in step. The caller makes sure the list is not empty.
    removeChild(symbolSprites.back());
    symbolSprites.pop_back();
    if (!symbolSprites.empty())
        symbolSprites.back()->setVisible(true);
}

bool Shark::takeHit(BombKind kind) {
    // Only a repeat of the same lasting effect is refused. An ice bomb on a slowed shark freezes
    // it, and a slow bomb on a frozen one counts as a hit although its effect comes later.
    if ((kind == BombKind::Slow && state == SharkState::Slowed) ||
        (kind == BombKind::Ice && state == SharkState::Frozen))
        return false;
    switch (kind) {
        case BombKind::Slow:
            slow();
            break;
        case BombKind::Ice:
            freeze();
            break;
        case BombKind::Toxic:
            poison();
            break;
        case BombKind::Electric:
            shock();
            break;
    }
    return true;
}

void Shark::slow() {
    if (state != SharkState::Frozen) {
        applySlow();
        return;
    }
    // The thaw sets the state to Normal, which this check waits for. If the shark is poisoned,
    // shocked or killed while frozen, that state never comes and the slow is not applied.
    schedule(
        [this](float) {
            if (state != SharkState::Normal)
                return;
            unschedule("slow");
            applySlow();
        },
        SLOW_RETRY_INTERVAL, "slow");
}

void Shark::applySlow() {
    state = SharkState::Slowed;
    velocity = SLOW_VELOCITY;
    moving = true;
    playEffect("sounds/slow.wav");
    animateForever(*this, frames, SLOW_FRAME_DELAY);
    // At 70 points per second a slowed shark covers 280 points in these 4 seconds, where a small
    // one at a low score would cover 800. A freeze stops this action, so it cannot cut the ice
    // short.
    runAction(engine::Sequence::create(
        {delay(SLOW_DURATION), engine::CallFunc::create([this] { runNormalAction(); })}));
    showSlowLook();
}

// A slower swim alone is hard to see among fast sharks; the glow and the badge say it at a glance.
void Shark::showSlowLook() {
    // One of the two is enough to count as shown, so a missing picture does not lead to a second
    // copy of the other.
    if (slowGlow() || slowBadge())
        return;
    const engine::Size size = getContentSize();
    if (auto glow = engine::Sprite::create("img_slow_glow.png")) {
        const engine::Size own = glow->getContentSize();
        // The scale makes up for the glow picture's own size: a shark 200 points wide and a glow
        // 100 wide give 200 × 1.35 / 100 = 2.7.
        glow->setScale(size.width * SLOW_GLOW_WIDTH_PER_SHARK / own.width,
                       size.height * SLOW_GLOW_HEIGHT_PER_SHARK / own.height);
        glow->setPosition(size.width / 2, size.height / 2);
        glow->runAction(engine::RepeatForever::create(engine::Sequence::create({
            engine::FadeTo::create(SLOW_GLOW_PULSE_SECONDS, SLOW_GLOW_DIM),
            engine::FadeTo::create(SLOW_GLOW_PULSE_SECONDS, 255),
        })));
        glowShown = engine::WeakRef<engine::Sprite>(glow);
        addChild(std::move(glow), -1);
    }
    // The badge turns by its frames: a rotated sprite would show jagged edges.
    if (auto badge = engine::Sprite::create("img_slow_badge_1.png")) {
        badge->setPosition(size.width * SLOW_BADGE_X, size.height * SLOW_BADGE_Y);
        // One turn of 0.6 s over 6 pictures gives 0.1 s for each.
        animateForever(*badge, numberedPictureFrames("img_slow_badge_", SLOW_BADGE_FRAMES),
                       SLOW_BADGE_TURN_SECONDS / SLOW_BADGE_FRAMES);
        badgeShown = engine::WeakRef<engine::Sprite>(badge);
        addChild(std::move(badge), 2);
    }
}

void Shark::removeSlowLook() {
    // Both are looked up through their getters, since clearBody may already have removed them with
    // the other children.
    removeChild(slowGlow());
    removeChild(slowBadge());
}

engine::Sprite* Shark::slowGlow() const {
    return childOf(*this, glowShown);
}

engine::Sprite* Shark::slowBadge() const {
    return childOf(*this, badgeShown);
}

engine::Sprite* Shark::iceCover() const {
    return childOf(*this, iceShown);
}

engine::Sprite* Shark::effect() const {
    return childOf(*this, effectShown);
}

void Shark::freeze() {
    // The ice ends a slow: the shark swims on at its normal speed after the thaw.
    removeSlowLook();
    state = SharkState::Frozen;
    moving = false;
    runFrozenAnimation();
}

void Shark::runFrozenAnimation() {
    // Ends the swim animation and any running slow. Without this, a shark frozen 2 seconds into a
    // slow would swim on after 2 more seconds instead of 3. It must come before the thaw is
    // started below, which it would cancel as well.
    stopAllActions();
    playEffect("sounds/ice.wav");
    if (auto ice = engine::Sprite::create("img_freezed.png")) {
        ice->setPosition(engine::Vec2(getContentSize().width * 0.5f, getContentSize().height * 0.5f));
        ice->setScale(large() ? LARGE_ICE_SCALE : SMALL_ICE_SCALE);
        ice->setOpacity(ICE_OPACITY);
        iceShown = engine::WeakRef<engine::Sprite>(ice);
        addChild(std::move(ice), 1);
    }
    // The cover goes first, then runNormalAction restores speed and state, which also lets a
    // waiting slow begin.
    runAction(engine::Sequence::create({delay(FREEZE_DURATION), engine::CallFunc::create([this] {
                                            removeChild(iceCover());
                                            runNormalAction();
                                        })}));
}

void Shark::poison() {
    state = SharkState::Poisoned;
    moving = false;
    // Out of the physics world the dying shark causes no more contacts, though it stays visible
    // until its countdown ends.
    if (auto* body = getPhysicsBody())
        body->removeFromWorld();
    runPoisonedAnimation();
    player.addScore(1);
}

void Shark::runPoisonedAnimation() {
    // Cancels a pending thaw or slow end, which would bring the state back to Normal. It also
    // removes every child, so the toxic cloud has to be added afterwards.
    clearBody();
    showPicture(large() ? "img_shark_3_poison.png" : "img_shark_1_poison.png");
    auto* toxic = addEffect("ani_toxic_torpedo_");
    playEffect("sounds/toxic.wav");
    // The countdown runs on the toxic cloud; without its picture the shark must still die on time.
    dieAfter(toxic ? *static_cast<engine::Node*>(toxic) : *this, POISON_DURATION);
}

void Shark::shock() {
    state = SharkState::Shocked;
    moving = false;
    if (auto* body = getPhysicsBody())
        body->removeFromWorld();
    runShockedAnimation();
    player.addScore(1);
}

void Shark::runShockedAnimation() {
    clearBody();
    const std::string prefix = large() ? "img_shark_3_elec_" : "img_shark_1_elec_";
    showPicture(prefix + "1.png");
    frames = numberedPictureFrames(prefix, 2);
    playEffect("sounds/electric.wav");
    animateForever(*this, frames, SHOCK_FRAME_DELAY);
    // The countdown runs on the shark itself, so it does not depend on the sparks picture being
    // loaded. It has to follow clearBody, which would stop it.
    dieAfter(*this, SHOCK_DURATION);
    addEffect("ani_electric_");
}

bool Shark::canBeAffectedByItem() const {
    // Poisoned, shocked and dead sharks are left out, so a caller that asks first cannot score the
    // same shark twice with bombs.
    return state == SharkState::Normal || state == SharkState::Slowed || state == SharkState::Frozen;
}

void Shark::attack() {
    // Also drops any countdown the shark or one of its children was running. The state and the
    // movement flag stay as they are.
    clearBody();
    showPicture(large() ? "ani_shark_3_attack_1.png" : "ani_shark_1_attack_1.png");
    frames = numberedPictureFrames("ani_shark_" + std::to_string(pictureNumber(kind)) + "_attack_", 4);
    animateForever(*this, frames, ATTACK_FRAME_DELAY);
}

void Shark::clearBody() {
    stopAllActions();
    frames.clear();
    removeAllChildren();
    // The list holds plain pointers to children, so it must be emptied together with them. The
    // symbol names stay, and getCurrentSymbol still answers from them.
    symbolSprites.clear();
}

void Shark::showPicture(const std::string& file) {
    // If the picture cannot be loaded, the shark keeps the one it has.
    if (auto frame = pictureFrame(file))
        setSpriteFrame(frame);
}

engine::Sprite* Shark::addEffect(const std::string& prefix) {
    auto picture = engine::Sprite::create(prefix + "1.png");
    if (!picture)
        return nullptr;
    animateForever(*picture, numberedPictureFrames(prefix, 2), EFFECT_FRAME_DELAY);
    picture->setPosition(engine::Vec2(getContentSize().width * 0.5f, getContentSize().height * 0.5f));
    effectShown = engine::WeakRef<engine::Sprite>(picture);
    addChild(std::move(picture), 1);
    return effect();
}

void Shark::dieAfter(engine::Node& host, float seconds) {
    // The action refers to this shark, so the host must be the shark or one of its children.
    // Stopping the host's actions, or removing it with cleanup, cancels the death.
    host.runAction(engine::Sequence::create(
        {delay(seconds), engine::CallFunc::create([this] { state = SharkState::Dead; })}));
}

}  // namespace com::kolta::deepfin
