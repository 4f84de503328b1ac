// The records screen's watch, in the launched game: a kept game plays on a scratch copy of the player
// data, steered by the controls on screen, and the screen comes back with the player's own data as it
// was, the recording going on with the next game.
#include "ScreenFixture.h"
#include "engine/base/FileWriter.h"
#include "engine/base/PlayerNotice.h"
#include "engine/ui/MenuItem.h"
#include "game/layer/GameLayer.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayControls.h"
#include "screens/RecordsLayer.h"
#include "startup/AppDelegate.h"
#include "startup/ReplayWatchInApp.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace com::kolta::deepfin {
namespace {

namespace fs = std::filesystem;

// Every file of the data directory but the log, with its bytes.
std::map<std::string, std::string> filesOf(const std::string& directory) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(directory)) {
        if (!entry.is_regular_file() || entry.path().filename() == "deepfin.log")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[fs::relative(entry.path(), directory).string()] = bytes.str();
    }
    return files;
}

class ReplayWatchInAppTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        app.launchOptions().seed = 17;
        engine::FileLookup::instance().setSearchPaths({});
        app.platformServices().analytics = std::make_unique<RecordingAnalytics>(journal);
        engine::Settings::instance().setBool(GameLayer::TUTORIAL_SEEN_KEY, true);
        engine::Settings::instance().flush();
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        runner.step(5);
    }
    void TearDown() override {
        if (launched)
            launched->replays().end();
        ScreenFixture::TearDown();
    }

    engine::Director& director() { return engine::Director::instance(); }
    // What the application's services hold back while a watch runs.
    const ServiceHolds& holds() { return app.context()->services.holds; }

    // A game of a few seconds with a stroke, left for the records screen.
    void playAGameThenOpenTheRecords() {
        director().replaceScene(GameLayer::createScene(*app.context()));
        runner.step(200);
        runner.touchBegan(0, {900, 420});
        for (int i = 1; i <= 10; ++i) {
            runner.step();
            runner.touchMoved(0, {900.0f - 30.0f * static_cast<float>(i), i % 2 ? 320.0f : 420.0f});
        }
        runner.touchEnded(0, {600, 420});
        runner.step(120);
        // Home first, where the game's replay is kept.
        director().replaceScene(engine::Scene::create());
        runner.step(2);
        openRecords();
    }
    void openRecords() {
        director().replaceScene(RecordsLayer::createScene(*app.context()));
        runner.step(2);
    }
    RecordsLayer* records() {
        engine::Scene* scene = director().getRunningScene();
        if (!scene || scene->getChildren().empty() || director().isInTransition())
            return nullptr;
        return dynamic_cast<RecordsLayer*>(scene->getChildren().front().get());
    }
    void tap(const engine::Node& node) {
        runner.tap(
            node.convertToWorldSpace({node.getContentSize().width / 2, node.getContentSize().height / 2}));
    }
    void tapControl(ReplayControls::Control control) {
        ASSERT_NE(app.replays().watchInProgress(), nullptr);
        ASSERT_NE(app.replays().watchInProgress()->controls(), nullptr);
        tap(*app.replays().watchInProgress()->controls()->button(control));
    }

    // The launched game; a test may end it early, as a closed window does.
    std::optional<AppDelegate> launched{std::in_place};
    AppDelegate& app = *launched;
};

