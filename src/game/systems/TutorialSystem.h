#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/WeakRef.h"
#include "engine/scene/Node.h"
#include "engine/scenefile/Timeline.h"
#include "game/model/GameSession.h"
#include "game/systems/LiveSharks.h"

#include <functional>
#include <utility>

namespace com::kolta::deepfin {

// The first game's tutorial: the tutorial document over a frozen game, with one shark of each step's
// symbol (V, M, W) at its authored place. Each stroke that ends while a step waits removes the step's
// shark half a second later and swims the next one in; after the last step the 3-2-1 countdown runs and
// the game starts three seconds later, with the tutorial done.
// The document and its timeline belong to the stage; the tutorial only watches them, so it runs on
// (with the sharks at fallback places) when they are gone.
class TutorialSystem {
public:
    static constexpr int STEP_COUNT = 3;

    // `showCountdown` shows the countdown over the stage when the last step is done; the tutorial's
    // sharks play their effects with `sound`.
    TutorialSystem(GameSession& session, LiveSharks& sharks, engine::Node& stage, SoundHelper& sound,
                   std::function<void()> showCountdown)
        : session(session),
          sharks(sharks),
          stage(stage),
          sound(sound),
          showCountdown(std::move(showCountdown)) {}

    // Freezes the game and shows the document and the first shark swimming in.
    void start();
    // A stroke ended in a frozen game before the tutorial was done.
    void strokeEnded();
    // Places the document over the visible area and the sharks to come at their places again.
    void layout();

    // Steps done so far (0..STEP_COUNT).
    int step() const { return currentStep; }
    // True while the document is shown.
    bool isShowing() const { return document.get() != nullptr; }
    engine::Node* documentNode() const { return document.get(); }

private:
    // The tutorial shark of `step` at its place in the document (stage space).
    engine::Vec2 placeOf(size_t step) const;
    // Starts the swim in of the shark of `step`.
    void runEntry(size_t step);
    void advance();

    GameSession& session;
    LiveSharks& sharks;
    engine::Node& stage;
    SoundHelper& sound;
    std::function<void()> showCountdown;
    engine::WeakRef<engine::Node> document;
    engine::WeakRef<engine::Timeline> timeline;
    int currentStep = 0;
    // True from a stroke's end until its step has run; further strokes meanwhile are ignored.
    bool stepPending = false;
    // The last step whose shark has started swimming in (-1: none yet).
    int entered = -1;
};

}  // namespace com::kolta::deepfin
