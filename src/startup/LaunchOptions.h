#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace com::kolta::deepfin {

// How the program was started (the command line, the web page's address). Main parses it and hands it
// to the application and the host that run the game.
struct LaunchOptions {
    // No window and no audio device: fixed 1/60 s steps and the silent audio backend.
    bool headless = false;
    // Game time to run, in seconds, after which the program exits 0; unset runs until the game ends.
    std::optional<double> seconds;
    // Seed of the game's random source and of the autoplay player, in place of the time.
    std::optional<uint32_t> seed;
    // The player's data directory; empty keeps the default choice.
    std::string dataDir;
    // PNG file that receives the last frame; empty for none.
    std::string screenshotPath;
    // Window size in points (headless: the frame size in pixels).
    int windowWidth = 1136;
    int windowHeight = 640;
    bool fullscreen = false;
    // DEBUG lines are logged too.
    bool verbose = false;
    // The game plays itself (read by the game code).
    bool autoplay = false;
    // With autoplay: the scripted tour (two games, home, shop, one slow bomb bought, back to the menu)
    // in place of endless games.
    bool autoplayTour = false;
    // File that receives one line per presented frame of the window (see engine/platform/FrameStats.h);
    // empty for none.
    std::string frameStatsPath;
    // The recognition method for this run (a name DollarRecognizer::methodNamed knows, in its full
    // form); empty keeps the player's stored choice.
    std::string recognizer;
    // A replay file to watch in place of playing; empty for none.
    std::string replayPath;

    // Whole 1/60 s frames covering `seconds` (rounded to the nearest frame); 0 when unset.
    long frameBudget() const;
};

}  // namespace com::kolta::deepfin