TEST_F(ReplayWatchInAppTest, WatchLastPlaysOnAScratchCopyAndLeavesThePlayersDataAsItWas) {
    playAGameThenOpenTheRecords();
    ASSERT_NE(records(), nullptr);
    ASSERT_TRUE(records()->getWatchLastButton()->isEnabled());
    ASSERT_TRUE(fs::exists(dir_.file("replays/game-1.dfreplay")));
    const auto before = filesOf(dir_.path());
    const size_t journalBefore = journal.size();

    tap(*records()->getWatchLastButton());
    runner.step(30);
    ASSERT_NE(app.replays().watchInProgress(), nullptr);
    EXPECT_NE(GameLayer::inScene(director().getRunningScene()), nullptr);
    EXPECT_NE(engine::dataDirectory(), dir_.path());
    EXPECT_TRUE(holds().analytics);
    EXPECT_TRUE(holds().sharing);
    EXPECT_TRUE(director().isFrameSizeHeld());

    // Paused, the game stands still; the viewer's taps on the game are held back.
    tapControl(ReplayControls::Control::Pause);
    const uint64_t pausedAt = director().getTotalFrames();
    runner.step(60);
    runner.tap({700, 300});
    EXPECT_EQ(director().getTotalFrames(), pausedAt);
    EXPECT_TRUE(app.replays().watchInProgress()->isPaused());
    tapControl(ReplayControls::Control::Speed4);
    EXPECT_EQ(director().getFramesPerStep(), 4);

    ASSERT_TRUE(runner.stepUntil([this] { return records() != nullptr; }, 3000));
    EXPECT_EQ(app.replays().watchInProgress(), nullptr);
    std::string error;
    const auto kept = readReplayFile(dir_.file("replays/game-1.dfreplay"), error);
    ASSERT_TRUE(kept) << error;
    EXPECT_EQ(app.replayWatchInApp().lastWatchedSummary(), kept->summary.toJson());
    EXPECT_EQ(engine::dataDirectory(), dir_.path());
    EXPECT_FALSE(holds().analytics);
    EXPECT_FALSE(holds().sharing);
    EXPECT_FALSE(director().isFrameSizeHeld());
    EXPECT_EQ(director().getFramesPerStep(), 1);
    EXPECT_EQ(filesOf(dir_.path()), before);
    // Nothing of the watched game was reported: only the press and the records screen it came back to.
    EXPECT_EQ(std::vector<std::string>(journal.begin() + static_cast<long>(journalBefore), journal.end()),
              (std::vector<std::string>{"event ui_action button_click Records Screen:Watch Last 0",
                                        "screen Records Screen"}));

    // The recording goes on with the next game.
    playAGameThenOpenTheRecords();
    EXPECT_TRUE(fs::exists(dir_.file("replays/game-2.dfreplay")));
}

TEST_F(ReplayWatchInAppTest, AGameClosedDuringAWatchGivesThePlayerTheirDataBack) {
    playAGameThenOpenTheRecords();
    const auto before = filesOf(dir_.path());
    tap(*records()->getWatchLastButton());
    runner.step(30);
    const std::string scratch = engine::dataDirectory();
    ASSERT_NE(scratch, dir_.path());
    ASSERT_TRUE(holds().analytics);

    launched.reset();
    EXPECT_EQ(engine::dataDirectory(), dir_.path());
    EXPECT_FALSE(fs::exists(scratch));
    // What the process still holds is the player's own: saved now, it changes nothing of theirs.
    engine::Settings::instance().flush();
    engine::FileWriter::instance().flush();
    EXPECT_EQ(filesOf(dir_.path()), before);
}

TEST_F(ReplayWatchInAppTest, BackLeavesTheWatchAtOnce) {
    playAGameThenOpenTheRecords();
    const auto before = filesOf(dir_.path());
    tap(*records()->getWatchBestButton());
    runner.step(20);
    tapControl(ReplayControls::Control::Back);
    ASSERT_TRUE(runner.stepUntil([this] { return records() != nullptr; }, 60));
    EXPECT_EQ(app.replays().watchInProgress(), nullptr);
    EXPECT_EQ(engine::dataDirectory(), dir_.path());
    EXPECT_EQ(filesOf(dir_.path()), before);
}

TEST_F(ReplayWatchInAppTest, WithNoGameKeptTheButtonsAreOff) {
    openRecords();
    ASSERT_NE(records(), nullptr);
    EXPECT_FALSE(records()->getWatchBestButton()->isEnabled());
    EXPECT_FALSE(records()->getWatchLastButton()->isEnabled());
}

TEST_F(ReplayWatchInAppTest, AFileThatCannotBeWatchedChangesNothing) {
    playAGameThenOpenTheRecords();
    std::ofstream(dir_.file("cut.dfreplay"), std::ios::binary)
        << filesOf(dir_.path())["replays/game-1.dfreplay"].substr(0, 40);
    engine::takePlayerNotices();
    EXPECT_FALSE(app.replayWatchInApp().watch(*app.context(), dir_.file("cut.dfreplay"),
                                              [this] { return RecordsLayer::createScene(*app.context()); }));
    EXPECT_EQ(app.replays().watchInProgress(), nullptr);
    EXPECT_EQ(engine::dataDirectory(), dir_.path());
    EXPECT_FALSE(holds().analytics);
    const auto notices = engine::takePlayerNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("cannot be watched"), std::string::npos) << notices[0];
}

}  // namespace
}  // namespace com::kolta::deepfin
