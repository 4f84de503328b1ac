#include "game/hints/HintRule.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace com::kolta::deepfin {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

class SetMemory : public HintMemory {
public:
    bool seen(Hint hint) const override { return hints.count(hint) > 0; }
    void markSeen(Hint hint) override { hints.insert(hint); }
    std::set<Hint> hints;
};

HintSituation when(std::initializer_list<Hint> matter, bool welcome = true) {
    HintSituation now;
    for (Hint hint : matter)
        now[hint] = true;
    now.bannerWelcome = welcome;
    return now;
}

// Runs `seconds` of frames in one situation; returns every hint shown meanwhile, in order.
std::vector<Hint> run(HintRule& rule, const HintSituation& now, float seconds) {
    std::vector<Hint> shown;
    for (float t = 0; t < seconds; t += FRAME)
        if (const auto change = rule.update(now, FRAME); change.show)
            shown.push_back(*change.show);
    return shown;
}

TEST(HintRuleTest, EachHintIsShownOnceEverTheFirstTimeItMatters) {
    SetMemory memory;
    HintRule rule(memory);
    EXPECT_TRUE(run(rule, when({}), 1).empty());
    const HintRule::Change first = rule.update(when({Hint::CoinShark}), FRAME);
    EXPECT_EQ(first.show, Hint::CoinShark);
    EXPECT_FALSE(first.hide);
    EXPECT_TRUE(memory.seen(Hint::CoinShark));
    // It stays up while its moment lasts, then goes for good; the same moment later shows nothing.
    EXPECT_TRUE(run(rule, when({Hint::CoinShark}), HintRule::MAX_SECONDS - 0.1f).empty());
    EXPECT_EQ(rule.showing(), Hint::CoinShark);
    EXPECT_TRUE(rule.update(when({Hint::CoinShark}), 0.2f).hide);
    EXPECT_TRUE(run(rule, when({Hint::CoinShark}), 10).empty());
    EXPECT_FALSE(rule.showing());
    // A new rule over the same memory (the next game) does not show it either.
    HintRule next(memory);
    EXPECT_TRUE(run(next, when({Hint::CoinShark}), 1).empty());
}

TEST(HintRuleTest, ABannerStaysLongEnoughToReadAndGoesOnceItsMomentIsOver) {
    const struct {
        Hint hint;
        float momentSeconds;
        float expectedUpSeconds;
    } cases[] = {
        {Hint::BombButton, 0.5f, HintRule::MIN_SECONDS},  // a short moment: up long enough to read
        {Hint::BombButton, 3.0f, 3.0f},                   // between the two: until the moment ends
        {Hint::PearlOpen, 10.0f, HintRule::MAX_SECONDS},  // a long moment: no longer than the most
        {Hint::ContinueOffer, 0.5f, 0.5f},                // the continue banner leaves with its popup
    };
    for (const auto& c : cases) {
        SetMemory memory;
        HintRule rule(memory);
        float up = 0;
        for (float t = 0; t < 12; t += FRAME) {
            const HintSituation now = t < c.momentSeconds ? when({c.hint}) : when({});
            rule.update(now, FRAME);
            if (rule.showing())
                up += FRAME;
        }
        EXPECT_NEAR(up, c.expectedUpSeconds, 2 * FRAME) << hintName(c.hint) << " " << c.momentSeconds;
    }
}

TEST(HintRuleTest, OneBannerAtATimeAndAMoreUrgentHintReplacesALessUrgentOne) {
    SetMemory memory;
    HintRule rule(memory);
    EXPECT_EQ(rule.update(when({Hint::CoinShark}), FRAME).show, Hint::CoinShark);
    // Two more come in the same frame: only the more urgent of them, and it replaces the coin banner.
    const HintRule::Change change =
        rule.update(when({Hint::CoinShark, Hint::BombButton, Hint::PearlOpen}), FRAME);
    EXPECT_TRUE(change.hide);
    EXPECT_EQ(change.show, Hint::PearlOpen);
    EXPECT_FALSE(memory.seen(Hint::BombButton));
    // A less urgent one waits while the pearl banner is up, and is shown at its next moment.
    EXPECT_TRUE(run(rule, when({Hint::BombButton}), 1).empty());
    EXPECT_TRUE(run(rule, when({}), HintRule::MAX_SECONDS).empty());
    EXPECT_EQ(run(rule, when({Hint::BombButton}), FRAME), std::vector<Hint>{Hint::BombButton});
    EXPECT_EQ(rule.update(when({Hint::ContinueOffer}), FRAME).show, Hint::ContinueOffer);
}

TEST(HintRuleTest, NoBannerWhileBannersAreNotWelcome) {
    SetMemory memory;
    HintRule rule(memory);
    EXPECT_TRUE(run(rule, when({Hint::CoinShark}, false), 1).empty());
    EXPECT_FALSE(memory.seen(Hint::CoinShark));
    rule.update(when({Hint::CoinShark}), FRAME);
    // The pause popup or the game over comes: the banner goes at once.
    const HintRule::Change change = rule.update(when({Hint::CoinShark}, false), FRAME);
    EXPECT_TRUE(change.hide);
    EXPECT_FALSE(change.show);
    EXPECT_FALSE(rule.showing());
}

TEST(HintRuleTest, WhileASharkHoldsTheGameOnlyTheContinueBannerShows) {
    SetMemory memory;
    memory.hints = {Hint::ContinueOffer};
    HintRule rule(memory);
    rule.update(when({Hint::CoinShark}), FRAME);
    HintSituation held = when({Hint::CoinShark, Hint::ContinueOffer});
    held.held = true;
    // The coin banner goes at once (the continue hint was seen, so nothing replaces it) ...
    EXPECT_TRUE(rule.update(held, FRAME).hide);
    // ... and no other hint comes while the game is held.
    memory.hints.clear();
    memory.hints.insert(Hint::CoinShark);
    held[Hint::ContinueOffer] = false;
    held[Hint::PearlOpen] = true;
    EXPECT_TRUE(run(rule, held, 1).empty());
    held[Hint::ContinueOffer] = true;
    EXPECT_EQ(run(rule, held, FRAME), std::vector<Hint>{Hint::ContinueOffer});
}

TEST(HintRuleTest, HintsTheMemoryHoldsAreNeverShown) {
    SetMemory memory;
    memory.hints = {Hint::ContinueOffer, Hint::PearlOpen};
    HintRule rule(memory);
    EXPECT_EQ(run(rule, when({Hint::ContinueOffer, Hint::PearlOpen, Hint::CoinShark}), 1),
              std::vector<Hint>{Hint::CoinShark});
}

// The keys are in every player's settings file: they must not change.
TEST(HintRuleTest, EachHintHasItsOwnSettingsKeyAndName) {
    const struct {
        Hint hint;
        const char* key;
    } cases[] = {
        {Hint::ContinueOffer, "key_hint_continue_seen"},
        {Hint::PearlOpen, "key_hint_pearl_seen"},
        {Hint::BombButton, "key_hint_bomb_seen"},
        {Hint::CoinShark, "key_hint_coin_shark_seen"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hintSeenKey(c.hint), c.key);
        EXPECT_EQ(hintNamed(hintName(c.hint)), c.hint);
    }
    EXPECT_FALSE(hintNamed("Bomb"));
    EXPECT_FALSE(hintNamed(""));
}

}  // namespace
}  // namespace com::kolta::deepfin
