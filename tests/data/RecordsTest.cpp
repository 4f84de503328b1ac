/*
 * Checks the ten best games and the running totals kept in records.json, also when the file is
 * broken, cannot be read or is being written as the process dies. Most tests add games through
 * addScore() and then call reload(), so that what they compare comes from the file and not from
 * memory. For bad files, the captured log and the files moved aside show how the load dealt with
 * them.
 */
#include "IdleDataDirectory.h"
#include "TempDir.h"
#include "data/Records.h"
#include "engine/base/DataDir.h"
#include "engine/base/Log.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace com::kolta::deepfin {
namespace {

namespace fs = std::filesystem;

class RecordsTest : public testing::Test {
protected:
    void SetUp() override {
        // Set before reload(), so that records_ starts from this test's empty directory.
        engine::setDataDirectory(dir_.path());
        records().reload();
    }
    void TearDown() override {
        useIdleDataDirectory();
        records().reload();
    }
    Records& records() { return records_; }
    // The fixed figures make the totals easy to work out: each game adds its score in sharks, two
    // coins and one bomb. Returns the place in the list counted from 1, or 0 for no place.
    int addScore(int score, bool continued = false, int speed = 100) {
        GameResult game;
        game.score = score;
        game.sharksSlashed = score;
        game.coinsEarned = 2;
        game.bombsUsed = 1;
        game.continued = continued;
        game.speedPercent = speed;
        return records().addGame(game, "2026-12-24");
    }
    std::vector<std::string> brokenFiles() const {
        std::vector<std::string> names;
        // Only the start of the name is compared, as what follows the prefix differs from file to
        // file.
        for (const auto& entry : fs::directory_iterator(dir_.path()))
            if (entry.path().filename().string().rfind("records.json.broken-", 0) == 0)
                names.push_back(entry.path().filename().string());
        return names;
    }

    TempDir dir_;
    Records records_;
};

TEST_F(RecordsTest, TheTenBestKeepTheirOrderDateAndSpeedAndANewProcessReadsThemBack) {
    EXPECT_EQ(addScore(5), 1);
    EXPECT_EQ(addScore(9, false, 70), 1);
    EXPECT_EQ(addScore(5, true), 3);  // an equal score stays behind the one already there
    EXPECT_EQ(addScore(0), 0);        // no score, no place
    // The list is 9, 5, 5 before this loop. Eight more scores make eleven, so the later 5 drops
    // out: 17 down to 10 take indexes 0 to 7, 9 is at index 8 and the first 5 at index 9.
    for (int score = 10; score < 18; ++score)
        addScore(score);
    EXPECT_EQ(addScore(1), 0);  // below the tenth
    records().reload();
    ASSERT_EQ(records().best().size(), Records::BEST_COUNT);
    EXPECT_EQ(records().best().front().score, 17);
    EXPECT_EQ(records().best()[8].score, 9);
    EXPECT_EQ(records().best()[8].speedPercent, 70);
    EXPECT_EQ(records().best()[9].score, 5);
    EXPECT_EQ(records().best()[9].date, "2026-12-24");
    // Games without a place count too: four at first, eight in the loop and one at the end.
    EXPECT_EQ(records().games(), 13);
    // (10 + 17) * 4 is the sum of the eight scores from 10 to 17, which is 108, so the total is
    // 128.
    EXPECT_EQ(records().sharksSlashed(), 5 + 9 + 5 + 0 + (10 + 17) * 4 + 1);
    EXPECT_EQ(records().coinsEarned(), 26);
    EXPECT_EQ(records().bombsUsed(), 13);
}

TEST_F(RecordsTest, TheStreakCountsGamesWithoutAContinueAndKeepsItsBest) {
    // The streak runs 1, 2, 0, 1, 2, 3, 0, 1: a continued game sets it to 0, and the best stays at
    // 3.
    for (bool continued : {false, false, true, false, false, false, true, false})
        addScore(1, continued);
    records().reload();
    EXPECT_EQ(records().bestStreak(), 3);
    EXPECT_EQ(records().currentStreak(), 1);
}

// What the file holds and what a launch makes of it: broken files are moved aside whole and the next
// save writes a good one; figures are clamped; entries that are not records are skipped.
TEST_F(RecordsTest, HostileFilesGiveCleanRecordsAndAreNeverLost) {
    struct Case {
        const char* name;
        std::string contents;
        bool movedAside;
        size_t entries;
        int games;
    };
    // A file is moved aside when it is too large, does not parse or has the wrong shape; a bad
    // value inside a good object is clamped or skipped instead. The "too large" text would be
    // valid JSON, so its size alone rules it out. In the last row only the scores 7 and 4 are
    // whole entries, and the speed of 900 must come out as 100 at most.
    const Case cases[] = {
        {"trailing comma", R"({"games": 4, "best": [],})", true, 0, 0},
        {"not an object", "[1, 2]", true, 0, 0},
        {"best is no list", R"({"best": 3})", true, 0, 0},
        {"random bytes", std::string("\x01\xff\xfe{", 4), true, 0, 0},
        {"too large", std::string(100 * 1024, ' ') + "{}", true, 0, 0},
        {"deep nesting", std::string(100000, '[') + std::string(100000, ']'), true, 0, 0},
        {"huge and negative figures", R"({"games": 1e300, "sharks": -5, "bestStreak": 2147483647})", false, 0,
         Records::MAX_FIGURE},
        {"wrong entries skipped",
         R"({"best": [{"score": 7, "date": "2026-01-02", "speed": 85}, {"score": "x", "date": "d"},
                      {"score": 3}, 5, {"score": 4, "date": "2026-01-01", "speed": 900}]})",
         false, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what earlier rows left, so that the count below is for this row alone.
        for (const auto& name : brokenFiles())
            fs::remove(dir_.file(name));
        ASSERT_TRUE(dir_.write("records.json", c.contents));
        engine::ScopedLogCapture log;
        records().reload();
        EXPECT_EQ(brokenFiles().size(), c.movedAside ? 1u : 0u);
        EXPECT_EQ(log.lines().size(), c.movedAside ? 1u : 0u);
        EXPECT_EQ(records().best().size(), c.entries);
        EXPECT_EQ(records().games(), c.games);
        for (const RecordEntry& entry : records().best())
            EXPECT_LE(entry.speedPercent, 100);
        addScore(2);
        records().reload();
        // The total starts from what was loaded, so it becomes 1 after a broken file and stays at
        // MAX_FIGURE where it was already there.
        EXPECT_EQ(records().games(), std::min(c.games + 1, Records::MAX_FIGURE));
    }
}

