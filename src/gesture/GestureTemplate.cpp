/*
 * Turns one JSON object into a named point list, stopping at the first element of the wrong shape,
 * and tells whether a path has enough distinct points to be resampled.
 */
#include "gesture/GestureTemplate.h"

#include <algorithm>

namespace DollarRecognizer {

namespace {

bool isIntegerPair(const rapidjson::Value& point) {
    // The type and size tests come first because rapidjson asserts when a non-array is indexed.
    return point.IsArray() && point.Size() == 2 && point[0].IsInt() && point[1].IsInt();
}

}  // namespace

bool GestureTemplate::parseFromJsonNode(const rapidjson::Value& node) {
    if (!node.IsObject()) {
        return false;
    }
    if (auto nameMember = node.FindMember("name"); nameMember != node.MemberEnd()) {
        if (!nameMember->value.IsString()) {
            return false;
        }
        name.assign(nameMember->value.GetString(), nameMember->value.GetStringLength());
    }
    if (auto pathMember = node.FindMember("path"); pathMember != node.MemberEnd()) {
        if (!pathMember->value.IsArray()) {
            return false;
        }
        for (const rapidjson::Value& point : pathMember->value.GetArray()) {
            if (!isIntegerPair(point)) {
                return false;
            }
            points.emplace_back(static_cast<double>(point[0].GetInt()),
                                static_cast<double>(point[1].GetInt()));
        }
    }
    return true;
}

std::unique_ptr<rapidjson::Document> GestureTemplate::toJsonNode() const {
    return nullptr;
}

bool hasTwoDistinctPoints(const Path2D& points) {
    // Comparing with the first point is enough: if none differs from it, all are equal. The empty
    // test guards begin() + 1; a single point leaves an empty range and gives false.
    return !points.empty() && std::any_of(points.begin() + 1, points.end(),
                                          [&](const Point2D& p) { return !(p == points.front()); });
}

}  // namespace DollarRecognizer
