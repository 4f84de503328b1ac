/*
 * Turns waiting player notices into short texts over the running scene. startNoticeToasts
 * registers a repeating check with the Director's scheduler; the check takes the waiting notices
 * and gives them line numbers from 0, and showNotice places a bar and a label for one of them.
 * After that the nodes look after themselves: their own actions fade and remove them.
 */
#include "startup/NoticeToast.h"

#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/base/PlayerNotice.h"
#include "engine/platform/Director.h"
#include "engine/render/nodes/Label.h"
#include "engine/render/nodes/LayerColor.h"
#include "engine/scene/Scene.h"
#include "game/layer/LayerText.h"

namespace com::kolta::deepfin {
namespace {

constexpr float CHECK_INTERVAL = 0.25f;
constexpr float SHOWN_SECONDS = 4.0f;
constexpr float FADE_SECONDS = 0.6f;
constexpr float FONT_SIZE = 20.0f;
constexpr float PADDING = 14.0f;
constexpr float LINE_SPACING = 44.0f;
// Below the coin counter and the settings button of the screens.
constexpr float TOP_MARGIN = 118.0f;
constexpr engine::Color4B BAR_COLOR{10, 30, 60, 200};
// Above every layer of every screen.
constexpr int TOAST_Z = 100000;

// Has no behaviour: an instance serves as the target under which the scheduler files the check.
class NoticeChecker : public engine::RefCounted {};

void showNotice(const std::string& text, int line) {
    engine::Director& director = engine::Director::instance();
    engine::Scene* scene = director.getRunningScene();
    if (!scene)
        return;
    engine::Ref<engine::Label> label = engine::Label::createWithTTF(text, SANS_FONT, FONT_SIZE);
    if (!label)
        return;
    const engine::Size textSize = label->getContentSize();
    // The padding applies in full on the left and right but by half above and below: a 200 x 24
    // text gets a 228 x 38 bar.
    const engine::Size barSize{textSize.width + 2 * PADDING, textSize.height + PADDING};
    engine::Ref<engine::LayerColor> bar =
        engine::LayerColor::create(BAR_COLOR, barSize.width, barSize.height);
    if (!bar)
        return;
    const engine::Vec2 origin = director.getVisibleOrigin();
    const engine::Size visible = director.getVisibleSize();
    const float centreY = origin.y + visible.height - TOP_MARGIN - LINE_SPACING * static_cast<float>(line);
    bar->setPosition({origin.x + (visible.width - barSize.width) / 2, centreY - barSize.height / 2});
    label->setTextColor({255, 255, 255, 255});
    label->setPosition({origin.x + visible.width / 2, centreY});
    // Siblings, not parent and child: a parent's colour would tint the text.
    for (engine::Node* node :
         {static_cast<engine::Node*>(bar.get()), static_cast<engine::Node*>(label.get())}) {
        // The actions are created anew for each node, so bar and label run separate sequences of
        // equal length and disappear together after 4.6 seconds.
        node->runAction(
            engine::Sequence::create({engine::DelayTime::create(SHOWN_SECONDS),
                                      engine::FadeOut::create(FADE_SECONDS), engine::RemoveSelf::create()}));
    }
    scene->addChild(bar, TOAST_Z);
    scene->addChild(label, TOAST_Z);
}

void showWaitingNotices(float) {
    int line = 0;
    for (const std::string& text : engine::takePlayerNotices())
        showNotice(text, line++);
}

}  // namespace

void startNoticeToasts() {
    // Static, so the target outlives this call for as long as the check repeats.
    static const engine::Ref<NoticeChecker> checker = engine::makeRef<NoticeChecker>();
    engine::Director::instance().getScheduler().schedule(showWaitingNotices, checker.get(), CHECK_INTERVAL,
                                                         engine::Scheduler::REPEAT_FOREVER, 0, "notices");
}

}  // namespace com::kolta::deepfin
