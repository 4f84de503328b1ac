#pragma once

#include "context/GameContext.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <string>

namespace com::kolta::deepfin {

// Watching a kept replay inside the running game (the records screen's WATCH BEST and WATCH LAST, the
// web page's ?replay=FILE). The player's data is saved first; the watch then plays on a scratch data
// directory that holds the recorded player data, with the recording held, analytics muted and sharing
// held, so nothing of the player's own changes and nothing is reported in their name. When the watch
// ends (its game over, or the viewer's BACK) the watched scene ends, the player's data directory and
// data are back, the scratch directory is removed and `afterwards()` is shown (0.25 s fade). A file that
// cannot be watched (broken, cut, another version) is refused with one log line and a player notice,
// and nothing changes. Main thread only; one watch at a time.
//
// The games are built with `context`, whose player data, records and recognizer are read again from the
// scratch directory and afterwards from the player's. Returns whether the watch started.
bool watchKeptReplay(GameContext& context, const std::string& path,
                     std::function<engine::Ref<engine::Scene>()> afterwards);

// The summary line of the last watch that played to its recorded end (GameSummary::toJson), empty before
// any; also logged as "replay: watched <file>: <line>".
const std::string& lastWatchedSummary();

}  // namespace com::kolta::deepfin
