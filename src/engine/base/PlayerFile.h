#pragma once

#include "engine/base/FileRead.h"

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

// One of the player's files in the data directory (settings.json, a records file), read and written so
// that nothing the player owns is lost:
// - load() reads only a regular file of at most `maxBytes` (MAX_DATA_FILE_BYTES unless the owner knows
//   its file is smaller). A missing file gives nullopt
//   silently. A file that is too large or cannot be read through is moved aside whole to
//   "<name>.broken-<time>" (never overwritten; the player is told by a log line and a notice) and the
//   next save starts a new file. A caller that finds the contents unusable calls setAside().
// - What cannot be opened (no permission, a directory, FIFO or device, a dangling or looping link) is
//   never replaced: the file stays as it is and saves are refused until the next load, with one line.
// - A link to a regular file is followed: it is read and written through to its target.
// - Stale temporary files of earlier processes that died mid-save are removed at load.
// - save() writes through FileWriter (atomic; on the writer thread when it runs in the background).
// Main thread only.
class PlayerFile {
public:
    explicit PlayerFile(std::string fileName, size_t maxBytes = MAX_DATA_FILE_BYTES);

    // Reads the file from the current data directory. nullopt when it is missing or not usable.
    std::optional<std::string> load();
    // Moves the file just loaded aside, for `reason` (logged with the file's path).
    void setAside(const std::string& reason);
    // Writes `contents`; false when the file must not be replaced (said once, at load) or the write failed.
    bool save(std::string contents);

    // Whether save() may replace the file (false after a load found it unopenable).
    bool savesAllowed() const { return !refusal_; }
    // Where the file was looked for at the last load (the link itself for a followed link).
    const std::string& path() const { return path_; }

private:
    void refuse(const std::string& problem);

    std::string fileName_;
    size_t maxBytes_;
    // Starts each log line: "settings: " for settings.json.
    std::string logTag_;
    std::string path_;
    // The file read and written: path_, or the target of the link at path_.
    std::string target_;
    std::string targetDirectory_;
    std::optional<std::string> refusal_;
};

// The name "<fileName>.broken-<YYYYMMDD-HHMMSS>" (with "-2", "-3", ... when taken) that a broken file
// in `directory` is moved to.
std::string brokenFileName(const std::string& directory, const std::string& fileName);

// Removes the "<fileName>.tmp.<pid>" files in `directory` whose process is gone (of every file when
// `fileName` is empty: the start of a run clears what runs killed mid-save left); returns how many.
int removeStaleTemporaryFiles(const std::string& directory, const std::string& fileName = "");

}  // namespace engine
