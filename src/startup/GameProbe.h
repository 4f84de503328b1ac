#pragma once

#include <string>

namespace com::kolta::deepfin {

// What a player sees right now, as one JSON object, for drivers that test the game from outside (the web
// page's window.deepfin.state()):
//   "frame": [w, h] pixels, "origin": [x, y] and "scale": the design-to-frame mapping
//     (frame x = (design x - origin x) * scale, frame y from the top = h - (design y - origin y) * scale);
//   "frames": engine frames stepped so far;
//   "screen": "menu" while the menu's play button is shown, "game" in a game, else "other";
//   "play": [x, y] the play button's centre in design units (menu only);
//   "game": {"state" ("running" or "frozen"), "tutorialDone", "tutorialStep", "score", "sharks": [{"x", "y",
//   "symbols", "dead"}],
//     "bombButtons": [[x, y] of the slow, ice, toxic and electric buttons]} with each live shark's centre
//     and the symbols it still shows (game only);
//   "player": {"coins", "best", "bombs": [slow, ice, toxic, electric], "tutorialSeen"}.
std::string probeGameState();

}  // namespace com::kolta::deepfin
