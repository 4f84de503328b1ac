/*
 * Loads JSON scene documents from disk, builds node trees and timelines from them, and steps a
 * headless runner to see the result frame by frame. A tree and its timeline are loaded separately
 * from the same file and joined when the timeline runs as an action on the root, which is when
 * track targets are matched to nodes by name. Documents are cached by path for the whole process,
 * failed loads included, so tests need paths of their own. Search paths are shared as well and are
 * reset by the tests that set them.
 */
#include "TempDir.h"
#include "engine/base/FileLookup.h"
#include "engine/base/Log.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace engine {
namespace {

// A document with nested named nodes of every kind, relative layout and a timeline.
const char* const DOCUMENT = R"({
  "type": "DeepFinScene", "version": 1, "designSize": [1136, 640],
  "root": {"name": "root", "kind": "node", "size": [1136, 640], "children": [
    {"name": "panel", "kind": "node", "relativePosition": [0.5, 0.25], "relativeSize": [0.5, 0.5],
     "tag": 7, "z": 3, "children": [
      {"name": "title", "kind": "text", "text": "SHOP", "font": "fonts/GROBOLD.ttf", "fontSize": 30,
       "color": [255, 222, 41], "outline": {"color": [0, 0, 0], "width": 2}, "relativePosition": [0.5, 1]},
      {"name": "row", "kind": "node", "position": [10, 20], "children": [
        {"name": "btn_buy", "kind": "button", "picture": "iphonehd/img_hand.png", "position": [40, 0]},
        {"name": "hand", "kind": "sprite", "picture": "iphonehd/img_hand.png", "position": [0, 0],
         "anchor": [0, 1], "visible": false, "opacity": 128, "rotation": 30, "scale": [2, 3]}
      ]}
    ]},
    {"name": "mystery", "kind": "gizmo"}
  ]},
  "timeline": {"fps": 60, "duration": 40,
    "animations": [{"name": "slide", "from": 10, "to": 19}, {"name": "all", "from": 0, "to": 39}],
    "tracks": [
      {"target": "hand", "property": "position",
       "keyframes": [{"frame": 10, "value": [0, 0]}, {"frame": 19, "value": [90, 0]}]},
      {"target": "hand", "property": "visible", "keyframes": [{"frame": 12, "value": true}]},
      {"target": "hand", "property": "opacity",
       "keyframes": [{"frame": 0, "value": 0}, {"frame": 20, "value": 200, "easing": "step"},
                     {"frame": 30, "value": 100}]},
      {"target": "nobody", "property": "rotation", "keyframes": [{"frame": 0, "value": 5}]},
      {"target": "nobody", "property": "opacity", "keyframes": [{"frame": 0, "value": 5}]}
    ]}
})";

class SceneReaderTest : public ::testing::Test {
protected:
    // An empty scene must already be running, because tests attach their trees to it and actions
    // advance only through the runner's steps.
    void SetUp() override { runner_.run(Scene::create()); }

    // A fresh folder per test: the process-wide document cache keys on the path, so a path shared
    // between tests would serve one test's document to the next.
    std::string write(const std::string& name, const std::string& text) {
        dir_.write(name, text);
        return dir_.file(name);
    }
    // A document name no other test uses: the cache remembers a missing name (and its one log line)
    // for the life of the process.
    std::string unusedName(const std::string& stem) const {
        return stem + "-" + std::filesystem::path(dir_.path()).filename().string() + ".csb";
    }

    TempDir dir_;
    HeadlessRunner runner_;
};

