#pragma once

#include <string>

namespace engine {

// The directory for the player's files (settings, service records). Chosen in this order: the
// directory given to setDataDirectory (the --data-dir option), $DEEPFIN_DATA_DIR,
// $XDG_DATA_HOME/deepfin, ~/.local/share/deepfin. Each call makes sure the directory exists
// (mkdir -p); a directory that cannot be created is logged once and still returned.
std::string dataDirectory();

// Overrides the choice above; an empty string returns to it.
void setDataDirectory(std::string directory);

}  // namespace engine
