/*
 * Checks a shark's whole life: its symbols, its speed, its reactions to slashes and bombs, its
 * bite, and its physics body. Tests spawn a shark into the running scene, call one reaction and
 * step exact numbers of frames of 1/60 s, looking just before and just after each change is due.
 * The score in the shared player values feeds the speed, so tests set it before the moment at
 * which the shark reads it. Sounds are checked through the recorded audio calls.
 */
#include "ObjectsTest.h"
#include "RecordingAudio.h"
#include "context/TestContext.h"
#include "data/GameData.h"
#include "data/PlayerSettings.h"
#include "engine/audio/Audio.h"
#include "engine/physics/PhysicsBody.h"
#include "game/GameConstants.h"
#include "game/objects/BodyKind.h"
#include "game/objects/Shark.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace com::kolta::deepfin {
namespace {

using deepfin_test::pictureOf;

class SharkTest : public deepfin_test::ObjectsTest {
protected:
    // Puts a shark on stage at (900, 300), already swimming and anchored at the middle of its left
    // edge. The returned pointer does not own the shark: the scene does, so it is valid only until
    // the shark is removed.
    Shark* spawn(std::vector<std::string> symbols, SharkKind kind) {
        auto shark = Shark::create(std::move(symbols), kind, player, sound);
        EXPECT_TRUE(shark);
        shark->setPosition(engine::Vec2(900, 300));
        shark->runNormalAction();
        shark->setAnchorPoint(engine::Vec2(0, 0.5f));
        return add(shark);
    }

    // The symbol sprite that is visible, if exactly one is.
    static engine::Sprite* visibleSymbol(const Shark& shark) {
        // Two visible symbols also give null, so a caller that asserts a result proves that
        // exactly one is showing.
        engine::Sprite* shown = nullptr;
        for (auto* sprite : shark.getSymbolSprites()) {
            if (!sprite->isVisible())
                continue;
            if (shown)
                return nullptr;
            shown = sprite;
        }
        return shown;
    }

