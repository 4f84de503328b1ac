/*
 * Keeps an optional append file that exists only after a successful open, so lines written before
 * that or after close() are silently dropped.
 */
#include "engine/base/LogFile.h"

namespace engine {

std::string LogFile::open(const std::string& path, size_t maxBytes) {
    maxBytes_ = maxBytes;
    file_.emplace(path);
    // Copied first, because reset() destroys the object that reports it.
    const std::string problem = file_->problem();
    if (!file_->ok())
        file_.reset();
    return problem;
}

void LogFile::writeLine(const std::string& line) {
    if (!isOpen())
        return;
    const std::string text = line + "\n";
    if (file_->makeRoomFor(text.size(), maxBytes_) && file_->leavesRoomForProgress(text.size()))
        file_->append(text);
}

}  // namespace engine
