/*
 * Builds one scene that puts the engine's drawing, actions, widgets and scene loading side by
 * side. createDemoScene sets the picture search path, reads the visible size and passes the scene
 * through the helpers, each of which adds its own nodes. Layering comes from the order numbers
 * given to addChild: backdrop -10, seabed by default, sharks 5, trail 10, tutorial 15, labels and
 * widgets 20. Most helpers skip a picture or font that can't be loaded, so the rest of the scene
 * still appears.
 */
#include "DemoScene.h"

#include "engine/action/CompositeActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/base/FileLookup.h"
#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/render/nodes/DrawNode.h"
#include "engine/render/nodes/Label.h"
#include "engine/render/nodes/LayerColor.h"
#include "engine/render/nodes/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"

#include <cmath>
#include <string>

namespace engine {
namespace {

void addSeabed(Scene& scene, Size visible) {
    // Listed from back to front and added in that order, since the three layers are given no order
    // number of their own.
    for (const char* picture : {"bg_back_1.png", "bg_1.png", "bg_front_1.png"}) {
        if (Ref<Sprite> layer = Sprite::create(picture)) {
            layer->setPosition(visible.width / 2, visible.height / 2);
            // Width and height are scaled separately, so a layer fills the visible area exactly
            // even if its proportions get stretched.
            layer->setScale(visible.width / layer->getContentSize().width,
                            visible.height / layer->getContentSize().height);
            scene.addChild(layer);
        }
    }
}

void addSharks(Scene& scene) {
    // Different remainders of i choose picture, place, turn, tint and fade, so the features appear
    // in changing combinations.
    for (int i = 0; i < 12; ++i) {
        Ref<Sprite> shark = Sprite::create("ani_shark_" + std::to_string(i % 4 + 1) + "_1.png");
        if (!shark)
            continue;
        // Two rows of six. Shark 7 has column 1 and row 1, so it stands at x = 150 + 160 = 310 and
        // y = 180 + 200 = 380.
        shark->setPosition(150 + (i % 6) * 160, 180 + (i / 6) * 200);
        shark->setScale(0.6f);
        shark->setFlippedX(i % 2 == 1);
        shark->setRotation(i % 3 == 0 ? 0 : (i % 3 == 1 ? 15 : -15));
        // Tints sharks 2, 6 and 10; the fade below applies to sharks 4 and 9.
        if (i % 4 == 2)
            shark->setColor({120, 255, 120});
        if (i % 5 == 4)
            shark->setOpacity(140);
        if (Ref<Sprite> symbol = Sprite::create("btn_face_symbol.png")) {
            // The position is in the shark's own coordinates, at the middle of its top edge, so
            // the symbol moves, turns and scales along with it.
            symbol->setPosition(shark->getContentSize().width / 2, shark->getContentSize().height);
            shark->addChild(symbol);
        }
        // The two moves cancel out, 40 left and 40 right, so the shark is back at its start every
        // 3 s and does not drift however long it repeats.
        shark->runAction(RepeatForever::create(
            Sequence::create({MoveBy::create(1.5f, {-40, 0}), MoveBy::create(1.5f, {40, 0})})));
        scene.addChild(shark, 5);
    }
}

void addTrail(Scene& scene) {
    Ref<DrawNode> trail = DrawNode::create();
    Vec2 last{700, 400};
    for (int i = 1; i <= 100; ++i) {
        // t runs from 0.01 to 1. Halfway, at i = 50, x is 700 + 150 = 850 and y is 400 + 120 *
        // sin(6), about 366. The angle reaches 12 radians, just under two full waves.
        const float t = static_cast<float>(i) / 100;
        const Vec2 next{700 + 300 * t, 400 + 120 * std::sin(t * 12)};
        trail->drawSegment(last, next, 6, Color4F{1, 1, 1, 0.8f});
        // The next segment starts where this one ended, which keeps the line unbroken.
        last = next;
    }
    trail->drawDot({700, 400}, 10, Color4F::orange());
    scene.addChild(trail, 10);
}

void addLabels(Scene& scene, Size visible) {
    const std::string font = "fonts/GROBOLD.ttf";
    if (Ref<Label> title = Label::createWithTTF("DEEP FIN engine demo", font, 48)) {
        title->setTextColor({255, 222, 41, 255});
        title->enableOutline({0, 0, 0, 255}, 3);
        title->setPosition(visible.width / 2, visible.height - 40);
        scene.addChild(title, 20);
    }
    if (Ref<Label> score = Label::createWithTTF("0", font, 40)) {
        score->enableShadow({0, 0, 0, 255}, {2, -2});
        score->setPosition(80, visible.height - 40);
        scene.addChild(score, 20);
        int value = 0;
        // The closure is stored with the label's own schedule. A Ref captured here would make the
        // label hold on to itself, so a plain pointer is used; it is valid as long as the label
        // runs the callback.
        Label* raw = score.get();
        // The closure keeps its own copy of value, and mutable lets it change between calls: the
        // label shows 1 after half a second, 2 after one second, and so on.
        score->schedule([raw, value](float) mutable { raw->setString(std::to_string(++value)); }, 0.5f,
                        "count");
    }
}

void addWidgets(Scene& scene, Size visible) {
    if (Ref<Sprite> ring = Sprite::create("btn_revive_cd.png")) {
        Ref<ProgressTimer> countdown = ProgressTimer::create(ring);
        countdown->setPosition(visible.width - 120, 120);
        // Fills from 0 to 100 percent in 3 s, then starts again at 0.
        countdown->runAction(RepeatForever::create(ProgressFromTo::create(3, 0, 100)));
        scene.addChild(countdown, 20);
    }
    auto play = MenuItemImage::create("btn_play_on.png", "btn_play_off.png",
                                      [](MenuItem*) { logInfo("demo: play pressed"); });
    auto sound = MenuItemToggle::createWithCallback(
        [](MenuItem* sender) {
            // The cast holds because this callback is given to the toggle alone, so the sender is
            // that toggle.
            logInfo("demo: toggle state " +
                    std::to_string(static_cast<MenuItemToggle*>(sender)->getSelectedIndex()));
        },
        {MenuItemImage::create("btn_score_on.png", "", nullptr),
         MenuItemImage::create("btn_score_off.png", "", nullptr)});
    // The two items share one menu, so if either is missing neither is shown.
    if (play && sound) {
        play->setPosition(-380, -220);
        sound->setPosition(-250, -220);
        scene.addChild(Menu::create({play, sound}), 20);
    }
    if (Ref<ui::Button> pause = ui::Button::create("btn_pause_on.png", "btn_pause_off.png")) {
        pause->setPosition(visible.width - 60, visible.height - 60);
        // Turned on purpose-visible terms: touches on a tilted button exercise the hit test as
        // well as the drawing.
        pause->setRotation(20);
        // Logs the number of each touch phase, where the menu item above reports just a completed
        // press.
        pause->addTouchEventListener([](ui::Button*, ui::TouchEventType type) {
            logInfo("demo: button phase " + std::to_string(static_cast<int>(type)));
        });
        scene.addChild(pause, 20);
    }
}

void addTutorial(Scene& scene, Size visible) {
    // The document is read twice, here for its nodes and below for the timeline that animates
    // them.
    Ref<Node> tutorial = loadSceneDocument("Tutorial.csb");
    // Fits the loaded nodes to the visible size before the tree joins the scene.
    relayout(tutorial.get(), visible);
    Ref<Timeline> timeline = loadTimeline("Tutorial.csb");
    // The timeline is attached to the tutorial's root first, so that it has nodes to act on when
    // play starts it.
    tutorial->runAction(timeline);
    timeline->play("drawV", true);
    scene.addChild(tutorial, 15);
}

}  // namespace

Ref<Scene> createDemoScene() {
    // Has to come before any picture is created, since the helpers ask for bare file names. It
    // replaces the search paths for the whole process, not just for this scene.
    FileLookup::instance().setSearchPaths({"iphonehd"});
    // The design resolution must be set before this function is called, because positions and
    // scales are worked out from this size once and are not updated here later.
    const Size visible = Director::instance().getVisibleSize();
    Ref<Scene> scene = Scene::create();
    scene->addChild(LayerColor::create({10, 60, 110, 255}), -10);
    addSeabed(*scene, visible);
    addSharks(*scene);
    addTrail(*scene);
    addLabels(*scene, visible);
    addWidgets(*scene, visible);
    addTutorial(*scene, visible);
    return scene;
}

}  // namespace engine
