// screenshot-tour DIR [SEED]: launches the game headless on a fresh data directory, plays through its
// screens with taps and strokes, and saves one PNG per screen into DIR (see ScreenshotTour.h).
// Exits 0 when every shot was saved, 1 when a step failed (named on stderr), 2 on bad arguments.

#include "ScreenshotTour.h"
#include "startup/AppDelegate.h"
#include "startup/LaunchOptions.h"
#include "engine/audio/Audio.h"
#include "engine/base/DataDir.h"
#include "engine/base/Settings.h"
#include "engine/platform/HeadlessRunner.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

constexpr uint32_t DEFAULT_SEED = 7;

// A new empty directory for the player's data, so the tour meets the tutorial of a first game.
std::filesystem::path freshDataDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "deepfin-tour-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw com::kolta::deepfin::TourError("cannot make a data directory");
    return pattern;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace com::kolta::deepfin;
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: screenshot-tour DIR [SEED]\n";
        return 2;
    }
    const std::filesystem::path output = argv[1];
    std::error_code error;
    std::filesystem::create_directories(output, error);
    if (error) {
        std::cerr << "screenshot-tour: cannot make " << output << ": " << error.message() << "\n";
        return 2;
    }
    std::filesystem::path data;
    int status = 0;
    try {
        data = freshDataDirectory();
        LaunchOptions options;
        options.headless = true;
        options.seed = argc > 2 ? static_cast<uint32_t>(std::stoul(argv[2])) : DEFAULT_SEED;
        options.dataDir = data.string();
        setLaunchOptions(options);
        engine::setDataDirectory(options.dataDir);
        engine::Audio::instance().useSilentBackend();

        engine::HeadlessRunner runner(
            {static_cast<float>(options.windowWidth), static_cast<float>(options.windowHeight)});
        AppDelegate app;
        app.initGLContextAttrs();
        if (!app.applicationDidFinishLaunching())
            throw TourError("the launch failed");
        TourDriver tour(runner, output);
        runScreenshotTour(tour, *options.seed);
        engine::Settings::instance().flush();
    } catch (const std::exception& failure) {
        std::cerr << "screenshot-tour: " << failure.what() << "\n";
        status = 1;
    }
    engine::Audio::instance().shutdown();
    if (!data.empty())
        std::filesystem::remove_all(data, error);
    return status;
}
