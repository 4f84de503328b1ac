/*
 * Loads and saves one file while making sure that unreadable contents are kept. load() works out
 * the real target, following a link, and ends in one of three ways: contents, nothing, or a
 * refusal that blocks save() until the next load. setAside() renames a bad file out of the way and
 * falls back to a refusal if that fails. Saves go to the target found by the last load, so save()
 * runs load() first when there has been none.
 */
#include "engine/base/PlayerFile.h"

#include "engine/base/DataDir.h"
#include "engine/base/FileRead.h"
#include "engine/base/FileWriter.h"
#include "engine/base/Log.h"
#include "engine/base/PlayerNotice.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <signal.h>
#include <string_view>
#include <sys/stat.h>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {

bool exists(const std::string& path) {
    struct stat info {};
    // lstat does not follow links, so a dangling link also counts as a taken name.
    return ::lstat(path.c_str(), &info) == 0;
}

bool processIsGone(const std::string& pidText) {
    // At most nine digits, so the number fits a 32-bit pid. Anything else is treated as a live
    // process and its file stays.
    if (pidText.empty() || pidText.find_first_not_of("0123456789") != std::string::npos || pidText.size() > 9)
        return false;
    const long pid = std::strtol(pidText.c_str(), nullptr, 10);
    // Signal 0 delivers nothing and only probes. Only ESRCH proves the process is gone; EPERM
    // means it exists under another user. Pid 0 is excluded because kill() would take it as the
    // caller's own process group.
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

std::string brokenFileName(const std::string& directory, const std::string& fileName) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = fileName + ".broken-" + stamp;
    std::string name = base;
    // The first name tried has no number; the next are "-2", "-3" and so on until one is free.
    for (int n = 2; exists(directory + "/" + name); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

int removeStaleTemporaryFiles(const std::string& directory, const std::string& fileName) {
    constexpr std::string_view MARK = ".tmp.";
    int removed = 0;
    std::error_code error;
    // A directory that cannot be listed ends the loop, and the count so far is returned.
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        const auto at = name.rfind(MARK);
        // For "settings.json.tmp.1234" the mark is found at 13, the 13 characters before it must
        // equal fileName, and "1234" is the pid to probe. Searching from the right keeps names
        // that contain the mark themselves intact.
        if (at == std::string::npos || at == 0 || (!fileName.empty() && name.compare(0, at, fileName) != 0) ||
            name.size() - at - MARK.size() == 0 || !processIsGone(name.substr(at + MARK.size())))
            continue;
        std::error_code ignored;
        if (fs::remove(it->path(), ignored))
            ++removed;
    }
    return removed;
}

PlayerFile::PlayerFile(std::string fileName, size_t maxBytes)
    : fileName_(std::move(fileName)),
      maxBytes_(maxBytes),
      logTag_(fs::path(fileName_).stem().string() + ": ") {}

void PlayerFile::refuse(const std::string& problem) {
    refusal_ = problem;
    logError(logTag_ + path_ + " " + problem + "; it is left as it is and nothing will be saved over it");
    postPlayerNotice("Saved progress cannot be opened (" + fileName_ + " " + problem +
                     "); this game will not be saved");
}

std::optional<std::string> PlayerFile::load() {
    const std::string directory = dataDirectory();
    path_ = directory + "/" + fileName_;
    target_ = path_;
    targetDirectory_ = directory;
    // Each load decides afresh, so a file that has become usable can be saved again.
    refusal_.reset();

    struct stat link {};
    if (::lstat(path_.c_str(), &link) != 0) {
        // Only a file that is absent leaves saving allowed; with any other error something may be
        // there that a save would replace.
        if (errno != ENOENT)
            refuse(std::string("cannot be examined: ") + std::strerror(errno));
        removeStaleTemporaryFiles(directory, fileName_);
        return std::nullopt;
    }
    if (S_ISLNK(link.st_mode)) {
        char resolved[PATH_MAX];
        if (!::realpath(path_.c_str(), resolved)) {
            refuse(std::string("is a link that leads nowhere: ") + std::strerror(errno));
            return std::nullopt;
        }
        target_ = resolved;
        // From here on temporary files, renames and saves use the target's directory, so the link
        // itself is not replaced.
        targetDirectory_ = fs::path(target_).parent_path().string();
    }
    removeStaleTemporaryFiles(targetDirectory_, fs::path(target_).filename().string());

    FileRead read = readRegularFile(target_, maxBytes_);
    switch (read.status) {
        case FileRead::Status::Read:
            return std::move(read.contents);
        case FileRead::Status::Missing:
            // The file vanished after lstat saw it; this counts as missing and saves stay allowed.
            return std::nullopt;
        case FileRead::Status::NotRegular:
        case FileRead::Status::CannotOpen:
            refuse(read.problem);
            return std::nullopt;
        case FileRead::Status::TooLarge:
        case FileRead::Status::ReadError:
            setAside(read.problem);
            return std::nullopt;
    }
    return std::nullopt;
}

void PlayerFile::setAside(const std::string& reason) {
    const std::string targetName = fs::path(target_).filename().string();
    const std::string aside = brokenFileName(targetDirectory_, targetName);
    const std::string asidePath = targetDirectory_ + "/" + aside;
    if (::rename(target_.c_str(), asidePath.c_str()) != 0) {
        // The bad file is still in place, so saving must be blocked or it would be overwritten.
        refuse(reason + ", and it cannot be moved aside (" + std::strerror(errno) + ")");
        return;
    }
    logWarning(logTag_ + path_ + " " + reason + "; moved aside to " + asidePath +
               ", starting from the defaults");
    postPlayerNotice("Saved progress could not be read; it was kept as " + aside);
}

bool PlayerFile::save(std::string contents) {
    // Without a load there is neither a target path nor a verdict on whether the file may be
    // replaced.
    if (path_.empty())
        load();
    if (refusal_) {
        FileWriter::instance().countRefusedWrite();
        return false;
    }
    return FileWriter::instance().write(targetDirectory_, target_, std::move(contents));
}

}  // namespace engine
