// Hostile files where the game keeps the player's data: special files, links, absurd nesting and
// numbers. Each case starts the real launch on its own data directory and checks the game runs on,
// says what is wrong in one line, and that the file the player had is still there.
#include "CaseEnvironment.h"
#include "TextFile.h"
#include "context/TestContext.h"
#include "data/GameData.h"
#include "engine/base/FileRead.h"
#include "engine/base/Settings.h"
#include "engine/scenefile/SceneDocument.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/Timeline.h"
#include "gesture/GestureRecognizer.h"

#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <sys/stat.h>
#include <unistd.h>

namespace deepfin_robustness {
namespace {

namespace fs = std::filesystem;
using com::kolta::deepfin::GameData;
using com::kolta::deepfin::MAX_STORED_COUNT;
using com::kolta::deepfin::testPlayerValues;

// The brackets balance, so nested(2, "1, 2") gives [[1, 2]]: valid JSON that can be refused for
// its depth but not for its syntax.
std::string nested(int depth, const std::string& inside = "") {
    return std::string(static_cast<size_t>(depth), '[') + inside +
           std::string(static_cast<size_t>(depth), ']');
}

// What the game must leave at settings.json and beside it.
enum class Kept {
    MovedAside,  // the exact bytes sit in settings.json.broken-<time>; a fresh file is saved
    Untouched,   // the thing at settings.json is as it was, and nothing was saved over it
    Loaded,      // the file was read; the saves go on in it
};

// `make` runs once the case's data directory exists and before the settings are read; `kept`
// selects the checks made after a save.
struct HostileSettings {
    const char* what;
    std::function<void(const TempDir&)> make;
    Kept kept;
};

// Matches on the prefix because the time at the end of the name varies from run to run.
std::vector<std::string> brokenCopies(const TempDir& dir) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        if (entry.path().filename().string().starts_with("settings.json.broken-"))
            found.push_back(entry.path().string());
    return found;
}

// A failed ASSERT here returns from this helper only; the calling test records the failure and
// goes on.
void writeSettings(const TempDir& dir, const std::string& contents) {
    ASSERT_TRUE(dir.write("settings.json", contents));
}

// Each row plants its file, launches to the menu, expects exactly one problem line naming the
// settings file, then saves a changed coin count. The save matters because it is the step that
// could overwrite what the player had.
TEST(HostileFileRobustness, SettingsThatCannotBeUsedAreKeptAndTheGameRunsOn) {
    const std::string trailingComma = R"({"key_total_coin": 9, "key_best_score": 27,})";
    const HostileSettings cases[] = {
        {"one trailing comma", [&](const TempDir& d) { writeSettings(d, trailingComma); }, Kept::MovedAside},
        {"a million nested arrays", [](const TempDir& d) { writeSettings(d, nested(1000000)); },
         Kept::MovedAside},
        {"an unknown key 10,000 deep",
         [](const TempDir& d) { writeSettings(d, R"({"key_total_coin": 55, "x": )" + nested(10000) + "}"); },
         Kept::MovedAside},
        {"more than a megabyte",
         [](const TempDir& d) { writeSettings(d, R"({"pad": ")" + std::string(2 << 20, 'p') + "\"}"); },
         Kept::MovedAside},
        {"a directory", [](const TempDir& d) { fs::create_directory(d.file("settings.json")); },
         Kept::Untouched},
        {"a FIFO", [](const TempDir& d) { ::mkfifo(d.file("settings.json").c_str(), 0644); },
         Kept::Untouched},
        {"a link to /dev/zero",
         [](const TempDir& d) { fs::create_symlink("/dev/zero", d.file("settings.json")); }, Kept::Untouched},
        {"a dangling link",
         [](const TempDir& d) { fs::create_symlink(d.file("nowhere"), d.file("settings.json")); },
         Kept::Untouched},
        {"a looping link",
         [](const TempDir& d) { fs::create_symlink(d.file("settings.json"), d.file("settings.json")); },
         Kept::Untouched},
        {"an unknown key 60 deep",
         [](const TempDir& d) { writeSettings(d, R"({"key_total_coin": 55, "x": )" + nested(60) + "}"); },
         Kept::Loaded},
    };
    for (const HostileSettings& c : cases) {
        SCOPED_TRACE(c.what);
        CaseEnvironment env;
        c.make(env.dataDir());
        // symlink_status does not follow links, so the three link rows report a symlink even when
        // the target is missing, endless or the link itself.
        const auto type = fs::symlink_status(env.dataDir().file("settings.json")).type();
        // Read before the launch, since a refused file is renamed by it. The 4 MiB limit leaves
        // room for the largest row, whose padding alone is 2 << 20 = 2,097,152 bytes. Only the
        // MovedAside checks use these bytes.
        const engine::FileRead before =
            engine::readRegularFile(env.dataDir().file("settings.json"), 4u << 20);
        // Settings is a singleton that outlives each row's environment, so without this reload the
        // values of the previous row could still be in memory.
        engine::Settings::instance().reload();
        env.launchToMenu();
        const std::vector<std::string> problems = env.problemLines();
        // Has to be an ASSERT because problems[0] is read next; a failure ends the whole test, and
        // the remaining rows do not run.
        ASSERT_EQ(problems.size(), 1u) << joinLines(env.logLines());
        EXPECT_NE(problems[0].find(engine::Settings::filePath()), std::string::npos) << problems[0];

        GameData& data = testPlayerValues();
        // 321 appears in none of the planted files, so finding it on disk later proves that this
        // save wrote it.
        data.totalCoin = 321;
        data.save();
        const auto aside = brokenCopies(env.dataDir());
        switch (c.kept) {
            case Kept::MovedAside:
                ASSERT_EQ(aside.size(), 1u);
                // Comparing inside EXPECT_TRUE keeps a mismatch from printing two strings of up to
                // megabytes each.
                EXPECT_TRUE(readTextFile(aside[0]) == before.contents) << "kept byte for byte";
                // The trailing comma row holds a best score of 27, so 0 here shows that nothing is
                // salvaged from a file that fails to parse.
                EXPECT_EQ(testPlayerValues().bestScore, 0);
                break;
            case Kept::Untouched:
                EXPECT_TRUE(aside.empty());
                EXPECT_EQ(fs::symlink_status(env.dataDir().file("settings.json")).type(), type);
                break;
            case Kept::Loaded:
                EXPECT_TRUE(aside.empty());
                break;
        }
        // The Untouched rows are left out because there is no regular file to parse: an ordinary
        // read of /dev/zero never reaches an end, and opening a FIFO waits for a writer.
        if (c.kept != Kept::Untouched) {
            rapidjson::Document saved;
            saved.Parse(readTextFile(engine::Settings::filePath()).c_str());
            ASSERT_TRUE(saved.IsObject());
            EXPECT_EQ(saved["key_total_coin"].GetInt(), 321);
            EXPECT_FALSE(saved.HasMember("x")) << "a structure under an unknown key is not carried on";
            // The 2 MiB "pad" string would break this bound if unknown text were written back.
            EXPECT_LT(readTextFile(engine::Settings::filePath()).size(), 1000u);
        }
    }
}

