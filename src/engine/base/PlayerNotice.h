#pragma once

#include <string>
#include <vector>

namespace engine {

// Short messages for the player about their files (a file moved aside, a save that failed) or a button
// that cannot work here (a service that is off), posted by any thread and shown by the window as a passing
// notice. A notice equal to one still waiting is dropped.
void postPlayerNotice(const std::string& text);
// The notices posted since the last call, oldest first.
std::vector<std::string> takePlayerNotices();

}  // namespace engine
