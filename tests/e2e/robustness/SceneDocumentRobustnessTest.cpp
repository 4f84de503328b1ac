/*
 * Opens three screens, each with its scene document intact and then with one node cut out at a
 * time, and checks that the screen keeps running and that each logged problem names something that
 * was cut. A ScreenCase pairs a document with the function that drives its screen.
 * openWithDocument writes the document to a temporary directory, builds a fresh CaseEnvironment
 * that searches there, runs the driver and returns the logged problems. The drivers check the
 * running layer themselves, so a test can fail there or on the returned lines.
 */
#include "CaseEnvironment.h"
#include "SceneDocumentEditing.h"
#include "TempDir.h"
#include "engine/base/FileLookup.h"
#include "engine/base/Settings.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/platform/Director.h"
#include "engine/ui/Button.h"
#include "game/GameConstants.h"
#include "game/layer/GameLayer.h"
#include "game/objects/Shark.h"
#include "game/objects/Torpedo.h"
#include "screens/MenuLayer.h"
#include "screens/popups/PopupFactory.h"
#include "screens/shop/ShopLayer.h"

#include <cctype>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>

namespace deepfin_robustness {
namespace {

using com::kolta::deepfin::GameLayer;
using com::kolta::deepfin::ShopLayer;

// Where the tutorial's taps land: the stroke area, right of the diver.
const engine::Vec2 STROKE_AREA_POINT{900, 300};
// Frames after a tap or a tutorial step: the step follows 0.5 s after its stroke.
constexpr int FRAMES_AFTER_TUTORIAL_TAP = 30;
constexpr int FRAMES_AFTER_BUTTON_TAP = 3;
// Longer than the desktop stand-in's rewarded video, which swallows touches while it runs.
constexpr float VIDEO_SECONDS = 2.0f;
// Longer than after other buttons, because the menu must have replaced the shop by the time
// openShop checks for it.
constexpr int FRAMES_AFTER_CLOSE = 30;
constexpr float TUTORIAL_PLAY_SECONDS = 5.0f;
// Longer than Bom.csb's 30-frame timeline.
constexpr float EXPLOSION_SECONDS = 1.0f;

// Looks only at the direct children of the running scene and returns the first of the wanted type,
// or null when there is no scene or no match. The pointer is borrowed; callers that use the layer
// after stepping frames hold a Ref to it.
template <typename LayerType>
LayerType* runningLayer() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene)
        return nullptr;
    for (const auto& child : scene->getChildren())
        if (auto* layer = dynamic_cast<LayerType*>(child.get()))
            return layer;
    return nullptr;
}

// Adds a parent before its descendants. The list holds Refs, so a button stays alive even if an
// earlier tap takes it off the screen.
void collectButtons(engine::Node* node, std::vector<engine::Ref<engine::ui::Button>>& buttons) {
    if (auto* button = dynamic_cast<engine::ui::Button*>(node))
        buttons.emplace_back(button);
    for (const auto& child : node->getChildren())
        collectButtons(child.get(), buttons);
}

// The centre is computed in the node's own space, then converted: a node of 80 by 40 is tapped at
// its local point (40, 20).
void tapCentreOf(engine::HeadlessRunner& runner, engine::Node& node) {
    const engine::Size size = node.getContentSize();
    runner.tap(node.convertToWorldSpace({size.width / 2, size.height / 2}));
}

