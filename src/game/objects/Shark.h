#pragma once

#include "app/SoundHelper.h"
#include "data/PlayerData.h"
#include "engine/base/Ref.h"
#include "engine/base/WeakRef.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "game/Kinds.h"
#include "game/objects/MoveableObject.h"

#include <string>
#include <vector>

namespace com::kolta::deepfin {

// The enemy: swims left (angle 180) carrying gesture symbols; the last entry of its symbol list is
// the current one, shown on its body. Its kind (SharkKind) sets its look, its speed and whether it
// drops a coin when removed.
// Its body (kind BodyKind::Shark, contact-test mask 4) is static, follows the node and covers the
// picture for the anchor the shark is made with, the middle of its left edge (0, 0.5).
//
// With the high-contrast setting each symbol picture carries SYMBOL_PLATE_PICTURE as a child drawn
// below it.
//
// Symbol pictures: `symbolSprites` holds one child sprite per entry of `symbols` until a poison,
// shock or attack reaction removes every child; from then on it is empty and a slash only drops
// the symbol entry. No pointer in it ever refers to a removed sprite.
class Shark : public MoveableObject {
public:
    // `symbols` are names of SYMBOL_PICTURES. Null when a body picture cannot be loaded. The shark
    // reads the score of the game in progress from `player` and counts the points of a bomb into it;
    // it plays its effects with `sound`. Both outlive it.
    static engine::Ref<Shark> create(std::vector<std::string> symbols, SharkKind kind, PlayerData& player,
                                     SoundHelper& sound);

    Shark(std::vector<std::string> symbols, SharkKind kind, PlayerData& player, SoundHelper& sound);

    bool init() override;

    // Swims on at the default velocity of the current score, state SharkState::Normal.
    void runNormalAction();
    // Points per second for a kind at a score.
    static float getDefaultVelocity(SharkKind kind, int score);
    // The symbol to slash next, empty when none is left.
    std::string getCurrentSymbol() const;

    // The slash reaction: drops the current symbol; shows the next one and flashes twice (0.9 s), or
    // after the last one stops, blinks for 0.6 s and ends in SharkState::Dead.
    void destroy();

    // The contact with a torpedo of `kind`: false, with no effect, when that bomb cannot act on the
    // shark now (a slow bomb on a slowed shark, an ice bomb on a frozen one); otherwise the bomb's
    // reaction (slow, freeze, poison or shock; a kind outside the catalogue does nothing) and true.
    bool takeHit(BombKind kind);
    // Velocity 70 for 4.0 s; on a frozen shark it waits until the freeze has ended. While slowed the
    // shark shows it: a pulsing glow behind it (slowGlow(), z -1) and a turning spiral badge
    // (img_slow_badge_1..6.png) on its tail (slowBadge()), gone when it swims on normally or freezes.
    void slow();
    // Stops for 3.0 s under an ice picture (iceCover()), then swims on at the default velocity.
    void freeze();
    // Stops, leaves the physics world, scores one point at once and is dead 1.5 s later.
    void poison();
    // Stops, leaves the physics world, scores one point at once and is dead 1.0 s later.
    void shock();
    // True while a bomb can still act on the shark (normal, slowed or frozen).
    bool canBeAffectedByItem() const;
    // The bite animation when the shark has reached the diver.
    void attack();

    SharkKind getKind() const { return kind; }
    SharkState getState() const { return state; }
    // Sets the state alone, without its reaction (tests and the wave logic's bookkeeping).
    void setState(SharkState value) { state = value; }

    const std::vector<std::string>& getSymbols() const { return symbols; }
    const std::vector<engine::Sprite*>& getSymbolSprites() const { return symbolSprites; }
    // The slow look and the ice while they show; null otherwise.
    engine::Sprite* slowGlow() const;
    engine::Sprite* slowBadge() const;
    engine::Sprite* iceCover() const;
    // The toxic cloud or the sparks of a poisoned or shocked shark; null otherwise.
    engine::Sprite* effect() const;

    void runNormalAnimation();
    void initSymbols();
    void runFrozenAnimation();
    void runPoisonedAnimation();
    void runShockedAnimation();

private:
    bool large() const { return isLarge(kind); }
    void applySlow();
    void showSlowLook();
    void removeSlowLook();
    static void addContrastPlate(engine::Sprite& symbol);
    void showNextSymbol();
    // Stops every action, forgets the body animation and removes every child with the symbol sprites.
    void clearBody();
    void showPicture(const std::string& file);
    // Adds the looping two-frame effect prefix + n + ".png" at the centre, z 1 (effect()).
    engine::Sprite* addEffect(const std::string& prefix);
    void dieAfter(engine::Node& host, float delay);

    void playEffect(const std::string& file) { sound.playEffect(file); }

    SharkKind kind;
    PlayerData& player;
    SoundHelper& sound;
    SharkState state = SharkState::Normal;
    std::vector<std::string> symbols;
    std::vector<engine::Sprite*> symbolSprites;
    // Children while they show; a reaction that clears the body removes them with the rest.
    engine::WeakRef<engine::Sprite> glowShown;
    engine::WeakRef<engine::Sprite> badgeShown;
    engine::WeakRef<engine::Sprite> iceShown;
    engine::WeakRef<engine::Sprite> effectShown;
    std::vector<engine::Ref<engine::SpriteFrame>> frames;
};

}  // namespace com::kolta::deepfin
