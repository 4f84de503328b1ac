/*
 * Turns the counters into one line of JSON through a string stream; the values are all integers,
 * so none needs quoting or escaping.
 */
#include "game/autoplay/AutoplayStats.h"

#include <algorithm>
#include <sstream>

namespace com::kolta::deepfin {

int AutoplayStats::best() const {
    // On an empty list max_element returns end(), which must not be dereferenced.
    return scores.empty() ? 0 : *std::max_element(scores.begin(), scores.end());
}

std::string AutoplayStats::toJson() const {
    std::ostringstream out;
    out << "{\"games\":" << games << ",\"best\":" << best() << ",\"scores\":[";
    for (size_t i = 0; i < scores.size(); ++i)
        out << (i ? "," : "") << scores[i];
    out << "],\"strokes\":" << strokes << ",\"recognized_right\":" << recognizedRight
        << ",\"sharks_spawned\":" << sharksSpawned << ",\"continues\":" << continues
        << ",\"bombs_used\":" << bombsUsed << ",\"pearl_rewards\":" << pearlRewards << "}";
    return out.str();
}

}  // namespace com::kolta::deepfin
