#include "engine/action/IntervalActions.h"
#include "engine/platform/Director.h"
#include "engine/scenefile/SceneReader.h"
#include "game/layer/GameLayer.h"
#include "game/layer/TutorialLayer.h"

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

}  // namespace

void GameLayer::startTutorial() {
    gameState = GameState::Frozen;
    auto& director = engine::Director::instance();
    const engine::Size v = director.getVisibleSize();
    auto document = engine::loadSceneDocument(TUTORIAL_FILE);
    document->setContentSize(v);
    document->setPosition(director.getVisibleOrigin());
    engine::relayout(document.get(), v);
    tutorialNode = document.get();
    addChild(document, TUTORIAL_Z, TUTORIAL_NODE_NAME);

    auto timeline = engine::loadTimeline(TUTORIAL_FILE);
    tutorialTimeline = timeline.get();
    tutorialNode->runAction(timeline);
    tutorialTimeline->play(STEP_ANIMATIONS[0], true);

    const char* const places[] = {"sharkV", "sharkM", "sharkW"};
    for (int i = 0; i < STEP_COUNT; ++i) {
        auto shark = Shark::create({STEP_SYMBOLS[i]}, SharkKind::Small);
        if (!shark)
            continue;
        auto* place = engine::findByName(tutorialNode, places[i]);
        const engine::Vec2 local =
            place ? place->getPosition() : engine::Vec2(v.width * 0.7f, v.height * 0.5f);
        auto* parent = place ? place->getParent() : tutorialNode;
        shark->setPosition(convertToNodeSpace(parent->convertToWorldSpace(local)));
        addShark(std::move(shark));
    }
    if (!sharks.empty())
        sharks[0]->runAction(engine::MoveBy::create(SHARK_ENTRY_DURATION, SHARK_ENTRY));
}

void GameLayer::tutorialStrokeEnded() {
    // Strokes that end while a step is under way are ignored, so a burst of taps moves the tutorial on
    // by one step and never past its end.
    if (tutorialStepPending || tutorialStep >= static_cast<int>(sharks.size()))
        return;
    tutorialStepPending = true;
    // Scheduled on the layer, not run on the shark: a slash stops the shark's own actions.
    scheduleOnce(
        [this](float) {
            engine::Ref<Shark> shark = sharks[static_cast<size_t>(tutorialStep)];
            shark->removeFromParent();
            tutorialAdvance();
        },
        STEP_DELAY, "tutorialStep");
}

void GameLayer::tutorialAdvance() {
    tutorialStepPending = false;
    tutorialStep += 1;
    if (tutorialStep < STEP_COUNT && tutorialStep < static_cast<int>(sharks.size())) {
        if (tutorialTimeline)
            tutorialTimeline->play(STEP_ANIMATIONS[tutorialStep], true);
        sharks[static_cast<size_t>(tutorialStep)]->runAction(
            engine::MoveBy::create(SHARK_ENTRY_DURATION, SHARK_ENTRY));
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
    tutorialDone = true;
    sharks.clear();
    scheduleOnce([this](float) { gameState = GameState::Running; }, GAME_START_DELAY, "up");
}

}  // namespace com::kolta::deepfin
