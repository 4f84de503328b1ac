#pragma once

namespace engine {

// The player's data directory in the browser: a folder of emscripten's in-memory file system that
// storage.js (linked as a pre-js) mounts on IndexedDB and fills from it before main runs.
inline constexpr const char* WEB_DATA_DIRECTORY = "/data";

// Writes the data directory back to IndexedDB, asynchronously. One transfer runs at a time; a request
// made during one starts another when it ends, so the last save always reaches IndexedDB.
void syncWebStorage();

}  // namespace engine
