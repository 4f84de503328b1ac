/*
 * Drives the Settings singleton against real files: typed reads with defaults, saving, and what
 * becomes of broken, unopenable, unreadable or linked files. The singleton outlives each test, so
 * the fixture points the data directory at a fresh folder and reloads before the test body runs.
 * Set values stay in memory until flush() writes them to a temporary file and renames it over
 * settings.json; reload() drops whatever was not flushed. A typical test puts a file in place,
 * reloads, reads or sets values, flushes, and then looks at the folder and the captured log lines.
 */
#include "IdleDataDirectory.h"
#include "SettingsChild.h"
#include "TempDir.h"
#include "TextFile.h"
#include "engine/base/DataDir.h"
#include "engine/base/FileRead.h"
#include "engine/base/Log.h"
#include "engine/base/PlayerFile.h"
#include "engine/base/Settings.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <rapidjson/document.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

class SettingsTest : public testing::Test {
protected:
    // The directory has to be set before the reload, which reads from it. Without the reload the
    // values of the previous test would still be in memory.
    void SetUp() override {
        setDataDirectory(dir_.path());
        settings().reload();
    }
    // Runs before dir_ is destroyed, so the data directory is switched while the old folder still
    // exists.
    void TearDown() override { useIdleDataDirectory(); }

