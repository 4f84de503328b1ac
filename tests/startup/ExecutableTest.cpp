// Runs the real deepfin executable, headless, with no display.
#include "TempDir.h"
#include "TextFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

// Member order matters: run() fills this with a brace list in the order status, err, out. A status
// of -1 means the shell itself did not exit normally, so it can't be mistaken for an exit code,
// which is 0 to 255.
struct ProcessResult {
    int status = -1;
    std::string err;
    std::string out;
};

// googletest builds a new fixture for each test, so each one starts with its own temporary
// directory and no settings, log or analytics from another test.
class ExecutableTest : public testing::Test {
protected:
    // `arguments` are passed to the shell as written (quote them there).
    ProcessResult run(const std::string& arguments) {
        // The two display variables are removed so that a desktop session can't lend the run a
        // screen, and DEEPFIN_DATA_DIR so that the caller's setting can't redirect the files. Both
        // output files are truncated by the redirections, so a second run in one test returns its
        // own output alone.
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u DEEPFIN_DATA_DIR " +
                                    std::string(DEEPFIN_EXECUTABLE) + " " + arguments + " >" +
                                    dir_.file("out") + " 2>" + dir_.file("err");
        // std::system gives a wait status, not an exit code: on Linux an exit with 2 arrives as
        // 512, and WEXITSTATUS turns it back into 2.
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readTextFile(dir_.file("err")),
                readTextFile(dir_.file("out"))};
    }
    // A subdirectory, so the program's files stay apart from the captured out and err beside it.
    std::string dataDir() const { return dir_.file("data"); }
    // The screen names in the analytics record, in order.
    std::vector<std::string> screens() const {
        std::vector<std::string> names;
        // The record holds one JSON document per line, so each line is parsed on its own. Lines
        // that are not objects, or have another type, are passed over.
        for (const std::string& line : splitLines(readTextFile(dataDir() + "/analytics.jsonl"))) {
            rapidjson::Document record;
            record.Parse(line.c_str());
            // HasMember has to come before the lookup, because RapidJSON asserts when operator[]
            // is given a missing member.
            if (record.IsObject() && record.HasMember("type") &&
                std::string(record["type"].GetString()) == "screen")
                names.push_back(record["name"].GetString());
        }
        return names;
    }

    TempDir dir_;
};

TEST_F(ExecutableTest, HeadlessRunOfThreeSecondsShowsTheSplashThenTheMenu) {
    const ProcessResult result = run("--headless --seconds 3 --data-dir " + dataDir());
    EXPECT_EQ(result.status, 0) << result.err;
    // The whole list is compared, so a repeated splash or a further screen after the menu fails as
    // well.
    EXPECT_EQ(screens(), (std::vector<std::string>{"Splash Screen", "MenuScene"}));
}

TEST_F(ExecutableTest, HeadlessPortraitShowsTheTurnNoticeAndTheComputerPlayerRefusesToWait) {
    const std::string png = dir_.file("portrait.png");
    // The second run below uses the same data directory, so the screens are read before it starts.
    ProcessResult result =
        run("--headless --seconds 1 --window 540x960 --screenshot " + png + " --data-dir " + dataDir());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(std::filesystem::exists(png));
    // Paused under the notice: the splash never moves on to the menu.
    EXPECT_EQ(screens(), (std::vector<std::string>{"Splash Screen"}));
    result = run("--headless --autoplay-tour --window 540x960 --data-dir " + dataDir());
    // The tour is refused as a usage error, with the same status 2 as a bad option, rather than
    // left waiting under the notice.
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("portrait"), std::string::npos) << result.err;
}

TEST_F(ExecutableTest, BadOptionsExitWithStatusTwoAndSayWhy) {
    // In order: an unknown option, a missing value, a value that is no number, a negative seed, a
    // window without a height, a picture that is not a PNG, and a stray word.
    for (const char* arguments : {"--bogus", "--seconds", "--seconds abc", "--seed -3", "--window 800",
                                  "--screenshot menu.jpg --headless", "stray"}) {
        SCOPED_TRACE(arguments);
        const ProcessResult result = run(arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.err.find("deepfin"), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("--help"), std::string::npos) << result.err;
    }
}

