#include "CaseEnvironment.h"

#include "IdleDataDirectory.h"
#include "RecordingAudio.h"
#include "context/TestContext.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/base/DataDir.h"
#include "engine/base/FileLookup.h"
#include "engine/base/Settings.h"
#include "engine/platform/Director.h"
#include "game/GameConstants.h"
#include "game/layer/GameLayer.h"
#include "screens/MenuLayer.h"
#include "services/AdNetwork.h"
#include "services/Analytics.h"
#include "services/Facebook.h"
#include "services/SocialKit.h"
#include "services/desktop/StandInConfig.h"
#include "startup/AppDelegate.h"
#include "startup/LaunchOptions.h"

#include <gtest/gtest.h>

namespace deepfin_robustness {

// Members are built before this body runs, so the log capture is already on and dataDir_ exists
// when the engine is pointed at it.
CaseEnvironment::CaseEnvironment(const std::vector<std::string>& searchPathsFirst) {
    engine::setDataDirectory(dataDir_.path());
    std::vector<std::string> searchPaths = searchPathsFirst;
    searchPaths.push_back("iphonehd");
    engine::FileLookup::instance().setSearchPaths(searchPaths);
    engine::useRecordingAudio();
    com::kolta::setStandInConfig({});
}

// This body runs before any member is destroyed: the scenes go while app_ and context_ still
// exist, and the engine leaves dataDir_ before it ends. log_ is declared first, so it is destroyed
// last.
CaseEnvironment::~CaseEnvironment() {
    engine::Director::instance().reset();
    engine::FileLookup::instance().setSearchPaths({});
    useIdleDataDirectory();
}

std::vector<std::string> CaseEnvironment::linesContaining(const std::string& text) const {
    std::vector<std::string> found;
    for (const std::string& line : log_.lines())
        if (line.find(text) != std::string::npos)
            found.push_back(line);
    return found;
}

// Matches the level name at the start of a line only, so an info line that mentions a warning in
// its text is not counted.
std::vector<std::string> CaseEnvironment::problemLines() const {
    std::vector<std::string> found;
    for (const std::string& line : log_.lines())
        if (line.starts_with(engine::logLevelName(engine::LogLevel::Warning)) ||
            line.starts_with(engine::logLevelName(engine::LogLevel::Error)))
            found.push_back(line);
    return found;
}

// Seeds on the first call only; later calls continue the same random sequence instead of
// restarting it.
com::kolta::deepfin::GameContext& CaseEnvironment::context() {
    if (!contextSeeded_) {
        context_.get().random.seed(SEED);
        contextSeeded_ = true;
    }
    return context_.get();
}

void CaseEnvironment::readPlayerData() {
    engine::Settings::instance().reload();
    com::kolta::deepfin::testPlayerValues().load();
}

namespace {

// Splash (one frame), its 0.5 s fade, and some frames of the menu.
constexpr int FRAMES_TO_MENU = 60;

}  // namespace

// Looks at the direct children of the running scene only, and is false while no scene runs.
bool menuIsRunning() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene)
        return false;
    for (const auto& child : scene->getChildren())
        if (dynamic_cast<com::kolta::deepfin::MenuLayer*>(child.get()))
            return true;
    return false;
}

void CaseEnvironment::launchToMenu() {
    // The scenes of an earlier launch end before its application does.
    if (app_)
        engine::Director::instance().reset();
    com::kolta::deepfin::LaunchOptions options;
    options.headless = true;
    options.seed = SEED;
    app_ = std::make_unique<com::kolta::deepfin::AppDelegate>(options, com::kolta::PlatformServices{},
                                                              &com::kolta::deepfin::testPlayerValues());
    EXPECT_TRUE(app_->applicationDidFinishLaunching());
    runner_.step(FRAMES_TO_MENU);
    EXPECT_TRUE(menuIsRunning());
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines)
        joined += "  " + line + "\n";
    return joined;
}

}  // namespace deepfin_robustness
