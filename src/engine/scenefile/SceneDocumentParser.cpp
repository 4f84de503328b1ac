/*
 * Turns the JSON text of a scene document into plain structs in one recursive pass.
 * parseSceneDocument() checks the JSON, the type and the root, then hands the root to parseNode()
 * and the timeline to parseTimeline(), which calls parseTrack() for each track. The small read
 * helpers write only when a field exists with the right type, so whatever the caller put in the
 * variable beforehand is the default. Strings are copied out, so the result does not depend on the
 * JSON tree, which is gone on return.
 */
#include "engine/base/JsonRead.h"
#include "engine/base/Log.h"
#include "engine/scenefile/SceneDocument.h"

#include <algorithm>
#include <rapidjson/document.h>

namespace engine {
namespace {

using Json = rapidjson::Value;

// `object` must be a JSON object, as FindMember() requires one; callers check that first. The
// pointer leads into the document and is valid only as long as that lives.
const Json* member(const Json& object, const char* key) {
    const auto it = object.FindMember(key);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

// Longer texts are cut: no node of a scene shows more, and a huge one would cost its weight in pixels.
constexpr size_t MAX_TEXT_BYTES = 4096;
// Frame numbers, tags and z orders are read within this range, so sums and differences of them never
// overflow.
constexpr int MAX_STORED_INT = 1000000;

// `out` stays untouched when the key is absent or not a string.
void readString(const Json& object, const char* key, std::string& out) {
    if (const Json* v = member(object, key); v && v->IsString())
        out.assign(v->GetString(), std::min<size_t>(v->GetStringLength(), MAX_TEXT_BYTES));
}

// Integers count as numbers too, so both 20 and 20.5 are accepted.
void readFloat(const Json& object, const char* key, float& out) {
    if (const Json* v = member(object, key); v && v->IsNumber())
        out = v->GetFloat();
}

void readInt(const Json& object, const char* key, int& out) {
    if (const Json* v = member(object, key); v && v->IsInt())
        out = std::clamp(v->GetInt(), -MAX_STORED_INT, MAX_STORED_INT);
}

void readBool(const Json& object, const char* key, bool& out) {
    if (const Json* v = member(object, key); v && v->IsBool())
        out = v->GetBool();
}

// Exactly two numbers are needed: [10, 20] gives (10, 20), while [10] and [10, 20, 30] give
// nullopt.
std::optional<Vec2> pair(const Json& v) {
    if (!v.IsArray() || v.Size() != 2 || !v[0].IsNumber() || !v[1].IsNumber())
        return std::nullopt;
    return Vec2(v[0].GetFloat(), v[1].GetFloat());
}

std::optional<Vec2> readPair(const Json& object, const char* key) {
    const Json* v = member(object, key);
    return v ? pair(*v) : std::nullopt;
}

std::optional<Size> readSize(const Json& object, const char* key) {
    const auto p = readPair(object, key);
    return p ? std::optional<Size>(Size(p->x, p->y)) : std::nullopt;
}

// Rounds to nearest after clamping, so the result always fits: 127.6 becomes 128, and 300 is
// clamped to 255, where the added half is cut off again.
uint8_t byte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}

std::optional<Color3B> readColor(const Json& object, const char* key) {
    const Json* v = member(object, key);
    if (!v || !v->IsArray() || v->Size() != 3)
        return std::nullopt;
    // All three channels are checked before any is read, so one bad channel rejects the whole
    // colour and the caller keeps its default.
    for (const Json& c : v->GetArray()) {
        if (!c.IsNumber())
            return std::nullopt;
    }
    return Color3B{byte((*v)[0].GetFloat()), byte((*v)[1].GetFloat()), byte((*v)[2].GetFloat())};
}

// The match is exact and case-sensitive; parseNode() turns nullopt into a warning and a plain
// node.
std::optional<DocumentNodeKind> kindNamed(const std::string& kind) {
    if (kind == "node")
        return DocumentNodeKind::Node;
    if (kind == "sprite")
        return DocumentNodeKind::Sprite;
    if (kind == "text")
        return DocumentNodeKind::Text;
    if (kind == "button")
        return DocumentNodeKind::Button;
    return std::nullopt;
}

// Returns a node whatever the input, so a broken child still takes its place among its siblings.
// Children are parsed by recursion, to the depth of the document.
DocumentNode parseNode(const Json& object, const std::string& fileName) {
    DocumentNode node;
    if (!object.IsObject()) {
        logWarning("scene document " + fileName + ": a node is not an object; loaded as an empty node");
        return node;
    }
    readString(object, "name", node.name);
    // Preset so that a node without a kind is plain and gives no warning.
    std::string kind = "node";
    readString(object, "kind", kind);
    if (const auto known = kindNamed(kind)) {
        node.kind = *known;
    } else {
        logWarning("scene document " + fileName + ": node \"" + node.name + "\" has unknown kind \"" + kind +
                   "\"; loaded as a plain node");
    }
    readString(object, "picture", node.picture);
    readString(object, "pressedPicture", node.pressedPicture);
    readString(object, "text", node.text);
    readString(object, "font", node.font);
    readFloat(object, "fontSize", node.fontSize);
    if (const auto color = readColor(object, "color"))
        node.color = *color;
    // An empty outline object still counts as an outline, with the default black and width 0; only
    // a missing or non-object one leaves the optional empty.
    if (const Json* outline = member(object, "outline"); outline && outline->IsObject()) {
        DocumentOutline o;
        if (const auto color = readColor(*outline, "color"))
            o.color = *color;
        readInt(*outline, "width", o.width);
        node.outline = o;
    }
    if (const auto p = readPair(object, "position"))
        node.position = *p;
    // These four stay optional, so the loader can tell a field that was not given from one given
    // as zero. Position and scale have fixed defaults instead.
    node.relativePosition = readPair(object, "relativePosition");
    node.size = readSize(object, "size");
    node.relativeSize = readSize(object, "relativeSize");
    node.anchor = readPair(object, "anchor");
    if (const auto s = readPair(object, "scale"))
        node.scale = *s;
    // Scale may also be a single number for both axes: 2 gives (2, 2). The value is either an
    // array or a number, so at most one of the two reads applies.
    if (const Json* s = member(object, "scale"); s && s->IsNumber())
        node.scale = Vec2(s->GetFloat(), s->GetFloat());
    readFloat(object, "rotation", node.rotation);
    // Read as a float and narrowed by byte(), so out-of-range values are clamped and do not wrap:
    // 300 gives 255 and -5 gives 0.
    float opacity = 255;
    readFloat(object, "opacity", opacity);
    node.opacity = byte(opacity);
    readBool(object, "visible", node.visible);
    readBool(object, "flipX", node.flipX);
    readBool(object, "flipY", node.flipY);
    readInt(object, "tag", node.tag);
    readInt(object, "z", node.z);
    if (const Json* children = member(object, "children"); children && children->IsArray()) {
        for (const Json& child : children->GetArray())
            node.children.push_back(parseNode(child, fileName));
    }
    return node;
}

std::optional<TrackProperty> propertyNamed(const std::string& name) {
    if (name == "position")
        return TrackProperty::Position;
    if (name == "scale")
        return TrackProperty::Scale;
    if (name == "rotation")
        return TrackProperty::Rotation;
    if (name == "opacity")
        return TrackProperty::Opacity;
    if (name == "visible")
        return TrackProperty::Visible;
    if (name == "picture")
        return TrackProperty::Picture;
    return std::nullopt;
}

// The value of a keyframe in the type its property needs, or nullopt when it has another type.
// Each value is built in place inside the optional: moving a whole variant into it makes GCC 12 with the
// sanitizers warn that the string alternative may be read uninitialised.
std::optional<KeyframeValue> keyframeValue(TrackProperty property, const Json& v) {
    switch (property) {
        case TrackProperty::Position:
        case TrackProperty::Scale:
            if (const auto p = pair(v))
                return std::make_optional<KeyframeValue>(*p);
            // Only scale takes a single number for both axes; a position given as one number is
            // unusable.
            if (property == TrackProperty::Scale && v.IsNumber()) {
                return std::make_optional<KeyframeValue>(Vec2(v.GetFloat(), v.GetFloat()));
            }
            return std::nullopt;
        case TrackProperty::Rotation:
        case TrackProperty::Opacity:
            return v.IsNumber() ? std::make_optional<KeyframeValue>(v.GetFloat()) : std::nullopt;
        case TrackProperty::Visible:
            return v.IsBool() ? std::make_optional<KeyframeValue>(v.GetBool()) : std::nullopt;
        case TrackProperty::Picture:
            return v.IsString() ? std::make_optional<KeyframeValue>(std::string(
                                      v.GetString(), std::min<size_t>(v.GetStringLength(), MAX_TEXT_BYTES)))
                                : std::nullopt;
    }
    return std::nullopt;
}

std::optional<Track> parseTrack(const Json& object, const std::string& fileName) {
    if (!object.IsObject())
        return std::nullopt;
    Track track;
    readString(object, "target", track.target);
    std::string propertyName;
    readString(object, "property", propertyName);
    const auto property = propertyNamed(propertyName);
    if (!property) {
        logWarning("scene document " + fileName + ": track of \"" + track.target +
                   "\" has unknown property \"" + propertyName + "\"; skipped");
        return std::nullopt;
    }
    track.property = *property;
    const Json* keyframes = member(object, "keyframes");
    if (keyframes && keyframes->IsArray()) {
        // Keyframes are judged one by one: an unusable one is skipped, and the track survives as
        // long as one remains.
        for (const Json& k : keyframes->GetArray()) {
            if (!k.IsObject())
                continue;
            const Json* value = member(k, "value");
            const auto parsed = value ? keyframeValue(track.property, *value) : std::nullopt;
            if (!parsed)
                continue;
            // A keyframe without a usable frame number lands on frame 0.
            Keyframe keyframe;
            readInt(k, "frame", keyframe.frame);
            keyframe.value = *parsed;
            std::string easing;
            readString(k, "easing", easing);
            // Any other easing, or none, means interpolation.
            keyframe.step = easing == "step";
            track.keyframes.push_back(std::move(keyframe));
        }
    }
    if (track.keyframes.empty()) {
        logWarning("scene document " + fileName + ": track " + propertyName + " of \"" + track.target +
                   "\" has no usable keyframe; skipped");
        return std::nullopt;
    }
    // The document may list keyframes in any order. A stable sort keeps those on the same frame in
    // document order: frames 10, 0, 10 become 0, then the first 10, then the second.
    std::stable_sort(track.keyframes.begin(), track.keyframes.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.frame < b.frame; });
    return track;
}

TimelineDescription parseTimeline(const Json& object, const std::string& fileName) {
    TimelineDescription timeline;
    if (!object.IsObject())
        return timeline;
    readFloat(object, "fps", timeline.fps);
    // A zero or negative rate falls back to the default.
    if (timeline.fps <= 0)
        timeline.fps = 60;
    readInt(object, "duration", timeline.duration);
    if (const Json* animations = member(object, "animations"); animations && animations->IsArray()) {
        for (const Json& a : animations->GetArray()) {
            if (!a.IsObject())
                continue;
            AnimationRange range;
            readString(a, "name", range.name);
            readInt(a, "from", range.from);
            readInt(a, "to", range.to);
            timeline.animations.push_back(std::move(range));
        }
    }
    if (const Json* tracks = member(object, "tracks"); tracks && tracks->IsArray()) {
        for (const Json& t : tracks->GetArray()) {
            // Dropped tracks leave no gap; the others keep their document order.
            if (auto track = parseTrack(t, fileName))
                timeline.tracks.push_back(std::move(*track));
        }
    }
    return timeline;
}

}  // namespace

