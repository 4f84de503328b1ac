/*
 * Builds the deterministic replay that codec tests encode and compare against. Events are appended
 * in time order through one helper that keeps a running frame count, and the end frame is derived
 * from that count. By default there are 11 events, and extraMoves lengthens the stroke.
 */
#pragma once

#include "replay/Replay.h"

namespace replay_test {

// A small recording with every kind of event, unusual float values included.
inline com::kolta::deepfin::Replay sampleReplay(int score = 7, int extraMoves = 0) {
    using com::kolta::deepfin::ReplayEvent;
    com::kolta::deepfin::Replay replay;
    replay.buildVersion = "1.0.0";
    // Above 2147483647, so it survives only if the seed is kept unsigned.
    replay.seed = 4000000123u;
    replay.frameSize = {2220, 1080};
    replay.entry = engine::Transition::fade(0.25f);
    // Filled by position, so the order must follow the struct's fields.
    replay.playerData = {140, 51, 3, 0, 2, 1, true, 70, true, "golden", "{\"templates\": []}"};
    replay.playerData.hintsSeen = std::vector<std::string>{"pearl", "coin_shark"};
    replay.summary.score = score;
    replay.summary.bombsUsedByKind = {1, 0, 2, 0};
    uint32_t frame = 0;
    // The step counts frames since the previous event; 0 puts both in the same frame. The returned
    // pointer is valid only until the next call, as push_back may move the events.
    auto add = [&](ReplayEvent::Kind kind, uint32_t step, bool inFrame = false) {
        ReplayEvent event;
        event.kind = kind;
        frame += step;
        event.frame = frame;
        event.inFrame = inFrame;
        replay.events.push_back(event);
        return &replay.events.back();
    };
    add(ReplayEvent::Kind::TouchBegan, 3, true)->location = {400.125f, 0.1f};
    for (int i = 0; i < 3 + extraMoves; ++i)
        add(ReplayEvent::Kind::TouchMoved, 1, true)->location = {401.0f + static_cast<float>(i), -3.5e-5f};
    add(ReplayEvent::Kind::TouchEnded, 0, true)->location = {1135.99f, 639.0f};
    auto* tap = add(ReplayEvent::Kind::TouchCancelled, 200);
    // Too large for a single byte.
    tap->touchId = 300;
    add(ReplayEvent::Kind::KeyPressed, 1)->key = engine::KeyCode::Back;
    add(ReplayEvent::Kind::KeyReleased, 0)->key = engine::KeyCode::Other;
    add(ReplayEvent::Kind::Background, 5);
    add(ReplayEvent::Kind::Foreground, 0);
    add(ReplayEvent::Kind::FrameSize, 1)->location = {1024, 768};
    // By default the last event falls at frame 213, giving 303.
    replay.endFrame = frame + 90;
    return replay;
}

}  // namespace replay_test
