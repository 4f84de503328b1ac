/*
 * Checks how a spawn number decides a shark's kind and how kind and number decide its symbols. The
 * random source is passed in by the caller, so fixed seeds make the drawn symbols repeatable here.
 */
#include "game/model/WaveRules.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using com::kolta::deepfin::SharkKind;
using com::kolta::deepfin::WaveRules;

TEST(WaveRulesTest, KindsFollowTheNinthEighthTenthOrder) {
    struct Case {
        int spawn;
        SharkKind kind;
    };
    // The numbers divisible twice fix the order of the rules: 72 is a multiple of 8 and 9 and
    // gives Large, 80 of 8 and 10 gives SmallCoin, 90 of 9 and 10 gives Large. Spawn 0 divides by
    // all of them and is still Small.
    const Case cases[] = {
        {0, SharkKind::Small},       {7, SharkKind::Small},      {8, SharkKind::SmallCoin},
        {9, SharkKind::Large},       {10, SharkKind::LargeCoin}, {11, SharkKind::Small},
        {72, SharkKind::Large},      {80, SharkKind::SmallCoin}, {90, SharkKind::Large},
        {100, SharkKind::LargeCoin},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WaveRules::kindOf(c.spawn), c.kind) << "spawn " << c.spawn;
}

TEST(WaveRulesTest, ALargeSharkCarriesAChainOfConsecutiveEasySymbols) {
    engine::RandomSource random(3);
    const auto& easy = WaveRules::easySymbols();
    for (int round = 0; round < 50; ++round) {
        const auto symbols = WaveRules::symbolsFor(9, SharkKind::Large, random);
        ASSERT_TRUE(symbols.size() == 2 || symbols.size() == 3);
        // Finds where the chain starts in the easy list; a symbol missing from the list leaves the
        // index at the list's size.
        size_t at = 0;
        while (at < easy.size() && easy[at] != symbols[0])
            ++at;
        ASSERT_LT(at, 5u) << "a chain starts at one of the first five easy symbols";
        for (size_t i = 1; i < symbols.size(); ++i)
            EXPECT_EQ(symbols[i], easy[(at + i) % easy.size()]);
    }
}

TEST(WaveRulesTest, EarlySharksAreEasyAndLaterOnesDrawFromBothListsTheSameWayWhenSeeded) {
    engine::RandomSource random(11);
    std::set<std::string> early;
    std::set<std::string> late;
    // The remainder keeps the early draws on spawns 0 to 8, while 11 stands for the later ones.
    // With 200 draws each set is expected to collect its whole pool, not just stay inside it.
    for (int round = 0; round < 200; ++round) {
        early.insert(WaveRules::symbolsFor(round % 9, SharkKind::Small, random).at(0));
        late.insert(WaveRules::symbolsFor(11, SharkKind::Small, random).at(0));
    }
    const auto& easy = WaveRules::easySymbols();
    const auto& hard = WaveRules::hardSymbols();
    EXPECT_EQ(early, std::set<std::string>(easy.begin(), easy.end()));
    std::set<std::string> all(easy.begin(), easy.end());
    all.insert(hard.begin(), hard.end());
    EXPECT_EQ(late, all);

    // Each draw advances its source, so the two equal seeds stay in step only while both make the
    // same calls in the same order.
    engine::RandomSource a(5);
    engine::RandomSource b(5);
    for (int n = 0; n < 40; ++n)
        EXPECT_EQ(WaveRules::symbolsFor(n, WaveRules::kindOf(n), a),
                  WaveRules::symbolsFor(n, WaveRules::kindOf(n), b));
}

}  // namespace
