#pragma once

#include "context/GameContext.h"
#include "engine/base/Ref.h"
#include "engine/event/InputObserver.h"
#include "engine/scene/Scene.h"
#include "replay/Replay.h"

#include <functional>

namespace com::kolta::deepfin {

class ReplayControls;

// Plays a recorded game again through the real input path: it builds the game the way the recording
// started it (seed, player data, frame size, scene change) and hands each recorded input to the event
// dispatcher, the application or the Director at its frame and in its place in the frame, so the game
// cannot tell it from a player. The recorded frame size is held (Director::holdFrameSize), so the
// viewer's window can change without changing the game. The viewer's own touches and keys are held
// back from the game: they steer the watch through the controls on screen (ReplayControls) or keys
// (Space pauses and goes on, 1, 2 and 4 play at that many times the speed, the back key leaves). Faster
// speeds step more frames of the same 1/60 s per frame of real time (Director::setFramesPerStep), and a
// pause steps none, so the game is the same at every speed. The watch ends where the recording ended
// (the next game asked for, the game scene left, or the last recorded frame), or when the viewer leaves;
// `finished` then receives what the game achieved and whether it played to its recorded end. Main
// thread only.
class ReplayPlayer : public engine::RefCounted, public engine::InputObserver {
public:
    using Finished = std::function<void(const GameSummary& played, bool toTheEnd)>;

    // The watched game is built with `context`, which outlives the player.
    ReplayPlayer(GameContext& context, Replay replay, Finished finished);
    ~ReplayPlayer() override;

    // Puts the recorded player data and frame size in place, takes over the input edge and asks the
    // Director for the game scene in place of the running one (or as the first scene). Call once.
    void start();
    // The game-starting hook while watching: the first game draws from the recorded seed; the next one
    // asked for ends the watch.
    void gameStarting();
    // True while the player hands in a recorded background or foreground call.
    bool handingInLifecycle() const { return handingInLifecycle_; }
    bool isFinished() const { return finished_; }
    const Replay& replay() const { return replay_; }

    // The viewer's steering: pause or go on, a speed of 1, 2 or 4, and leaving before the end.
    void togglePause();
    void setSpeed(int framesPerStep);
    void leave();
    bool isPaused() const { return paused_; }
    int speed() const { return speed_; }
    // The controls on screen; null once the watch is over or when they could not be made.
    ReplayControls* controls() const { return controls_.get(); }

    bool touchDispatched(engine::TouchPhase phase, int id, engine::Vec2 location) override;
    bool keyDispatched(engine::KeyCode key, bool pressed) override;

private:
    void frameStarting();
    void update(float dt);
    void steer(engine::KeyCode key);
    void applySpeed();
    // Hands in the recorded input of frame `frame` that came between frames or (inFrame) during it,
    // and any earlier input not yet handed in.
    void handIn(int64_t frame, bool inFrame);
    void deliver(const ReplayEvent& event);
    void finish(bool toTheEnd);
    void stopObserving();
    // The recorded frame the Director is at: frame 0 is the frame at whose end the game entered.
    int64_t recordedFrame() const;

    GameContext& context_;
    Replay replay_;
    Finished onFinished_;
    size_t next_ = 0;
    uint64_t entryFrame_ = 0;
    bool gameAskedFor_ = false;
    bool handingIn_ = false;
    bool handingInLifecycle_ = false;
    bool finished_ = false;
    bool paused_ = false;
    int speed_ = 1;
    engine::Ref<engine::Scene> game_;
    engine::Ref<ReplayControls> controls_;
};

}  // namespace com::kolta::deepfin
