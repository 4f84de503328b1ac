#pragma once

#include "engine/base/RandomSource.h"
#include "game/Kinds.h"

#include <string>
#include <vector>

namespace com::kolta::deepfin {

// Which shark the waves send as their n-th (from 0) and which symbols it carries. Pure rules: the
// symbols come from `random` in a fixed order of draws, so a seeded game sends the same sharks.
class WaveRules {
public:
    // Every 9th from the 9th is Large, else every 8th from the 8th SmallCoin, else every 10th from the
    // 10th LargeCoin; the rest are Small.
    static SharkKind kindOf(int spawnNumber);
    // Up to the 8th one easy symbol; then a Large carries a chain of 2 or 3 consecutive easy symbols,
    // and any other kind one symbol, easy or hard alike likely.
    static std::vector<std::string> symbolsFor(int spawnNumber, SharkKind kind, engine::RandomSource& random);

    static const std::vector<std::string>& easySymbols();
    static const std::vector<std::string>& hardSymbols();
};

}  // namespace com::kolta::deepfin
