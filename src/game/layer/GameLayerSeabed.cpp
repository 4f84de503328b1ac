/*
 * Builds the scenery behind the game and keeps it moving. The init functions add the background
 * pictures, the light, the far wall and the seaweed once; the layout functions find most of them
 * again by tag or member after a resize. The two update functions count down a timer each and send
 * out a bubble or a distant shark when it runs out. Those sprites remove themselves at the end of
 * their path, so no list of them is kept here.
 */
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/platform/Director.h"
#include "game/GameConstants.h"
#include "game/layer/GameLayer.h"
#include "game/objects/PictureFrames.h"

#include <string>

namespace com::kolta::deepfin {

namespace {

const char* const FAR_PICTURES[] = {"bg_back_1.png", "bg_back_2.png", "bg_back_3.png"};
const char* const MIDDLE_PICTURES[] = {"bg_1.png", "bg_2.png", "bg_3.png"};
const char* const FRONT_PICTURES[] = {"bg_front_1.png", "bg_front_2.png", "bg_front_3.png"};
constexpr int LIGHT_Z = 4;
constexpr int SEAWEED_COUNT = 4;
constexpr float SEAWEED_FRAME_DELAY = 0.4f;
constexpr float BKG_SHARK_SCALES[] = {0.8f, 0.6f, 0.4f};
constexpr int BKG_SHARK_Z = 0;
constexpr float BUBBLE_HEIGHT_DIVISOR = 4.5f;
constexpr double BUBBLE_SCALE_MIN = 0.5;
constexpr double BUBBLE_SCALE_MAX = 2.2;

// The picture, or an empty sprite when it is missing; placeSeabed scales and places it.
engine::Ref<engine::Sprite> seabedPicture(const char* file) {
    auto sprite = engine::Sprite::create(file);
    return sprite ? sprite : engine::Sprite::create();
}

}  // namespace

void GameLayer::initBackground() {
    // One draw picks the far, middle and front pictures together, so the three always come from
    // the same set. The bound must not exceed the length of the three arrays.
    const auto set = static_cast<size_t>(gameRandom().below(3));
    addChild(seabedPicture(FAR_PICTURES[set]), TAG_FAR_BACKGROUND, TAG_FAR_BACKGROUND);
    addChild(seabedPicture(MIDDLE_PICTURES[set]), TAG_MIDDLE_BACKGROUND, TAG_MIDDLE_BACKGROUND);
    auto front = seabedPicture(FRONT_PICTURES[set]);
    front->setAnchorPoint(engine::Vec2(0, 0));
    addChild(front, TAG_FRONT_BACKGROUND, TAG_FRONT_BACKGROUND);
    auto light = seabedPicture("img_lightshun.png");
    light->setAnchorPoint(engine::Vec2(0, 0));
    // The light is added without a tag, so placeSeabed reaches it through this member.
    lightOverlay = light.get();
    addChild(light, LIGHT_Z);
    // Has to follow the addChild calls, because placeSeabed looks the pictures up by tag among the
    // children.
    placeSeabed();

    // The far wall at the right edge takes away torpedoes that missed (see placeBarriers).
    auto wall = engine::Sprite::create();
    // Only an empty sprite at this point: placeBarriers gives it its position and the body that
    // reports contacts, and skips the wall while farWall is not set.
    farWall = wall.get();
    addChild(wall, 0);
}

void GameLayer::initSeaweed() {
    auto* front = getChildByTag(TAG_FRONT_BACKGROUND);
    const engine::Size floor = front ? front->getContentSize() : engine::Size();
    const auto frames = numberedPictureFrames("ani_seaweed_", SEAWEED_COUNT);
    for (int k = 0; k < SEAWEED_COUNT; ++k) {
        auto seaweed = engine::Sprite::create("ani_seaweed_1.png");
        if (!seaweed)
            continue;
        seaweed->setAnchorPoint(engine::Vec2(0.5f, 0));
        animateForever(*seaweed, frames, SEAWEED_FRAME_DELAY);
        // One place per seaweed, measured to its bottom centre. With a floor picture 1200 wide and
        // a seaweed 100 wide they stand at 50, 400, 960 and about 1143, the first one flush with
        // the left edge.
        const float x[] = {seaweed->getContentSize().width * 0.5f, floor.width / 3, floor.width / 1.25f,
                           floor.width / 1.05f};
        seaweed->setPosition(x[k], floor.height / 3);
        seaweeds.push_back(seaweed.get());
        addChild(seaweed, TAG_SEAWEED, TAG_SEAWEED);
    }
}

void GameLayer::bubbleUpdate(float dt) {
    bubbleTimer -= dt;
    // The timer restarts from the full interval and drops any overshoot, so one long frame makes
    // one bubble, not several.
    if (bubbleTimer <= TIMER_EPSILON) {
        randomNextBubble();
        bubbleTimer = BUBBLE_INTERVAL;
    }
}

void GameLayer::randomNextBubble() {
    const engine::Size v = engine::Director::instance().getVisibleSize();
    auto bubble = engine::Sprite::create("img_bubble.png");
    if (!bubble)
        return;
    const float x = static_cast<float>(gameRandom().below(static_cast<long>(v.width)));
    bubble->setPosition(x, v.height / BUBBLE_HEIGHT_DIVISOR);
    bubble->setScale(static_cast<float>(gameRandom().between(BUBBLE_SCALE_MIN, BUBBLE_SCALE_MAX)));
    const double speed =
        gameRandom().between(double{BUBBLE_MOVEMENT_SPEED_MIN}, double{BUBBLE_MOVEMENT_SPEED_MAX});
    // The travel time covers the whole visible height, although the bubble starts higher up.
    bubble->runAction(engine::Sequence::create({
        engine::MoveTo::create(static_cast<float>(v.height / speed), engine::Vec2(x, v.height)),
        engine::RemoveSelf::create(),
    }));
    addChild(bubble, TAG_BUBBLE, TAG_BUBBLE);
}

void GameLayer::bkgSharkUpdate(float dt) {
    bkgSharkTimer -= dt;
    if (bkgSharkTimer <= TIMER_EPSILON) {
        randomNextBkgShark();
        bkgSharkTimer = BKG_SHARK_INTERVAL;
    }
}

void GameLayer::randomNextBkgShark() {
    const engine::Size v = engine::Director::instance().getVisibleSize();
    auto shark = engine::Sprite::create("img_shark.png");
    if (!shark)
        return;
    shark->setScale(BKG_SHARK_SCALES[gameRandom().below(3)]);
    const float r = static_cast<float>(gameRandom().below(static_cast<long>(v.height)));
    const float h = shark->getContentSize().height * 0.5f;
    float y = r;
    // Keeps half the picture's height free at the top and bottom. With a visible height of 640 and
    // h = 50, a draw of 20 becomes 50, a draw of 620 becomes 590, and 300 stays.
    if (r - h < 0)
        y = h;
    else if (r + h > v.height)
        y = v.height - h;
    shark->setPosition(v.width, y);
    // The path is exactly one visible width, so dividing the width by the speed gives the travel
    // time at that speed on any screen.
    const double speed =
        gameRandom().between(double{BKG_SHARK_MOVEMENT_SPEED_MIN}, double{BKG_SHARK_MOVEMENT_SPEED_MAX});
    shark->runAction(engine::Sequence::create({
        engine::MoveTo::create(static_cast<float>(v.width / speed), engine::Vec2(0, y)),
        engine::RemoveSelf::create(),
    }));
    addChild(shark, BKG_SHARK_Z, TAG_BKG_SHARK);
}

}  // namespace com::kolta::deepfin
