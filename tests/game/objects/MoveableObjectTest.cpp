/*
 * Checks straight-line movement: each update adds velocity times elapsed time along an angle in
 * degrees, where 0 is right, 90 up, 180 left and 270 down. The drift cases call update directly
 * with a fixed time step, so they need neither scene nor runner. The picture tests use the common
 * fixture, because creating an object from a file needs the search path it sets.
 */
#include "ObjectsTest.h"
#include "game/objects/MoveableObject.h"

#include <gtest/gtest.h>

namespace com::kolta::deepfin {
namespace {

// One frame at 60 a second, so 60 updates make up one second.
constexpr float DT = 1 / 60.f;

// One movement case. expectedDelta is the total over all its frames: 60 units a second to the left
// for 30 frames is half a second, hence {-30, 0}.
struct Drift {
    const char* name;
    float angle;
    float velocity;
    bool moving;
    int frames;
    engine::Vec2 expectedDelta;
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const Drift& d, std::ostream* os) {
    *os << d.name;
}

class MoveableObjectDrift : public ::testing::TestWithParam<Drift> {};

TEST_P(MoveableObjectDrift, MovesByVelocityTimesDtAlongTheAngle) {
    const Drift& c = GetParam();
    auto object = MoveableObject::create();
    ASSERT_TRUE(object);
    object->setPosition(engine::Vec2(100, 200));
    object->setAngle(c.angle);
    object->setVelocity(c.velocity);
    object->setMoving(c.moving);
    for (int i = 0; i < c.frames; ++i) {
        const engine::Vec2 before = object->getPosition();
        object->update(DT);
        if (c.moving) {
            // Checks y in each frame and not just at the end, so that uneven steps can't cancel
            // out. Going up at 60, each of the 60 frames must add 1; going left, each must add 0.
            EXPECT_NEAR(object->getPositionY() - before.y, c.expectedDelta.y / c.frames, 1e-4f)
                << "frame " << i;
        }
    }
    EXPECT_NEAR(object->getPositionX(), 100 + c.expectedDelta.x, 1e-3f);
    EXPECT_NEAR(object->getPositionY(), 200 + c.expectedDelta.y, 1e-3f);
}

// The last two cases separate the two ways of standing still: the moving flag off with a velocity
// set, and the flag on with a velocity of 0.
INSTANTIATE_TEST_SUITE_P(Angles, MoveableObjectDrift,
                         ::testing::Values(Drift{"up", 90, 60, true, 60, {0, 60}},
                                           Drift{"left", 180, 60, true, 30, {-30, 0}},
                                           Drift{"right", 0, 120, true, 15, {30, 0}},
                                           Drift{"down", 270, 60, true, 60, {0, -60}},
                                           Drift{"notMoving", 90, 60, false, 600, {0, 0}},
                                           Drift{"noSpeed", 180, 0, true, 60, {0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The object stands still because its velocity is 0, while its moving flag is already on, so
// giving it a velocity is enough to set it going.
TEST(MoveableObject, EmptyCreateStartsStillAndMoving) {
    auto object = MoveableObject::create();
    ASSERT_TRUE(object);
    EXPECT_EQ(object->getAngle(), 0);
    EXPECT_EQ(object->getVelocity(), 0);
    EXPECT_TRUE(object->isMoving());
}

class MoveableObjectPicture : public deepfin_test::ObjectsTest {};

TEST_F(MoveableObjectPicture, CreateTakesAngleAndVelocity) {
    auto bubble = MoveableObject::create("img_bubble.png", 90, 65);
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->getAngle(), 90);
    EXPECT_EQ(bubble->getVelocity(), 65);
    EXPECT_TRUE(bubble->isMoving());
    // A width above 0 shows that the picture was really loaded.
    EXPECT_GT(bubble->getContentSize().width, 0);
}

TEST_F(MoveableObjectPicture, MissingPictureOrFrameGivesNull) {
    EXPECT_FALSE(MoveableObject::create("no_such_picture.png", 0, 0));
    EXPECT_FALSE(MoveableObject::createWithSpriteFrameName("no_such_frame.png", 0, 0));
}

}  // namespace
}  // namespace com::kolta::deepfin