    // Searches all calls recorded so far, so a sound from an earlier step of the same test counts
    // too. A check that something was not played must therefore come before it is due.
    static bool played(const std::string& sound) {
        const auto& calls = engine::recordedAudioCalls();
        return std::any_of(calls.begin(), calls.end(), [&](const engine::AudioCall& call) {
            return call.op == engine::AudioOp::PlayEffect && call.path == sound;
        });
    }
};

TEST_F(SharkTest, ShowsTheLastSymbolFirstAndSlashingShowsTheNextOne) {
    // Symbols are used up from the back of the list: "M" is asked for first, and slashing it
    // uncovers "V".
    Shark* shark = spawn({"V", "M"}, SharkKind::Large);
    ASSERT_EQ(shark->getSymbolSprites().size(), 2u);
    EXPECT_EQ(shark->getCurrentSymbol(), "M");
    ASSERT_NE(visibleSymbol(*shark), nullptr);
    EXPECT_EQ(pictureOf(*visibleSymbol(*shark)), "symbol_m.png");

    shark->destroy();
    EXPECT_EQ(shark->getCurrentSymbol(), "V");
    ASSERT_EQ(shark->getSymbolSprites().size(), 1u);
    ASSERT_NE(visibleSymbol(*shark), nullptr);
    EXPECT_EQ(pictureOf(*visibleSymbol(*shark)), "symbol_v.png");
    EXPECT_EQ(shark->getSymbolSprites().front()->getParent(), shark);
    EXPECT_TRUE(shark->isMoving());
}

// The flash: tint to red in 0.15 s, hold 0.1 s, back in 0.15 s, hold 0.1 s, and once more; the shark
// ends in its own colour after 0.9 s (frame 54).
// The high-contrast look puts a plate under every symbol, which goes with its symbol on a slash.
TEST_F(SharkTest, HighContrastSymbolsSitOnAPlate) {
    for (const bool highContrast : {false, true}) {
        SCOPED_TRACE(highContrast ? "high contrast" : "normal");
        // Set before the spawn, so that the shark's symbols are made with the chosen look.
        PlayerSettings::setHighContrastSymbols(highContrast);
        Shark* shark = spawn({"W", "V"}, SharkKind::Large);
        for (engine::Sprite* symbol : shark->getSymbolSprites()) {
            // The plate is a child of its symbol, so removing the symbol takes the plate along.
            ASSERT_EQ(symbol->getChildrenCount(), highContrast ? 1u : 0u);
            if (highContrast) {
                EXPECT_EQ(pictureOf(static_cast<engine::Sprite&>(*symbol->getChildren().front())),
                          SYMBOL_PLATE_PICTURE);
            }
        }
    }
}

TEST_F(SharkTest, SlashWithSymbolsLeftFlashesTwiceAndEndsUntinted) {
    Shark* shark = spawn({"V", "M"}, SharkKind::Large);
    // Counted before the slash, so the comparison at the end shows that the flash has finished and
    // left the swimming actions running.
    const size_t actionsBefore = shark->getNumberOfRunningActions();
    shark->destroy();
    const engine::Color3B white{255, 255, 255};
    const engine::Color3B red{255, 0, 0};
    struct Sample {
        int frame;
        engine::Color3B color;
    };
    // In frames: red at 9, held to 15, white at 24, held to 30, red again at 39, held to 45, white
    // at 54. The samples sit on the ends of the fades and inside the holds.
    const Sample samples[] = {{9, red},    {10, red}, {14, red}, {24, white},
                              {27, white}, {39, red}, {42, red}, {54, white}};
    int frame = 0;
    bool sawMidway = false;
    for (const Sample& s : samples) {
        while (frame < s.frame) {
            runner.step();
            ++frame;
            const engine::Color3B c = shark->getColor();
            // Green is 0 in full red and 255 in white, so any value between proves that the colour
            // fades instead of jumping.
            if (c.g != 0 && c.g != 255)
                sawMidway = true;
        }
        EXPECT_EQ(shark->getColor(), s.color) << "frame " << s.frame;
    }
    EXPECT_TRUE(sawMidway);
    EXPECT_EQ(shark->getNumberOfRunningActions(), actionsBefore);
    runner.step(60);
    EXPECT_EQ(shark->getColor(), white);
}

TEST_F(SharkTest, SlashingTheLastSymbolBlinksAndDiesAfterExactlyPointSixSeconds) {
    Shark* shark = spawn({"V", "M"}, SharkKind::Large);
    shark->destroy();
    // One second lets the flash of the first slash, 54 frames long, run out before the deadly one.
    runner.step(60);
    shark->destroy();
    // The symbol counts as gone at once, although the shark needs another 0.6 s to die.
    EXPECT_EQ(shark->getCurrentSymbol(), "");
    EXPECT_FALSE(shark->isMoving());
    // Hidden on frames 1-8, shown 9-17, hidden 18-26, shown from 27; dead on frame 36.
    const struct {
        int frame;
        bool visible;
    } blink[] = {{1, false},  {8, false},  {9, true},  {17, true},
                 {18, false}, {26, false}, {27, true}, {35, true}};
    int frame = 0;
    for (const auto& b : blink) {
        runner.step(b.frame - frame);
        frame = b.frame;
        EXPECT_EQ(shark->isVisible(), b.visible) << "frame " << frame;
        EXPECT_NE(shark->getState(), SharkState::Dead) << "frame " << frame;
    }
    // Unlike earlier symbols, the last one keeps its picture while the shark blinks.
    ASSERT_EQ(shark->getSymbolSprites().size(), 1u);
    EXPECT_TRUE(shark->getSymbolSprites().front()->isVisible());
    // The samples end at frame 35, so this step is frame 36, which is 0.6 s.
    runner.step();
    EXPECT_EQ(shark->getState(), SharkState::Dead);
}

TEST_F(SharkTest, CurrentSymbolIsEmptyAfterTheLastAndFurtherSlashesDoNothing) {
    Shark* shark = spawn({"Caret"}, SharkKind::Small);
    shark->destroy();
    EXPECT_EQ(shark->getCurrentSymbol(), "");
    // With no symbol left this slash must neither fail nor delay the death, which still comes at
    // frame 36.
    shark->destroy();
    EXPECT_EQ(shark->getCurrentSymbol(), "");
    runner.step(36);
    EXPECT_EQ(shark->getState(), SharkState::Dead);
}

// One row of the speed table: the velocity expected for a kind spawned at a given score.
struct SpeedCase {
    int score;
    SharkKind kind;
    float velocity;
};

// GoogleTest finds this function by the argument's type and uses it to show the case in readable
// form when a test fails.
void PrintTo(const SpeedCase& c, std::ostream* os) {
    *os << "score " << c.score << " kind " << pictureNumber(c.kind);
}

class SharkSpeed : public SharkTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SharkSpeed, DefaultVelocityFollowsTheScoreAtSpawn) {
    const SpeedCase& c = GetParam();
    // The score has to be in place before the spawn, because the shark takes its velocity from it
    // then.
    testPlayerValues().score = c.score;
    EXPECT_EQ(Shark::getDefaultVelocity(c.kind, testPlayerValues().score), c.velocity);
    Shark* shark = spawn({"V"}, c.kind);
    EXPECT_EQ(shark->getVelocity(), c.velocity);
    EXPECT_EQ(shark->getAngle(), 180);
    EXPECT_EQ(shark->getState(), SharkState::Normal);
    // A later rise in score must not speed up a shark that is already swimming.
    testPlayerValues().score = c.score + 100;
    EXPECT_EQ(shark->getVelocity(), c.velocity);
}

