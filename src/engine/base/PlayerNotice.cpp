#include "engine/base/PlayerNotice.h"

#include <algorithm>
#include <mutex>

namespace engine {
namespace {

// A handful is all the player can read; more would only pile up while nothing shows them.
constexpr size_t MAX_WAITING = 4;

std::mutex& noticeMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<std::string>& waiting() {
    static std::vector<std::string> notices;
    return notices;
}

}  // namespace

void postPlayerNotice(const std::string& text) {
    const std::lock_guard<std::mutex> lock(noticeMutex());
    std::vector<std::string>& notices = waiting();
    if (notices.size() < MAX_WAITING && std::find(notices.begin(), notices.end(), text) == notices.end())
        notices.push_back(text);
}

std::vector<std::string> takePlayerNotices() {
    const std::lock_guard<std::mutex> lock(noticeMutex());
    std::vector<std::string> taken;
    taken.swap(waiting());
    return taken;
}

}  // namespace engine
