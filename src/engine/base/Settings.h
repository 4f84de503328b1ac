#pragma once

#include <memory>
#include <string>

namespace engine {

// Key-value store of the player's switches and progress, kept in "settings.json" (one JSON object)
// in dataDirectory(). The file is read on first use. A missing file gives every default without a
// log line; a file that cannot be read as a JSON object gives one log line and the defaults, and the
// next flush replaces it with a valid file. A stored value of another type than the one asked for
// gives the caller's default (one log line per loaded file). Keys the program does not ask for are
// kept as they are.
class Settings {
public:
    static Settings& instance();

    bool getBool(const std::string& key, bool defaultValue);
    void setBool(const std::string& key, bool value);
    int getInt(const std::string& key, int defaultValue);
    void setInt(const std::string& key, int value);
    std::string getString(const std::string& key, const std::string& defaultValue);
    void setString(const std::string& key, const std::string& value);

    // Writes every value atomically: a temporary file in the same directory is written and synced,
    // then renamed over settings.json and the directory synced. On failure the previous file stays
    // untouched, one line is logged and false is returned; the values stay in memory.
    bool flush();
    // Drops the values in memory and reads the file again (from the current data directory), as a
    // new process would.
    void reload();

    // Full path of the settings file in the current data directory.
    static std::string filePath();

private:
    Settings();
    ~Settings();
    struct Store;
    Store& store();

    std::unique_ptr<Store> store_;
};

}  // namespace engine
