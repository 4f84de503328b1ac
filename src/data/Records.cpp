/*
 * Keeps the best scores and lifetime figures in memory and mirrors them in a JSON file. Reads and
 * additions first go through current(), which loads the file when the data directory differs from
 * the one last read. Loading brings what it reads into the ranges and order that addGame() relies
 * on; addGame() then updates the figures, places the score and writes the whole document again.
 */
#include "data/Records.h"

#include "engine/base/DataDir.h"
#include "engine/base/JsonRead.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

namespace com::kolta::deepfin {
namespace {

constexpr int MAX_FIGURE = Records::MAX_FIGURE;
// Loading drops an entry with a longer date and addGame() cuts dates to this length, so a saved
// date is never too long to be read back.
constexpr int MAX_DATE_LENGTH = 10;

int clamped(long long value) {
    return static_cast<int>(std::clamp<long long>(value, 0, MAX_FIGURE));
}

// A negative `b` counts as 0, so a lifetime figure never shrinks; the sum is made in long long and
// cannot overflow before the clamp.
int addClamped(int a, int b) {
    return clamped(static_cast<long long>(a) + std::max(0, b));
}

// The figure under `key`, clamped; 0 when missing or not a number.
int figure(const rapidjson::Value& object, const char* key) {
    const auto it = object.FindMember(key);
    if (it == object.MemberEnd() || !it->value.IsNumber())
        return 0;
    if (it->value.IsInt64())
        return clamped(it->value.GetInt64());
    // Left here are doubles and integers beyond the int64 range. They are never cast to int, which
    // could overflow: 1e20 gives MAX_FIGURE, -1e20 gives 0.
    return it->value.IsUint64() || it->value.GetDouble() > 0 ? MAX_FIGURE : 0;
}

bool readEntry(const rapidjson::Value& value, RecordEntry& entry) {
    if (!value.IsObject())
        return false;
    const auto date = value.FindMember("date");
    if (date == value.MemberEnd() || !date->value.IsString() ||
        date->value.GetStringLength() > static_cast<rapidjson::SizeType>(MAX_DATE_LENGTH))
        return false;
    entry.score = figure(value, "score");
    entry.date = date->value.GetString();
    entry.speedPercent = std::clamp(figure(value, "speed"), 1, 100);
    return entry.score > 0;
}

}  // namespace

Records& Records::current() {
    // `loadedFrom_` is set even when no file is found, so a missing file is not looked for again
    // on each call.
    if (loadedFrom_ != engine::dataDirectory())
        load();
    return *this;
}

std::string Records::filePath() {
    return engine::dataDirectory() + "/" + FILE_NAME;
}

void Records::reload() {
    load();
}

void Records::load() {
    best_.clear();
    games_ = sharks_ = coins_ = bombs_ = bestStreak_ = streak_ = 0;
    loadedFrom_ = engine::dataDirectory();
    const std::optional<std::string> text = file_.load();
    if (!text)
        return;
    rapidjson::Document document;
    const std::string problem = engine::parseJson(*text, document);
    const auto entries = document.IsObject() ? document.FindMember("best") : document.MemberEnd();
    // A missing "best" is accepted as an empty list, but one that is not an array condemns the
    // whole file. A single bad entry inside it is merely skipped below.
    if (!problem.empty() || !document.IsObject() ||
        (entries != document.MemberEnd() && !entries->value.IsArray())) {
        file_.setAside(problem.empty() ? "is not a records file" : "is not valid JSON (" + problem + ")");
        return;
    }
    if (entries != document.MemberEnd()) {
        for (const auto& value : entries->value.GetArray()) {
            RecordEntry entry;
            if (readEntry(value, entry))
                best_.push_back(entry);
        }
    }
    // addGame() searches this list by descending score, so the file's order is not relied on.
    // Sorting before the cut keeps the highest scores rather than the first ones listed, and equal
    // scores keep their order.
    std::stable_sort(best_.begin(), best_.end(),
                     [](const RecordEntry& a, const RecordEntry& b) { return a.score > b.score; });
    if (best_.size() > BEST_COUNT)
        best_.resize(BEST_COUNT);
    games_ = figure(document, "games");
    sharks_ = figure(document, "sharks");
    coins_ = figure(document, "coins");
    bombs_ = figure(document, "bombs");
    bestStreak_ = figure(document, "bestStreak");
    // The run in progress cannot exceed the longest: 7 stored beside a best of 5 reads as 5.
    streak_ = std::min(figure(document, "streak"), bestStreak_);
}

int Records::addGame(const GameResult& game, const std::string& date) {
    // Must come first: without it the game would be added to empty or another directory's records,
    // and save() would then write those over the file.
    current();
    games_ = addClamped(games_, 1);
    sharks_ = addClamped(sharks_, game.sharksSlashed);
    coins_ = addClamped(coins_, game.coinsEarned);
    bombs_ = addClamped(bombs_, game.bombsUsed);
    streak_ = game.continued ? 0 : addClamped(streak_, 1);
    bestStreak_ = std::max(bestStreak_, streak_);

    int place = 0;
    if (game.score > 0) {
        // Finds the first entry with a lower score. With 900, 700, 700, 500, a new 700 lands at
        // index 3, which is place 4.
        const auto at =
            std::upper_bound(best_.begin(), best_.end(), game.score,
                             [](int score, const RecordEntry& entry) { return score > entry.score; });
        if (static_cast<size_t>(at - best_.begin()) < BEST_COUNT) {
            place = static_cast<int>(at - best_.begin()) + 1;
            best_.insert(at, RecordEntry{clamped(game.score), date.substr(0, MAX_DATE_LENGTH),
                                         std::clamp(game.speedPercent, 1, 100)});
            if (best_.size() > BEST_COUNT)
                best_.resize(BEST_COUNT);
        }
    }
    // Needed even when no place was taken, because the lifetime figures have changed.
    save();
    return place;
}

bool Records::save() {
    rapidjson::Document document;
    document.SetObject();
    auto& allocator = document.GetAllocator();
    rapidjson::Value entries(rapidjson::kArrayType);
    for (const RecordEntry& entry : best_) {
        rapidjson::Value value(rapidjson::kObjectType);
        value.AddMember("score", entry.score, allocator);
        value.AddMember("date", rapidjson::Value(entry.date.c_str(), allocator), allocator);
        value.AddMember("speed", entry.speedPercent, allocator);
        // PushBack takes over the contents of `value` and leaves it null, so its members must be
        // added before this.
        entries.PushBack(value, allocator);
    }
    document.AddMember("best", entries, allocator);
    document.AddMember("games", games_, allocator);
    document.AddMember("sharks", sharks_, allocator);
    document.AddMember("coins", coins_, allocator);
    document.AddMember("bombs", bombs_, allocator);
    document.AddMember("bestStreak", bestStreak_, allocator);
    document.AddMember("streak", streak_, allocator);
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    return file_.save(std::string(buffer.GetString(), buffer.GetSize()) + "\n");
}

std::string Records::today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

}  // namespace com::kolta::deepfin