std::optional<SceneDocument> parseSceneDocument(const std::string& json, const std::string& fileName) {
    rapidjson::Document document;
    // An empty string from parseJson() means success.
    if (const std::string problem = parseJson(json, document); !problem.empty()) {
        logError("scene document " + fileName + " is not valid JSON (" + problem +
                 "); loaded as an empty node");
        return std::nullopt;
    }
    // member() must not be called on a non-object, so an array or a bare value at the top level
    // gives two null pointers and fails the check below.
    const Json* type = document.IsObject() ? member(document, "type") : nullptr;
    const Json* root = document.IsObject() ? member(document, "root") : nullptr;
    if (!type || !type->IsString() || std::string(type->GetString()) != "DeepFinScene" || !root ||
        !root->IsObject()) {
        logError("scene document " + fileName +
                 " is not a DeepFinScene document with a root node; loaded as an empty node");
        return std::nullopt;
    }
    SceneDocument scene;
    if (const auto size = readSize(document, "designSize"))
        scene.designSize = *size;
    scene.root = parseNode(*root, fileName);
    // Without a timeline the scene keeps the default one: 60 fps, no frames, no tracks.
    if (const Json* timeline = member(document, "timeline"))
        scene.timeline = parseTimeline(*timeline, fileName);
    return scene;
}

}  // namespace engine
