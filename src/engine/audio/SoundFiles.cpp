#include "engine/audio/SoundFiles.h"

#include "engine/base/FileLookup.h"
#include "engine/base/Log.h"

namespace engine {

std::string SoundFiles::resolve(const std::string& name) {
    std::string path = FileLookup::instance().fullPath(name);
    if (path.empty() && firstReport(name))
        logWarning("audio: sound file not found: " + name);
    return path;
}

void SoundFiles::reportUnreadable(const std::string& name, const std::string& reason) {
    if (firstReport(name))
        logWarning("audio: cannot load sound " + name + ": " + reason);
}

}  // namespace engine
