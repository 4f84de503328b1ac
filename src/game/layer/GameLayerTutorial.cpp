#include "engine/action/IntervalActions.h"
#include "engine/platform/Director.h"
#include "engine/scenefile/SceneReader.h"
#include "game/layer/GameLayer.h"
#include "game/layer/TutorialLayer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace com::kolta::deepfin {

namespace {

constexpr const char* TUTORIAL_FILE = "Tutorial.csb";
constexpr int TUTORIAL_Z = 20;
constexpr int COUNTDOWN_Z = 100;
constexpr float STEP_DELAY = 0.5f;
constexpr float GAME_START_DELAY = 3.0f;
constexpr float SHARK_ENTRY_DURATION = 1.0f;
const engine::Vec2 SHARK_ENTRY{-200, 0};
const char* const STEP_SYMBOLS[] = {"V", "M", "W"};
const char* const STEP_ANIMATIONS[] = {"drawV", "drawM", "drawW"};
constexpr int STEP_COUNT = 3;
constexpr int TUTORIAL_ENTRY_TAG = 0x7e7;
constexpr const char* HINT_PANEL = "hint_panel";
constexpr float HINT_MARGIN = 8.0f;

}  // namespace

void GameLayer::startTutorial() {
    gameSession.freeze();
    auto document = engine::loadSceneDocument(TUTORIAL_FILE);
    tutorialNode = document.get();
    addChild(document, TUTORIAL_Z, TUTORIAL_NODE_NAME);

    auto timeline = engine::loadTimeline(TUTORIAL_FILE);
    tutorialTimeline = timeline.get();
    tutorialNode->runAction(timeline);
    tutorialTimeline->play(STEP_ANIMATIONS[0], true);

    for (int i = 0; i < STEP_COUNT; ++i)
        if (auto shark = Shark::create({STEP_SYMBOLS[i]}, SharkKind::Small))
            liveSharks.add(std::move(shark));
    placeTutorial();
    if (!liveSharks.empty())
        runTutorialEntry(0);
}

engine::Vec2 GameLayer::tutorialPlace(size_t step) const {
    const char* const places[] = {"sharkV", "sharkM", "sharkW"};
    auto* place = step < std::size(places) ? engine::findByName(tutorialNode, places[step]) : nullptr;
    if (!place) {
        const engine::Size v = engine::Director::instance().getVisibleSize();
        return {v.width * 0.7f, v.height * 0.5f};
    }
    return convertToNodeSpace(place->getParent()->convertToWorldSpace(place->getPosition()));
}

void GameLayer::runTutorialEntry(size_t step) {
    tutorialEntered = static_cast<int>(step);
    auto entry = engine::MoveBy::create(SHARK_ENTRY_DURATION, SHARK_ENTRY);
    entry->setTag(TUTORIAL_ENTRY_TAG);
    liveSharks[step].runAction(entry);
}

void GameLayer::placeTutorial() {
    if (!tutorialNode)
        return;
    auto& director = engine::Director::instance();
    const engine::Size v = director.getVisibleSize();
    tutorialNode->setContentSize(v);
    tutorialNode->setPosition(director.getVisibleOrigin());
    engine::relayout(tutorialNode, v);
    // The hint panel sits near the top of the document; on a short screen it would reach past the edge.
    float hintBottom = v.height;
    if (auto* hint = engine::findByName(tutorialNode, HINT_PANEL)) {
        const float top = hint->getBoundingBox().maxY();
        if (top > v.height - HINT_MARGIN)
            hint->setPositionY(hint->getPositionY() - (top - (v.height - HINT_MARGIN)));
        hintBottom =
            convertToNodeSpace(hint->getParent()->convertToWorldSpace(hint->getBoundingBox().origin)).y;
    }
    // Every shark still to come at its place in the document; one that has swum in (or is swimming
    // in) stands where its swim ends. On a short screen the places crowd together: a shark stays under
    // the hint panel, and a waiting one that would cover the one above it waits beside it instead.
    const Shark* above = nullptr;
    for (size_t i = static_cast<size_t>(tutorialStep); i < liveSharks.size(); ++i) {
        Shark& shark = liveSharks[i];
        shark.stopActionByTag(TUTORIAL_ENTRY_TAG);
        const bool entered = static_cast<int>(i) <= tutorialEntered;
        engine::Vec2 at = tutorialPlace(i) + (entered ? SHARK_ENTRY : engine::Vec2());
        const engine::Size size = shark.getBoundingBox().size;
        at.y = std::min(at.y, hintBottom - HINT_MARGIN - size.height * 0.5f);
        if (above && std::fabs(above->getPositionY() - at.y) < size.height &&
            std::fabs(above->getPositionX() - at.x) < size.width)
            at.x = above->getPositionX() + size.width;
        shark.setPosition(at);
        above = &shark;
    }
}

void GameLayer::tutorialStrokeEnded() {
    // Strokes that end while a step is under way are ignored, so a burst of taps moves the tutorial on
    // by one step and never past its end.
    if (tutorialStepPending || tutorialStep >= static_cast<int>(liveSharks.size()))
        return;
    tutorialStepPending = true;
    // Scheduled on the layer, not run on the shark: a slash stops the shark's own actions.
    scheduleOnce(
        [this](float) {
            engine::Ref<Shark> shark = liveSharks.all()[static_cast<size_t>(tutorialStep)];
            shark->removeFromParent();
            tutorialAdvance();
        },
        STEP_DELAY, "tutorialStep");
}

void GameLayer::tutorialAdvance() {
    tutorialStepPending = false;
    tutorialStep += 1;
    if (tutorialStep < STEP_COUNT && tutorialStep < static_cast<int>(liveSharks.size())) {
        if (tutorialTimeline)
            tutorialTimeline->play(STEP_ANIMATIONS[tutorialStep], true);
        runTutorialEntry(static_cast<size_t>(tutorialStep));
        return;
    }
    if (tutorialNode)
        tutorialNode->removeFromParent();
    tutorialNode = nullptr;
    tutorialTimeline = nullptr;
    if (auto countdown = TutorialLayer::create()) {
        addChild(countdown, COUNTDOWN_Z);
        countdown->endTutorial();
    }
    gameSession.setTutorialDone(true);
    liveSharks.forgetAll();
    scheduleOnce([this](float) { gameSession.run(); }, GAME_START_DELAY, "up");
}

}  // namespace com::kolta::deepfin
