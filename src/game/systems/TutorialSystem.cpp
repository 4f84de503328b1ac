#include "game/systems/TutorialSystem.h"

#include "engine/action/IntervalActions.h"
#include "engine/base/VisibleArea.h"
#include "engine/scenefile/SceneReader.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace com::kolta::deepfin {

namespace {

constexpr const char* TUTORIAL_FILE = "Tutorial.csb";
constexpr int DOCUMENT_Z = 20;
constexpr float STEP_DELAY = 0.5f;
constexpr float GAME_START_DELAY = 3.0f;
constexpr float SHARK_ENTRY_DURATION = 1.0f;
const engine::Vec2 SHARK_ENTRY{-200, 0};
const char* const STEP_SYMBOLS[] = {"V", "M", "W"};
const char* const STEP_ANIMATIONS[] = {"drawV", "drawM", "drawW"};
const char* const STEP_PLACES[] = {"sharkV", "sharkM", "sharkW"};
constexpr int ENTRY_ACTION_TAG = 0x7e7;
constexpr const char* HINT_PANEL = "hint_panel";
constexpr float HINT_MARGIN = 8.0f;

}  // namespace

void TutorialSystem::start() {
    session.freeze();
    auto loaded = engine::loadSceneDocument(TUTORIAL_FILE);
    document = engine::WeakRef<engine::Node>(loaded);
    stage.addChild(loaded, DOCUMENT_Z);

    auto steps = engine::loadTimeline(TUTORIAL_FILE);
    timeline = engine::WeakRef<engine::Timeline>(steps);
    loaded->runAction(steps);
    steps->play(STEP_ANIMATIONS[0], true);

    for (const char* symbol : STEP_SYMBOLS)
        if (auto shark = Shark::create({symbol}, SharkKind::Small, session.playerData(), sound))
            sharks.add(std::move(shark));
    layout();
    if (!sharks.empty())
        runEntry(0);
}

engine::Vec2 TutorialSystem::placeOf(size_t step) const {
    engine::Node* shown = document.get();
    auto* place =
        shown && step < std::size(STEP_PLACES) ? engine::findByName(shown, STEP_PLACES[step]) : nullptr;
    if (!place) {
        const engine::Size v = engine::visibleSize();
        return {v.width * 0.7f, v.height * 0.5f};
    }
    return stage.convertToNodeSpace(place->getParent()->convertToWorldSpace(place->getPosition()));
}

void TutorialSystem::runEntry(size_t step) {
    entered = static_cast<int>(step);
    auto entry = engine::MoveBy::create(SHARK_ENTRY_DURATION, SHARK_ENTRY);
    entry->setTag(ENTRY_ACTION_TAG);
    sharks[step].runAction(entry);
}

void TutorialSystem::layout() {
    engine::Node* shown = document.get();
    if (!shown)
        return;
    const engine::Size v = engine::visibleSize();
    shown->setContentSize(v);
    shown->setPosition(engine::visibleOrigin());
    engine::relayout(shown, v);
    // The hint panel sits near the top of the document; on a short screen it would reach past the edge.
    float hintBottom = v.height;
    if (auto* hint = engine::findByName(shown, HINT_PANEL)) {
        const float top = hint->getBoundingBox().maxY();
        if (top > v.height - HINT_MARGIN)
            hint->setPositionY(hint->getPositionY() - (top - (v.height - HINT_MARGIN)));
        hintBottom =
            stage.convertToNodeSpace(hint->getParent()->convertToWorldSpace(hint->getBoundingBox().origin)).y;
    }
    // Every shark still to come at its place in the document; one that has swum in (or is swimming
    // in) stands where its swim ends. On a short screen the places crowd together: a shark stays under
    // the hint panel, and a waiting one that would cover the one above it waits beside it instead.
    const Shark* above = nullptr;
    for (size_t i = static_cast<size_t>(currentStep); i < sharks.size(); ++i) {
        Shark& shark = sharks[i];
        shark.stopActionByTag(ENTRY_ACTION_TAG);
        const bool swumIn = static_cast<int>(i) <= entered;
        engine::Vec2 at = placeOf(i) + (swumIn ? SHARK_ENTRY : engine::Vec2());
        const engine::Size size = shark.getBoundingBox().size;
        at.y = std::min(at.y, hintBottom - HINT_MARGIN - size.height * 0.5f);
        if (above && std::fabs(above->getPositionY() - at.y) < size.height &&
            std::fabs(above->getPositionX() - at.x) < size.width)
            at.x = above->getPositionX() + size.width;
        shark.setPosition(at);
        above = &shark;
    }
}

void TutorialSystem::strokeEnded() {
    // Strokes that end while a step is under way are ignored, so a burst of taps moves the tutorial on
    // by one step and never past its end.
    if (stepPending || currentStep >= static_cast<int>(sharks.size()))
        return;
    stepPending = true;
    // Scheduled on the stage, not run on the shark: a slash stops the shark's own actions.
    stage.scheduleOnce(
        [this](float) {
            engine::Ref<Shark> shark = sharks.all()[static_cast<size_t>(currentStep)];
            shark->removeFromParent();
            advance();
        },
        STEP_DELAY, "tutorialStep");
}

void TutorialSystem::advance() {
    stepPending = false;
    currentStep += 1;
    if (currentStep < STEP_COUNT && currentStep < static_cast<int>(sharks.size())) {
        if (engine::Timeline* steps = timeline.get())
            steps->play(STEP_ANIMATIONS[currentStep], true);
        runEntry(static_cast<size_t>(currentStep));
        return;
    }
    if (engine::Node* shown = document.get())
        shown->removeFromParent();
    document.reset();
    timeline.reset();
    if (showCountdown)
        showCountdown();
    session.setTutorialDone(true);
    // The last shark left the stage a moment ago; the list lets go of them all.
    sharks.forgetAll();
    stage.scheduleOnce([this](float) { session.run(); }, GAME_START_DELAY, "up");
}

}  // namespace com::kolta::deepfin
