/*
 * Writes successive whole numbers into a label from a keyed repeating callback, which keeps its
 * own progress and unschedules itself at the last value.
 */
#include "screens/popups/CountingLabel.h"

#include <algorithm>

namespace com::kolta::deepfin {

void countLabelUp(engine::Node& host, engine::Label& label, float interval, float duration, float target,
                  const std::string& key) {
    // A target of 500 over 2 s at 0.1 s gives 500 / 20 = 25. A target of 5 gives 0, raised to 1 so
    // the count still advances.
    const int step = std::max(1, static_cast<int>(target / (duration / interval)));
    const int last = static_cast<int>(target);
    // The host is captured as a plain pointer: its cleanup ends the schedule before it can die.
    host.schedule(
        [&host, &label, step, last, shown = 0, key](float) mutable {
            label.setString(std::to_string(shown));
            if (shown >= last) {
                host.unschedule(key);
                return;
            }
            shown = std::min(shown + step, last);
        },
        interval, key);
}

void countLabelOn(engine::Node& host, engine::Label& label, int from, int steps, float interval,
                  const std::string& key) {
    host.schedule(
        [&host, &label, from, steps, ticks = 0, key](float) mutable {
            // Counted before the text is set, so from 100 with 3 steps shows 101, 102, 103.
            ++ticks;
            label.setString(std::to_string(from + ticks));
            if (ticks >= steps)
                host.unschedule(key);
        },
        interval, key);
}

}  // namespace com::kolta::deepfin
