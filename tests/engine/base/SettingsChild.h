#pragma once

// Command line of the test binary run as a child process: FLAG DATA_DIR KEY. The child reads the
// int KEY from the settings in DATA_DIR and exits with it (modulo 256).
inline constexpr const char* SETTINGS_CHILD_FLAG = "--settings-child";
