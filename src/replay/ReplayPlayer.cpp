/*
 * Replays a recording by hooking into the Director's frames. The start-of-frame hook hands in the
 * input recorded between frames and the scheduled update the input recorded during them, both
 * moving one cursor through the same event list. As input observer it lets through what it
 * dispatches itself and turns everything else into steering. However the watch ends, finish runs
 * once: it lets go of the hooks, then reports the result.
 */
#include "replay/ReplayPlayer.h"

#include "engine/platform/Director.h"
#include "game/GameConstants.h"
#include "game/layer/GameLayer.h"
#include "replay/ReplayControls.h"
#include "replay/ReplayPlayerData.h"

namespace com::kolta::deepfin {
namespace {

// Above the game layer and its popups.
constexpr int CONTROLS_Z_ORDER = 1000;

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

}  // namespace

ReplayPlayer::ReplayPlayer(GameContext& context, Replay replay, Finished finished)
    : context_(context), replay_(std::move(replay)), onFinished_(std::move(finished)) {}

// Destroyed in the middle of a watch, the player must take back the hooks, which hold a bare
// pointer to it. The finished callback is not called in that case.
ReplayPlayer::~ReplayPlayer() {
    // A finished watch has let go already; the hooks may be someone else's by now.
    if (!finished_)
        stopObserving();
}

void ReplayPlayer::start() {
    engine::Director& director = engine::Director::instance();
    // Player data and frame size go in before createScene, so the game is built from the recorded
    // values.
    applyPlayerData(context_, replay_.playerData);
    director.holdFrameSize(replay_.frameSize);
    director.getEventDispatcher().setInputObserver(this);
    director.setFrameStartHook([this] { frameStarting(); });
    // A recording's computer player ran its per-frame update ahead of every scene's; the recorded
    // input of a frame goes in at that same place.
    director.getScheduler().scheduleUpdate([this](float dt) { update(dt); }, this);
    // Gives replaceScene a scene to replace when the watch is the first thing shown.
    if (!director.getRunningScene())
        director.runWithScene(engine::Scene::create());
    auto scene = GameLayer::createScene(context_);
    // Keeps the scene alive after the Director has moved on, so finish can still read the game's
    // result from it.
    game_ = scene;
    controls_ = ReplayControls::create(
        context_.sound,
        {[this] { togglePause(); }, [this](int speed) { setSpeed(speed); }, [this] { leave(); }});
    if (controls_)
        scene->addChild(controls_, CONTROLS_Z_ORDER);
    // The game enters at the end of the frame under way, or else of the next one.
    entryFrame_ = director.getTotalFrames() + (director.isSteppingFrame() ? 0 : 1);
    director.replaceScene(scene, replay_.entry);
    // This is the engine's own pause, part of the recorded game. The viewer's pause is paused_,
    // which steps no frames at all.
    if (replay_.startedPaused)
        director.pause();
}

void ReplayPlayer::gameStarting() {
    if (!gameAskedFor_) {
        gameAskedFor_ = true;
        context_.random.seed(replay_.seed);
        return;
    }
    finish(true);
}

// The result says whether the game gets the touch: true for one the player is handing in, false
// for the viewer's own.
bool ReplayPlayer::touchDispatched(engine::TouchPhase phase, int, engine::Vec2 location) {
    if (handingIn_)
        return true;
    if (controls_ && !finished_)
        controls_->touch(phase, location);
    return false;
}

bool ReplayPlayer::keyDispatched(engine::KeyCode key, bool pressed) {
    if (handingIn_)
        return true;
    // Only the press steers; acting on the release too would toggle a pause straight back.
    if (pressed)
        steer(key);
    return false;
}

void ReplayPlayer::steer(engine::KeyCode key) {
    switch (key) {
        case engine::KeyCode::Space:
            togglePause();
            break;
        case engine::KeyCode::Digit1:
            setSpeed(1);
            break;
        case engine::KeyCode::Digit2:
            setSpeed(2);
            break;
        case engine::KeyCode::Digit4:
            setSpeed(4);
            break;
        case engine::KeyCode::Back:
            leave();
            break;
        case engine::KeyCode::Other:
            break;
    }
}

// speed_ is left alone, so going on after a pause at 4x resumes at 4x.
void ReplayPlayer::togglePause() {
    paused_ = !paused_;
    applySpeed();
}

// Choosing a speed also ends a pause.
void ReplayPlayer::setSpeed(int framesPerStep) {
    speed_ = framesPerStep;
    paused_ = false;
    applySpeed();
}

void ReplayPlayer::leave() {
    finish(false);
}

// Once the watch is over this does nothing, so a late call cannot undo the normal speed
// stopObserving has set.
void ReplayPlayer::applySpeed() {
    if (finished_)
        return;
    engine::Director::instance().setFramesPerStep(paused_ ? 0 : speed_);
    if (controls_)
        controls_->show(paused_, speed_);
}

// Signed, because the count is negative until the game enters: with entryFrame_ 101, a total of
// 100 gives -1 and 105 gives 4. Unsigned subtraction would wrap to a huge frame number.
int64_t ReplayPlayer::recordedFrame() const {
    return static_cast<int64_t>(engine::Director::instance().getTotalFrames()) -
           static_cast<int64_t>(entryFrame_);
}

void ReplayPlayer::frameStarting() {
    if (finished_)
        return;
    const int64_t frame = recordedFrame();
    if (frame < 0)
        return;
    handIn(frame, false);
    // An input just handed in can itself end the watch, for instance by making the game ask for
    // the next one.
    if (finished_)
        return;
    // Past the recorded end nothing is left to hand in: a game that played differently stops there too.
    const auto end = static_cast<int64_t>(replay_.endFrame);
    const bool left = engine::Director::instance().getRunningScene() != game_.get();
    // With endFrame 900 the watch ends at frame 900 if all events are handed in, otherwise at the
    // first frame start past it.
    if (left || frame > end || (next_ == replay_.events.size() && frame == end))
        finish(true);
}

void ReplayPlayer::update(float) {
    if (!finished_)
        handIn(recordedFrame(), true);
}

void ReplayPlayer::handIn(int64_t frame, bool inFrame) {
    while (!finished_ && next_ < replay_.events.size()) {
        const ReplayEvent& event = replay_.events[next_];
        const auto at = static_cast<int64_t>(event.frame);
        // An event that is not due holds back all those after it, which keeps the recorded order.
        // At frame 10 between frames, an event of frame 9 goes in whatever its kind, while an
        // in-frame event of frame 10 waits for update.
        if (at > frame || (at == frame && event.inFrame != inFrame))
            return;
        // Moved on before delivery, so the event is already used up if delivering it leads back
        // into the player.
        ++next_;
        deliver(event);
    }
}

void ReplayPlayer::deliver(const ReplayEvent& event) {
    engine::Director& director = engine::Director::instance();
    auto& dispatcher = director.getEventDispatcher();
    // Set around the dispatch so that touchDispatched and keyDispatched, called from within it,
    // recognise the input as recorded.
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
            if (context_.routes.appLifecycle) {
                // Lets the application's handler tell this call from a real change to background
                // or foreground, through handingInLifecycle.
                handingInLifecycle_ = true;
                context_.routes.appLifecycle(event.kind == ReplayEvent::Kind::Background);
                handingInLifecycle_ = false;
            }
            break;
        case ReplayEvent::Kind::FrameSize:
            // A size event carries the new width and height in its location's x and y.
            director.holdFrameSize({event.location.x, event.location.y});
            break;
    }
    handingIn_ = false;
}

void ReplayPlayer::finish(bool toTheEnd) {
    if (finished_)
        return;
    // Set first, so that anything below that leads back here returns at once and the result is
    // reported a single time.
    finished_ = true;
    GameSummary played;
    if (const GameLayer* game = GameLayer::inScene(game_.get()))
        played = summarizeGame(*game);
    stopObserving();
    if (controls_) {
        // The scene holds the controls as a child too, so dropping this reference alone would
        // leave them on screen.
        controls_->setVisible(false);
        controls_.reset();
    }
    // Comes last, with the hooks already released, so the callback can install its own without
    // losing them here.
    if (onFinished_)
        onFinished_(played, toTheEnd);
}

void ReplayPlayer::stopObserving() {
    engine::Director& director = engine::Director::instance();
    director.getScheduler().unscheduleUpdate(this);
    director.getEventDispatcher().setInputObserver(nullptr);
    director.setFrameStartHook(nullptr);
    // Without this, a watch left while paused would keep the Director at 0 frames per step.
    director.setFramesPerStep(1);
}

}  // namespace com::kolta::deepfin
