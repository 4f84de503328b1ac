/*
 * Turns sound names into full paths, falling back from a missing WAV to its Ogg copy, and shares
 * one set of reported names between missing and undecodable files.
 */
#include "engine/audio/SoundFiles.h"

#include "engine/base/FileLookup.h"
#include "engine/base/Log.h"

#include <string_view>

namespace engine {

namespace {

constexpr std::string_view WAV = ".wav";

std::string compressedCopyOf(const std::string& name) {
    if (!name.ends_with(WAV))
        return {};
    // "shot.wav" is looked up as "shot.ogg".
    return FileLookup::instance().fullPath(name.substr(0, name.size() - WAV.size()) + ".ogg");
}

}  // namespace

std::string SoundFiles::resolve(const std::string& name) {
    std::string path = FileLookup::instance().fullPath(name);
    if (path.empty())
        path = compressedCopyOf(name);
    // firstReport inserts the name, so it must run only after both lookups failed.
    if (path.empty() && firstReport(name))
        logWarning("audio: sound file not found: " + name);
    return path;
}

void SoundFiles::reportUnreadable(const std::string& name, const std::string& reason) {
    if (firstReport(name))
        logWarning("audio: cannot load sound " + name + ": " + reason);
}

}  // namespace engine
