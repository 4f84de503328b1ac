#pragma once

namespace engine {

// Frame times are summed in float; comparisons of summed time against a duration, delay or interval
// allow this much (seconds) so that 30 steps of 1/60 s reach 0.5 s.
inline constexpr float TIME_EPSILON = 1e-4f;

}  // namespace engine