// The shop from the menu's store button: a few frames, then a tap on every button the document
// still has, the close button last.
void openShop(CaseEnvironment& env) {
    engine::HeadlessRunner& runner = env.runner();
    env.readPlayerData();
    runner.run(ShopLayer::createScene(env.context()));
    runner.step(5);
    ShopLayer* shop = runningLayer<ShopLayer>();
    ASSERT_NE(shop, nullptr);
    std::vector<engine::Ref<engine::ui::Button>> buttons;
    collectButtons(shop->sceneRoot, buttons);
    // Closing leaves the shop, so btn_close moves to the end; the stable partition keeps the other
    // buttons in document order.
    std::stable_partition(buttons.begin(), buttons.end(),
                          [](const auto& button) { return button->getName() != "btn_close"; });
    bool closed = false;
    for (const auto& button : buttons) {
        SCOPED_TRACE("tapping " + button->getName());
        if (button->getName() == "btn_close") {
            // Lets a video started by an earlier tap run out, or the close tap would be lost.
            runner.stepSeconds(VIDEO_SECONDS);
            closed = true;
        }
        tapCentreOf(runner, *button);
        runner.step(closed ? FRAMES_AFTER_CLOSE : FRAMES_AFTER_BUTTON_TAP);
        // Either layer passes here, as the close tap swaps one for the other; the checks after the
        // loop tell them apart.
        EXPECT_TRUE(runningLayer<ShopLayer>() || runningLayer<com::kolta::deepfin::MenuLayer>());
    }
    // The expected end depends on the document: with btn_close cut out nothing leaves the shop, so
    // the very same layer object must still be running.
    if (closed) {
        EXPECT_NE(runningLayer<com::kolta::deepfin::MenuLayer>(), nullptr);
    } else {
        EXPECT_EQ(runningLayer<ShopLayer>(), shop);
    }
}

// The first game on a fresh data directory: the tutorial, three taps that each move it one step on,
// then some seconds of play.
void playTutorial(CaseEnvironment& env) {
    engine::HeadlessRunner& runner = env.runner();
    env.readPlayerData();
    env.context().routes.popups = std::make_shared<com::kolta::deepfin::PopupFactory>(env.context());
    runner.run(GameLayer::createScene(env.context()));
    // The Ref keeps the layer alive through the frames below, so its state can still be read and
    // its address compared at the end.
    engine::Ref<GameLayer> game(runningLayer<GameLayer>());
    ASSERT_TRUE(game);
    // If the tutorial were already done, the taps below would prove nothing.
    ASSERT_FALSE(game->session().isTutorialDone());
    for (int step = 0; step < 3; ++step) {
        runner.tap(STROKE_AREA_POINT);
        runner.step(FRAMES_AFTER_TUTORIAL_TAP);
    }
    EXPECT_TRUE(game->session().isTutorialDone());
    runner.stepSeconds(TUTORIAL_PLAY_SECONDS);
    EXPECT_EQ(runningLayer<GameLayer>(), game.get());
}

size_t explosionsIn(const GameLayer& game) {
    return game.explosions().all().size();
}

// A game past its tutorial where a slow bomb's torpedo hits a shark: the explosion shows and removes
// itself when its timeline has played.
void explodeATorpedo(CaseEnvironment& env) {
    engine::HeadlessRunner& runner = env.runner();
    env.readPlayerData();
    // Must be set before the layer is created, so that the game does not begin with the tutorial.
    engine::Settings::instance().setBool("tut", true);
    env.context().routes.popups = std::make_shared<com::kolta::deepfin::PopupFactory>(env.context());
    runner.run(GameLayer::createScene(env.context()));
    engine::Ref<GameLayer> game(runningLayer<GameLayer>());
    ASSERT_TRUE(game);
    runner.step();

    auto shark = com::kolta::deepfin::Shark::create({"V"}, com::kolta::deepfin::SharkKind::Small,
                                                    env.context().player, env.context().sound);
    auto torpedo = com::kolta::deepfin::Torpedo::create(com::kolta::deepfin::BombKind::Slow);
    ASSERT_TRUE(shark && torpedo);
    shark->setPosition(700, 300);
    torpedo->setPosition(700, 300);
    game->sharks().add(shark);
    game->torpedoes().add(torpedo);
    // The contact is built and delivered by hand, so the result does not depend on the physics
    // step noticing the overlap.
    engine::PhysicsContact hit(shark->getPhysicsBody(), torpedo->getPhysicsBody());
    game->onContactBegin(hit);
    // Checked before another frame runs, so the explosion must be added during the contact call
    // itself.
    EXPECT_EQ(explosionsIn(*game), 1u);
    runner.stepSeconds(EXPLOSION_SECONDS);
    EXPECT_EQ(explosionsIn(*game), 0u);
    EXPECT_EQ(runningLayer<GameLayer>(), game.get());
}

