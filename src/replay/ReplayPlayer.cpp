#include "replay/ReplayPlayer.h"

#include "engine/platform/Application.h"
#include "engine/platform/Director.h"
#include "game/GameConstants.h"
#include "game/layer/GameLayer.h"
#include "replay/ReplayPlayerData.h"

namespace com::kolta::deepfin {
namespace {

engine::TouchPhase touchPhase(ReplayEvent::Kind kind) {
    switch (kind) {
        case ReplayEvent::Kind::TouchBegan:
            return engine::TouchPhase::Began;
        case ReplayEvent::Kind::TouchMoved:
            return engine::TouchPhase::Moved;
        case ReplayEvent::Kind::TouchEnded:
            return engine::TouchPhase::Ended;
        default:
            return engine::TouchPhase::Cancelled;
    }
}

// The watch's own first frame, at whose end the game scene enters.
constexpr int64_t ENTRY_FRAME = 1;

}  // namespace

ReplayPlayer::ReplayPlayer(GameContext& context, Replay replay, Finished finished)
    : context_(context), replay_(std::move(replay)), onFinished_(std::move(finished)) {}

ReplayPlayer::~ReplayPlayer() {
    stopObserving();
}

void ReplayPlayer::start() {
    engine::Director& director = engine::Director::instance();
    applyPlayerData(replay_.playerData);
    director.holdFrameSize(replay_.frameSize);
    director.getEventDispatcher().setInputObserver(this);
    director.setFrameStartHook([this] { frameStarting(); });
    // A recording's computer player ran its per-frame update ahead of every scene's; the recorded
    // input of a frame goes in at that same place.
    director.getScheduler().scheduleUpdate([this](float dt) { update(dt); }, this);
    director.runWithScene(engine::Scene::create());
    auto scene = GameLayer::createScene(context_);
    game_ = scene;
    director.replaceScene(scene, replay_.entry);
    if (replay_.startedPaused)
        director.pause();
}

void ReplayPlayer::gameStarting() {
    if (!gameAskedFor_) {
        gameAskedFor_ = true;
        context_.random.seed(replay_.seed);
        return;
    }
    finish();
}

bool ReplayPlayer::touchDispatched(engine::TouchPhase, int, engine::Vec2) {
    return handingIn_;
}

bool ReplayPlayer::keyDispatched(engine::KeyCode key, bool pressed) {
    if (handingIn_)
        return true;
    if (pressed)
        steer(key);
    return false;
}

void ReplayPlayer::steer(engine::KeyCode key) {
    engine::Director& director = engine::Director::instance();
    switch (key) {
        case engine::KeyCode::Space:
            if (director.isAnimating())
                director.stopAnimation();
            else
                director.startAnimation();
            break;
        case engine::KeyCode::Digit1:
            director.setFramesPerStep(1);
            break;
        case engine::KeyCode::Digit2:
            director.setFramesPerStep(2);
            break;
        case engine::KeyCode::Digit4:
            director.setFramesPerStep(4);
            break;
        default:
            break;
    }
}

int64_t ReplayPlayer::recordedFrame() const {
    return static_cast<int64_t>(engine::Director::instance().getTotalFrames()) - ENTRY_FRAME;
}

void ReplayPlayer::frameStarting() {
    if (finished_)
        return;
    const int64_t frame = recordedFrame();
    if (frame < 0)
        return;
    handIn(frame, false);
    if (finished_)
        return;
    // Past the recorded end nothing is left to hand in: a game that played differently stops there too.
    const auto end = static_cast<int64_t>(replay_.endFrame);
    const bool left = engine::Director::instance().getRunningScene() != game_.get();
    if (left || frame > end || (next_ == replay_.events.size() && frame == end))
        finish();
}

void ReplayPlayer::update(float) {
    if (!finished_)
        handIn(recordedFrame(), true);
}

void ReplayPlayer::handIn(int64_t frame, bool inFrame) {
    while (!finished_ && next_ < replay_.events.size()) {
        const ReplayEvent& event = replay_.events[next_];
        const auto at = static_cast<int64_t>(event.frame);
        if (at > frame || (at == frame && event.inFrame != inFrame))
            return;
        ++next_;
        deliver(event);
    }
}

void ReplayPlayer::deliver(const ReplayEvent& event) {
    engine::Director& director = engine::Director::instance();
    auto& dispatcher = director.getEventDispatcher();
    handingIn_ = true;
    switch (event.kind) {
        case ReplayEvent::Kind::TouchBegan:
        case ReplayEvent::Kind::TouchMoved:
        case ReplayEvent::Kind::TouchEnded:
        case ReplayEvent::Kind::TouchCancelled:
            dispatcher.dispatchTouch(touchPhase(event.kind), event.touchId, event.location);
            break;
        case ReplayEvent::Kind::KeyPressed:
        case ReplayEvent::Kind::KeyReleased:
            dispatcher.dispatchKey(event.key, event.kind == ReplayEvent::Kind::KeyPressed);
            break;
        case ReplayEvent::Kind::Background:
        case ReplayEvent::Kind::Foreground:
            if (auto* app = engine::Application::getInstance()) {
                handingInLifecycle_ = true;
                if (event.kind == ReplayEvent::Kind::Background)
                    app->applicationDidEnterBackground();
                else
                    app->applicationWillEnterForeground();
                handingInLifecycle_ = false;
            }
            break;
        case ReplayEvent::Kind::FrameSize:
            director.holdFrameSize({event.location.x, event.location.y});
            break;
    }
    handingIn_ = false;
}

void ReplayPlayer::finish() {
    if (finished_)
        return;
    finished_ = true;
    GameSummary played;
    if (const GameLayer* game = GameLayer::inScene(game_.get()))
        played = summarizeGame(*game);
    stopObserving();
    if (onFinished_)
        onFinished_(played);
}

void ReplayPlayer::stopObserving() {
    engine::Director& director = engine::Director::instance();
    director.getScheduler().unscheduleUpdate(this);
    director.getEventDispatcher().setInputObserver(nullptr);
    director.setFrameStartHook(nullptr);
    director.setFramesPerStep(1);
}

}  // namespace com::kolta::deepfin
