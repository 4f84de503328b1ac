/*
 * Feeds JSON text straight to the scene document parser and checks that faulty parts fall back to
 * defaults or are dropped while the rest of the document survives.
 */
#include "engine/base/Log.h"
#include "engine/scenefile/SceneDocument.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SceneDocumentParser, FieldsOfTheWrongTypeKeepTheirDefaults) {
    ScopedLogCapture capture;
    // A wrong type in a field is passed over silently. The single number given for the scale is
    // not an error: it applies to both axes.
    const auto document = parseSceneDocument(
        R"({"type": "DeepFinScene", "root": {"name": 5, "position": "left", "opacity": "half", "scale": 2,
            "children": [{"kind": "sprite"}, 7]}})",
        "odd.csb");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->root.name, "");
    EXPECT_EQ(document->root.position, (Vec2{0, 0}));
    EXPECT_EQ(document->root.opacity, 255);
    EXPECT_EQ(document->root.scale, (Vec2{2, 2}));
    // The 7 among the children is logged but still takes up a place, so the count is 2.
    ASSERT_EQ(document->root.children.size(), 2u);
    EXPECT_EQ(document->root.children[0].kind, DocumentNodeKind::Sprite);
    EXPECT_EQ(capture.lines().size(), 1u);  // the child that is not an object
}

TEST(SceneDocumentParser, TracksAreSortedAndUnusableOnesDropped) {
    ScopedLogCapture capture;
    // The keyframes of the first track are out of order, the second names an unknown property, and
    // the third has no value usable for visibility. Only the first track survives.
    const auto document = parseSceneDocument(
        R"({"type": "DeepFinScene", "root": {}, "timeline": {"fps": 0, "tracks": [
            {"target": "a", "property": "position", "keyframes": [{"frame": 9, "value": [1, 2]},
                                                                  {"frame": 3, "value": [0, 0]}]},
            {"target": "a", "property": "colour", "keyframes": [{"frame": 0, "value": 1}]},
            {"target": "a", "property": "visible", "keyframes": [{"frame": 0, "value": "yes"}]}]}})",
        "tracks.csb");
    ASSERT_TRUE(document);
    // A rate of 0 cannot drive playback, so 60 takes its place without a log line.
    EXPECT_EQ(document->timeline.fps, 60);
    ASSERT_EQ(document->timeline.tracks.size(), 1u);
    EXPECT_EQ(document->timeline.tracks[0].keyframes[0].frame, 3);
    // One line for each dropped track.
    EXPECT_EQ(capture.lines().size(), 2u);
}

}  // namespace
}  // namespace engine
