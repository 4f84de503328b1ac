/*
 * Tallies label and name pairs once, in the constructor; the queries and the text report then only
 * read those tallies. The count per pair and the total per label grow together, which lets a
 * pair's count be turned into a share of its label's strokes.
 */
#include "gesture/ConfusionTable.h"

#include <algorithm>
#include <cstdio>

namespace com::kolta {

namespace {

void appendOnce(std::vector<std::string>& list, const std::string& name) {
    if (std::find(list.begin(), list.end(), name) == list.end()) {
        list.push_back(name);
    }
}

}  // namespace

ConfusionTable::ConfusionTable(const std::vector<std::string>& labels, const std::vector<std::string>& names,
                               const std::vector<std::string>& order)
    : rows_(order), columns_(order) {
    // Stops at the shorter list. Labels A, A, B with names A, B, B give 2 correct of 3.
    for (std::size_t i = 0; i < labels.size() && i < names.size(); ++i) {
        appendOnce(rows_, labels[i]);
        appendOnce(columns_, names[i]);
        ++counts_[{labels[i], names[i]}];
        ++labelTotals_[labels[i]];
        ++total_;
        correct_ += labels[i] == names[i] ? 1 : 0;
    }
    // A row without strokes is dropped, but a column without answers stays and shows zeros.
    std::erase_if(rows_, [&](const std::string& row) { return !labelTotals_.contains(row); });
}

int ConfusionTable::count(const std::string& label, const std::string& name) const {
    const auto found = counts_.find({label, name});
    return found == counts_.end() ? 0 : found->second;
}

// Judges by share, not by count: 1 wrong of 2 strokes (0.5) outweighs 3 wrong of 10 (0.3). On a
// tie the strict comparison keeps the pair that comes first in the map's sorted order.
ConfusionTable::Confusion ConfusionTable::worstConfusion() const {
    Confusion worst;
    for (const auto& [pair, n] : counts_) {
        const double rate = static_cast<double>(n) / labelTotals_.at(pair.first);
        if (pair.first != pair.second && rate > worst.rate) {
            worst = {pair.first, pair.second, rate};
        }
    }
    return worst;
}

std::string ConfusionTable::format() const {
    std::string text = "confusion (rows: drawn symbol, columns: recognized name)\n";
    char cell[64];
    std::snprintf(cell, sizeof cell, "%-10s", "");
    text += cell;
    for (const std::string& column : columns_) {
        // The space and the width of 9 match the number cells below, which keeps the columns
        // aligned for names of up to 9 characters.
        std::snprintf(cell, sizeof cell, " %9s", column.c_str());
        text += cell;
    }
    text += '\n';
    for (const std::string& row : rows_) {
        std::snprintf(cell, sizeof cell, "%-10s", row.c_str());
        text += cell;
        for (const std::string& column : columns_) {
            std::snprintf(cell, sizeof cell, " %9d", count(row, column));
            text += cell;
        }
        text += '\n';
    }
    std::snprintf(cell, sizeof cell, "accuracy %.2f%% (%d/%d)\n", 100.0 * accuracy(), correct_, total_);
    text += cell;
    const Confusion worst = worstConfusion();
    if (worst.rate > 0.0) {
        text += "worst confusion: " + worst.label + " named " + worst.name + " in ";
        std::snprintf(cell, sizeof cell, "%.2f%%", 100.0 * worst.rate);
        text += cell;
        text += " of its strokes\n";
    } else {
        text += "worst confusion: none\n";
    }
    return text;
}

}  // namespace com::kolta
