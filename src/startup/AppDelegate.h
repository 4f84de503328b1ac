#pragma once

#include "context/GameContext.h"
#include "engine/platform/Application.h"
#include "replay/ReplayPlayer.h"
#include "replay/ReplaySession.h"
#include "startup/LaunchOptions.h"
#include "startup/ReplayWatchInApp.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace com::kolta::deepfin {

class AutoPlayer;

// The game's application object: the host calls it when launching has finished and when the game goes
// to the background or comes back. It launches as its launch options say (seed, recognizer, computer
// player). Every game is recorded as a replay into the data directory, unless the launch watches one.
// It owns what the scenes use and the one context over it (see context/GameContext.h), built at the
// launch, the replay session and in-app watch the context's routes lead to, and the computer player;
// it must outlive every scene.
class AppDelegate : public engine::Application {
public:
    // Launches as `options` say and talks to `services` (the desktop stand-ins unless the maker brings
    // others). The player's values live in `values` when given (a test that reads what the launch
    // loaded), else in the application's own.
    explicit AppDelegate(LaunchOptions options = {}, PlatformServices services = {},
                         GameData* values = nullptr);
    ~AppDelegate() override;

    // Asks for 8-bit colour and alpha, a 24-bit depth and an 8-bit stencil buffer.
    void initGLContextAttrs() override;
    // The launch sequence: services (ad network, Facebook, social kit), the 1/60 s frame interval, the
    // design resolution and resource directories, analytics, the thirteen sounds, the random seed, then
    // the splash scene. Needs the host's frame size set. Returns true.
    bool applicationDidFinishLaunching() override;
    // Stops the frame loop, then pauses the background music (effects play on).
    void applicationDidEnterBackground() override;
    // Restarts the frame loop, then resumes the background music.
    void applicationWillEnterForeground() override;

    // Initialises the social profile kit with the app secret and the Twitter and Google provider keys
    // read from the secrets configuration. The values are never logged.
    void initSocialProfile();

    // Launches into a watch of `replay` in place of the splash and the menu (no game is recorded);
    // `finished` receives what the game achieved. Call before the launch.
    void watchReplay(Replay replay, ReplayPlayer::Finished finished);
    // Launches as usual (recording, the player's own data), but into a watch of the replay `file` on a
    // scratch copy of the data (see ReplayWatchInApp.h) in place of the splash; the menu follows it. A
    // file that cannot be watched is refused with one line and the splash comes as usual. The web page's
    // ?replay=FILE. Call before the launch.
    void watchReplayInApp(std::string file);

    // The context handed to the scenes; null before the launch.
    GameContext* context() { return context_.get(); }
    const GameContext* context() const { return context_.get(); }
    // The options the launch reads; a member changed before the launch is used.
    LaunchOptions& launchOptions() { return options_; }
    // The services the application talks to; a member replaced before the launch is used from then on.
    PlatformServices& platformServices() { return services; }
    // The replays of this application: the recording of every game, or the watch in progress.
    ReplaySession& replays() { return replays_; }
    const ReplaySession& replays() const { return replays_; }
    // The records screen's watch of a kept game, and the summary of the last one watched.
    ReplayWatchInApp& replayWatchInApp() { return inAppWatch_; }
    const ReplayWatchInApp& replayWatchInApp() const { return inAppWatch_; }
    // The JSON summary of the computer player the launch started for --autoplay or --autoplay-tour (see
    // AutoplayStats::toJson), for the run's exit; "{}" when none runs.
    std::string autoplaySummaryLine() const;

private:
    // Builds the context and fills its routes; after the resource directories are set, since the
    // recognizer reads its templates through them.
    void buildContext();

    LaunchOptions options_;
    GameData ownValues;
    PlayerData player;
    Records records;
    SoundHelper sound;
    engine::RandomSource random;
    std::unique_ptr<GestureRecognizer> recognizer;
    PlatformServices services;
    GAHelper analytics{services};
    GameServices leaderboard;
    SceneRoutes routes;
    std::unique_ptr<GameContext> context_;
    // After the context: a recording holds it to its end.
    ReplaySession replays_;
    ReplayWatchInApp inAppWatch_{replays_};
    engine::Ref<AutoPlayer> autoPlayer_;
    std::optional<Replay> replayToWatch;
    ReplayPlayer::Finished onReplayWatched;
    std::string replayToWatchInApp;
};

}  // namespace com::kolta::deepfin