    static Settings& settings() { return Settings::instance(); }
    // The raw bytes on disk, past the Settings class; a missing file gives "".
    std::string fileText() const {
        std::ifstream in(dir_.file("settings.json"), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // An empty or missing file is a parse error, so it gives false.
    bool fileIsJsonObject() const {
        rapidjson::Document document;
        const std::string text = fileText();
        document.Parse(text.data(), text.size());
        return !document.HasParseError() && document.IsObject();
    }

    TempDir dir_;
};

TEST_F(SettingsTest, MissingFileGivesDefaultsWithoutALogLine) {
    ScopedLogCapture capture;
    // SetUp has already loaded once; this second load runs under the capture so that its log lines
    // can be counted.
    settings().reload();
    EXPECT_EQ(settings().getInt("key_total_coin", 7), 7);
    EXPECT_TRUE(settings().getBool("KeySoundEnabled", true));
    EXPECT_EQ(settings().getString("name", "diver"), "diver");
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_EQ(Settings::filePath(), dir_.file("settings.json"));
}

TEST_F(SettingsTest, ValuesSurviveFlushAndReload) {
    settings().setInt("key_total_coin", 150);
    settings().setInt("key_best_score", -3);
    settings().setBool("KeySoundEnabled", false);
    // Quotes and a newline need escaping in JSON, and the last two bytes are one UTF-8 character;
    // all must come back unchanged.
    settings().setString("name", "Fin \"the\" diver\n\xc3\xa9");
    // Replaces the 150 set above, so the file must hold the last value only.
    settings().setInt("key_total_coin", 151);
    ASSERT_TRUE(settings().flush());
    EXPECT_TRUE(fileIsJsonObject());

    // Drops the values in memory, so the reads below can only be answered from the file.
    settings().reload();
    EXPECT_EQ(settings().getInt("key_total_coin", 0), 151);
    EXPECT_EQ(settings().getInt("key_best_score", 0), -3);
    EXPECT_FALSE(settings().getBool("KeySoundEnabled", true));
    EXPECT_EQ(settings().getString("name", ""), "Fin \"the\" diver\n\xc3\xa9");
    // Only the file itself is left in the directory: the temporary was renamed over it.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir_.path()))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(SettingsTest, UnflushedValuesAreNotOnDisk) {
    settings().setInt("key_ice_count", 4);
    settings().reload();
    EXPECT_EQ(settings().getInt("key_ice_count", 0), 0);
}

TEST_F(SettingsTest, ANewProcessReadsWhatThisOneFlushed) {
    settings().setInt("key_total_coin", 4242);
    ASSERT_TRUE(settings().flush());

    // The child must exec as well as fork: a forked copy would inherit the loaded settings in
    // memory and prove nothing about the file.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // _exit(127) is reached only when exec fails. It skips the exit handlers and stream buffers
    // copied from the parent, and 127 differs both from the expected 146 and from the 255 that a
    // missing key gives.
    if (child == 0) {
        ::execl("/proc/self/exe", "engine_base_tests", SETTINGS_CHILD_FLAG, dir_.path().c_str(),
                "key_total_coin", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // WEXITSTATUS means something only for a child that exited by itself, not for one ended by a
    // signal.
    ASSERT_TRUE(WIFEXITED(status));
    // The child exits with the value it read modulo 256: 4242 % 256 = 146.
    EXPECT_EQ(WEXITSTATUS(status), 4242 % 256);
}

// The files in the directory whose names start with `prefix`.
std::vector<std::string> filesStartingWith(const std::string& directory, const std::string& prefix) {
    std::vector<std::string> names;
    // Looks at this folder only, not below it, and gives full paths in no particular order.
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        if (entry.path().filename().string().starts_with(prefix))
            names.push_back(entry.path().string());
    return names;
}

TEST_F(SettingsTest, BrokenFilesAreMovedAsideWholeAndTheDefaultsUsed) {
    // A fixed seed gives the same 256 bytes on every run, so a failure can be repeated.
    std::mt19937 noise(99);
    std::string randomBytes(256, '\0');
    for (char& c : randomBytes)
        c = static_cast<char>(noise() & 0xff);
    struct Case {
        const char* what;
        std::string contents;
    };
    // Broken covers more than bad syntax: an array or a number is valid JSON but not an object.
    // The deep case would exhaust the stack of a parser that recurses once per bracket. The last
    // case is well-formed and fails by size alone, being 11 bytes over the limit (9 before the
    // padding, 2 after it).
    const Case cases[] = {
        {"truncated", R"({"key_total_coin": 150, "key_best)"},
        {"a trailing comma", R"({"key_total_coin": 9, "key_best_score": 27,})"},
        {"not JSON", "coins=150\n"},
        {"array root", "[150, true]"},
        {"number root", "150"},
        {"empty", ""},
        {"random bytes", randomBytes},
        {"invalid UTF-8 in a string", "{\"name\": \"\xff\xfe\"}"},
        {"nested a million deep", std::string(1000000, '[')},
        {"larger than the limit", "{\"pad\": \"" + std::string(MAX_DATA_FILE_BYTES, ' ') + "\"}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folder, so the single moved file found below must come from this
        // case.
        TempDir dir;
        setDataDirectory(dir.path());
        dir.write("settings.json", c.contents);
        {
            ScopedLogCapture capture;
            settings().reload();
            EXPECT_EQ(settings().getInt("key_total_coin", 9), 9);
            EXPECT_TRUE(settings().getBool("KeySoundEnabled", true));
            EXPECT_EQ(settings().getString("name", "x"), "x");
            // One line reports both the problem and the move; the three reads add none.
            ASSERT_EQ(capture.lines().size(), 1u);
            EXPECT_NE(capture.lines()[0].find("moved aside"), std::string::npos) << capture.lines()[0];
        }
        const auto aside = filesStartingWith(dir.path(), "settings.json.broken-");
        ASSERT_EQ(aside.size(), 1u);
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts on failure, and
        // some are a million bytes long.
        EXPECT_TRUE(readTextFile(aside[0]) == c.contents) << "the broken file is kept byte for byte";
        // With the broken file out of the way saving works again, and the load after it has
        // nothing to report.
        ASSERT_TRUE(settings().flush());
        ScopedLogCapture afterRepair;
        settings().reload();
        EXPECT_TRUE(afterRepair.lines().empty());
        EXPECT_EQ(readTextFile(aside[0]).size(), c.contents.size()) << "a save never touches it";
    }
}

// What cannot be opened stays as it is and is never saved over: every later flush fails.
TEST_F(SettingsTest, FilesThatCannotBeOpenedAreNeverReplaced) {
    struct Case {
        const char* what;
        // Returns void because the ASSERT_ macros can be used only in functions that do.
        std::function<void(const TempDir&)> make;
    };
    // None of these is a plain missing file. /dev/zero never ends, so reading it to the end would
    // not return. The dangling link looks like an absent file to a call that follows links, yet it
    // must not be taken for one, or a save would replace it.
    const Case cases[] = {
        {"a directory", [](const TempDir& d) { std::filesystem::create_directory(d.file("settings.json")); }},
        {"a FIFO", [](const TempDir& d) { ASSERT_EQ(::mkfifo(d.file("settings.json").c_str(), 0644), 0); }},
        {"a link to /dev/zero",
         [](const TempDir& d) { std::filesystem::create_symlink("/dev/zero", d.file("settings.json")); }},
        {"a dangling link",
         [](const TempDir& d) { std::filesystem::create_symlink(d.file("gone"), d.file("settings.json")); }},
        {"a looping link",
         [](const TempDir& d) {
             std::filesystem::create_symlink(d.file("settings.json"), d.file("settings.json"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        setDataDirectory(dir.path());
        c.make(dir);
        // symlink_status looks at the link itself. Following it would report the target, which the
        // dangling and looping links do not have.
        const auto before = std::filesystem::symlink_status(dir.file("settings.json")).type();
        {
            ScopedLogCapture capture;
            settings().reload();
            EXPECT_EQ(settings().getInt("key_total_coin", 9), 9);
            EXPECT_EQ(capture.lines().size(), 1u);
            // Gives the flush a changed value to save, so its failure is a refusal and not a lack
            // of work.
            settings().setInt("key_total_coin", 5);
            EXPECT_FALSE(settings().flush());
        }
        EXPECT_EQ(std::filesystem::symlink_status(dir.file("settings.json")).type(), before);
        // The dot at the end of the prefix leaves out settings.json itself, so this finds
        // moved-aside copies and temporary files, and neither may exist.
        EXPECT_TRUE(filesStartingWith(dir.path(), "settings.json.").empty());
    }
}

// A file its user may not read (mode 000) is never replaced, though the directory lets him replace it.
// Root reads every file, so the child that loads it runs as the unprivileged user "nobody" when the
// test runs as root.
TEST_F(SettingsTest, AFileThatCannotBeReadIsNeverReplaced) {
    const std::string original = R"({"key_total_coin": 777, "key_best_score": 555})";
    dir_.write("settings.json", original);
    // Lets the unprivileged child enter the folder and rename files in it. Otherwise the save
    // would fail because of the folder and the test would say nothing about the file.
    std::filesystem::permissions(dir_.path(), std::filesystem::perms::all);
    std::filesystem::permissions(dir_.file("settings.json"), std::filesystem::perms::none);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t NOBODY = 65534;
        // The group is changed first, because after setuid has given up root the process may no
        // longer change it.
        if (::geteuid() == 0 && (::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0))
            ::_exit(10);
        ScopedLogCapture quiet;
        // This child does not exec, so it inherits the parent's settings and must load again under
        // its new user.
        settings().reload();
        // The file holds 777, so reading the default 1 shows that its contents were not used.
        const bool defaults = settings().getInt("key_total_coin", 1) == 1;
        settings().setInt("key_total_coin", 12);
        const bool refused = !settings().flush();
        ::_exit(defaults && refused ? 0 : 11);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: cannot become nobody, 11: the file was read or replaced";
    // The parent needs the read permission back when it is not root, or the comparison below would
    // see "".
    std::filesystem::permissions(dir_.file("settings.json"), std::filesystem::perms::owner_read);
    EXPECT_EQ(readTextFile(dir_.file("settings.json")), original);
}

TEST_F(SettingsTest, ALinkedFileIsReadAndWrittenThroughToItsTarget) {
    TempDir elsewhere;
    elsewhere.write("real.json", R"({"key_total_coin": 77})");
    std::filesystem::create_symlink(elsewhere.file("real.json"), dir_.file("settings.json"));
    settings().reload();
    EXPECT_EQ(settings().getInt("key_total_coin", 0), 77);
    settings().setInt("key_total_coin", 78);
    ASSERT_TRUE(settings().flush());
    // A rename onto the link's own path would have left a regular file here and the target
    // unchanged, so the save has to go to the path the link leads to.
    EXPECT_TRUE(std::filesystem::is_symlink(dir_.file("settings.json")));
    settings().reload();
    EXPECT_EQ(settings().getInt("key_total_coin", 0), 78);
    EXPECT_NE(readTextFile(elsewhere.file("real.json")).find("78"), std::string::npos);
}

TEST_F(SettingsTest, StaleTemporaryFilesOfDeadProcessesAreRemovedAtLoad) {
    // A child that exits at once leaves a pid that no live process has.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        ::_exit(0);
    // Until it is waited for, a finished child stays as a zombie and its pid still counts as in
    // use.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const std::string stale = "settings.json.tmp." + std::to_string(child);
    // The parent of the test run is a process that is surely alive and is not this one.
    const std::string live = "settings.json.tmp." + std::to_string(::getppid());
    dir_.write(stale, "{");
    dir_.write(live, "{");
    settings().reload();
    EXPECT_FALSE(std::filesystem::exists(dir_.file(stale)));
    EXPECT_TRUE(std::filesystem::exists(dir_.file(live))) << "a live process may still rename it";
    // At the start of a run, those of every file go.
    const std::string staleRecords = "records.json.tmp." + std::to_string(child);
    dir_.write(staleRecords, "{");
    // Has ".tmp." in its name like the others, but what follows is not a number.
    dir_.write("notes.tmp.txt", "kept: no process id");
    // Only the records file is left to remove: the reload took the stale settings file, and the
    // other two must stay.
    EXPECT_EQ(removeStaleTemporaryFiles(dir_.path()), 1);
    EXPECT_FALSE(std::filesystem::exists(dir_.file(staleRecords)));
    EXPECT_TRUE(std::filesystem::exists(dir_.file("notes.tmp.txt")));
    EXPECT_TRUE(std::filesystem::exists(dir_.file(live)));
}

TEST_F(SettingsTest, AValueOfTheWrongTypeGivesThatKeysDefaultAndOneLogLine) {
    // Five values do not fit the type asked for: a string and 2.5 as ints, 1 as a bool, 5 as a
    // string, and 10000000000, which is beyond the 2147483647 a 32-bit int can hold. The last
    // three keys are good and must not suffer from their neighbours.
    dir_.write("settings.json",
               R"({"key_total_coin": "ten", "KeySoundEnabled": 1, "name": 5, "key_best_score": 2.5,
                   "big": 10000000000, "key_ice_count": 3, "tut": true, "label": "ok"})");
    ScopedLogCapture capture;
    settings().reload();
    EXPECT_EQ(settings().getInt("key_total_coin", 11), 11);
    EXPECT_TRUE(settings().getBool("KeySoundEnabled", true));
    EXPECT_EQ(settings().getString("name", "n"), "n");
    EXPECT_EQ(settings().getInt("key_best_score", 12), 12);
    EXPECT_EQ(settings().getInt("big", 13), 13);
    EXPECT_EQ(settings().getInt("key_ice_count", 0), 3);
    EXPECT_TRUE(settings().getBool("tut", false));
    EXPECT_EQ(settings().getString("label", ""), "ok");
    // One line for the whole file, not one for each of the five bad values.
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST_F(SettingsTest, PlainValuesNotAskedForAreKeptByFlushAndStructuresAreDropped) {
    // "long" is a plain string but, at 2000 characters, is dropped like the object and the nested
    // list.
    dir_.write("settings.json", R"({"future": {"nested": [1, 2]}, "ratio": 0.5, "list": [[[]]], "flag": null,
                                    "long": ")" +
                                    std::string(2000, 'a') + R"(", "short": "kept"})");
    {
        ScopedLogCapture capture;
        settings().reload();
        EXPECT_EQ(capture.lines().size(), 1u);
    }
    settings().setInt("key_slow_count", 2);
    ASSERT_TRUE(settings().flush());
    rapidjson::Document document;
    document.Parse(fileText().c_str());
    ASSERT_TRUE(document.IsObject());
    // Nothing in this test asks Settings for these keys, yet a save must carry them over, or it
    // would erase values that the running program does not use.
    EXPECT_EQ(document["ratio"].GetDouble(), 0.5);
    EXPECT_TRUE(document["flag"].IsNull());
    EXPECT_STREQ(document["short"].GetString(), "kept");
    EXPECT_EQ(document["key_slow_count"].GetInt(), 2);
    for (const char* dropped : {"future", "list", "long"})
        EXPECT_FALSE(document.HasMember(dropped)) << dropped;
}

TEST_F(SettingsTest, AFailedWriteKeepsTheSavedFileAndReportsTheFailure) {
    settings().setInt("key_total_coin", 100);
    ASSERT_TRUE(settings().flush());
    const std::string saved = fileText();

    // A directory where the temporary file must go makes the write fail before the rename.
    const std::string tempPath = dir_.file("settings.json.tmp." + std::to_string(::getpid()));
    // The temporary file's name ends in the pid of the process that saves, so this directory
    // blocks exactly this process's next save.
    std::filesystem::create_directory(tempPath);
    settings().setInt("key_total_coin", 200);
    {
        ScopedLogCapture capture;
        EXPECT_FALSE(settings().flush());
        EXPECT_EQ(capture.lines().size(), 1u);
    }
    EXPECT_EQ(fileText(), saved);
    // A failed save loses nothing in memory: the new value is still there to be saved later.
    EXPECT_EQ(settings().getInt("key_total_coin", 0), 200);

    std::filesystem::remove(tempPath);
    // No value is set again before this flush, so the failed one must have left 200 waiting to be
    // written.
    ASSERT_TRUE(settings().flush());
    settings().reload();
    EXPECT_EQ(settings().getInt("key_total_coin", 0), 200);
}

}  // namespace
}  // namespace engine
