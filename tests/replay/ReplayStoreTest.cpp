#include "ReplayFixtures.h"
#include "ReplayWriterChild.h"
#include "TempDir.h"
#include "engine/base/FileWriter.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayStore.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace com::kolta::deepfin {
namespace {

namespace fs = std::filesystem;

std::set<std::string> filesIn(const std::string& folder) {
    // With the error code passed in, a folder that does not exist gives an empty set instead of an
    // exception.
    std::set<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        names.insert(entry.path().filename().string());
    return names;
}

// Gives -1 for a file that cannot be read, which no saved score here equals.
int scoreOf(const std::string& path) {
    std::string error;
    const auto replay = readReplayFile(path, error);
    return replay ? replay->summary.score : -1;
}

// The browser mirrors the data directory into IndexedDB from the file writer's hook: a replay that did not
// reach it was lost at the next visit.
TEST(ReplayStoreTest, EveryGameKeptReachesTheFileWritersHook) {
    TempDir dir;
    std::vector<std::string> reported;
    engine::FileWriter::instance().setWriteHook([&reported](const std::string& path, bool written) {
        reported.push_back(written ? path : "failed");
    });
    {
        ReplayStore store(dir.path());
        store.save(replay_test::sampleReplay(3));
        store.save(replay_test::sampleReplay(1));
        store.flush();
    }
    engine::FileWriter::instance().setWriteHook(nullptr);
    EXPECT_EQ(reported, (std::vector<std::string>{dir.file("replays/game-1.dfreplay"),
                                                  dir.file("replays/game-2.dfreplay")}));
}

TEST(ReplayStoreTest, KeepsTheLastTwentyGamesAndTheBest) {
    TempDir dir;
    const int scores[] = {5, 40, 3, 12, 40, 7, 1, 1, 2, 9, 8, 6, 4, 2, 3, 30, 11, 10, 9, 8, 7, 6, 5, 4, 3};
    {
        // This store lives in its own block so that it is gone before a second one opens the same
        // folder.
        ReplayStore store(dir.path());
        for (int score : scores)
            store.save(replay_test::sampleReplay(score));
        store.flush();
        EXPECT_EQ(store.lastGame(), dir.file("replays/game-25.dfreplay"));
        EXPECT_EQ(store.bestGame(), dir.file("replays/best.dfreplay"));
    }
    std::set<std::string> expected = {"best.dfreplay"};
    // Of 25 games, numbers 6 to 25 are the last twenty.
    for (int n = 6; n <= 25; ++n)
        expected.insert("game-" + std::to_string(n) + ".dfreplay");
    EXPECT_EQ(filesIn(dir.file("replays")), expected);
    // The first game of 40 stays the best: a tie does not replace it, though it left the last twenty.
    EXPECT_EQ(scoreOf(dir.file("replays/best.dfreplay")), 40);
    EXPECT_EQ(scoreOf(dir.file("replays/game-25.dfreplay")), 3);

    // A later run numbers on, and measures against the best kept.
    ReplayStore next(dir.path());
    // 39 does not beat the kept 40 and 41 does. The two become games 26 and 27, which push out
    // games 6 and 7, so twenty games and the best remain.
    next.save(replay_test::sampleReplay(39));
    next.save(replay_test::sampleReplay(41));
    next.flush();
    EXPECT_EQ(next.lastGame(), dir.file("replays/game-27.dfreplay"));
    EXPECT_EQ(scoreOf(dir.file("replays/best.dfreplay")), 41);
    EXPECT_EQ(filesIn(dir.file("replays")).size(), 21u);
}

TEST(ReplayStoreTest, AnEmptyFolderHasNoGames) {
    TempDir dir;
    ReplayStore store(dir.path());
    EXPECT_EQ(store.lastGame(), std::nullopt);
    EXPECT_EQ(store.bestGame(), std::nullopt);
}

TEST(ReplayStoreTest, AFailedWriteKeepsTheGameRunning) {
    TempDir dir;
    // A plain file under the folder's name makes it impossible to create the folder, so the save
    // cannot succeed; save and flush still have to return normally.
    ASSERT_TRUE(dir.write("replays", "a file where the folder belongs"));
    ReplayStore store(dir.path());
    store.save(replay_test::sampleReplay());
    store.flush();
    EXPECT_EQ(store.lastGame(), std::nullopt);
}

// Runs this executable again through Linux's /proc/self/exe with the flag that main() looks for.
// The arguments are copied into local strings because argv needs writable characters. Returns -1
// if the process could not be started.
pid_t startWriter(const std::string& dataDir) {
    std::string self = fs::read_symlink("/proc/self/exe").string();
    std::string flag = REPLAY_WRITER_CHILD_FLAG;
    std::string dirArgument = dataDir;
    char* argv[] = {self.data(), flag.data(), dirArgument.data(), nullptr};
    pid_t pid = -1;
    return ::posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, environ) == 0 ? pid : -1;
}

// A real writer process killed at random moments of its writes leaves only whole replays, and the
// next store clears the temporary file the killed one left.
TEST(ReplayStoreTest, AKillDuringAWriteLeavesOnlyWholeReplays) {
    TempDir dir;
    std::mt19937 rng(20);
    int killedMidWrite = 0;
    for (int round = 0; round < 12; ++round) {
        const pid_t child = startWriter(dir.path());
        ASSERT_GT(child, 0);
        // Waits from 20 ms to just under 80 ms. The fixed seed repeats the same waits on each run,
        // though where a kill lands still depends on the machine.
        std::this_thread::sleep_for(std::chrono::microseconds(20000 + rng() % 60000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The writer must have died by the signal; one that stopped on its own would have tested
        // nothing.
        ASSERT_TRUE(WIFSIGNALED(status));
        for (const std::string& name : filesIn(dir.file("replays"))) {
            // Temporary files are the expected trace of a cut write, so they are counted but not
            // read. Any other name has to be a complete replay.
            if (name.find(".tmp.") != std::string::npos) {
                ++killedMidWrite;
                continue;
            }
            std::string error;
            EXPECT_TRUE(readReplayFile(dir.file("replays/" + name), error)) << error;
        }
    }
    ReplayStore store(dir.path());
    store.save(replay_test::sampleReplay());
    store.flush();
    for (const std::string& name : filesIn(dir.file("replays")))
        EXPECT_EQ(name.find(".tmp."), std::string::npos) << name;
    // One more than the kept games, for the best replay.
    EXPECT_LE(filesIn(dir.file("replays")).size(), static_cast<size_t>(ReplayStore::KEPT_GAMES + 1));
    // Not a condition of the test (timing decides), but it shows the kills did land inside writes.
    RecordProperty("killed_mid_write", killedMidWrite);
}

}  // namespace
}  // namespace com::kolta::deepfin
