#pragma once

#include "engine/base/Geometry.h"
#include "engine/event/InputObserver.h"
#include "engine/platform/Transition.h"
#include "replay/GameSummary.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace com::kolta::deepfin {

// One input of a recorded game, at the frame it came in. Frames count from the frame at whose end the
// game scene entered (0); `inFrame` marks input handed in during that frame's step (a computer player's
// per-frame update), the rest came from the host after the frame.
struct ReplayEvent {
    enum class Kind : uint8_t {
        TouchBegan,
        TouchMoved,
        TouchEnded,
        TouchCancelled,
        KeyPressed,
        KeyReleased,
        Background,
        Foreground,
        // The window's frame size changed (pixels); `location` holds width and height.
        FrameSize,
    };

    Kind kind = Kind::TouchBegan;
    uint32_t frame = 0;
    bool inFrame = false;
    // Touches: the finger and its place in design coordinates.
    int touchId = 0;
    engine::Vec2 location;
    // Keys.
    engine::KeyCode key = engine::KeyCode::Other;
};

// What the game reads from the player's data when it starts: the replay plays on a copy of it.
struct ReplayPlayerData {
    int totalCoin = 0;
    int bestScore = 0;
    int slowCount = 0;
    int iceCount = 0;
    int toxicCount = 0;
    int electricCount = 0;
    bool tutorialSeen = false;
    // The settings screen's game speed (percent) and symbol look.
    int gameSpeedPercent = 100;
    bool highContrastSymbols = false;
    // How strokes are matched: the method's name and the player's own templates (the file's text, empty
    // for none).
    std::string recognitionMethod;
    std::string personalTemplates;
    // The names of the first-game hints the player had been shown (game/hints/Hint.h), so a watched game
    // shows the same banners; nullopt for a recording made before the game had hints, whose watch shows
    // none.
    std::optional<std::vector<std::string>> hintsSeen = std::vector<std::string>{};
};

// One recorded game: how it started, every input it got, how long it ran and what it achieved.
struct Replay {
    // The build that recorded it; another build may play a game differently, so it refuses the file.
    std::string buildVersion;
    // The game's random draws start from this seed.
    uint32_t seed = 0;
    // The window's frame (pixels) when the game entered, and the scene change that brought it in.
    engine::Size frameSize{1136, 640};
    engine::Transition entry;
    bool startedPaused = false;
    ReplayPlayerData playerData;
    std::vector<ReplayEvent> events;
    // The frame (counted as the events' frames) at which the game ended or the recording stopped.
    uint32_t endFrame = 0;
    GameSummary summary;
};

}  // namespace com::kolta::deepfin
