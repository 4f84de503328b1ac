/*
 * Logs through a GAHelper and reads the analytics file back from disk, so the tests check stored
 * JSON rather than what a mock was told. A log call goes through services_.analytics to the file
 * at JsonlAnalytics::filePath(), fileLines splits that file into records, and parse turns a record
 * into a document. The later tests put a cut record, a FIFO or a directory at that path, or enough
 * data to force rotation.
 */
#include "ServiceFixture.h"
#include "engine/base/Log.h"
#include "services/GAHelper.h"
#include "services/GameServices.h"
#include "services/desktop/JsonlAnalytics.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace com::kolta {
namespace {

class AnalyticsTest : public ServiceFixture {
protected:
    // A file that is missing or cannot be opened gives an empty list, since the first getline
    // fails. A last line without a newline still counts.
    std::vector<std::string> fileLines() const {
        std::ifstream in(JsonlAnalytics::filePath());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // The checks are EXPECT because gtest's ASSERT macros return without a value and cannot be
    // used in a function that returns one. After a failure the caller still gets the document.
    static rapidjson::Document parse(const std::string& line) {
        rapidjson::Document document;
        document.Parse(line.c_str());
        EXPECT_FALSE(document.HasParseError()) << line;
        EXPECT_TRUE(document.IsObject()) << line;
        return document;
    }

    GAHelper analytics_{services_};
};

TEST_F(AnalyticsTest, EveryButtonEventIsAUiActionButtonClickWithValueZero) {
    const std::vector<std::string> labels{"MenuScene:play", "GameScene:pause",
                                          "GameOver Screene:Share Facebook",
                                          "Shop Screen:Weapon Tab:Buy Weapon Ice Torpedo"};
    for (const std::string& label : labels)
        analytics_.logButtonEvent(label, 0);

    const std::vector<std::string> lines = fileLines();
    ASSERT_EQ(lines.size(), labels.size());
    for (size_t i = 0; i < labels.size(); ++i) {
        const rapidjson::Document record = parse(lines[i]);
        EXPECT_STREQ(record["type"].GetString(), "event");
        EXPECT_STREQ(record["category"].GetString(), "ui_action");
        EXPECT_STREQ(record["action"].GetString(), "button_click");
        EXPECT_EQ(record["label"].GetString(), labels[i]);
        EXPECT_EQ(record["value"].GetInt(), 0);
    }
}

TEST_F(AnalyticsTest, RecordsAreValidJsonLinesInCallOrder) {
    analytics_.init();
    analytics_.startSession();
    analytics_.logScreen("Splash Screen");
    analytics_.logScreen("MenuScene");
    // The newline has to be escaped in the record. Written raw, it would make getline split this
    // one record into two lines.
    analytics_.logEvent("odd \"category\"", "line\nbreak", "tab\tand \\ slash", -7);

    const std::vector<std::string> lines = fileLines();
    // Five calls give four records, because init() writes none. The ASSERT also guards the
    // indexing up to lines[3].
    ASSERT_EQ(lines.size(), 4u);
    const rapidjson::Document session = parse(lines[0]);
    EXPECT_STREQ(session["type"].GetString(), "session");
    EXPECT_STREQ(session["action"].GetString(), "start");
    EXPECT_STREQ(parse(lines[1])["name"].GetString(), "Splash Screen");
    EXPECT_STREQ(parse(lines[2])["name"].GetString(), "MenuScene");
    const rapidjson::Document event = parse(lines[3]);
    EXPECT_STREQ(event["category"].GetString(), "odd \"category\"");
    EXPECT_STREQ(event["action"].GetString(), "line\nbreak");
    EXPECT_STREQ(event["label"].GetString(), "tab\tand \\ slash");
    EXPECT_EQ(event["value"].GetInt(), -7);
}

TEST_F(AnalyticsTest, EachRecordIsOnDiskAsSoonAsItIsLogged) {
    analytics_.logScreen("Game Screen");
    EXPECT_EQ(fileLines().size(), 1u);
    analytics_.logScreen("PauseScene");
    EXPECT_EQ(fileLines().size(), 2u);
}

TEST_F(AnalyticsTest, ARecordCutByAnEarlierCrashIsEndedSoTheNextStartsOnItsOwnLine) {
    {
        // The inner scope closes the stream, so the partial record is on disk, without a newline,
        // before the next one is logged.
        std::ofstream cut(JsonlAnalytics::filePath(), std::ios::binary);
        cut << "{\"type\":\"screen\",\"na";
    }
    analytics_.logScreen("MenuScene");
    const std::vector<std::string> lines = fileLines();
    // Appended directly to the cut text, the new record would leave a single unparsable line.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_STREQ(parse(lines[1])["name"].GetString(), "MenuScene");
}

TEST_F(AnalyticsTest, TheFileIsRotatedOnceSoTheRecordsStayBounded) {
    // 700 labels of 1000 bytes are at least 700,000 bytes, more than two files of 262,144 bytes
    // can hold. The limit is therefore passed more than once, and the oldest records must be
    // dropped instead of moving to ".2".
    const std::string label(1000, 'l');
    for (int i = 0; i < 700; ++i)
        analytics_.logButtonEvent(label, 0);
    const std::string path = JsonlAnalytics::filePath();
    EXPECT_LE(std::filesystem::file_size(path), 256u * 1024);
    EXPECT_LE(std::filesystem::file_size(path + ".1"), 256u * 1024);
    EXPECT_FALSE(std::filesystem::exists(path + ".2"));
    // Parsing what remains shows that rotation falls between records, never inside one.
    for (const std::string& line : fileLines())
        parse(line);
}

TEST_F(AnalyticsTest, AFifoOrADirectoryInPlaceOfTheFileIsReportedOnceAndNeverBlocks) {
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "FIFO" : "directory");
        std::filesystem::remove_all(JsonlAnalytics::filePath());
        if (fifo)
            ASSERT_EQ(::mkfifo(JsonlAnalytics::filePath().c_str(), 0644), 0);
        else
            std::filesystem::create_directory(JsonlAnalytics::filePath());
        // A new instance per round starts with nothing reported yet. analytics_ reaches it through
        // services_, so the helper need not be rebuilt.
        services_.analytics = std::make_unique<com::kolta::JsonlAnalytics>();
        engine::ScopedLogCapture log;
        analytics_.logScreen("MenuScene");
        analytics_.logScreen("Game Screen");
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

TEST_F(AnalyticsTest, LeaderboardReturnsAtOnceWithoutEffect) {
    GameServices leaderboard;
    EXPECT_FALSE(leaderboard.isLeaderBoardAvailable());
    leaderboard.showLeaderBoard(LEADERBOARD_ID_HIGHSCORE);
    EXPECT_TRUE(fileLines().empty());
}

}  // namespace
}  // namespace com::kolta
