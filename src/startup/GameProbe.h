#pragma once

#include <string>

namespace com::kolta::deepfin {

class AppDelegate;

// What a player sees right now, as one JSON object, for drivers that test the game from outside (the web
// page's window.deepfin.state()):
//   "frame": [w, h] the output's pixels, "origin": [x, y] and "scale": the design-to-output mapping
//     (x = (design x - origin x) * scale, y from the top = h - (design y - origin y) * scale);
//   "heldFrame": [w, h] and "picture": [x, y, w, h] while a watched replay holds its frame: the game's
//     frame and the part of the output (pixels from the top-left) it fills, black bars around it;
//   "frames": engine frames stepped so far;
//   "screen": "menu" while the menu's play button is shown, "game" in a game, "records" on the records
//     screen, else "other";
//   "play", "records": [x, y] the play and records buttons' centres in design units (menu only);
//   "watchBest", "watchLast": the records screen's watch buttons, while there is a game to watch;
//   "home": the pause popup's home button (game with the pause popup open);
//   "watch": {"paused", "speed", "finished", "controls": {"pause", "back", "1x", "2x", "4x": [x, y]}}
//     while a replay is watched; "watched": the summary of the last watch that played to its end;
//   "game": {"state" ("running" or "frozen"), "tutorialDone", "tutorialStep", "score", "sharks": [{"x", "y",
//   "symbols", "dead"}],
//     "bombButtons": [[x, y] of the slow, ice, toxic and electric buttons]} with each live shark's centre
//     and the symbols it still shows (game only);
//   "player": {"coins", "best", "bombs": [slow, ice, toxic, electric], "tutorialSeen"}.
// The player, the watch and the last watched summary are the application's; "{}" before its launch.
std::string probeGameState(const AppDelegate& app);

}  // namespace com::kolta::deepfin
