/*
 * Checks which player values last from one process to the next through the settings file, and what
 * becomes of a broken one. SetUp points the data directory at a temporary one and loads the static
 * GameData that the tests share; a test changes that object, saves it and compares. The strongest
 * check is loadedByNewProcess(), which starts this same binary as a child: the child shares no
 * memory with the test, so it can report only what reached the disk.
 */
#include "GameDataChild.h"
#include "IdleDataDirectory.h"
#include "TempDir.h"
#include "data/GameData.h"
#include "engine/base/DataDir.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <rapidjson/document.h>
#include <string>

namespace com::kolta::deepfin {
namespace {

using StoredValues = std::array<int, 6>;  // totalCoin, bestScore, slow, ice, toxic, electric

StoredValues storedMembers(const GameData& d) {
    return {d.totalCoin, d.bestScore, d.slowCount, d.iceCount, d.toxicCount, d.electricCount};
}

class GameDataTest : public testing::Test {
protected:
    void SetUp() override {
        // The directory comes first, because reload() reads the settings file there and load()
        // takes its values from those settings.
        engine::setDataDirectory(dir_.path());
        engine::Settings::instance().reload();
        // The object outlives each test, so this clears the score and other per-game counts that
        // the test before may have left.
        data().resetTemporaryData();
        data().load();
    }
    void TearDown() override {
        // Runs before dir_ is destroyed, so the settings no longer point into this test's
        // directory.
        useIdleDataDirectory();
        engine::Settings::instance().reload();
    }

    static GameData& data() {
        static GameData values;
        return values;
    }

    // What a new process of the game loads from this data directory.
    StoredValues loadedByNewProcess() const {
        // The link leads to the running binary. The quotes keep a path with spaces as one
        // argument, since the child needs exactly two.
        const std::string command = std::filesystem::read_symlink("/proc/self/exe").string() + " " +
                                    GAME_DATA_CHILD_FLAG + " '" + dir_.path() + "'";
        StoredValues values{};
        FILE* child = popen(command.c_str(), "r");
        if (!child)
            return values;
        // A result of 6 means the whole line was read; a value that was not read stays 0.
        const int read = std::fscanf(child, "%d %d %d %d %d %d", &values[0], &values[1], &values[2],
                                     &values[3], &values[4], &values[5]);
        EXPECT_EQ(read, 6);
        // pclose waits for the child, and 0 means that it exited normally with code 0.
        EXPECT_EQ(pclose(child), 0);
        return values;
    }

    TempDir dir_;
};

TEST_F(GameDataTest, FirstLaunchGivesHundredCoinsNoBestAndThreeOfEachBomb) {
    EXPECT_EQ(storedMembers(data()), (StoredValues{100, 0, 3, 3, 3, 3}));
    EXPECT_EQ(data().score, 0);
    EXPECT_EQ(data().sharksKilled, 0);
    EXPECT_EQ(data().coinsCollected, 0);
}

TEST_F(GameDataTest, SaveIsReadBackByANewProcess) {
    data().totalCoin = 240;
    data().bestScore = 57;
    data().slowCount = 1;
    data().iceCount = 0;
    data().toxicCount = 9;
    data().electricCount = -2;  // a count is never negative: loaded as 0
    data().save();

    EXPECT_EQ(loadedByNewProcess(), (StoredValues{240, 57, 1, 0, 9, 0}));
    engine::Settings::instance().reload();
    data().load();
    EXPECT_EQ(storedMembers(data()), (StoredValues{240, 57, 1, 0, 9, 0}));
}

TEST_F(GameDataTest, ResetTemporaryDataKeepsStoredMembers) {
    data().totalCoin = 321;
    data().iceCount = 7;
    data().score = 12;
    data().sharksKilled = 30;
    data().coinsCollected = 4;
    const StoredValues before = storedMembers(data());

    data().resetTemporaryData();

    EXPECT_EQ(data().score, 0);
    EXPECT_EQ(data().sharksKilled, 0);
    EXPECT_EQ(data().coinsCollected, 0);
    EXPECT_EQ(storedMembers(data()), before);
}

TEST_F(GameDataTest, SubmitScoreKeepsANewBestEvenIfTheAppIsClosedAtOnce) {
    struct Case {
        int best;
        int finalScore;
        bool newBest;
    };
    // Only a higher score is a new best: 11 beats 10, but 10 against 10 and 0 against 0 do not.
    const Case cases[] = {{10, 11, true}, {10, 10, false}, {10, 3, false}, {0, 0, false}, {0, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "best " << c.best << ", score " << c.finalScore);
        // The old best is saved first, so that in a refused case such as 3 against 10 the child
        // finds 10 in the file.
        data().bestScore = c.best;
        data().save();
        EXPECT_EQ(data().submitScore(c.finalScore), c.newBest);
        const int best = c.newBest ? c.finalScore : c.best;
        EXPECT_EQ(data().bestScore, best);
        // Nothing saves after submitScore: a new process sees the new best only because it saved.
        EXPECT_EQ(loadedByNewProcess()[1], best);
    }
}

TEST_F(GameDataTest, BrokenSettingsFileGivesDefaultsOneLogLineAndTheNextSaveRepairsIt) {
    struct Case {
        const char* name;
        const char* contents;
        StoredValues loaded;
    };
    // The first two texts do not parse, so every value is its default. The third does, and only
    // the coins, which have the wrong type, fall back to 100, while the best score of 8 is kept.
    const Case cases[] = {
        {"truncated", R"({"key_total_coin": 250, "key_best_)", {100, 0, 3, 3, 3, 3}},
        {"not JSON", "coins=250", {100, 0, 3, 3, 3, 3}},
        {"string for an int", R"({"key_total_coin": "lots", "key_best_score": 8})", {100, 8, 3, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir_.write("settings.json", c.contents);
        // Created after the file is written, so the count below covers just the reload and the
        // load.
        engine::ScopedLogCapture capture;
        engine::Settings::instance().reload();
        data().load();
        EXPECT_EQ(storedMembers(data()), c.loaded);
        EXPECT_EQ(capture.lines().size(), 1u);

        data().totalCoin = 130;
        data().save();
        std::ifstream in(dir_.file("settings.json"));
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        rapidjson::Document document;
        document.Parse(text.c_str());
        EXPECT_TRUE(!document.HasParseError() && document.IsObject());
        EXPECT_EQ(loadedByNewProcess()[0], 130);
    }
}

}  // namespace
}  // namespace com::kolta::deepfin
