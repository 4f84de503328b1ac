/*
 * Drives a treasure clam through its open and closed cycle and its stream of bubbles, calling
 * update by hand with a fixed 1/60 s step. Time for the clam is therefore a count of updates:
 * drive advances it, while runner.step runs the engine without it. One test relies on that split
 * to show that the clam rests when nobody updates it. The bubble test compares heights from before
 * and after an update to check birth, climb and removal together.
 */
#include "ObjectsTest.h"
#include "engine/platform/Director.h"
#include "game/GameConstants.h"
#include "game/objects/Treasure.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace com::kolta::deepfin {
namespace {

using deepfin_test::pictureOf;

constexpr float DT = 1 / 60.f;

class TreasureTest : public deepfin_test::ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        treasure = add(Treasure::create(random));
        ASSERT_NE(treasure, nullptr);
        treasure->setPosition(engine::Vec2(200, 128));
    }

    // Calls the clam's update `frames` times, as the game layer does once per running frame.
    void drive(int frames) {
        for (int i = 0; i < frames; ++i)
            treasure->update(DT);
    }

    Treasure* treasure = nullptr;
};

TEST_F(TreasureTest, StartsClosedWithTheClamSizeAndBottomAnchor) {
    EXPECT_FALSE(treasure->isOpen());
    EXPECT_EQ(pictureOf(*treasure->getPearl()), "img_pearl_close.png");
    EXPECT_FALSE(treasure->getStar()->isVisible());
    EXPECT_EQ(treasure->getContentSize(), treasure->getPearl()->getContentSize());
    EXPECT_EQ(treasure->getAnchorPoint(), engine::Vec2(0.5f, 0));
    EXPECT_TRUE(treasure->getBubbles().empty());
}

// Closed 7.0 s (420 updates), open 2.0 s (120), closed again 7.0 s, and so on.
TEST_F(TreasureTest, OpensSevenSecondsIntoItsUpdatesAndStaysOpenTwoSeconds) {
    const struct {
        int update;
        bool open;
    } cycle[] = {{419, false}, {420, true}, {539, true},  {540, false},
                 {959, false}, {960, true}, {1080, false}};
    // Updates run so far. The table holds totals, so a row drives just the difference: from 420 to
    // 539 that is 119 more updates.
    int done = 0;
    for (const auto& c : cycle) {
        drive(c.update - done);
        done = c.update;
        EXPECT_EQ(treasure->isOpen(), c.open) << "update " << done;
        EXPECT_EQ(pictureOf(*treasure->getPearl()), c.open ? "img_pearl_open.png" : "img_pearl_close.png");
        EXPECT_EQ(treasure->getStar()->isVisible(), c.open) << "update " << done;
    }
}

TEST_F(TreasureTest, StandsStillWhenNotUpdated) {
    drive(200);
    const auto bubbles = treasure->getBubbles();
    std::vector<float> heights;
    for (auto* bubble : bubbles)
        heights.push_back(bubble->getPositionY());
    // 1200 engine steps are far more than the 420 updates the clam needs to open, so a clam that
    // ran on engine time would show it here.
    runner.step(1200);
    EXPECT_FALSE(treasure->isOpen());
    // The loop below reads through the saved pointers, so the test must stop here if the list has
    // changed.
    ASSERT_EQ(treasure->getBubbles(), bubbles);
    for (size_t i = 0; i < bubbles.size(); ++i)
        EXPECT_EQ(bubbles[i]->getPositionY(), heights[i]);
    // 200 + 219 = 419 updates leave the clam closed and the next one opens it, so the idle steps
    // counted for nothing.
    drive(219);
    EXPECT_FALSE(treasure->isOpen());
    drive(1);
    EXPECT_TRUE(treasure->isOpen());
}

TEST_F(TreasureTest, BubblesRiseAtSixtyToSeventyAndGoAboveTheVisibleHeight) {
    const float top = engine::Director::instance().getVisibleSize().height;
    // Bubbles are told apart by the tag the test gives each newcomer (a freed bubble's address may be
    // reused by the next one).
    int lastBirth = -1000;
    // Counts the newcomers and also supplies their tags, so a tag is never used twice.
    int births = 0;
    for (int update = 1; update <= 60 * 60; ++update) {
        std::map<int, float> before;
        for (auto* bubble : treasure->getBubbles())
            before[bubble->getTag()] = bubble->getPositionY();
        treasure->update(DT);
        std::set<int> alive;
        for (auto* bubble : treasure->getBubbles()) {
            EXPECT_EQ(bubble->getParent(), treasure);
            if (bubble->getTag() == engine::Node::INVALID_TAG) {
                bubble->setTag(++births);
                // The first birth passes too, because lastBirth starts at -1000: a birth at update
                // 1 gives a gap of 1001.
                EXPECT_GE(update - lastBirth, 60) << "a new bubble at most once every 1.0 s";
                lastBirth = update;
                EXPECT_EQ(bubble->getAngle(), 90);
                EXPECT_GE(bubble->getVelocity(), BUBBLE_MOVEMENT_SPEED_MIN);
                EXPECT_LT(bubble->getVelocity(), BUBBLE_MOVEMENT_SPEED_MAX);
                EXPECT_GE(bubble->getScale(), 0.3f);
                EXPECT_LT(bubble->getScale(), 1.2f);
                const auto* pearl = treasure->getPearl();
                EXPECT_EQ(bubble->getPosition(),
                          pearl->getPosition() + engine::Vec2(pearl->getContentSize().width * 0.25f, 0));
                // A newcomer has no height in before, so before.at would throw for it.
                continue;
            }
            alive.insert(bubble->getTag());
            const float y = before.at(bubble->getTag());
            EXPECT_LE(y, top) << "a bubble above the visible height is gone";
            // One update moves a bubble by velocity / 60; a velocity of 66 gives a step of 1.1.
            EXPECT_NEAR(bubble->getPositionY() - y, bubble->getVelocity() * DT, 1e-3f);
        }
        for (const auto& [tag, y] : before) {
            // Removal is judged by the height before the update: a bubble may end one update above
            // the top and must be gone after the next.
            if (alive.count(tag) == 0) {
                EXPECT_GT(y, top) << "bubble " << tag << " left early";
            }
        }
    }
    // 60 s with one bubble every 1.0 to 2.5 s.
    EXPECT_GE(births, 24);
    // The longest gap gives 60 / 2.5 = 24 births and the shortest 60 / 1.0 = 60.
    EXPECT_LE(births, 60);
    // A bubble needs about 10 s to climb above 640, so the first ones are gone by now.
    EXPECT_LT(treasure->getBubbles().size(), static_cast<size_t>(births));
    // The 2 are the pearl and the star. The sum shows that a bubble dropped from the list has also
    // left the clam's children.
    EXPECT_EQ(treasure->getChildrenCount(), 2 + treasure->getBubbles().size());
}

}  // namespace
}  // namespace com::kolta::deepfin