TEST(HostileFileRobustness, AnUnreadableSettingsFileIsNeverReplaced) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads a file of mode 000, so this case cannot be made here";
    CaseEnvironment env;
    writeSettings(env.dataDir(), R"({"key_total_coin": 777, "key_best_score": 555})");
    // Done after the write, since mode 000 would also stop this process from writing the file.
    fs::permissions(env.dataDir().file("settings.json"), fs::perms::none);
    engine::Settings::instance().reload();
    env.launchToMenu();
    // Mode 000 alone does not protect the file: replacing it by a rename needs write permission on
    // the directory, not on the file. The game itself must hold back.
    testPlayerValues().save();
    // Readable again only so that the check below can see the contents; the launch and the save
    // have already happened.
    fs::permissions(env.dataDir().file("settings.json"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_NE(readTextFile(env.dataDir().file("settings.json")).find("777"), std::string::npos);
}

// Covers both ways a count can leave its range: loading a stored value, where -5 becomes 0, and
// adding to one, where 3 + -10 = -7 also becomes 0.
TEST(HostileFileRobustness, StoredNumbersOutOfRangeAreClampedAndSumsSaturate) {
    CaseEnvironment env;
    writeSettings(env.dataDir(), R"({"key_total_coin": 2147483647, "key_slow_count": -5,
                                     "key_ice_count": 2147483647, "key_best_score": 1e300})");
    env.readPlayerData();
    GameData& data = testPlayerValues();
    EXPECT_EQ(data.totalCoin, MAX_STORED_COUNT);
    EXPECT_EQ(data.slowCount, 0);
    EXPECT_EQ(data.iceCount, MAX_STORED_COUNT);
    EXPECT_EQ(data.bestScore, 0) << "a number that is no int gives the default";
    struct Sum {
        int value;
        int amount;
        int expected;
    };
    // INT_MAX + 1 and INT_MIN + INT_MIN do not fit in an int, and signed overflow is undefined in
    // C++, so these rows fail if the sum is formed in plain int before clamping. The 10 + 5 row
    // shows that ordinary sums pass unchanged.
    const Sum sums[] = {
        {MAX_STORED_COUNT, 50, MAX_STORED_COUNT},
        {INT_MAX, 1, MAX_STORED_COUNT},
        {3, -10, 0},
        {INT_MIN, INT_MIN, 0},
        {10, 5, 15},
        {0, INT_MAX, MAX_STORED_COUNT},
    };
    for (const Sum& s : sums)
        EXPECT_EQ(com::kolta::deepfin::addToStoredCount(s.value, s.amount), s.expected)
            << s.value << " + " << s.amount;
}

