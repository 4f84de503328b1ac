#pragma once

#include "context/GameContext.h"
#include "engine/base/Ref.h"
#include "engine/event/InputObserver.h"
#include "engine/scene/Scene.h"
#include "replay/Replay.h"

#include <functional>

namespace com::kolta::deepfin {

// Plays a recorded game again through the real input path: it builds the game the way the recording
// started it (seed, player data, frame size, scene change) and hands each recorded input to the event
// dispatcher, the application or the Director at its frame and in its place in the frame, so the game
// cannot tell it from a player. The viewer's own touches and keys are held back. The watch ends where
// the recording ended (the next game asked for, the game scene left, or the last recorded frame) and
// `finished` receives what the game achieved. The viewer steers the watch with keys: Space pauses and
// goes on, 1, 2 and 4 play at that many times the speed (frames stay 1/60 s, so the game is the same).
// Main thread only.
class ReplayPlayer : public engine::RefCounted, public engine::InputObserver {
public:
    using Finished = std::function<void(const GameSummary& played)>;

    // The watched game is built with `context`, which outlives the player.
    ReplayPlayer(GameContext& context, Replay replay, Finished finished);
    ~ReplayPlayer() override;

    // Puts the recorded player data and frame size in place, takes over the input edge and asks the
    // Director for the game scene. Call once, before the first frame, with no scene running.
    void start();
    // The game-starting hook while watching: the first game draws from the recorded seed; the next one
    // asked for ends the watch.
    void gameStarting();
    // True while the player hands in a recorded background or foreground call.
    bool handingInLifecycle() const { return handingInLifecycle_; }
    bool isFinished() const { return finished_; }
    const Replay& replay() const { return replay_; }

    bool touchDispatched(engine::TouchPhase phase, int id, engine::Vec2 location) override;
    bool keyDispatched(engine::KeyCode key, bool pressed) override;

private:
    void frameStarting();
    void update(float dt);
    void steer(engine::KeyCode key);
    // Hands in the recorded input of frame `frame` that came between frames or (inFrame) during it,
    // and any earlier input not yet handed in.
    void handIn(int64_t frame, bool inFrame);
    void deliver(const ReplayEvent& event);
    void finish();
    void stopObserving();
    // The recorded frame the Director is at: the game entered at the end of the watch's first frame.
    int64_t recordedFrame() const;

    GameContext& context_;
    Replay replay_;
    Finished onFinished_;
    size_t next_ = 0;
    bool gameAskedFor_ = false;
    bool handingIn_ = false;
    bool handingInLifecycle_ = false;
    bool finished_ = false;
    engine::Ref<engine::Scene> game_;
};

}  // namespace com::kolta::deepfin
