#pragma once

#include "TempDir.h"
#include "engine/base/DataDir.h"

// Points the data directory at an empty folder kept for the life of the test process. Teardowns call
// it in place of setDataDirectory(""): whatever runs after a test (a reload, the next test before its
// SetUp, exit) then stays out of $DEEPFIN_DATA_DIR and the user's real ~/.local/share/deepfin.
inline void useIdleDataDirectory() {
    static const TempDir idle;
    engine::setDataDirectory(idle.path());
}
