/*
 * Runs the countdown as a single sequence of actions: a step shows its text with a sound, waits,
 * and is cleared before the next, until the last action removes the layer. The steps share one
 * label pointer, null when nothing is on show, which lets a resize place the current text again.
 */
#include "game/layer/TutorialLayer.h"

#include "app/SoundHelper.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/base/VisibleArea.h"
#include "game/layer/LayerText.h"

namespace com::kolta::deepfin {

namespace {

constexpr float COUNTDOWN_FONT_SIZE = 100;
constexpr engine::Color3B COUNTDOWN_COLOR{255, 255, 0};
constexpr float NARROW_SCREEN_WIDTH = 640;
constexpr float WIDE_SCALE = 2.0f;
constexpr float NARROW_SCALE = 1.25f;

}  // namespace

engine::Ref<TutorialLayer> TutorialLayer::create(SoundHelper& sound) {
    return engine::makeInitialized(new TutorialLayer(sound));
}

void TutorialLayer::endTutorial() {
    // The actions hold a bare this; the layer runs them itself, so they end with it.
    auto call = [this](void (TutorialLayer::*step)()) {
        return engine::CallFunc::create([this, step] { (this->*step)(); });
    };
    auto wait = [] { return engine::DelayTime::create(STEP_DURATION); };
    runAction(engine::Sequence::create({
        call(&TutorialLayer::drawThree),
        wait(),
        call(&TutorialLayer::hideStart),
        call(&TutorialLayer::drawTwo),
        wait(),
        call(&TutorialLayer::hideStart),
        call(&TutorialLayer::drawOne),
        wait(),
        call(&TutorialLayer::hideStart),
        call(&TutorialLayer::drawStart),
        wait(),
        call(&TutorialLayer::hideStart),
        engine::RemoveSelf::create(),
    }));
}

void TutorialLayer::drawThree() {
    drawCountdown("3");
}
void TutorialLayer::drawTwo() {
    drawCountdown("2");
}
void TutorialLayer::drawOne() {
    drawCountdown("1");
}
void TutorialLayer::drawStart() {
    drawCountdown("START");
}
void TutorialLayer::hideStart() {
    removeAllChildren();
    // The removed label may be gone by now, and layout would otherwise use it on the next resize.
    label = nullptr;
}

void TutorialLayer::onResize() {
    Layer::onResize();
    layout();
}

void TutorialLayer::layout() {
    if (!label)
        return;
    const engine::Size v = engine::visibleSize();
    // A width of exactly 640 still counts as narrow.
    label->setScale(v.width > NARROW_SCREEN_WIDTH ? WIDE_SCALE : NARROW_SCALE);
    label->setPosition(v.width * 0.5f, v.height * 0.5f);
}

void TutorialLayer::drawCountdown(const std::string& text) {
    // Clears any text still on show, so two labels never overlap when a draw method is called
    // directly.
    hideStart();
    // Played before the label is made, so the count is still heard when the font is missing.
    sound.playEffect("sounds/slow.wav");
    auto shown = makeLabel(text, DISPLAY_FONT, COUNTDOWN_FONT_SIZE, COUNTDOWN_COLOR);
    if (!shown)
        return;
    // Must be set before layout, which returns at once without a label.
    label = shown.get();
    addChild(shown);
    layout();
}

}  // namespace com::kolta::deepfin
