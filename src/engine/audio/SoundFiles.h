#pragma once

#include <set>
#include <string>

namespace engine {

// Resolves sound asset names through FileLookup and reports each name that cannot be used once, so a
// sound played every frame does not flood the log.
class SoundFiles {
public:
    // Full path of the asset; empty (with one log line the first time) when no file has that name. A
    // name ending in ".wav" whose WAV is absent resolves to the Ogg Vorbis file beside it (NAME.ogg): the
    // only form of the music on every build, and of every sound on the web.
    std::string resolve(const std::string& name);
    // Logs, once per name, that an existing file could not be decoded.
    void reportUnreadable(const std::string& name, const std::string& reason);

private:
    bool firstReport(const std::string& name) { return reported_.insert(name).second; }

    std::set<std::string> reported_;
};

}  // namespace engine
