#pragma once

#include "replay/Replay.h"

#include <cstddef>
#include <optional>
#include <string>

namespace com::kolta::deepfin {

// The replay file: "DFRP", a format number, the recording and a CRC-32 of everything before it, all
// little-endian. Coordinates keep their exact float bits, so a playback hands in the very same numbers.
// A replay of a thirty-second game takes a few kilobytes. Format 2 added the hints the player had seen;
// a format-1 file still reads, as a game that showed no hints.
constexpr uint16_t REPLAY_FORMAT_VERSION = 2;
constexpr uint16_t OLDEST_REPLAY_FORMAT = 1;
constexpr size_t MAX_REPLAY_BYTES = 8u << 20;

std::string encodeReplay(const Replay& replay);

// The replay in `bytes`, or nullopt with the reason in `error`: not a replay, another format, cut
// short, altered (checksum), or fields out of range.
std::optional<Replay> decodeReplay(const std::string& bytes, std::string& error);

// Reads and decodes a file (a regular file of at most MAX_REPLAY_BYTES); the error names the file.
std::optional<Replay> readReplayFile(const std::string& path, std::string& error);

}  // namespace com::kolta::deepfin