TEST_F(SceneReaderTest, LoadsNestedNamedNodesOfEveryKind) {
    ScopedLogCapture capture;
    Ref<Node> root = loadSceneDocument(write("shop.csb", DOCUMENT));
    ASSERT_TRUE(root);
    // Loading succeeds in spite of the unknown kind: "mystery" becomes a plain node that keeps its
    // name, and one line reports the kind.
    EXPECT_EQ(capture.lines().size(), 1u);  // the unknown kind
    EXPECT_NE(capture.lines().at(0).find("gizmo"), std::string::npos);

    struct Case {
        const char* name;
        // The lambdas below capture nothing, so they convert to plain function pointers. Each
        // takes null as well, which is what a failed name lookup gives.
        bool (*isKind)(Node*);
    };
    const Case cases[] = {
        {"root", [](Node* n) { return n != nullptr; }},
        {"panel", [](Node* n) { return n != nullptr; }},
        {"title", [](Node* n) { return dynamic_cast<ui::Text*>(n) != nullptr; }},
        {"row", [](Node* n) { return n != nullptr; }},
        {"btn_buy", [](Node* n) { return dynamic_cast<ui::Button*>(n) != nullptr; }},
        {"hand", [](Node* n) { return dynamic_cast<Sprite*>(n) != nullptr; }},
        {"mystery", [](Node* n) { return n != nullptr; }},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.isKind(findByName(root.get(), c.name))) << c.name;
    EXPECT_EQ(findByName(root.get(), "nothing"), nullptr);

    Node* panel = findByName(root.get(), "panel");
    EXPECT_EQ(panel->getTag(), 7);
    EXPECT_EQ(panel->getLocalZOrder(), 3);
    // Defaults differ by kind: a plain node is anchored at its bottom left, while the text below
    // is anchored at its centre.
    EXPECT_EQ(panel->getAnchorPoint(), (Vec2{0, 0}));
    Node* hand = findByName(root.get(), "hand");
    EXPECT_EQ(hand->getAnchorPoint(), (Vec2{0, 1}));
    EXPECT_FALSE(hand->isVisible());
    EXPECT_EQ(hand->getOpacity(), 128);
    EXPECT_EQ(hand->getRotation(), 30);
    EXPECT_EQ(hand->getScaleY(), 3);
    // The document gives "hand" no size, so a width above zero shows that the picture was found
    // and loaded.
    EXPECT_GT(hand->getContentSize().width, 0);  // the picture's size
    auto* title = static_cast<ui::Text*>(findByName(root.get(), "title"));
    EXPECT_EQ(title->getString(), "SHOP");
    EXPECT_EQ(title->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
}

// The root takes the given 1136x800, and the panel follows: position (0.5 * 1136, 0.25 * 800) =
// (568, 200), size (568, 400). The title is then placed from the panel's new size at (0.5 * 568, 1
// * 400) = (284, 400). A parent must be sized before its children, or the title would use the old
// height.
TEST_F(SceneReaderTest, RelayoutFitsRelativePositionsAndSizesTopDown) {
    Ref<Node> root = loadSceneDocument(write("shop.csb", DOCUMENT));
    relayout(root.get(), {1136, 800});
    Node* panel = findByName(root.get(), "panel");
    EXPECT_EQ(panel->getPosition(), (Vec2{568, 200}));
    EXPECT_EQ(panel->getContentSize(), (Size{568, 400}));
    EXPECT_EQ(findByName(root.get(), "title")->getPosition(), (Vec2{284, 400}));
    EXPECT_EQ(findByName(root.get(), "row")->getPosition(), (Vec2{10, 20}));  // not relative: unchanged
}

TEST_F(SceneReaderTest, TimelineLoopsTheNamedAnimationAndCallsBackOncePerPass) {
    Ref<Node> root = loadSceneDocument(write("shop.csb", DOCUMENT));
    runner_.runningScene()->addChild(root);
    // Capturing begins after the tree is built, which keeps the line about the unknown kind out of
    // the count below.
    ScopedLogCapture capture;
    Ref<Timeline> timeline = loadTimeline(write("shop.csb", DOCUMENT));
    int passes = 0;
    timeline->setLastFrameCallback([&] { ++passes; });
    // Starting the action looks up the target nodes, so an unmatched name is reported here and not
    // when the file is loaded.
    root->runAction(timeline);
    EXPECT_EQ(capture.lines().size(), 1u);  // "nobody" is skipped, with one line for both its tracks
    ASSERT_TRUE(timeline->play("slide", true));
    Node* hand = findByName(root.get(), "hand");

    // Each row steps by "frames" and then gives the expected state. The range 10 to 19 has ten
    // frames, and x goes from 0 to 90 over nine intervals, so 10 per frame.
    struct Step {
        int frames;
        int frame;
        float x;
        int passes;
    };
    const Step steps[] = {
        {0, 10, 0, 0},    // play shows the first frame at once
        {1, 11, 10, 0},   //
        {8, 19, 90, 1},   // the last frame of the range: one callback
        {1, 10, 0, 1},    // loops back to the start
        {10, 10, 0, 2},   // a full pass later: the second callback
        {29, 19, 90, 5},  // three more passes end within these frames
    };
    // The first row steps by zero, so it sees what play did by itself.
    for (const Step& s : steps) {
        runner_.step(s.frames);
        EXPECT_EQ(timeline->getCurrentFrame(), s.frame);
        EXPECT_FLOAT_EQ(hand->getPositionX(), s.x);
        EXPECT_EQ(passes, s.passes);
    }
    EXPECT_TRUE(hand->isVisible());  // held from frame 12 on
}

TEST_F(SceneReaderTest, TimelineOnceStopsOnTheLastFrameAndStepsHold) {
    Ref<Node> root = loadSceneDocument(write("shop.csb", DOCUMENT));
    runner_.runningScene()->addChild(root);
    Ref<Timeline> timeline = loadTimeline(write("shop.csb", DOCUMENT));
    int passes = 0;
    timeline->setLastFrameCallback([&] { ++passes; });
    root->runAction(timeline);
    // Without a named animation the whole timeline plays, frames 0 to 39 for a duration of 40.
    timeline->gotoFrameAndPlay(0, false);
    Node* hand = findByName(root.get(), "hand");
    // Opacity rises evenly from 0 at frame 0 to 200 at frame 20, so frame 10 shows 100. The key at
    // 20 has step easing, which holds 200 through frame 25 until the key at 30 sets 100.
    const struct {
        int frame;
        int opacity;
    } samples[] = {{10, 100}, {20, 200}, {25, 200}, {30, 100}};
    int at = 0;
    for (const auto& s : samples) {
        // Samples name absolute frames while the runner takes a distance, so "at" keeps the frame
        // already reached.
        runner_.step(s.frame - at);
        at = s.frame;
        EXPECT_EQ(hand->getOpacity(), s.opacity) << "frame " << s.frame;
    }
    // Twenty steps from frame 30 would reach 50. Playback stops on 39, and the surplus steps cause
    // no second callback.
    runner_.step(20);
    EXPECT_EQ(timeline->getCurrentFrame(), 39);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(passes, 1);
}

// The callback detaches the very node that is running the timeline, so the action must survive its
// owner going away in the middle of a step.
TEST_F(SceneReaderTest, LastFrameCallbackMayRemoveTheNode) {
    Ref<Node> root = loadSceneDocument(write("shop.csb", DOCUMENT));
    Node* raw = root.get();
    runner_.runningScene()->addChild(root);
    Ref<Timeline> timeline = loadTimeline(write("shop.csb", DOCUMENT));
    // Captures a raw pointer because a counted reference would keep the node alive, and the node,
    // its action and the callback would then hold each other.
    timeline->setLastFrameCallback([raw] { raw->removeFromParent(); });
    root->runAction(timeline);
    // Gives up the test's own reference, leaving the scene to hold the node, so that removal in
    // the callback can really destroy it.
    root = nullptr;
    timeline->play("slide", false);
    // The range ends nine steps after its start, so twelve steps go past the callback and also run
    // the scene after the removal.
    runner_.step(12);
    EXPECT_EQ(runner_.runningScene()->getChildrenCount(), 0u);
}

// Callers get an empty node, not null, for every kind of failure: JSON cut short, a foreign type,
// no root, a top-level array and an absent file.
TEST_F(SceneReaderTest, BrokenDocumentsLogOneLineAndLoadAsAnEmptyNode) {
    const struct {
        std::string name;
        std::string text;
    } cases[] = {
        {"truncated.csb", std::string(DOCUMENT).substr(0, 200)},
        {"not-a-scene.csb", R"({"type": "Something", "root": {}})"},
        {"no-root.csb", R"({"type": "DeepFinScene"})"},
        {"array.csb", "[1, 2, 3]"},
    };
    for (const auto& c : cases) {
        ScopedLogCapture capture;
        const std::string path = write(c.name, c.text);
        Ref<Node> root = loadSceneDocument(path);
        ASSERT_TRUE(root) << c.name;
        EXPECT_EQ(root->getChildrenCount(), 0u) << c.name;
        ASSERT_EQ(capture.lines().size(), 1u) << c.name;
        EXPECT_NE(capture.lines()[0].find(c.name), std::string::npos) << c.name;
        // The timeline of a failed document is likewise a real object, only without tracks.
        EXPECT_TRUE(loadTimeline(path)->description().tracks.empty());
    }
    ScopedLogCapture capture;
    const std::string missing = unusedName("NoSuchScene");
    EXPECT_EQ(loadSceneDocument(missing)->getChildrenCount(), 0u);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].find(missing), std::string::npos);
}

