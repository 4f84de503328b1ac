/*
 * Covers the game with a notice while the frame is taller than wide, and pauses the engine
 * meanwhile. followFrame() compares the frame with what shown() finds and acts only when the two
 * disagree, so calling it again for the same orientation changes nothing. The notice itself
 * carries the memory of whether to resume. Its picture is drawn once in init(), in units of its
 * own, and layout() fits it and the texts to the visible size.
 */
#include "screens/TurnDeviceScene.h"

#include "engine/platform/Director.h"
#include "engine/render/nodes/DrawNode.h"
#include "engine/render/nodes/Label.h"
#include "engine/render/nodes/LayerColor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace com::kolta::deepfin {
namespace {

constexpr engine::Color4B BACKDROP_COLOR{9, 62, 104, 255};
constexpr engine::Color4F PHONE_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color4F ARROW_COLOR{1.0f, 0.87f, 0.16f, 1.0f};
constexpr engine::Color4B TITLE_COLOR{255, 222, 41, 255};
constexpr const char* TITLE_FONT = "fonts/GROBOLD.ttf";
constexpr const char* HINT_FONT = "fonts/UTM American Sans.ttf";
constexpr float TITLE_SIZE = 56;
constexpr float HINT_SIZE = 30;
constexpr float LINE = 5;
// The phone in its own units: a portrait outline with a screen and a home button, and an arrow
// turning round it. Scaled to the visible width.
constexpr float PHONE_WIDTH = 120;
constexpr float PHONE_HEIGHT = 210;
constexpr float ARROW_RADIUS = 165;
constexpr float ICON_SHARE_OF_WIDTH = 0.55f;

// The drawing's centre: it spans the square of the arrow's circle.
constexpr engine::Vec2 CENTRE{ARROW_RADIUS + LINE, ARROW_RADIUS + LINE};

// `low` and `high` are opposite corners measured from CENTRE; the modulo joins the fourth corner
// back to the first.
void outline(engine::DrawNode& node, engine::Vec2 low, engine::Vec2 high, engine::Color4F color) {
    const engine::Vec2 corners[] = {CENTRE + low, CENTRE + engine::Vec2(high.x, low.y), CENTRE + high,
                                    CENTRE + engine::Vec2(low.x, high.y)};
    for (int i = 0; i < 4; ++i)
        node.drawSegment(corners[i], corners[(i + 1) % 4], LINE, color);
}

// A quarter turn clockwise over the phone's top right, with its head pointing down the right side.
void turningArrow(engine::DrawNode& node) {
    constexpr int STEPS = 16;
    // Angles run counter-clockwise from the right, so going down from 100 to 10 degrees turns the
    // arrow clockwise.
    constexpr float FROM = 100.0f * std::numbers::pi_v<float> / 180.0f;
    constexpr float TO = 10.0f * std::numbers::pi_v<float> / 180.0f;
    auto at = [](float angle) {
        return CENTRE + engine::Vec2(std::cos(angle), std::sin(angle)) * ARROW_RADIUS;
    };
    for (int i = 0; i < STEPS; ++i) {
        // Each of the 16 pieces spans 90 / 16 = 5.625 degrees and ends where the next begins,
        // which leaves no gap in the arc.
        const float a = FROM + (TO - FROM) * static_cast<float>(i) / STEPS;
        const float b = FROM + (TO - FROM) * static_cast<float>(i + 1) / STEPS;
        node.drawSegment(at(a), at(b), LINE, ARROW_COLOR);
    }
    const engine::Vec2 tip = at(TO);
    // Both strokes of the head lead back up from the tip, one to each side of the arc, so the
    // arrow points down.
    node.drawSegment(tip, tip + engine::Vec2(-26, 14), LINE, ARROW_COLOR);
    node.drawSegment(tip, tip + engine::Vec2(12, 26), LINE, ARROW_COLOR);
}

}  // namespace

engine::Ref<TurnDeviceScene> TurnDeviceScene::create() {
    return engine::makeInitialized(new TurnDeviceScene);
}

