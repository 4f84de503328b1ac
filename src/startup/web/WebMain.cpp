// The deepfin executable of the web build. The page passes the options of its address (?autoplay&seed=3)
// as the command line; the game then runs in the browser's frame loop with its data in IndexedDB. With
// --replay FILE (the page's ?replay=, fetched into the file system) the launch goes into a watch of that
// replay on a scratch copy of its player data, and the menu follows it.
#include "engine/base/DataDir.h"
#include "engine/base/Log.h"
#include "engine/platform/web/WebHost.h"
#include "engine/platform/web/WebStorage.h"
#include "startup/AppDelegate.h"
#include "startup/CommandLine.h"
#include "startup/GameProbe.h"
#include "startup/LaunchOptions.h"

#include <algorithm>
#include <emscripten/emscripten.h>
#include <string>

namespace {

// The application, made by main and living as long as the page.
com::kolta::deepfin::AppDelegate* app = nullptr;

}  // namespace

int main(int argc, char** argv) {
    using namespace com::kolta::deepfin;
    const CommandLine commandLine = parseCommandLine({argv + std::min(argc, 1), argv + argc});
    if (commandLine.action != CommandLine::Action::Run) {
        engine::logError("web: the page's options are refused: " + commandLine.error);
        return 2;
    }
    LaunchOptions options = commandLine.options;
    options.dataDir = engine::WEB_DATA_DIRECTORY;
    engine::setVerbose(options.verbose);
    engine::setDataDirectory(options.dataDir);
    // The application lives as long as the page.
    app = new AppDelegate(options);
    if (!options.replayPath.empty())
        app->watchReplayInApp(options.replayPath);
    return engine::startWebHost(*app);
}

// The page's window.deepfin.state(): what a player sees, as JSON (see GameProbe.h). The text stays valid
// until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* deepfin_probe() {
    static std::string state;
    state = app ? com::kolta::deepfin::probeGameState(*app) : "{}";
    return state.c_str();
}
