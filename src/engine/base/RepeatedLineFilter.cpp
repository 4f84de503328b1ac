/*
 * Sorts messages into kinds by masking their numbers and keeps a count for each kind. admit()
 * decides line by line and now and then returns a summary, while summaries() collects what is
 * still unreported.
 */
#include "engine/base/RepeatedLineFilter.h"

namespace engine {
namespace {

// Enough kinds for every distinct message a run logs; a run that makes more forgets the oldest counts.
constexpr size_t MAX_KINDS = 4096;
constexpr size_t MAX_EXAMPLE_BYTES = 200;

bool isPowerOfTen(long n) {
    while (n >= 10 && n % 10 == 0)
        n /= 10;
    return n == 1;
}

}  // namespace

std::string RepeatedLineFilter::kindOf(const std::string& message) {
    std::string kind;
    kind.reserve(message.size());
    for (const char c : message) {
        const bool digit = c >= '0' && c <= '9';
        // A run of digits becomes a single "#", so "slot 7 of 120" and "slot 12 of 9" are both
        // "slot # of #".
        if (!digit)
            kind += c;
        else if (kind.empty() || kind.back() != '#')
            kind += '#';
    }
    return kind;
}

std::string RepeatedLineFilter::summaryOf(const Kind& kind) {
    return std::to_string(kind.unsummarised) + " more line(s) like \"" + kind.example + "\" were not shown";
}

bool RepeatedLineFilter::admit(const std::string& message, std::string& summary) {
    summary.clear();
    if (kinds_.size() >= MAX_KINDS)
        kinds_.clear();
    Kind& kind = kinds_[kindOf(message)];
    if (++kind.seen <= FIRST_LINES) {
        // Overwritten by each line that passes, so the example quoted later is the last one shown.
        kind.example = message.substr(0, MAX_EXAMPLE_BYTES);
        return true;
    }
    ++kind.unsummarised;
    const long hidden = kind.seen - FIRST_LINES;
    if (hidden >= 100 && isPowerOfTen(hidden)) {
        summary = summaryOf(kind);
        kind.unsummarised = 0;
    }
    return false;
}

std::vector<std::string> RepeatedLineFilter::summaries() {
    std::vector<std::string> lines;
    for (auto& [key, kind] : kinds_) {
        if (kind.unsummarised == 0)
            continue;
        lines.push_back(summaryOf(kind));
        kind.unsummarised = 0;
    }
    return lines;
}

}  // namespace engine