// A file the game cannot open is left alone; the session still counts in memory.
TEST_F(RecordsTest, AFileThatCannotBeReadIsNeverReplaced) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    ASSERT_TRUE(dir_.write("records.json", R"({"games": 40})"));
    fs::permissions(dir_.file("records.json"), fs::perms::none);
    engine::ScopedLogCapture log;
    records().reload();
    addScore(3);
    // The count is 1 and not 41, because the 40 in the file could not be read.
    EXPECT_EQ(records().games(), 1);
    fs::permissions(dir_.file("records.json"), fs::perms::owner_read | fs::perms::owner_write);
    // With the rights restored the file still says 40, and the game that counted only in memory is
    // gone.
    records().reload();
    EXPECT_EQ(records().games(), 40);
    EXPECT_FALSE(log.lines().empty());
}

TEST_F(RecordsTest, AFolderInThePlaceOfTheFileIsLeftAlone) {
    fs::create_directory(dir_.file("records.json"));
    engine::ScopedLogCapture log;
    records().reload();
    EXPECT_EQ(addScore(3), 1);
    EXPECT_EQ(records().games(), 1);
    EXPECT_TRUE(fs::is_directory(dir_.file("records.json")));
    EXPECT_EQ(log.lines().size(), 1u);  // at the launch, which says it will not be saved over
}

// A process killed at random moments while it saves game after game always leaves a valid file whose
// count of games never goes back.
TEST_F(RecordsTest, KillsWhileSavingNeverDamageTheFile) {
    // A fixed seed repeats the same delays, though where in a save each kill lands still depends
    // on the scheduler.
    std::mt19937 rng(11);
    int seen = 0;
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(round);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child goes on from the count the last round left in the file. Its loop has no
            // exit, so it never returns into the test framework and ends only by the signal.
            records().reload();
            for (;;)
                addScore(1 + round);
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(200, 20000)(rng)));
        ::kill(child, SIGKILL);
        // Waiting for the child makes sure that it is gone before the file is read; otherwise it
        // could still be writing.
        int status = 0;
        ::waitpid(child, &status, 0);
        engine::ScopedLogCapture log;
        records().reload();
        EXPECT_TRUE(brokenFiles().empty());
        EXPECT_TRUE(log.lines().empty());
        // Equal is allowed, since a child may be killed before its first save is done.
        EXPECT_GE(records().games(), seen);
        seen = records().games();
    }
    // Without this the test would also pass if no child had ever saved a game.
    EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace com::kolta::deepfin
