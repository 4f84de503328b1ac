#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Keeps a flood of alike log lines from burying the rest: lines that differ only in their numbers
// count as one kind. The first FIRST_LINES lines of a kind pass; later ones are counted, and a summary
// line is due each time the count reaches 100, 1000, 10000, ... and once more at the end (summaries()).
class RepeatedLineFilter {
public:
    static constexpr int FIRST_LINES = 5;

    // Whether `message` is written. When a summary is due, it is put in `summary` (else it is cleared).
    bool admit(const std::string& message, std::string& summary);
    // One summary line for each kind with lines not yet summarised; their counts restart.
    std::vector<std::string> summaries();

private:
    struct Kind {
        std::string example;
        long seen = 0;
        long unsummarised = 0;
    };

    static std::string kindOf(const std::string& message);
    static std::string summaryOf(const Kind& kind);

    std::unordered_map<std::string, Kind> kinds_;
};

}  // namespace engine
