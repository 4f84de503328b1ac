#include "game/model/RepeatingTimer.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using com::kolta::deepfin::RepeatingTimer;

// The frames (from 1) on which a timer comes due over `frames` steps of 1/60 s.
std::vector<int> dueFrames(float interval, int frames) {
    RepeatingTimer timer(interval);
    std::vector<int> due;
    for (int frame = 1; frame <= frames; ++frame)
        if (timer.advance(1.0f / 60))
            due.push_back(frame);
    return due;
}

TEST(RepeatingTimerTest, ComesDueOnTheWholeFrameOfEachInterval) {
    struct Case {
        float interval;
        std::vector<int> due;
    };
    // Summed 1/60 s frames miss the whole second by float rounding; the slack keeps them on time.
    const Case cases[] = {
        {1.5f, {90, 180, 270}},
        {1.3f, {78, 156, 234}},
        {4.0f, {240}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dueFrames(c.interval, 270), c.due) << "interval " << c.interval;
}

TEST(RepeatingTimerTest, ALongFrameComesDueOnceAndStartsAFullInterval) {
    RepeatingTimer timer(1.5f);
    EXPECT_TRUE(timer.advance(5.0f));
    EXPECT_FLOAT_EQ(timer.remaining(), 1.5f);
    EXPECT_FALSE(timer.advance(1.0f));
    EXPECT_FLOAT_EQ(timer.remaining(), 0.5f);
}

}  // namespace
