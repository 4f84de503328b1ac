#pragma once

// Command line of the test binary run as a child process: FLAG DATA_DIR. The child saves replays into
// DATA_DIR's replays folder, one after another, until it is killed.
inline constexpr const char* REPLAY_WRITER_CHILD_FLAG = "--replay-writer-child";