// The document name serves both to read the shipped file and to write its replacement. The screen
// name becomes a test name suffix, so it must be unique and made of characters GoogleTest accepts
// there.
struct ScreenCase {
    const char* document;
    const char* screen;
    void (*open)(CaseEnvironment&);
};

// GoogleTest finds this overload by argument type and uses it in failure messages instead of
// dumping the struct's bytes.
void PrintTo(const ScreenCase& screen, std::ostream* out) {
    *out << screen.document << " on the " << screen.screen;
}

const ScreenCase SCREENS[] = {
    {"ShopScene.csb", "shop", openShop},
    {"Tutorial.csb", "tutorial", playTutorial},
    {"Bom.csb", "explosion", explodeATorpedo},
};

std::string shippedDocument(const std::string& file) {
    std::ifstream in(engine::FileLookup::instance().resourceRoot() + "/" + file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The cast matters because isalnum is undefined for negative values, which a plain char can hold.
bool isNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Whether `line` holds one of `names` as a whole word.
bool namesOneOf(const std::string& line, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // The search resumes one character after each hit, so a partial match does not hide a
        // later whole one: for "bomb" in "bomb_2 bomb", the hit at 0 fails on the underscore and
        // the hit at 7 counts.
        for (size_t at = line.find(name); at != std::string::npos; at = line.find(name, at + 1)) {
            const size_t end = at + name.size();
            if ((at == 0 || !isNameCharacter(line[at - 1])) &&
                (end == line.size() || !isNameCharacter(line[end])))
                return true;
        }
    }
    return false;
}

// Opens the screen with `contents` as its document, found before the shipped one, and returns the
// warnings and errors logged.
std::vector<std::string> openWithDocument(const ScreenCase& screen, const std::string& contents) {
    // Declared before the environment so that it is destroyed after it; the directory exists for
    // as long as the screen runs.
    TempDir documents;
    documents.write(screen.document, contents);
    CaseEnvironment env({documents.path()});
    screen.open(env);
    return env.problemLines();
}

class SceneDocumentRobustness : public testing::TestWithParam<ScreenCase> {};

TEST_P(SceneDocumentRobustness, TheShippedDocumentOpensWithoutAWarning) {
    const std::vector<std::string> lines = openWithDocument(GetParam(), shippedDocument(GetParam().document));
    EXPECT_TRUE(lines.empty()) << joinLines(lines);
}

TEST_P(SceneDocumentRobustness, EveryNodeRemovedInTurnLeavesTheScreenRunningAndEachLineNamesAMissingPart) {
    const std::string document = shippedDocument(GetParam().document);
    for (const DocumentNode& node : listDocumentNodes(document)) {
        // A label for the trace only. For an unnamed node with named descendants it is the first
        // of those names, not the node's own.
        const std::string removed = node.subtreeNames.empty() ? "(unnamed)" : node.subtreeNames.front();
        SCOPED_TRACE(std::string(GetParam().document) + " without " + removed +
                     (node.path.empty() ? " (the root)" : ""));
        // A silent run passes. When the removed subtree has no names at all, namesOneOf has
        // nothing to match, so any logged line fails.
        for (const std::string& line : openWithDocument(GetParam(), withoutNode(document, node.path)))
            EXPECT_TRUE(namesOneOf(line, node.subtreeNames)) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SceneDocumentRobustness, testing::ValuesIn(SCREENS),
                         [](const testing::TestParamInfo<ScreenCase>& info) {
                             return std::string(info.param.screen);
                         });

}  // namespace
}  // namespace deepfin_robustness
