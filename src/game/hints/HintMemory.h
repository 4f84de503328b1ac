#pragma once

#include "game/hints/Hint.h"

#include <vector>

namespace com::kolta::deepfin {

// Which hints the player has been shown. Main thread only.
class HintMemory {
public:
    virtual ~HintMemory() = default;
    virtual bool seen(Hint hint) const = 0;
    virtual void markSeen(Hint hint) = 0;
};

// The memory kept in the player's settings (hintSeenKey per hint), so a hint is shown once ever;
// markSeen writes the store and flushes it at once, so a game left right after still remembers.
class SettingsHintMemory : public HintMemory {
public:
    bool seen(Hint hint) const override;
    void markSeen(Hint hint) override;
};

// The hints the settings remember as seen, in ALL_HINTS order.
std::vector<Hint> seenHints();
// Makes exactly `seen` the hints the settings remember, and flushes them.
void setSeenHints(const std::vector<Hint>& seen);

}  // namespace com::kolta::deepfin