TEST_F(ExecutableTest, AScreenshotThatCannotBeWrittenEndsWithStatusOne) {
    // The parent folders don't exist and the program is expected not to create them. Status 1
    // marks a failure while running, as opposed to 2 for bad arguments.
    const ProcessResult result = run("--headless --seconds 0.1 --screenshot " +
                                     dir_.file("no/such/dir/menu.png") + " --data-dir " + dataDir());
    EXPECT_EQ(result.status, 1) << result.err;
}

TEST_F(ExecutableTest, TheLogFileInTheDataDirectoryKeepsTheRunsLinesAndDebugLinesNeedVerbose) {
    // Both runs share this string, so --verbose is the one difference between them.
    const std::string arguments = "--headless --autoplay --seconds 20 --seed 3 --data-dir " + dataDir();
    ProcessResult result = run(arguments);
    EXPECT_EQ(result.status, 0) << result.err;
    // Copied before the verbose run, which writes to the same data directory; the DEBUG check on
    // it below therefore concerns the quiet run alone.
    const std::string log = readTextFile(dataDir() + "/deepfin.log");
    EXPECT_NE(log.find("[deepfin] INFO analytics: init"), std::string::npos) << log;
    EXPECT_EQ(result.err.find("DEBUG"), std::string::npos) << result.err;
    EXPECT_EQ(log.find("DEBUG"), std::string::npos);
    result = run(arguments + " --verbose");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.err.find("[deepfin] DEBUG"), std::string::npos) << result.err;
}

TEST_F(ExecutableTest, HelpListsTheOptions) {
    const ProcessResult result = run("--help");
    EXPECT_EQ(result.status, 0);
    // Help is looked for in standard output, where the error messages of the other tests go to
    // standard error.
    for (const char* option : {"--headless", "--seconds", "--seed", "--data-dir", "--screenshot", "--window",
                               "--fullscreen", "--autoplay", "--autoplay-tour", "--verbose"}) {
        EXPECT_NE(result.out.find(option), std::string::npos) << option;
    }
}

TEST_F(ExecutableTest, BrokenSettingsFileStillStartsAndIsLeftValid) {
    // Three kinds of damage: JSON cut off in the middle, text that is not JSON, and valid JSON
    // with a string where a number belongs.
    for (const char* contents :
         {"{\"key_total_coin\": 250, \"key_best", "not json at all", "{\"key_total_coin\": \"lots\"}"}) {
        SCOPED_TRACE(contents);
        // The three cases share one data directory, so the file left by the previous run is
        // replaced here.
        dir_.write("data/settings.json", contents);
        const ProcessResult result = run("--headless --seconds 1 --data-dir " + dataDir());
        EXPECT_EQ(result.status, 0) << result.err;
        int settingsLines = 0;
        // The comparison adds 0 or 1, so this counts lines that mention settings, not occurrences
        // within a line.
        for (const std::string& line : splitLines(result.err))
            settingsLines += line.find("settings:") != std::string::npos;
        EXPECT_EQ(settingsLines, 1) << result.err;
        // A failed parse leaves the document null, so the IsObject check covers both broken JSON
        // and JSON of another kind.
        rapidjson::Document saved;
        saved.Parse(readTextFile(dataDir() + "/settings.json").c_str());
        EXPECT_TRUE(saved.IsObject());
    }
}

TEST_F(ExecutableTest, HeadlessScreenshotWritesAPng) {
    const std::string png = dir_.file("menu.png");
    const ProcessResult result = run("--headless --seconds 1 --seed 7 --window 568x320 --screenshot " + png +
                                     " --data-dir " + dataDir());
    EXPECT_EQ(result.status, 0) << result.err;
    const std::string bytes = readTextFile(png);
    // A PNG starts with an 8-byte signature whose bytes 1 to 3 spell the format's name. The size
    // is asserted first because substr throws when its start lies past the end.
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
}

}  // namespace
