/*
 * Turns a shark's number in the game into its kind and its symbols. The kind follows from the
 * number alone; the symbols also take draws from the random source. Nothing is kept between calls,
 * so the same number, kind and random state give the same result.
 */
#include "game/model/WaveRules.h"

namespace com::kolta::deepfin {

namespace {
// A chain starts at one of the first five easy symbols.
constexpr long CHAIN_STARTS = 5;
}  // namespace

const std::vector<std::string>& WaveRules::easySymbols() {
    static const std::vector<std::string> symbols = {"V",     "W",        "M",      "Backslash",
                                                     "Caret", "PigTail2", "PigTail"};
    return symbols;
}

const std::vector<std::string>& WaveRules::hardSymbols() {
    static const std::vector<std::string> symbols = {"Ziczac1", "Ziczac2", "Custom1"};
    return symbols;
}

SharkKind WaveRules::kindOf(int n) {
    // The order of the tests settles shared multiples: 72 is Large and 40 is SmallCoin. The lower
    // bounds matter only for 0, which would pass each remainder test.
    if (n >= 9 && n % 9 == 0)
        return SharkKind::Large;
    if (n >= 8 && n % 8 == 0)
        return SharkKind::SmallCoin;
    if (n >= 10 && n % 10 == 0)
        return SharkKind::LargeCoin;
    return SharkKind::Small;
}

std::vector<std::string> WaveRules::symbolsFor(int n, SharkKind kind, engine::RandomSource& random) {
    const auto& easy = easySymbols();
    if (n <= 8)
        return {easy[random.below(static_cast<long>(easy.size()))]};
    if (kind == SharkKind::Large) {
        const int count = random.below(2) == 0 ? 2 : 3;
        const long start = random.below(CHAIN_STARTS);
        std::vector<std::string> symbols;
        // A start of 4 and a count of 3 give indices 4, 5 and 6, the end of the list.
        for (int i = 0; i < count; ++i)
            symbols.push_back(easy[(start + i) % easy.size()]);
        return symbols;
    }
    const auto& list = random.below(2) == 1 ? easy : hardSymbols();
    return {list[random.below(static_cast<long>(list.size()))]};
}

}  // namespace com::kolta::deepfin
