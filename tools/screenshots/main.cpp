// screenshot-tour DIR [SEED] [--window WxH] [--resize-to WxH]: launches the game headless on a fresh
// data directory, plays through its screens with taps and strokes, and saves one PNG per screen into DIR
// (see ScreenshotTour.h). --window sets the frame the tour plays in (default 1136x640); --resize-to
// resizes the frame live to WxH before each shot and back after it, so every shot shows a screen that
// was laid out again on the fly. Exits 0 when every shot was saved, 1 when a step failed (named on
// stderr), 2 on bad arguments.

#include "ScreenshotTour.h"
#include "engine/audio/Audio.h"
#include "engine/base/DataDir.h"
#include "engine/base/Settings.h"
#include "engine/platform/HeadlessRunner.h"
#include "startup/AppDelegate.h"
#include "startup/CommandLine.h"
#include "startup/LaunchOptions.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr uint32_t DEFAULT_SEED = 7;
constexpr const char* USAGE = "usage: screenshot-tour DIR [SEED] [--window WxH] [--resize-to WxH]\n";

struct TourArguments {
    std::filesystem::path output;
    uint32_t seed = DEFAULT_SEED;
    engine::Size window{1136, 640};
    std::optional<engine::Size> resizeTo;
};

std::optional<engine::Size> sizeArgument(const std::string& text) {
    const auto size = com::kolta::deepfin::parseWindowSize(text);
    if (!size)
        return std::nullopt;
    return engine::Size(static_cast<float>(size->first), static_cast<float>(size->second));
}

std::optional<uint32_t> seedArgument(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 9)
        return std::nullopt;
    return static_cast<uint32_t>(std::stoul(text));
}

// Nothing when the arguments are not DIR [SEED] followed by the two options (each once at most).
std::optional<TourArguments> readArguments(const std::vector<std::string>& arguments) {
    TourArguments read;
    std::vector<std::string> positional;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--window" || argument == "--resize-to") {
            const auto size = i + 1 < arguments.size() ? sizeArgument(arguments[++i]) : std::nullopt;
            if (!size)
                return std::nullopt;
            if (argument == "--window")
                read.window = *size;
            else
                read.resizeTo = size;
        } else if (argument.rfind("--", 0) == 0) {
            return std::nullopt;
        } else {
            positional.push_back(argument);
        }
    }
    if (positional.empty() || positional.size() > 2)
        return std::nullopt;
    read.output = positional[0];
    if (positional.size() == 2) {
        const auto seed = seedArgument(positional[1]);
        if (!seed)
            return std::nullopt;
        read.seed = *seed;
    }
    return read;
}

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
    const auto arguments = readArguments({argv + std::min(argc, 1), argv + argc});
    if (!arguments) {
        std::cerr << USAGE;
        return 2;
    }
    const std::filesystem::path& output = arguments->output;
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
        options.seed = arguments->seed;
        options.dataDir = data.string();
        options.windowWidth = static_cast<int>(arguments->window.width);
        options.windowHeight = static_cast<int>(arguments->window.height);
        engine::setDataDirectory(options.dataDir);
        engine::Audio::instance().useSilentBackend();

        // The application is made before the runner, so the runner's scenes end before its context.
        AppDelegate app(options);
        engine::HeadlessRunner runner(arguments->window);
        app.initGLContextAttrs();
        if (!app.applicationDidFinishLaunching())
            throw TourError("the launch failed");
        TourDriver tour(runner, output, arguments->resizeTo);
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
