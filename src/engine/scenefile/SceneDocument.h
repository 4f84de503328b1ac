#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// The parsed form of a scene document (see resources/README.md for the file format). Plain data: the
// loader turns it into nodes and a Timeline.

enum class DocumentNodeKind { Node, Sprite, Text, Button };

struct DocumentOutline {
    Color3B color = Color3B::black();
    int width = 0;
};

struct DocumentNode {
    std::string name;
    DocumentNodeKind kind = DocumentNodeKind::Node;
    std::string picture;
    std::string pressedPicture;
    std::string text;
    std::string font;
    float fontSize = 20;
    Color3B color = Color3B::white();
    std::optional<DocumentOutline> outline;
    Vec2 position;
    std::optional<Vec2> relativePosition;
    std::optional<Size> size;
    std::optional<Size> relativeSize;
    std::optional<Vec2> anchor;
    Vec2 scale{1, 1};
    float rotation = 0;
    uint8_t opacity = 255;
    bool visible = true;
    bool flipX = false;
    bool flipY = false;
    int tag = 0;
    int z = 0;
    std::vector<DocumentNode> children;
};

enum class TrackProperty { Position, Scale, Rotation, Opacity, Visible, Picture };

// A keyframe value: a number (rotation, opacity), a pair (position, scale), a bool (visible) or a string
// (picture), matching the track's property.
using KeyframeValue = std::variant<float, Vec2, bool, std::string>;

struct Keyframe {
    int frame = 0;
    KeyframeValue value;
    bool step = false;  // hold this value until the next keyframe instead of interpolating
};

struct Track {
    std::string target;
    TrackProperty property = TrackProperty::Position;
    std::vector<Keyframe> keyframes;  // sorted by frame
};

struct AnimationRange {
    std::string name;
    int from = 0;
    int to = 0;  // inclusive
};

struct TimelineDescription {
    float fps = 60;
    int duration = 0;  // frames
    std::vector<AnimationRange> animations;
    std::vector<Track> tracks;
};

struct SceneDocument {
    Size designSize{1136, 640};
    DocumentNode root;
    TimelineDescription timeline;
};

// Parses the JSON text of a scene document. A document that is not valid JSON or not a scene document
// gives nullopt after one log line naming `fileName`. Inside a valid document, an unknown node kind
// becomes a plain node and a track of an unknown property or with unusable keyframes is dropped, each
// with one log line; fields of the wrong type keep their defaults.
std::optional<SceneDocument> parseSceneDocument(const std::string& json, const std::string& fileName);

}  // namespace engine