// A document's file is read once: rewritten on disk after the first load, it still loads with its
// first content. Each load still builds its own nodes.
TEST_F(SceneReaderTest, ADocumentIsReadOnceAndEachLoadBuildsItsOwnTree) {
    // Varies both the root's name and the duration, so that either one reveals which text a load
    // was served from.
    const auto document = [](const char* name, int duration) {
        return std::string(R"({"type": "DeepFinScene", "root": {"name": ")") + name +
               R"(", "children": [{"name": "child"}]}, "timeline": {"duration": )" +
               std::to_string(duration) + "}}";
    };
    const std::string path = write("cached.csb", document("first", 30));
    Ref<Node> first = loadSceneDocument(path);
    // Writes to the same path. Had the file been read again, the checks below would see "second"
    // and 50.
    write("cached.csb", document("second", 50));
    Ref<Node> again = loadSceneDocument(path);
    EXPECT_EQ(again->getName(), "first");
    EXPECT_EQ(loadTimeline(path)->description().duration, 30);
    ASSERT_NE(first, again);
    // Renaming a node in one tree must not show in the other, which would happen if the cache
    // handed out shared nodes.
    findByName(first.get(), "child")->setName("renamed");
    EXPECT_TRUE(findByName(again.get(), "child"));
}

// A missing or broken document logs its line on the first load only. A name missing under one lookup
// is looked for again under another.
TEST_F(SceneReaderTest, AMissingOrBrokenDocumentLogsOnceOverRepeatedLoads) {
    const std::string broken = write("broken-twice.csb", "{\"type\": ");
    const std::string missing = unusedName("MissingTwice");
    for (const std::string& file : {broken, missing}) {
        ScopedLogCapture capture;
        // Two rounds of tree and timeline make four loads per file, and they share a single log
        // line.
        for (int load = 0; load < 2; ++load) {
            EXPECT_EQ(loadSceneDocument(file)->getChildrenCount(), 0u) << file;
            EXPECT_EQ(loadTimeline(file)->description().duration, 0) << file;
        }
        ASSERT_EQ(capture.lines().size(), 1u) << file;
        EXPECT_NE(capture.lines()[0].find(file), std::string::npos);
    }

    // Now the name that was missing exists, but only a lookup in this directory finds it. Changing
    // the search paths is what makes the remembered absence give way.
    write(missing, DOCUMENT);
    FileLookup::instance().setSearchPaths({dir_.path()});
    ScopedLogCapture capture;
    EXPECT_TRUE(findByName(loadSceneDocument(missing).get(), "panel"));
    // Search paths apply to the whole process, so they are cleared before the next test.
    FileLookup::instance().setSearchPaths({});
    EXPECT_EQ(capture.lines().size(), 1u);  // the unknown kind in DOCUMENT, not a missing file
}