bool TurnDeviceScene::init() {
    if (!Scene::init())
        return false;
    auto page = engine::LayerColor::create(BACKDROP_COLOR);
    backdrop = page.get();
    addChild(page);

    auto drawing = engine::DrawNode::create();
    outline(*drawing, {-PHONE_WIDTH / 2, -PHONE_HEIGHT / 2}, {PHONE_WIDTH / 2, PHONE_HEIGHT / 2},
            PHONE_COLOR);
    // The screen lies 14 units in from the sides, 22 from the top and 34 from the bottom. The
    // deeper strip below holds the home button, whose centre is 17 units up, halfway.
    outline(*drawing, {-PHONE_WIDTH / 2 + 14, -PHONE_HEIGHT / 2 + 34},
            {PHONE_WIDTH / 2 - 14, PHONE_HEIGHT / 2 - 22}, PHONE_COLOR);
    drawing->drawDot(CENTRE + engine::Vec2(0, -PHONE_HEIGHT / 2 + 17), 8, PHONE_COLOR);
    turningArrow(*drawing);
    // The drawing is given a size of 340 x 340 so that the centre anchor falls on CENTRE; layout()
    // then scales and places it about the phone's middle.
    drawing->setContentSize({CENTRE.x * 2, CENTRE.y * 2});
    drawing->setAnchorPoint({0.5f, 0.5f});
    phone = drawing.get();
    addChild(drawing);

    if (auto label = engine::Label::createWithTTF("Turn your device", TITLE_FONT, TITLE_SIZE)) {
        label->setTextColor(TITLE_COLOR);
        title = label.get();
        addChild(label);
    }
    if (auto label = engine::Label::createWithTTF("Deep Fin is played in landscape", HINT_FONT, HINT_SIZE)) {
        hint = label.get();
        addChild(label);
    }
    // Needs the backdrop and the phone, which it uses unchecked, so it comes after both are made.
    layout();
    return true;
}

void TurnDeviceScene::onResize() {
    Scene::onResize();
    layout();
}

void TurnDeviceScene::layout() {
    const engine::Director& director = engine::Director::instance();
    const engine::Size v = director.getVisibleSize();
    const engine::Vec2 o = director.getVisibleOrigin();
    backdrop->setPosition(o);
    // The phone takes a share of the width; the texts shrink only when they would not fit it.
    const float iconScale = v.width * ICON_SHARE_OF_WIDTH / (2 * CENTRE.x);
    phone->setScale(iconScale);
    phone->setPosition(o.x + v.width / 2, o.y + v.height * 0.58f);
    const float textWidth = v.width * 0.9f;
    // `below` is the top edge for the next text. It starts 40 units under the picture and moves
    // down past each label, so a missing title lets the hint move up.
    float below = o.y + v.height * 0.58f - CENTRE.y * iconScale - 40;
    for (engine::Label* label : {title, hint}) {
        if (!label)
            continue;
        const float width = label->getContentSize().width;
        // With 360 units to fill, a text 480 wide is scaled to 0.75. The height is scaled too
        // before it is used for spacing.
        const float scale = width > textWidth ? textWidth / width : 1.0f;
        label->setScale(scale);
        const float height = label->getContentSize().height * scale;
        label->setPosition(o.x + v.width / 2, below - height / 2);
        below -= height + 16;
    }
}

// The cast gives null both when there is no overlay and when the overlay is another kind of scene.
TurnDeviceScene* TurnDeviceScene::shown() {
    return dynamic_cast<TurnDeviceScene*>(engine::Director::instance().getOverlayScene());
}

void TurnDeviceScene::followFrame() {
    engine::Director& director = engine::Director::instance();
    const engine::Size frame = director.getFrameSize();
    // A square frame counts as landscape.
    const bool portrait = frame.height > frame.width;
    TurnDeviceScene* notice = shown();
    if (portrait && !notice) {
        auto scene = create();
        if (!scene)
            return;
        // Read before pause(), which would otherwise make the engine look paused already and keep
        // it from resuming later.
        scene->resumeWhenTurned = !director.isPaused();
        director.pause();
        director.setOverlayScene(scene);
    } else if (!portrait && notice) {
        // Copied out first, because removing the overlay may destroy the notice that holds the
        // flag.
        const bool resume = notice->resumeWhenTurned;
        director.setOverlayScene(nullptr);
        if (resume)
            director.resume();
    }
}

}  // namespace com::kolta::deepfin
