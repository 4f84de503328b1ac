/*
 * Records a running game as a Replay. gameStarting() opens a recording, but it counts only once
 * frameStarting() sees the game's scene running; from then on the observer methods and lifecycle()
 * pass their input to add(), which stamps it with the frame. finish() closes the recording and
 * hands it over, either because the scene was left, another game starts or the owner asks for it.
 * The Director's total frame count is the one clock, and entryFrame_ is its zero point.
 */
#include "replay/ReplayRecorder.h"

#include "engine/platform/Director.h"
#include "game/layer/GameLayer.h"

namespace com::kolta::deepfin {
namespace {

ReplayEvent::Kind touchKind(engine::TouchPhase phase) {
    switch (phase) {
        case engine::TouchPhase::Began:
            return ReplayEvent::Kind::TouchBegan;
        case engine::TouchPhase::Moved:
            return ReplayEvent::Kind::TouchMoved;
        case engine::TouchPhase::Ended:
            return ReplayEvent::Kind::TouchEnded;
        case engine::TouchPhase::Cancelled:
            // Leaves the switch for the shared return, which also covers a value outside the enum.
            break;
    }
    return ReplayEvent::Kind::TouchCancelled;
}

}  // namespace

ReplayRecorder::ReplayRecorder(std::string buildVersion, Finished finished)
    : buildVersion_(std::move(buildVersion)), finished_(std::move(finished)) {}

// Only unhooks: a recording still open is dropped without reaching the callback.
ReplayRecorder::~ReplayRecorder() {
    detach();
}

void ReplayRecorder::attach() {
    engine::Director& director = engine::Director::instance();
    director.getEventDispatcher().setInputObserver(this);
    director.setFrameStartHook([this] { frameStarting(); });
}

void ReplayRecorder::detach() {
    engine::Director& director = engine::Director::instance();
    director.getEventDispatcher().setInputObserver(nullptr);
    director.setFrameStartHook(nullptr);
}

void ReplayRecorder::gameStarting(uint32_t seed, const ReplayPlayerData& playerData) {
    // A game started straight after another closes the earlier recording first, while its scene is
    // still held.
    finish();
    replay_.emplace();
    replay_->buildVersion = buildVersion_;
    replay_->seed = seed;
    replay_->playerData = playerData;
    // The new scene isn't running yet. When one game follows another, the old scene has a
    // GameLayer too, and only this pointer tells frameStarting() to keep waiting.
    sceneBefore_ = engine::Director::instance().getRunningScene();
}

void ReplayRecorder::lifecycle(ReplayEvent::Kind kind) {
    ReplayEvent event;
    event.kind = kind;
    add(event);
}

void ReplayRecorder::finish() {
    if (!replay_)
        return;
    if (entered()) {
        const GameLayer* game = GameLayer::inScene(game_.get());
        // Counts as the events do: entered at total frame 300 and ended at 2100 gives 1800.
        replay_->endFrame =
            static_cast<uint32_t>(engine::Director::instance().getTotalFrames() - entryFrame_);
        if (game)
            replay_->summary = summarizeGame(*game);
        // The recorder is emptied before the callback runs, so a finish() called from there finds
        // nothing to do. `game` is only tested for null after the scene is let go.
        Replay done = std::move(*replay_);
        replay_.reset();
        game_.reset();
        if (finished_ && game)
            finished_(std::move(done));
        return;
    }
    // The game never entered, so there is nothing to play back.
    replay_.reset();
}

bool ReplayRecorder::touchDispatched(engine::TouchPhase phase, int id, engine::Vec2 location) {
    ReplayEvent event;
    event.kind = touchKind(phase);
    event.touchId = id;
    event.location = location;
    add(event);
    // Recording only listens, so the input goes on to the game.
    return true;
}

bool ReplayRecorder::keyDispatched(engine::KeyCode key, bool pressed) {
    ReplayEvent event;
    event.kind = pressed ? ReplayEvent::Kind::KeyPressed : ReplayEvent::Kind::KeyReleased;
    event.key = key;
    add(event);
    return true;
}

// Runs between two frames: the game's entry and departure are seen here, and a new frame size is
// recorded as input of the coming frame.
void ReplayRecorder::frameStarting() {
    if (!replay_)
        return;
    engine::Director& director = engine::Director::instance();
    engine::Scene* running = director.getRunningScene();
    if (!entered()) {
        // Scenes in between, such as a loading screen without a GameLayer, don't count as the
        // entry.
        if (running == sceneBefore_ || !GameLayer::inScene(running))
            return;
        game_ = engine::Ref<engine::Scene>(running);
        entryFrame_ = director.getTotalFrames();
        // Taken at the entry and not in gameStarting(), so the size, scene change and pause state
        // are those the game came in with. Later size changes become events.
        frameSize_ = director.getFrameSize();
        replay_->frameSize = frameSize_;
        replay_->entry = director.getTransition();
        replay_->startedPaused = director.isPaused();
        return;
    }
    if (running != game_.get()) {
        finish();
        return;
    }
    const engine::Size size = director.getFrameSize();
    if (size.width != frameSize_.width || size.height != frameSize_.height) {
        // Remembers the size last recorded, so an unchanged window adds no event in the following
        // frames.
        frameSize_ = size;
        ReplayEvent event;
        event.kind = ReplayEvent::Kind::FrameSize;
        event.location = {size.width, size.height};
        add(event);
    }
}

void ReplayRecorder::add(ReplayEvent event) {
    // Input before the entry or after the end belongs to no game and is dropped.
    if (!replay_ || !entered())
        return;
    engine::Director& director = engine::Director::instance();
    event.frame = static_cast<uint32_t>(director.getTotalFrames() - entryFrame_);
    // Tells a computer player's input from the host's, so that playback can hand it in at the same
    // place in the frame.
    event.inFrame = director.isSteppingFrame();
    replay_->events.push_back(event);
}

}  // namespace com::kolta::deepfin
