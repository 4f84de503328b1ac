#pragma once

namespace engine {

// A node whose look follows a percentage (0..100), driven by ProgressFromTo.
class ProgressTarget {
public:
    virtual ~ProgressTarget() = default;
    virtual void setPercentage(float percent) = 0;
};

}  // namespace engine
