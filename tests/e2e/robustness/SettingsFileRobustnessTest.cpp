#include "CaseEnvironment.h"
#include "TextFile.h"
#include "context/TestContext.h"
#include "data/GameData.h"
#include "engine/base/Settings.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <rapidjson/document.h>

namespace deepfin_robustness {
namespace {

using com::kolta::deepfin::GameData;
using com::kolta::deepfin::testPlayerValues;

struct StoredValues {
    int totalCoin;
    int bestScore;
    int slowCount;
    int iceCount;
    int toxicCount;
    int electricCount;

    bool operator==(const StoredValues&) const = default;
};

std::ostream& operator<<(std::ostream& out, const StoredValues& v) {
    return out << "{coins " << v.totalCoin << ", best " << v.bestScore << ", bombs " << v.slowCount << "/"
               << v.iceCount << "/" << v.toxicCount << "/" << v.electricCount << "}";
}

constexpr StoredValues SAVED = {4321, 987, 7, 8, 9, 11};
constexpr StoredValues DEFAULTS = {100, 0, 3, 3, 3, 3};

// The file's keys and the member each one stores.
constexpr std::pair<const char*, int StoredValues::*> STORED_KEYS[] = {
    {"key_total_coin", &StoredValues::totalCoin},   {"key_best_score", &StoredValues::bestScore},
    {"key_slow_count", &StoredValues::slowCount},   {"key_ice_count", &StoredValues::iceCount},
    {"key_toxic_count", &StoredValues::toxicCount}, {"key_electric_count", &StoredValues::electricCount},
};

StoredValues playerData() {
    const GameData& d = testPlayerValues();
    return {d.totalCoin, d.bestScore, d.slowCount, d.iceCount, d.toxicCount, d.electricCount};
}

void setPlayerData(const StoredValues& v) {
    GameData& d = testPlayerValues();
    d.totalCoin = v.totalCoin;
    d.bestScore = v.bestScore;
    d.slowCount = v.slowCount;
    d.iceCount = v.iceCount;
    d.toxicCount = v.toxicCount;
    d.electricCount = v.electricCount;
}

bool parsesAsObject(const std::string& text, rapidjson::Document& document) {
    document.Parse<rapidjson::kParseValidateEncodingFlag>(text.data(), text.size());
    return !document.HasParseError() && document.IsObject();
}

bool parsesAsObject(const std::string& text) {
    rapidjson::Document document;
    return parsesAsObject(text, document);
}

// settings.json as the game writes it after a launch and a save of SAVED.
const std::string& savedSettingsFile() {
    static const std::string contents = [] {
        CaseEnvironment env;
        engine::Settings::instance().reload();
        env.launchToMenu();
        setPlayerData(SAVED);
        testPlayerValues().save();
        return readTextFile(engine::Settings::filePath());
    }();
    return contents;
}

// The next save writes a file that holds the values in play.
void expectNextSaveIsValid() {
    testPlayerValues().save();
    rapidjson::Document document;
    ASSERT_TRUE(parsesAsObject(readTextFile(engine::Settings::filePath()), document));
    const StoredValues inPlay = playerData();
    for (const auto& [key, member] : STORED_KEYS) {
        ASSERT_TRUE(document.HasMember(key) && document[key].IsInt()) << key;
        EXPECT_EQ(document[key].GetInt(), inPlay.*member) << key;
    }
}

// Starts the game on a data directory holding `contents` as settings.json and checks that the menu
// runs, that the file is reported in exactly one line unless it reads as a whole JSON object, that
// nothing else logs a warning or an error, that an unreadable file gives every default, and that the
// next save is valid. Returns the player data the game started with.
StoredValues expectStartsCleanlyWith(const std::string& contents) {
    CaseEnvironment env;
    env.dataDir().write("settings.json", contents);
    engine::Settings::instance().reload();
    env.launchToMenu();
    const bool whole = parsesAsObject(contents);
    const std::vector<std::string> aboutTheFile = env.linesContaining(engine::Settings::filePath());
    EXPECT_EQ(aboutTheFile.size(), whole ? 0u : 1u) << joinLines(env.logLines());
    EXPECT_EQ(env.problemLines(), aboutTheFile) << "no other warning or error";
    const StoredValues started = playerData();
    if (!whole) {
        EXPECT_EQ(started, DEFAULTS);
    }
    expectNextSaveIsValid();
    return started;
}

TEST(SettingsFileRobustness, TheSavedFileHoldsTheValuesItWasSavedWith) {
    ASSERT_TRUE(parsesAsObject(savedSettingsFile())) << savedSettingsFile();
    EXPECT_EQ(expectStartsCleanlyWith(savedSettingsFile()), SAVED);
}

TEST(SettingsFileRobustness, AFileCutAtEveryByteStartsWithTheSavedValuesOrTheDefaults) {
    const std::string& file = savedSettingsFile();
    ASSERT_GT(file.size(), 100u);
    for (size_t cut = 0; cut < file.size(); ++cut) {
        SCOPED_TRACE("cut at byte " + std::to_string(cut) + " of " + std::to_string(file.size()));
        const std::string contents = file.substr(0, cut);
        const StoredValues started = expectStartsCleanlyWith(contents);
        if (parsesAsObject(contents)) {
            EXPECT_EQ(started, SAVED);
        }
    }
}

enum class Noise { AnyByte, JsonCharacters, AfterValidPrefix };

// `length` seeded random bytes: any byte value, characters JSON is made of, or a random-length
// prefix of the saved file followed by any bytes.
std::string noiseFile(Noise kind, uint32_t seed, size_t length) {
    static const std::string JSON_CHARACTERS = "{}[]\":,.-+eE0123456789 \n\ttruefalsnkey_\\u";
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string text;
    if (kind == Noise::AfterValidPrefix) {
        const std::string& file = savedSettingsFile();
        text = file.substr(0, std::uniform_int_distribution<size_t>(1, file.size() - 1)(rng));
    }
    while (text.size() < length) {
        const int value = byte(rng);
        text += kind == Noise::JsonCharacters
                    ? JSON_CHARACTERS[static_cast<size_t>(value) % JSON_CHARACTERS.size()]
                    : static_cast<char>(value);
    }
    return text;
}

TEST(SettingsFileRobustness, RandomBytesStartWithTheDefaults) {
    struct NoiseCase {
        const char* name;
        Noise kind;
    };
    const NoiseCase kinds[] = {
        {"any bytes", Noise::AnyByte},
        {"JSON characters", Noise::JsonCharacters},
        {"valid prefix, then any bytes", Noise::AfterValidPrefix},
    };
    const size_t lengths[] = {1, 7, 64, 300, 4096};
    uint32_t seed = 1;
    for (const NoiseCase& kind : kinds) {
        for (size_t length : lengths) {
            SCOPED_TRACE(std::string(kind.name) + ", " + std::to_string(length) + " bytes, seed " +
                         std::to_string(seed));
            expectStartsCleanlyWith(noiseFile(kind.kind, seed++, length));
        }
    }
}

}  // namespace
}  // namespace deepfin_robustness
