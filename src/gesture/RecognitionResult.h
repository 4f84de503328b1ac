#pragma once

#include <string>
#include <utility>

namespace DollarRecognizer {

// The name of the nearest template and how close it was: 1.0 is a perfect match, lower is worse
// (negative when the average distance exceeds half the reference square's diagonal). Every failure
// is named UNKNOWN_RESULT.
inline constexpr char UNKNOWN_RESULT[] = "Unknown";

struct RecognitionResult {
    std::string name;
    double score = 0.0;

    RecognitionResult(std::string resultName, double resultScore)
        : name(std::move(resultName)), score(resultScore) {}
};

}  // namespace DollarRecognizer