// The scores sit on both sides of each step: small sharks swim at 200 up to 20, at 250 from 21 to
// 50 and at 300 from 51, and large ones are 50 slower throughout. Score 0 covers the two remaining
// kinds.
INSTANTIATE_TEST_SUITE_P(
    Scores, SharkSpeed,
    ::testing::Values(SpeedCase{20, SharkKind::Small, 200}, SpeedCase{20, SharkKind::LargeCoin, 150},
                      SpeedCase{21, SharkKind::Small, 250}, SpeedCase{21, SharkKind::LargeCoin, 200},
                      SpeedCase{50, SharkKind::Small, 250}, SpeedCase{50, SharkKind::LargeCoin, 200},
                      SpeedCase{51, SharkKind::Small, 300}, SpeedCase{51, SharkKind::LargeCoin, 250},
                      SpeedCase{0, SharkKind::SmallCoin, 200}, SpeedCase{0, SharkKind::Large, 150}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores and must be unique, which score
        // and kind together ensure.
        return "score" + std::to_string(info.param.score) + "kind" +
               std::to_string(pictureNumber(info.param.kind));
    });

TEST_F(SharkTest, SlowedSwimsAtSeventyForFourSecondsThenAtTheDefaultSpeed) {
    Shark* shark = spawn({"V"}, SharkKind::Small);
    shark->slow();
    EXPECT_EQ(shark->getState(), SharkState::Slowed);
    EXPECT_EQ(shark->getVelocity(), 70);
    EXPECT_TRUE(played("sounds/slow.wav"));
    // The slow lasts 4.0 s, or 240 frames, so frame 239 is the last one at the slow speed.
    runner.step(239);
    EXPECT_EQ(shark->getState(), SharkState::Slowed);
    EXPECT_EQ(shark->getVelocity(), 70);
    // Raised before the slow ends to show which score counts: the shark returns to 250, the speed
    // for 30, not to the 200 it was spawned with.
    testPlayerValues().score = 30;
    runner.step();
    EXPECT_EQ(shark->getState(), SharkState::Normal);
    EXPECT_EQ(shark->getVelocity(), 250);
}

