/*
 * Builds the JSON summary by streaming keys and values in a fixed order. toJson writes the figures
 * every run has and, when a tour record is present, hands it to writeTour, which also takes the
 * coins and the bombs of each kind from the stats themselves. Both leave their arrays to
 * writeList.
 */
#include "autoplay/AutoplayStats.h"

#include <algorithm>
#include <sstream>

namespace com::kolta::deepfin {
namespace {

template <typename Item>
void writeList(std::ostream& out, const std::vector<Item>& items, bool quoted) {
    out << "[";
    for (size_t i = 0; i < items.size(); ++i) {
        // The index is 0 for the first item, so commas go between items only: 3 and 7 give [3,7],
        // an empty list gives [].
        out << (i ? "," : "");
        if (quoted)
            out << "\"" << items[i] << "\"";
        else
            out << items[i];
    }
    out << "]";
}

void writeTour(std::ostream& out, const AutoplayStats& stats, const TourRecord& tour) {
    const auto& used = stats.bombsUsedByKind;
    out << "{\"steps\":";
    writeList(out, tour.steps, true);
    out << ",\"menu_coins\":";
    writeList(out, tour.menuCoins, false);
    out << ",\"price_shown\":" << tour.priceShown << ",\"balance_shown\":" << tour.balanceShown
        << ",\"coins_before\":" << tour.coinsBefore << ",\"coins_after\":" << tour.coinsAfter
        << ",\"slow_before\":" << tour.slowBefore << ",\"slow_after\":" << tour.slowAfter
        << ",\"coins_collected\":" << stats.coinsCollected << ",\"bombs_used_by_kind\":{\"slow\":" << used[0]
        << ",\"ice\":" << used[1] << ",\"toxic\":" << used[2] << ",\"electric\":" << used[3] << "}}";
}

}  // namespace

int AutoplayStats::best() const {
    // For an empty list max_element returns the end iterator, which must not be dereferenced.
    return scores.empty() ? 0 : *std::max_element(scores.begin(), scores.end());
}

std::string AutoplayStats::toJson() const {
    std::ostringstream out;
    out << "{\"games\":" << games << ",\"best\":" << best() << ",\"scores\":";
    writeList(out, scores, false);
    out << ",\"strokes\":" << strokes << ",\"recognized_right\":" << recognizedRight
        << ",\"sharks_spawned\":" << sharksSpawned << ",\"continues\":" << continues
        << ",\"bombs_used\":" << bombsUsed << ",\"pearl_rewards\":" << pearlRewards;
    if (tour) {
        out << ",\"tour\":";
        writeTour(out, *this, *tour);
    }
    out << "}";
    return out.str();
}

}  // namespace com::kolta::deepfin
