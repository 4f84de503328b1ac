#pragma once

#include "gesture/JsonSerializable.h"
#include "gesture/Point2D.h"

#include <string>

namespace DollarRecognizer {

// A named point path. Inside the recognizer the points are normalized; read from the template file
// they are the raw integer coordinates. Copies are deep.
class GestureTemplate final : public com::kolta::JsonSerializable {
public:
    std::string name;
    Path2D points;

    GestureTemplate() = default;
    GestureTemplate(std::string templateName, Path2D templatePoints)
        : name(std::move(templateName)), points(std::move(templatePoints)) {}

    // Reads one template object: an optional string "name" and an optional "path", an array of
    // [x, y] pairs of 32-bit integers appended to `points` in order. Other keys are ignored.
    // Returns false when the node is not an object, "name" is not a string, "path" is not an array
    // or one of its points is not a pair of integers.
    bool parseFromJsonNode(const rapidjson::Value& node) override;
    // Writing templates is not supported: always null.
    std::unique_ptr<rapidjson::Document> toJsonNode() const override;
};

// True when the path holds at least two points that differ, the least the normalization can resample.
bool hasTwoDistinctPoints(const Path2D& points);

}  // namespace DollarRecognizer
