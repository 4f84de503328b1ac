// The three scene documents load through the engine's loader without a complaint, hold every node and
// animation the game looks up, and their picture tracks name pictures that resolve.
#include "LaunchSearchPaths.h"
#include "engine/base/FileLookup.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scenefile/SceneReader.h"

#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace com::kolta::deepfin::assettest {
namespace {

struct SceneExpectation {
    std::string file;
    std::string rootName;
    // Chains of lookups as the game makes them: "item_1/lb_count" is lb_count found below item_1.
    std::vector<std::string> nodes;
    std::vector<std::string> animations;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const SceneExpectation& expectation, std::ostream* out) {
    *out << expectation.file;
}

std::vector<std::string> shopNodes() {
    std::vector<std::string> nodes{"item_1/img_slow_9", "item_8/btn_buy", "img_bg2",       "btn_weapons",
                                   "btn_getcoin",       "btn_close",      "lb_total_coins"};
    for (const char* row : {"item_1", "item_2", "item_3", "item_4"}) {
        for (const char* part : {"lb_counted", "lb_count", "lb_coin", "btn_sub", "btn_add", "btn_buy", "img"})
            nodes.push_back(std::string(row) + "/" + part);
    }
    return nodes;
}

const std::vector<SceneExpectation>& sceneExpectations() {
    static const std::vector<SceneExpectation> table{
        {"Bom.csb", "Bom", {"explosion"}, {"explode"}},
        {"Tutorial.csb", "Tutorial", {"sharkV", "sharkM", "sharkW"}, {"drawV", "drawM", "drawW"}},
        {"ShopScene.csb", "ShopScene", shopNodes(), {"idle"}},
    };
    return table;
}

engine::Node* findChain(engine::Node* root, const std::string& chain) {
    std::stringstream parts(chain);
    engine::Node* node = root;
    for (std::string part; node && std::getline(parts, part, '/');)
        node = engine::findByName(node, part);
    return node;
}

class SceneDocumentsTest : public ::testing::TestWithParam<SceneExpectation> {
protected:
    void SetUp() override {
        useLaunchSearchPaths();
        // Every fault the loader meets (unreadable document, missing picture or font, unknown kind or
        // track property) costs one log line, so a clean load is one without any.
        engine::ScopedLogCapture log;
        root = engine::loadSceneDocument(GetParam().file);
        timeline = engine::loadTimeline(GetParam().file);
        loadLog = log.lines();
    }

    engine::Ref<engine::Node> root;
    engine::Ref<engine::Timeline> timeline;
    std::vector<std::string> loadLog;
};

TEST_P(SceneDocumentsTest, LoadsWithoutALogLine) {
    ASSERT_NE(root, nullptr);
    ASSERT_NE(timeline, nullptr);
    for (const std::string& line : loadLog)
        ADD_FAILURE() << GetParam().file << ": " << line;
    EXPECT_EQ(root->getName(), GetParam().rootName);
}

TEST_P(SceneDocumentsTest, HoldsTheNodesTheGameLooksUp) {
    for (const std::string& chain : GetParam().nodes)
        EXPECT_NE(findChain(root.get(), chain), nullptr) << GetParam().file << " lacks " << chain;
}

TEST_P(SceneDocumentsTest, HoldsTheAnimationsTheGamePlaysInsideItsTimeline) {
    const engine::TimelineDescription& description = timeline->description();
    ASSERT_GT(description.duration, 0) << GetParam().file;
    for (const std::string& name : GetParam().animations)
        EXPECT_TRUE(timeline->hasAnimation(name)) << GetParam().file << " lacks animation " << name;
    for (const engine::AnimationRange& range : description.animations) {
        EXPECT_LE(0, range.from) << range.name;
        EXPECT_LE(range.from, range.to) << range.name;
        EXPECT_LT(range.to, description.duration) << range.name;
    }
}

TEST_P(SceneDocumentsTest, TracksAnimateExistingNodesAndPictures) {
    for (const engine::Track& track : timeline->description().tracks) {
        EXPECT_NE(engine::findByName(root.get(), track.target), nullptr)
            << GetParam().file << ": track for missing node " << track.target;
        if (track.property != engine::TrackProperty::Picture)
            continue;
        for (const engine::Keyframe& keyframe : track.keyframes) {
            const auto* picture = std::get_if<std::string>(&keyframe.value);
            ASSERT_NE(picture, nullptr) << GetParam().file << ": picture keyframe without a name";
            EXPECT_TRUE(engine::FileLookup::instance().exists(*picture))
                << GetParam().file << ": " << *picture;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, SceneDocumentsTest, ::testing::ValuesIn(sceneExpectations()),
                         [](const auto& info) { return info.param.rootName; });

// The game plays the explosion whole and once: its animation spans the entire timeline.
TEST(BomDocumentTest, TheExplosionCoversTheWholeTimeline) {
    useLaunchSearchPaths();
    const auto timeline = engine::loadTimeline("Bom.csb");
    const auto& animations = timeline->description().animations;
    ASSERT_EQ(animations.size(), 1u);
    EXPECT_EQ(animations[0].name, "explode");
    EXPECT_EQ(animations[0].from, 0);
    EXPECT_EQ(animations[0].to, timeline->description().duration - 1);
}

}  // namespace
}  // namespace com::kolta::deepfin::assettest