TEST(HostileFileRobustness, DeeplyNestedTemplateFilesAreRefusedInOneLine) {
    // The third file is tiny beside the others: three enclosing levels plus 70 arrays make 73,
    // with real numbers inside. It tests the depth limit itself rather than sheer size.
    const std::string cases[] = {
        nested(1000000),
        R"({"templates": )" + nested(100000) + "}",
        R"({"templates": [{"name": "V", "points": )" + nested(70, "1, 2") + "}]}",
    };
    for (const std::string& contents : cases) {
        TempDir dir;
        dir.write("templates.json", contents);
        // Starts after the file is written, so the single expected line comes from the
        // recognizer's constructor, which loads the templates.
        engine::ScopedLogCapture log;
        com::kolta::GestureRecognizer recognizer(dir.file("templates.json"));
        EXPECT_EQ(log.lines().size(), 1u) << joinLines(log.lines());
        EXPECT_NE(log.lines().at(0).find("nested deeper than"), std::string::npos) << log.lines()[0];
    }
}

// Checks that parsing returns no document and logs a single line, whether the depth is in the node
// tree or in the timeline beside a well-formed root.
TEST(HostileFileRobustness, DeeplyNestedSceneDocumentsLoadAsAnEmptyNode) {
    // Built from the inside out: each pass wraps the previous text in one more parent. 20,000
    // passes give a chain of 20,001 nodes, with an object and an array for each parent, so about
    // 40,000 levels of JSON.
    std::string children = R"({"kind": "node"})";
    for (int i = 0; i < 20000; ++i)
        children = R"({"kind": "node", "children": [)" + children + "]}";
    const std::string documents[] = {
        R"({"type": "DeepFinScene", "root": )" + children + "}",
        R"({"type": "DeepFinScene", "root": {"kind": "node"}, "timeline": )" + nested(1000000) + "}",
    };
    int index = 0;
    for (const std::string& json : documents) {
        engine::ScopedLogCapture log;
        EXPECT_FALSE(engine::parseSceneDocument(json, "hostile-" + std::to_string(index++) + ".csb"));
        EXPECT_EQ(log.lines().size(), 1u) << joinLines(log.lines());
    }
}

// Subtracting these two frames gives 2147483647 - (-2147483648) = 4294967295, which does not fit
// in an int. The parser has to bring them in first; within a million either side of zero, the
// difference is at most 2,000,000.
TEST(HostileFileRobustness, ExtremeKeyframeNumbersPlayWithoutOverflow) {
    const std::string json = R"({"type": "DeepFinScene", "root": {"name": "a", "kind": "node"},
        "timeline": {"duration": 2147483647, "animations": [{"name": "all", "from": -2147483648, "to": 2147483647}],
                     "tracks": [{"target": "a", "property": "position", "keyframes": [
                         {"frame": -2147483648, "value": [0, 0]}, {"frame": 2147483647, "value": [10, 10]}]}]}})";
    const auto document = engine::parseSceneDocument(json, "extreme-frames.csb");
    ASSERT_TRUE(document);
    // Refers into `document`, which must stay alive because keys[0] is read again when playback
    // starts.
    const auto& keys = document->timeline.tracks.at(0).keyframes;
    ASSERT_EQ(keys.size(), 2u);
    // Far beyond any real timeline, and far from overflowing when subtracted.
    EXPECT_GE(keys[0].frame, -1000000);
    EXPECT_LE(keys[1].frame, 1000000);
    CaseEnvironment env;
    engine::Ref<engine::Node> root = engine::Node::create();
    engine::Ref<engine::Node> target = engine::Node::create();
    // Must equal the track's "target" in the JSON, or the timeline has no node to move and the
    // final check proves nothing.
    target->setName("a");
    root->addChild(target);
    engine::Ref<engine::Timeline> timeline = engine::Timeline::create(document->timeline);
    ASSERT_TRUE(timeline);
    auto scene = engine::Scene::create();
    scene->addChild(root);
    env.runner().run(scene);
    root->runAction(timeline);
    // Starts at the frame the parser kept, not at the -2147483648 written in the file.
    timeline->gotoFrameAndPlay(keys[0].frame, true);
    env.runner().step(10);
    // Catches a NaN or an infinity coming out of the interpolation; the exact position is not
    // checked.
    EXPECT_TRUE(std::isfinite(target->getPosition().x));
}

}  // namespace
}  // namespace deepfin_robustness