// A slowed shark shows it at a glance: a breathing glow behind its whole picture and a turning badge.
TEST_F(SharkTest, ASlowedSharkGlowsAndTurnsABadgeUntilTheSlowEnds) {
    // Each case is another way out of the slowed state, and all of them must take both sprites
    // away.
    struct Case {
        const char* ending;
        SharkKind kind;
        std::function<void(Shark&)> end;
    };
    const Case cases[] = {
        {"the slow runs out", SharkKind::Small, [this](Shark&) { runner.step(240); }},
        {"the slow runs out (large)", SharkKind::LargeCoin, [this](Shark&) { runner.step(240); }},
        {"a freeze", SharkKind::Small, [](Shark& shark) { shark.freeze(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        Shark* shark = spawn({"V"}, c.kind);
        shark->slow();
        shark->slow();  // a second slow bomb keeps one look
        engine::Sprite* glow = shark->slowGlow();
        engine::Sprite* badge = shark->slowBadge();
        ASSERT_NE(glow, nullptr);
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(glow->getParent(), shark);
        EXPECT_EQ(badge->getParent(), shark);
        // Counts the glows by their picture, since a second slow could have added another sprite
        // that slowGlow() would not reveal.
        EXPECT_EQ(std::count_if(shark->getChildren().begin(), shark->getChildren().end(),
                                [](const auto& child) {
                                    const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
                                    return sprite && pictureOf(*sprite) == "img_slow_glow.png";
                                }),
                  1);
        EXPECT_LT(glow->getLocalZOrder(), 0) << "drawn behind the shark's own picture";
        // A child's bounding box is given in its parent's coordinates, so the shark's own picture
        // is described there too, starting at (0, 0). The glow must reach past it on all four
        // sides.
        const engine::Rect picture(engine::Vec2(), shark->getContentSize());
        const engine::Rect lit = glow->getBoundingBox();
        EXPECT_TRUE(lit.minX() < picture.minX() && lit.maxX() > picture.maxX() &&
                    lit.minY() < picture.minY() && lit.maxY() > picture.maxY());
        EXPECT_EQ(pictureOf(*badge), "img_slow_badge_1.png");
        // Kept to compare with the opacity 15 frames later, when the breathing must have changed
        // it.
        const uint8_t shine = glow->getOpacity();
        runner.step(15);
        EXPECT_NE(pictureOf(*badge), "img_slow_badge_1.png") << "the spiral turns";
        EXPECT_NE(glow->getOpacity(), shine);

        // In the first two cases this ends at frame 15 + 240 = 255, past the 240 frames of the
        // slow.
        c.end(*shark);
        EXPECT_EQ(shark->slowGlow(), nullptr);
        EXPECT_EQ(shark->slowBadge(), nullptr);
        EXPECT_NE(shark->getState(), SharkState::Slowed);
        shark->removeFromParent();
    }
}

TEST_F(SharkTest, FreezeStopsUnderTheIceForThreeSeconds) {
    for (SharkKind kind : {SharkKind::Small, SharkKind::LargeCoin}) {
        Shark* shark = spawn({"V"}, kind);
        shark->freeze();
        EXPECT_EQ(shark->getState(), SharkState::Frozen);
        EXPECT_FALSE(shark->isMoving());
        engine::Sprite* ice = shark->iceCover();
        ASSERT_NE(ice, nullptr);
        EXPECT_EQ(ice->getParent(), shark);
        EXPECT_EQ(ice->getLocalZOrder(), 1);
        EXPECT_EQ(ice->getOpacity(), 180);
        EXPECT_FLOAT_EQ(ice->getScale(), isLarge(kind) ? 2.2f : 1.5f);
        EXPECT_EQ(shark->getNumberOfRunningActions(), 1u) << "the swim animation stops";
        EXPECT_TRUE(played("sounds/ice.wav"));
        // The ice lasts 3.0 s, or 180 frames: still there after 179, gone with the next.
        runner.step(179);
        EXPECT_NE(shark->iceCover(), nullptr);
        EXPECT_FALSE(shark->isMoving());
        runner.step();
        EXPECT_EQ(shark->iceCover(), nullptr);
        EXPECT_EQ(shark->getState(), SharkState::Normal);
        EXPECT_TRUE(shark->isMoving());
        // After the thaw the shark swims at the default speed for its kind and the current score.
        EXPECT_EQ(shark->getVelocity(), Shark::getDefaultVelocity(kind, testPlayerValues().score));
        shark->removeFromParent();
    }
}

TEST_F(SharkTest, SlowOnAFrozenSharkWaitsUntilTheIceIsRemoved) {
    Shark* shark = spawn({"V"}, SharkKind::SmallCoin);
    shark->freeze();
    // The bomb is neither lost nor applied at once. It waits for the thaw, so state and sound stay
    // as they were until then.
    shark->slow();
    EXPECT_EQ(shark->getState(), SharkState::Frozen);
    EXPECT_FALSE(played("sounds/slow.wav"));
    runner.step(179);
    EXPECT_EQ(shark->getState(), SharkState::Frozen);
    EXPECT_FALSE(shark->isMoving());
    EXPECT_NE(shark->iceCover(), nullptr);
    EXPECT_FALSE(played("sounds/slow.wav"));
    runner.step();
    EXPECT_EQ(shark->iceCover(), nullptr);
    // The retry runs every 0.02 s, so the slow takes hold within two frames of the thaw.
    int waited = 0;
    while (shark->getState() != SharkState::Slowed && waited < 2) {
        runner.step();
        ++waited;
    }
    ASSERT_EQ(shark->getState(), SharkState::Slowed);
    EXPECT_EQ(shark->getVelocity(), 70);
    EXPECT_TRUE(shark->isMoving());
    EXPECT_TRUE(played("sounds/slow.wav"));
    // The waiting slow is scheduled under this key. It has to be removed once it takes hold, or it
    // would go on trying.
    EXPECT_FALSE(shark->isScheduled("slow"));
    // The slow began inside that frame's schedule pass, so the frame already counts towards its 4.0 s.
    runner.step(238);
    EXPECT_EQ(shark->getState(), SharkState::Slowed);
    // The frame in which the slow began, the 238 above and this one make 240, which is 4.0 s.
    runner.step();
    EXPECT_EQ(shark->getState(), SharkState::Normal);
    EXPECT_EQ(shark->getVelocity(), 200);
}

// One deadly bomb with what it must show and play. The frames to death are counted from the hit.
struct DyingCase {
    const char* name;
    BombKind bomb;
    SharkState state;
    const char* effectPicture;
    int framesToDeath;
    const char* sound;
};

void PrintTo(const DyingCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the shark helpers with the parameter, so each case gets a fresh scene and fresh audio.
class SharkDying : public SharkTest, public ::testing::WithParamInterface<DyingCase> {};

TEST_P(SharkDying, StopsLeavesTheWorldScoresAtOnceAndDiesOnTime) {
    const DyingCase& c = GetParam();
    Shark* shark = spawn({"V", "W"}, SharkKind::Large);
    // One frame before the hit puts the body in the world, so that its removal can be seen.
    runner.step();
    ASSERT_NE(shark->getPhysicsBody(), nullptr);
    EXPECT_TRUE(shark->getPhysicsBody()->isInWorld());
    // The point is given at the hit, 7 to 8, and the last check makes sure that the death does not
    // give a second one.
    testPlayerValues().score = 7;
    EXPECT_TRUE(shark->takeHit(c.bomb));
    EXPECT_EQ(shark->getState(), c.state);
    EXPECT_EQ(testPlayerValues().score, 8);
    EXPECT_FALSE(shark->isMoving());
    EXPECT_FALSE(shark->canBeAffectedByItem());
    // The body leaves the world at the hit, long before the shark dies, so a dying shark is no
    // longer there to collide with.
    EXPECT_FALSE(shark->getPhysicsBody()->isInWorld());
    EXPECT_TRUE(shark->getSymbolSprites().empty());
    // The symbols are gone and the bomb's effect is the only child left.
    ASSERT_EQ(shark->getChildrenCount(), 1u);
    ASSERT_NE(shark->effect(), nullptr);
    EXPECT_EQ(shark->effect()->getParent(), shark);
    EXPECT_EQ(pictureOf(*shark->effect()), c.effectPicture);
    EXPECT_TRUE(played(c.sound));
    runner.step(c.framesToDeath - 1);
    EXPECT_EQ(shark->getState(), c.state);
    runner.step();
    EXPECT_EQ(shark->getState(), SharkState::Dead);
    EXPECT_EQ(testPlayerValues().score, 8);
}

// Poison kills after 90 frames (1.5 s), shock after 60 (1.0 s).
INSTANTIATE_TEST_SUITE_P(Bombs, SharkDying,
                         ::testing::Values(DyingCase{"poison", BombKind::Toxic, SharkState::Poisoned,
                                                     "ani_toxic_torpedo_1.png", 90, "sounds/toxic.wav"},
                                           DyingCase{"shock", BombKind::Electric, SharkState::Shocked,
                                                     "ani_electric_1.png", 60, "sounds/electric.wav"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Sharks that carry a coin have no poison picture of their own: the small group shares number 1
// and the large group number 3.
TEST_F(SharkTest, PoisonShowsThePoisonPictureOfItsGroup) {
    Shark* small = spawn({"V"}, SharkKind::SmallCoin);
    Shark* large = spawn({"V"}, SharkKind::LargeCoin);
    small->poison();
    large->poison();
    EXPECT_EQ(pictureOf(*small), "img_shark_1_poison.png");
    EXPECT_EQ(pictureOf(*large), "img_shark_3_poison.png");
}

TEST_F(SharkTest, ShockAlternatesTheElectricPicturesOfItsGroup) {
    Shark* shark = spawn({"V"}, SharkKind::Small);
    shark->shock();
    EXPECT_EQ(pictureOf(*shark), "img_shark_1_elec_1.png");
    // The picture is still the first at frame 6 and has changed to the second by frame 18, so both
    // samples stay clear of the change itself.
    runner.step(6);
    EXPECT_EQ(pictureOf(*shark), "img_shark_1_elec_1.png");
    runner.step(12);
    EXPECT_EQ(pictureOf(*shark), "img_shark_1_elec_2.png");
}

TEST_F(SharkTest, AttackClearsTheChildrenAndPlaysTheBiteOfItsKind) {
    Shark* shark = spawn({"V", "W", "M"}, SharkKind::LargeCoin);
    shark->attack();
    EXPECT_EQ(shark->getChildrenCount(), 0u);
    EXPECT_TRUE(shark->getSymbolSprites().empty());
    // The call itself shows the first bite picture of the large group, number 3. By frame 6 the
    // animation has taken over with the set of the shark's own kind, number 4.
    EXPECT_EQ(pictureOf(*shark), "ani_shark_3_attack_1.png");
    // Only one action is left, so the swimming actions are gone and do not compete with the bite
    // for the picture.
    EXPECT_EQ(shark->getNumberOfRunningActions(), 1u);
    // 0.2 s per picture, sampled in the middle of each: 0.1 s, 0.3 s, ... then around again.
    runner.step(6);
    for (int n : {1, 2, 3, 4, 1}) {
        EXPECT_EQ(pictureOf(*shark), "ani_shark_4_attack_" + std::to_string(n) + ".png") << n;
        runner.step(12);
    }
}

// After poison, shock or attack removed the symbol pictures, a slash only drops the symbol entry;
// under AddressSanitizer this also proves no removed sprite is touched.
TEST_F(SharkTest, SlashAfterTheSymbolPicturesWereRemovedOnlyDropsTheEntry) {
    // Each of these removes the symbol pictures but keeps the list of symbols, so the two no
    // longer match in length.
    const std::function<void(Shark&)> reactions[] = {
        [](Shark& s) { s.poison(); },
        [](Shark& s) { s.shock(); },
        [](Shark& s) { s.attack(); },
    };
    for (const auto& react : reactions) {
        Shark* shark = spawn({"V", "W", "M"}, SharkKind::Large);
        react(*shark);
        runner.step();
        // State and child count are taken after the reaction has settled, so any difference later
        // comes from the slash.
        const SharkState state = shark->getState();
        const size_t children = shark->getChildrenCount();
        shark->destroy();
        // The slash drops "M" from the back, leaving "V" and "W", although there is no picture to
        // remove.
        EXPECT_EQ(shark->getCurrentSymbol(), "W");
        EXPECT_EQ(shark->getSymbols().size(), 2u);
        EXPECT_TRUE(shark->getSymbolSprites().empty());
        EXPECT_EQ(shark->getChildrenCount(), children);
        EXPECT_EQ(shark->getColor(), (engine::Color3B{255, 255, 255}));
        runner.step(30);
        EXPECT_EQ(shark->getColor(), (engine::Color3B{255, 255, 255}));
        // This is frame 31 of the reaction, before the shock kills at 60 and the poison at 90, so
        // the state must be unchanged.
        EXPECT_EQ(shark->getState(), state);
        shark->destroy();
        EXPECT_EQ(shark->getCurrentSymbol(), "V");
        shark->removeFromParent();
    }
}

TEST_F(SharkTest, OnlyNormalSlowedAndFrozenSharksCanBeAffected) {
    Shark* shark = spawn({"V"}, SharkKind::Small);
    const struct {
        SharkState state;
        bool affectable;
    } cases[] = {{SharkState::Normal, true},    {SharkState::Slowed, true},   {SharkState::Frozen, true},
                 {SharkState::Poisoned, false}, {SharkState::Shocked, false}, {SharkState::Dead, false}};
    for (const auto& c : cases) {
        // Setting the state directly lets one shark go through all the listed states, including
        // those it could not come back from.
        shark->setState(c.state);
        EXPECT_EQ(shark->canBeAffectedByItem(), c.affectable) << "state " << static_cast<int>(c.state);
    }
}

TEST_F(SharkTest, TheTorpedosBombKindChoosesTheReaction) {
    const struct {
        BombKind bomb;
        SharkState state;
    } cases[] = {{BombKind::Slow, SharkState::Slowed},
                 {BombKind::Ice, SharkState::Frozen},
                 {BombKind::Toxic, SharkState::Poisoned},
                 {BombKind::Electric, SharkState::Shocked}};
    for (const auto& c : cases) {
        // Each bomb gets a new shark, because a poisoned or shocked one would refuse the next.
        Shark* shark = spawn({"V"}, SharkKind::Small);
        EXPECT_TRUE(shark->takeHit(c.bomb));
        EXPECT_EQ(shark->getState(), c.state) << "bomb " << static_cast<int>(c.bomb);
    }
    Shark* shark = spawn({"V"}, SharkKind::Small);
    // A kind from outside the catalogue (never built by create) does nothing.
    shark->takeHit(static_cast<BombKind>(9));
    EXPECT_EQ(shark->getState(), SharkState::Normal);
    // 200 is the speed of a small shark at a low score, so the unknown kind has not slowed it
    // either.
    EXPECT_EQ(shark->getVelocity(), 200);
}

TEST_F(SharkTest, ABombThatCannotActOnTheSharkNowIsRefusedWithoutEffect) {
    const struct {
        const char* name;
        BombKind before;
        BombKind bomb;
        // Tells whether the bomb was accepted, which is not the same as a change of state: a slow
        // on a frozen shark is accepted and waits, so the shark is still Frozen afterwards.
        bool taken;
        SharkState after;
    } cases[] = {
        {"slow on slowed", BombKind::Slow, BombKind::Slow, false, SharkState::Slowed},
        {"ice on frozen", BombKind::Ice, BombKind::Ice, false, SharkState::Frozen},
        {"ice on slowed", BombKind::Slow, BombKind::Ice, true, SharkState::Frozen},
        {"slow on frozen waits", BombKind::Ice, BombKind::Slow, true, SharkState::Frozen},
    };
    for (const auto& c : cases) {
        Shark* shark = spawn({"V"}, SharkKind::Small);
        // The first bomb puts the shark into the starting state. No frames run in this loop, so
        // that effect cannot wear off before the second one lands.
        ASSERT_TRUE(shark->takeHit(c.before)) << c.name;
        EXPECT_EQ(shark->takeHit(c.bomb), c.taken) << c.name;
        EXPECT_EQ(shark->getState(), c.after) << c.name;
    }
}

TEST_F(SharkTest, BodyIsAStaticSharkBoxOfTheSharksSize) {
    Shark* shark = spawn({"V"}, SharkKind::Large);
    auto* body = shark->getPhysicsBody();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(bodyKindOf(body), BodyKind::Shark);
    EXPECT_EQ(body->getContactTestBitmask(), 4u);
    // The shark's body is static, while a torpedo's is dynamic.
    EXPECT_FALSE(body->isDynamic());
    EXPECT_FALSE(body->isRotationEnabled());
    EXPECT_EQ(body->getSize(), shark->getContentSize());
    // The box covers the picture: once the world has synced it, its centre is the middle of the
    // shark's bounding box (the shark is anchored at the middle of its left edge).
    runner.step(1);
    // With this anchor the middle of the box is half a width to the right of the shark's position,
    // at the same height. A body centred on the position itself would fail the check of x.
    const engine::Rect box = shark->getBoundingBox();
    EXPECT_NEAR(body->getPosition().x, box.midX(), 1e-3f);
    EXPECT_NEAR(body->getPosition().y, box.midY(), 1e-3f);
    EXPECT_EQ(body->getMaterial().density, 1.0f);
    EXPECT_EQ(body->getMaterial().friction, 1.0f);
}

}  // namespace
}  // namespace com::kolta::deepfin
