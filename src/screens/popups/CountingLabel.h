#pragma once

#include "engine/render/nodes/Label.h"
#include "engine/scene/Node.h"

#include <string>

namespace com::kolta::deepfin {

// Labels that count up in steps, one step per call of a repeating callback scheduled on `host` under
// `key` (scheduling again under the key restarts the count). `label` must live as long as the schedule:
// make it a descendant of `host`, whose cleanup ends the schedule.

// Counts from 0 to the integer part of `target`. Every `interval` seconds the label shows the current
// value; the value then grows by max(1, int(target / (duration / interval))), never past the target.
// The tick that shows the target is the last, so score 47 over 2 s at 0.1 s shows 0, 2, ..., 46, 47.
void countLabelUp(engine::Node& host, engine::Label& label, float interval, float duration, float target,
                  const std::string& key);

// Shows from + 1, from + 2, ..., from + steps, one value every `interval` seconds.
void countLabelOn(engine::Node& host, engine::Label& label, int from, int steps, float interval,
                  const std::string& key);

}  // namespace com::kolta::deepfin
