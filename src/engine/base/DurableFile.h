#pragma once

#include <string>

namespace engine {

// Replaces the file at `path` with `contents` so that a crash or power loss leaves either the old
// file or the new one, never a mix: a temporary file in the same directory is written and synced,
// renamed over `path`, and the directory is synced. `directory` is the directory holding `path`.
// Returns an empty string on success, else what failed (the previous file is then untouched).
std::string replaceFileAtomically(const std::string& directory, const std::string& path,
                                  const std::string& contents);

}  // namespace engine
