/*
 * Holds the settings as one JSON object in memory, read from the file on first use and written
 * back only by flush(). Getters look a key up and fall back to the caller's default when it is
 * absent or of another type; setters change only the memory copy. A file that does not parse to an
 * object is set aside and the settings start empty. Keys the program does not ask for stay in the
 * object and are written out again if their values are plain.
 */
#include "engine/base/Settings.h"

#include "engine/base/DataDir.h"
#include "engine/base/JsonRead.h"
#include "engine/base/Log.h"
#include "engine/base/PlayerFile.h"

#include <optional>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

namespace engine {
namespace {

constexpr const char* FILE_NAME = "settings.json";
// Values under keys the program may not know are kept only when they are plain and small: a stored
// value is never a structure that grows or a text that floods the file.
constexpr size_t MAX_KEPT_STRING_BYTES = 1024;

bool isPlainValue(const rapidjson::Value& value) {
    if (value.IsString())
        return value.GetStringLength() <= MAX_KEPT_STRING_BYTES;
    // Numbers, booleans and null all pass.
    return !value.IsObject() && !value.IsArray();
}

}  // namespace

struct Settings::Store {
    PlayerFile file{FILE_NAME};
    rapidjson::Document document;
    bool wrongTypeLogged = false;

    // A new document is null, and looking up or adding members requires an object.
    Store() { document.SetObject(); }

    const rapidjson::Value* find(const std::string& key) const {
        // StringRef borrows the key's bytes without copying, which is enough for a lookup. The
        // pointer returned is good only until the document changes.
        const auto it = document.FindMember(rapidjson::StringRef(key.data(), key.size()));
        return it == document.MemberEnd() ? nullptr : &it->value;
    }

    // A value of another type than asked for: log the first such key of this file only.
    void reportWrongType(const std::string& key) {
        if (wrongTypeLogged)
            return;
        wrongTypeLogged = true;
        logWarning("settings: value of \"" + key + "\" in " + Settings::filePath() +
                   " has the wrong type; using defaults for such values");
    }

    void put(const std::string& key, rapidjson::Value value) {
        auto& allocator = document.GetAllocator();
        const auto it = document.FindMember(rapidjson::StringRef(key.data(), key.size()));
        if (it != document.MemberEnd()) {
            // Assignment in rapidjson moves: the source becomes null and its contents are taken
            // over. A string must therefore already live in this document's allocator.
            it->value = value;
            return;
        }
        // The name is copied into the document because the caller's key may not outlive it.
        rapidjson::Value name(key.data(), static_cast<rapidjson::SizeType>(key.size()), allocator);
        document.AddMember(name, value, allocator);
    }

    void load() {
        // Emptied first, so each early return below leaves a valid, empty object.
        document.SetObject();
        wrongTypeLogged = false;
        const std::optional<std::string> text = file.load();
        if (!text)
            return;
        // Parsed into a separate document, so a broken text never touches the live one.
        rapidjson::Document parsed;
        if (const std::string problem = parseJson(*text, parsed); !problem.empty()) {
            file.setAside("is not valid JSON (" + problem + ")");
            return;
        }
        if (!parsed.IsObject()) {
            file.setAside("does not hold a JSON object");
            return;
        }
        // Exchanges the allocators along with the values, so the strings stay valid when parsed is
        // destroyed.
        document.Swap(parsed);
        dropValuesThatAreNotPlain();
    }

    void dropValuesThatAreNotPlain() {
        int dropped = 0;
        for (auto it = document.MemberBegin(); it != document.MemberEnd();) {
            if (isPlainValue(it->value)) {
                ++it;
            } else {
                // Erasing returns the member after the removed one, so the iterator must not be
                // advanced as well. The end is read anew each round because it moves.
                it = document.EraseMember(it);
                ++dropped;
            }
        }
        if (dropped > 0)
            logWarning("settings: " + std::to_string(dropped) + " value(s) in " + file.path() +
                       " are lists, objects or long texts, which no setting is; they are not kept");
    }

    std::string serialize() const {
        rapidjson::StringBuffer buffer;
        rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
        document.Accept(writer);
        return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
    }
};

Settings& Settings::instance() {
    static Settings settings;
    return settings;
}

// Constructor and destructor are defined here, where Store is complete, as destroying the owned
// Store requires.
Settings::Settings() = default;
Settings::~Settings() = default;

std::string Settings::filePath() {
    return dataDirectory() + "/" + FILE_NAME;
}

Settings::Store& Settings::store() {
    // The first access of any kind reads the file.
    if (!store_)
        reload();
    return *store_;
}

void Settings::reload() {
    // A new Store replaces the old one, so changes not yet flushed are lost and references from
    // store() become invalid.
    store_ = std::make_unique<Store>();
    store_->load();
}

bool Settings::getBool(const std::string& key, bool defaultValue) {
    const rapidjson::Value* value = store().find(key);
    if (!value)
        return defaultValue;
    // A number such as 1 does not count as true; the default is returned and the stored value
    // stays as it is.
    if (!value->IsBool()) {
        store().reportWrongType(key);
        return defaultValue;
    }
    return value->GetBool();
}

int Settings::getInt(const std::string& key, int defaultValue) {
    const rapidjson::Value* value = store().find(key);
    if (!value)
        return defaultValue;
    // Accepts only whole numbers in the range of int: 3.0 is stored as a double and yields the
    // default.
    if (!value->IsInt()) {
        store().reportWrongType(key);
        return defaultValue;
    }
    return value->GetInt();
}

std::string Settings::getString(const std::string& key, const std::string& defaultValue) {
    const rapidjson::Value* value = store().find(key);
    if (!value)
        return defaultValue;
    if (!value->IsString()) {
        store().reportWrongType(key);
        return defaultValue;
    }
    // Built with the length, so text containing a zero byte comes back whole.
    return std::string(value->GetString(), value->GetStringLength());
}

void Settings::setBool(const std::string& key, bool value) {
    store().put(key, rapidjson::Value(value));
}

void Settings::setInt(const std::string& key, int value) {
    store().put(key, rapidjson::Value(value));
}

void Settings::setString(const std::string& key, const std::string& value) {
    Store& s = store();
    // Passing the allocator makes the value copy the text into the document; without it the value
    // would point into the caller's string.
    s.put(key, rapidjson::Value(value.data(), static_cast<rapidjson::SizeType>(value.size()),
                                s.document.GetAllocator()));
}

bool Settings::flush() {
    // Writes the whole object, not just what changed. When it returns false the values remain in
    // memory, so a later call can try again.
    return store().file.save(store().serialize());
}

}  // namespace engine
