#pragma once

#include <string>

namespace engine {

// The temporary file a write of `path` goes through: "<path>.tmp.<pid>" in the same directory.
std::string temporaryPathFor(const std::string& path, int pid);

// Replaces the file `path` in `directory` with `contents` so that a crash at any moment leaves either
// the old file or the new one: a temporary file beside it is written and synced, renamed over `path`,
// and the directory synced. Returns an empty string on success, else what failed (the old file is then
// untouched and the temporary removed).
std::string replaceFileAtomically(const std::string& directory, const std::string& path,
                                  const std::string& contents);

}  // namespace engine
