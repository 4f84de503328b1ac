#include "engine/base/Settings.h"

#include "engine/base/AtomicWrite.h"
#include "engine/base/DataDir.h"
#include "engine/base/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

constexpr const char* FILE_NAME = "settings.json";

}  // namespace

struct Settings::Store {
    rapidjson::Document document;
    bool wrongTypeLogged = false;

    Store() { document.SetObject(); }

    const rapidjson::Value* find(const std::string& key) const {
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
            it->value = value;
            return;
        }
        rapidjson::Value name(key.data(), static_cast<rapidjson::SizeType>(key.size()), allocator);
        document.AddMember(name, value, allocator);
    }

    void load(const std::string& path) {
        document.SetObject();
        wrongTypeLogged = false;
        std::error_code missing;
        if (!std::filesystem::exists(path, missing))
            return;
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            logWarning("settings: cannot open " + path + "; using defaults");
            return;
        }
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        rapidjson::Document parsed;
        parsed.Parse<rapidjson::kParseValidateEncodingFlag>(text.data(), text.size());
        if (parsed.HasParseError()) {
            logWarning("settings: " + path + " is not valid JSON (" +
                       rapidjson::GetParseError_En(parsed.GetParseError()) + " at offset " +
                       std::to_string(parsed.GetErrorOffset()) + "); using defaults");
            return;
        }
        if (!parsed.IsObject()) {
            logWarning("settings: " + path + " does not hold a JSON object; using defaults");
            return;
        }
        document.Swap(parsed);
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

Settings::Settings() = default;
Settings::~Settings() = default;

std::string Settings::filePath() {
    return dataDirectory() + "/" + FILE_NAME;
}

Settings::Store& Settings::store() {
    if (!store_)
        reload();
    return *store_;
}

void Settings::reload() {
    store_ = std::make_unique<Store>();
    store_->load(filePath());
}

bool Settings::getBool(const std::string& key, bool defaultValue) {
    const rapidjson::Value* value = store().find(key);
    if (!value)
        return defaultValue;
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
    s.put(key, rapidjson::Value(value.data(), static_cast<rapidjson::SizeType>(value.size()),
                                s.document.GetAllocator()));
}

bool Settings::flush() {
    const std::string contents = store().serialize();
    const std::string directory = dataDirectory();
    const std::string error = replaceFileAtomically(directory, directory + "/" + FILE_NAME, contents);
    if (error.empty())
        return true;
    logError("settings: not saved, " + error);
    return false;
}

}  // namespace engine
