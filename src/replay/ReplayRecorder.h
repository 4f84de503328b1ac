#pragma once

#include "engine/base/Ref.h"
#include "engine/event/InputObserver.h"
#include "engine/scene/Scene.h"
#include "replay/Replay.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace com::kolta::deepfin {

// Records each game into a Replay at the engine's input edge: every touch and key the event dispatcher
// is handed (whoever hands it in), the background and foreground calls, and the frame size, each with
// its frame. A recording begins when a game is about to be built (gameStarting), takes its frame 0 from
// the frame at whose end the game scene entered, and ends when the next game is built, when the game
// scene is no longer the running one, or at finish(); `finished` then receives it with the game's
// summary. Input before the game scene entered is not kept (the scene change holds input back).
// Main thread only.
class ReplayRecorder : public engine::InputObserver {
public:
    using Finished = std::function<void(Replay)>;

    ReplayRecorder(std::string buildVersion, Finished finished);
    ~ReplayRecorder() override;
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // Becomes the dispatcher's input observer and the Director's frame start hook.
    void attach();
    void detach();

    // A game is about to be built; its draws start from `seed` and it reads `playerData`.
    void gameStarting(uint32_t seed, const ReplayPlayerData& playerData);
    // The application went to the background or came back (Kind::Background, Kind::Foreground).
    void lifecycle(ReplayEvent::Kind kind);
    // Ends the recording in progress, if its game has entered.
    void finish();

    bool touchDispatched(engine::TouchPhase phase, int id, engine::Vec2 location) override;
    bool keyDispatched(engine::KeyCode key, bool pressed) override;

private:
    void frameStarting();
    void add(ReplayEvent event);
    bool entered() const { return static_cast<bool>(game_); }

    std::string buildVersion_;
    Finished finished_;
    std::optional<Replay> replay_;
    // The running scene when the game was asked for: the game is the next scene to run after it (only
    // compared, never followed).
    const engine::Scene* sceneBefore_ = nullptr;
    engine::Ref<engine::Scene> game_;
    uint64_t entryFrame_ = 0;
    engine::Size frameSize_;
};

}  // namespace com::kolta::deepfin
