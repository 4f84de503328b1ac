#pragma once

#include "gesture/Point2D.h"
#include "gesture/RecognitionResult.h"

#include <string>
#include <vector>

namespace gesture_test {

// The matching algorithm written out step by step, with no shortcut: every operation copies its list,
// resampling inserts each new point into its input, every rotation recomputes the centroid. The
// recognizer must give bit-identical results.
class ReferenceRecognizer {
public:
    void addTemplate(const std::string& name, const DollarRecognizer::Path2D& points);
    DollarRecognizer::RecognitionResult recognize(DollarRecognizer::Path2D points) const;

private:
    struct Template {
        std::string name;
        DollarRecognizer::Path2D points;
    };
    std::vector<Template> templates_;
};

}  // namespace gesture_test