TEST_F(SceneReaderTest, UnknownAnimationIsRefusedWithOneLogLine) {
    Ref<Timeline> timeline = loadTimeline(write("shop.csb", DOCUMENT));
    // The document is loaded before capturing starts, so the one line counted comes from play. The
    // refusal also leaves the timeline stopped.
    ScopedLogCapture capture;
    EXPECT_FALSE(timeline->play("jump", true));
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_FALSE(timeline->isPlaying());
}

// The game's own documents load without a complaint and hold the names the game looks up.
TEST_F(SceneReaderTest, GameDocumentsLoadWithTheirNames) {
    FileLookup::instance().setSearchPaths({"iphonehd"});
    // An empty animation list means that only node names are checked for that file.
    const struct {
        const char* file;
        std::vector<std::string> names;
        std::vector<std::string> animations;
    } cases[] = {
        {"Bom.csb", {"explosion"}, {"explode"}},
        {"Tutorial.csb", {"sharkV", "sharkM", "sharkW", "hand"}, {"drawV", "drawM", "drawW"}},
        {"ShopScene.csb",
         {"item_1", "item_4", "item_8", "img_slow_9", "img_bg2", "btn_weapons", "btn_getcoin", "btn_close",
          "lb_total_coins"},
         {}},
    };
    for (const auto& c : cases) {
        ScopedLogCapture capture;
        Ref<Node> root = loadSceneDocument(c.file);
        Ref<Timeline> timeline = loadTimeline(c.file);
        // Running the timeline matches its tracks to the tree, so a track for a node that does not
        // exist would add a line to the capture.
        root->runAction(timeline);
        // The message is built only when the check fails. That matters because at(0) throws on an
        // empty list, which is the passing case.
        EXPECT_TRUE(capture.lines().empty()) << c.file << ": " << capture.lines().at(0);
        for (const std::string& name : c.names)
            EXPECT_TRUE(findByName(root.get(), name)) << c.file << " " << name;
        for (const std::string& a : c.animations)
            EXPECT_TRUE(timeline->hasAnimation(a)) << c.file << " " << a;
    }
    FileLookup::instance().setSearchPaths({});
}

}  // namespace
}  // namespace engine
