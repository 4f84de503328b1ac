// Faults about processes and the disk, with the real executable as child processes: two programs on one
// data directory, kills at random moments of play and of saves, and a full disk (a small tmpfs).
#include "ChildProcess.h"
#include "TempDir.h"
#include "TextFile.h"
#include "engine/base/DataDirLock.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <rapidjson/document.h>
#include <sys/mount.h>
#include <thread>

namespace deepfin_robustness {
namespace {

namespace fs = std::filesystem;

// A headless autoplay run long enough to still be playing when it is killed.
std::vector<std::string> longAutoplay(const std::string& dataDir, const char* mode = "--autoplay") {
    return {"--headless", mode, "--seconds", "100000", "--seed", "3", "--data-dir", dataDir};
}

void waitUntilLocked(const std::string& dataDir, ChildProcess& child) {
    // The program opens its log file only once it holds the lock, so the log's arrival is the signal. Probing
    // with lockDataDirectory before then could take the lock for this test process for good (a held lock
    // stays until exit) and shut the program out. Polling is only a wait: nothing here asserts how long it
    // takes.
    for (int i = 0; i < 12000 && !fs::exists(dataDir + "/deepfin.log"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (engine::lockDataDirectory(dataDir).status == engine::DataDirLock::Status::Busy)
        return;
    child.kill();
    FAIL() << "the first program never locked " << dataDir;
}

TEST(ProcessRobustness, ASecondProgramOnTheSameDataDirectoryEndsAtOnceAndTouchesNothing) {
    TempDir dir;
    const std::string data = dir.file("data");
    ChildProcess first(longAutoplay(data), dir.file("first.out"), dir.file("first.err"));
    waitUntilLocked(data, first);
    std::string err;
    EXPECT_EQ(runDeepfin({"--headless", "--seconds", "1", "--data-dir", data}, dir.path(), &err), 3);
    EXPECT_NE(err.find("another Deep Fin is already using the data directory " + data), std::string::npos)
        << err;
    first.kill();
    first.wait();
    // With the first one gone, the directory is free again.
    EXPECT_EQ(runDeepfin({"--headless", "--seconds", "1", "--data-dir", data}, dir.path(), &err), 0) << err;
}

struct Stored {
    bool valid = false;
    int best = -1;
};

Stored readStored(const std::string& dataDir) {
    rapidjson::Document document;
    document.Parse(readTextFile(dataDir + "/settings.json").c_str());
    Stored stored;
    stored.valid = !document.HasParseError() && document.IsObject();
    if (stored.valid && document.HasMember("key_best_score") && document["key_best_score"].IsInt())
        stored.best = document["key_best_score"].GetInt();
    return stored;
}

TEST(ProcessRobustness, KillsAtRandomMomentsNeverDamageTheSavedProgress) {
    TempDir dir;
    const std::string data = dir.file("data");
    std::mt19937 rng(16);
    std::uniform_int_distribution<int> delayMs(0, 400);
    Stored last;
    for (int kill = 0; kill < 12; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        {
            ChildProcess child(longAutoplay(data, kill % 2 ? "--autoplay-tour" : "--autoplay"),
                               dir.file("run.out"), dir.file("run.err"));
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(rng)));
            child.kill();
            child.wait();
        }
        const Stored now = readStored(data);
        if (fs::exists(data + "/settings.json")) {
            ASSERT_TRUE(now.valid) << readTextFile(data + "/settings.json");
            EXPECT_GE(now.best, last.best) << "the best score never goes back";
            last = now;
        }
    }
    // The relaunch reads the file as it is (nothing moved aside) and clears the dead runs' temporaries.
    std::string err;
    EXPECT_EQ(runDeepfin({"--headless", "--seconds", "1", "--data-dir", data}, dir.path(), &err), 0) << err;
    for (const auto& entry : fs::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        EXPECT_FALSE(name.starts_with("settings.json.tmp.")) << name;
        EXPECT_FALSE(name.starts_with("settings.json.broken-")) << name;
    }
    EXPECT_EQ(err.find("settings:"), std::string::npos) << err;
}

// A tmpfs of `kilobytes`, unmounted (lazily) at the end.
class SmallDisk {
public:
    explicit SmallDisk(const std::string& path, int kilobytes) : path_(path) {
        fs::create_directories(path);
        const std::string options = "size=" + std::to_string(kilobytes) + "k";
        mounted_ = ::mount("tmpfs", path.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_)
            ::umount2(path_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }

private:
    std::string path_;
    bool mounted_ = false;
};

void fillUp(const std::string& path) {
    std::ofstream filler(path, std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), block.size()))
        ;
}

TEST(ProcessRobustness, OnAFullDiskTheAnalyticsLeaveRoomAndFailedSavesAreReported) {
    TempDir dir;
    SmallDisk disk(dir.file("disk"), 64);
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a tmpfs here (needs root or CAP_SYS_ADMIN)";
    const std::string data = dir.file("disk/data");
    std::string err;
    // A game session on a 64 KB disk: the analytics stay out of the way, the progress is saved.
    EXPECT_EQ(runDeepfin({"--headless", "--autoplay", "--seconds", "120", "--seed", "5", "--data-dir", data},
                         dir.path(), &err),
              0)
        << err;
    EXPECT_TRUE(readStored(data).valid);
    const std::string saved = readTextFile(data + "/settings.json");
    EXPECT_LE(fs::exists(data + "/analytics.jsonl") ? fs::file_size(data + "/analytics.jsonl") : 0u,
              16u * 1024);

    // Nothing left on the disk: the saves fail, the run says so and exits 1, the old file stays.
    fillUp(dir.file("disk/filler"));
    EXPECT_EQ(runDeepfin({"--headless", "--autoplay", "--seconds", "120", "--seed", "5", "--data-dir", data},
                         dir.path(), &err),
              1);
    EXPECT_NE(err.find("not saved"), std::string::npos) << err;
    EXPECT_NE(err.find("save(s) of the player's progress failed"), std::string::npos) << err;
    EXPECT_EQ(readTextFile(data + "/settings.json"), saved);
    for (const auto& entry : fs::directory_iterator(data))
        EXPECT_FALSE(entry.path().filename().string().starts_with("settings.json.tmp.")) << entry.path();
}

}  // namespace
}  // namespace deepfin_robustness
