/*
 * Runs the screens without a window and checks how they are laid out. SetUp installs the popups,
 * routes and display fitting that the other methods build on, so it has to run before them. A test
 * then picks a frame, shows a scene or starts a game, and calls expectFits. That method takes its
 * boxes from sceneBoxes, which filters them with isMover, and then renders the scene to look at
 * the pixels along its edges.
 */
#include "LayoutFixture.h"

#include "engine/platform/sdl/OffscreenHost.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/objects/Coin.h"
#include "game/objects/Item.h"
#include "game/objects/Player.h"
#include "screens/MenuLayer.h"
#include "screens/popups/PopupFactory.h"
#include "screens/shop/ShopLayer.h"
#include "startup/DisplayFitting.h"

#include <algorithm>
#include <memory>

namespace layout_test {

using com::kolta::deepfin::GameLayer;
using com::kolta::deepfin::MenuLayer;

const Shape LANDSCAPE_SHAPES[8] = {
    {"ipad_4_3", {1024, 768}},   {"square", {1000, 1000}},       {"phone_16_9", {1136, 640}},
    {"hd_16_9", {1920, 1080}},   {"phone_18_5_9", {2220, 1080}}, {"phone_20_9", {2400, 1080}},
    {"wide_21_9", {2560, 1080}}, {"small_5_3", {800, 480}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Shape. A
// shape prints as "phone_16_9 1136x640".
void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name << " " << shape.frame.width << "x" << shape.frame.height;
}

// GoogleTest accepts only letters, digits and underscores in these names and wants each one unique
// within a suite, so the shape names must keep to that.
std::string shapeName(const testing::TestParamInfo<Shape>& info) {
    return info.param.name;
}

bool isMover(const engine::Node& node) {
    // Only the direct parent counts: a Coin or Item under any other node is still checked. For a
    // root node the parent is null, both casts give null and the answer is false.
    const auto* parent = dynamic_cast<const GameLayer*>(node.getParent());
    if (parent) {
        return parent->seabed().holds(node) || parent->torpedoes().holds(node) ||
               parent->explosions().holds(node) || dynamic_cast<const com::kolta::deepfin::Shark*>(&node) ||
               dynamic_cast<const com::kolta::deepfin::Item*>(&node) ||
               dynamic_cast<const com::kolta::deepfin::Coin*>(&node);
    }
    if (const auto* menu = dynamic_cast<const MenuLayer*>(node.getParent()))
        return &node == menu->getBackgroundSharks() || &node == menu->getAmbience();
    return false;
}

void LayoutFixture::SetUp() {
    ScreenFixture::SetUp();
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("animation.plist");
    context().routes.popups = std::make_shared<com::kolta::deepfin::PopupFactory>(context());
    // The routes hold functions, so a new scene is built each time one is followed.
    test.get().routes.game = [this] { return GameLayer::createScene(context()); };
    test.get().routes.shop = [this] { return com::kolta::deepfin::ShopLayer::createScene(context()); };
    com::kolta::deepfin::installDisplayFitting();
}

void LayoutFixture::TearDown() {
    ScreenFixture::TearDown();
}

void LayoutFixture::useFrame(engine::Size frame) {
    runner.resize(frame);
}

engine::Node& LayoutFixture::show(engine::Ref<engine::Scene> scene, float seconds) {
    runner.run(std::move(scene));
    runner.stepSeconds(seconds);
    // Callers static_cast this node to their screen's class, so the layer must be the first child
    // of its scene.
    return *runner.runningScene()->getChildren().at(0);
}

GameLayer& LayoutFixture::startGame(bool withTutorial) {
    // The setting means "tutorial seen", hence the negation. It is written first so that the new
    // game finds it.
    engine::Settings::instance().setBool("tut", !withTutorial);
    return static_cast<GameLayer&>(show(GameLayer::createScene(context())));
}

void LayoutFixture::tap(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    // The centre is given in the node's own coordinates and converted to world space.
    runner.tap(node.convertToWorldSpace({size.width / 2, size.height / 2}));
    runner.step();
}

void LayoutFixture::openPausePopup(GameLayer& game) {
    tap(*game.pauseButton());
    runner.stepSeconds(0.7f);
}

std::vector<ScreenBox> LayoutFixture::sceneBoxes() const {
    std::vector<ScreenBox> boxes;
    for (const engine::Node* root :
         {static_cast<const engine::Node*>(runner.runningScene()),
          static_cast<const engine::Node*>(engine::Director::instance().getOverlayScene())}) {
        // There may be no overlay scene.
        if (!root)
            continue;
        auto more = screenBoxes(*root, isMover);
        boxes.insert(boxes.end(), more.begin(), more.end());
    }
    // The diver's cable runs up out of the sea to the boat.
    boxes.erase(
        std::remove_if(boxes.begin(), boxes.end(),
                       [](const ScreenBox& b) { return b.name.find("ani_cable") != std::string::npos; }),
        boxes.end());
    return boxes;
}

void LayoutFixture::expectFits(const engine::Node* pressables) {
    const std::vector<ScreenBox> boxes = sceneBoxes();
    // With no boxes the checks below would pass without looking at anything. A failed ASSERT
    // leaves only this method; the calling test goes on.
    ASSERT_FALSE(boxes.empty());
    expectInside(boxes, visibleArea());
    // Given a popup, only its own buttons are compared, since those of the screen beneath may lie
    // under them. The check above still covers the whole scene.
    expectNoPressableOverlap(pressables ? screenBoxes(*pressables, isMover) : boxes);

    // A band of the clear colour along an edge would show as an edge row or column all black.
    const auto frame = engine::renderRunningScene();
    ASSERT_NE(frame, nullptr);
    const engine::RgbaImage image = frame->readPixels();
    auto isClear = [&image](int x, int y) {
        const engine::Color4B c = image.at(x, y);
        return c.r == 0 && c.g == 0 && c.b == 0;
    };
    // Walks `count` pixels from (x0, y0) in steps of (dx, dy) and stops at the first one that is
    // not black. One coloured pixel is thus enough for an edge to pass.
    auto allClear = [&](int x0, int y0, int dx, int dy, int count) {
        for (int i = 0; i < count; ++i)
            if (!isClear(x0 + dx * i, y0 + dy * i))
                return false;
        return true;
    };
    EXPECT_FALSE(allClear(0, 0, 1, 0, image.width)) << "the top row is the clear colour";
    EXPECT_FALSE(allClear(0, image.height - 1, 1, 0, image.width)) << "the bottom row is the clear colour";
    EXPECT_FALSE(allClear(0, 0, 0, 1, image.height)) << "the left column is the clear colour";
    EXPECT_FALSE(allClear(image.width - 1, 0, 0, 1, image.height)) << "the right column is the clear colour";
}

}  // namespace layout_test
