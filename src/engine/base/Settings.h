#pragma once

#include <memory>
#include <string>

namespace engine {

// Key-value store of the player's switches and progress, kept in "settings.json" (one JSON object)
// in dataDirectory() through a PlayerFile (see there for special files, links and files that cannot
// be opened, which are never replaced). The file is read on first use. A missing file gives every
// default without a log line; a file that cannot be read as a JSON object (or nests deeper than
// MAX_JSON_DEPTH) is moved aside whole with one log line and a player notice, and the defaults are
// used. A stored value of another type than the one asked for gives the caller's default (one log line
// per loaded file). Values the program does not ask for are kept when they are plain (a number, a
// boolean, null or a text of at most 1 KB); lists, objects and long texts are dropped at load with one
// log line.
class Settings {
public:
    // One per process, on purpose: it is the one settings.json of the data directory this process holds
    // locked; two stores would write over each other's values.
    static Settings& instance();

    bool getBool(const std::string& key, bool defaultValue);
    void setBool(const std::string& key, bool value);
    int getInt(const std::string& key, int defaultValue);
    void setInt(const std::string& key, int value);
    std::string getString(const std::string& key, const std::string& defaultValue);
    void setString(const std::string& key, const std::string& value);

    // Writes every value atomically through FileWriter: a temporary file in the same directory is
    // written and synced, then renamed over settings.json and the directory synced (on the writer
    // thread when FileWriter runs in the background: then true means queued). On failure the previous
    // file stays untouched, one line is logged and false is returned; the values stay in memory.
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
