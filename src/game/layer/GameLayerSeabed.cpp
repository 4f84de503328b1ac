/*
 * Builds the sea: one of three picture sets chosen at random, stacked from far to front with a
 * light picture over them, and then the swaying seaweed. The layer keeps plain pointers to the
 * pictures, through which placeSeabed stretches them now and after a resize. The background has to
 * come before the seaweed, which takes its places from the front picture's size.
 */
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "game/GameConstants.h"
#include "game/layer/GameLayer.h"
#include "game/objects/PictureFrames.h"

#include <string>

namespace com::kolta::deepfin {

namespace {

const char* const FAR_PICTURES[] = {"bg_back_1.png", "bg_back_2.png", "bg_back_3.png"};
const char* const MIDDLE_PICTURES[] = {"bg_1.png", "bg_2.png", "bg_3.png"};
const char* const FRONT_PICTURES[] = {"bg_front_1.png", "bg_front_2.png", "bg_front_3.png"};
constexpr int FAR_Z = 0;
constexpr int MIDDLE_Z = 2;
constexpr int SEAWEED_Z = 3;
constexpr int FRONT_Z = 4;
// Equal to FRONT_Z; the light is added after the front picture and so is drawn over it.
constexpr int LIGHT_Z = 4;
constexpr int SEAWEED_COUNT = 4;
constexpr float SEAWEED_FRAME_DELAY = 0.4f;

// The picture, or an empty sprite when it is missing; placeSeabed scales and places it.
engine::Ref<engine::Sprite> seabedPicture(const char* file) {
    // The empty sprite lets initBackground use the result without a null check.
    auto sprite = engine::Sprite::create(file);
    return sprite ? sprite : engine::Sprite::create();
}

}  // namespace

void GameLayer::initBackground() {
    // One index serves all three arrays, so the pictures of a set stay together.
    const auto set = static_cast<size_t>(gameSession.random().below(3));
    auto far = seabedPicture(FAR_PICTURES[set]);
    farPicture = far.get();
    addChild(far, FAR_Z);
    auto middle = seabedPicture(MIDDLE_PICTURES[set]);
    middlePicture = middle.get();
    addChild(middle, MIDDLE_Z);
    auto front = seabedPicture(FRONT_PICTURES[set]);
    // placeSeabed puts this picture at the visible origin, not at the centre, so it must hang from
    // its lower left corner.
    front->setAnchorPoint(engine::Vec2(0, 0));
    frontPicture = front.get();
    addChild(front, FRONT_Z);
    auto light = seabedPicture("img_lightshun.png");
    light->setAnchorPoint(engine::Vec2(0, 0));
    lightOverlay = light.get();
    addChild(light, LIGHT_Z);
    placeSeabed();

    // The far wall at the right edge takes away torpedoes that missed (see placeBarriers).
    auto wall = engine::Sprite::create();
    // It has no body yet; placeBarriers gives it one of the layer's height.
    farWall = wall.get();
    addChild(wall, 0);
}

void GameLayer::initSeaweed() {
    const engine::Size floor = frontPicture ? frontPicture->getContentSize() : engine::Size();
    const auto frames = numberedPictureFrames("ani_seaweed_", SEAWEED_COUNT);
    for (int k = 0; k < SEAWEED_COUNT; ++k) {
        auto seaweed = engine::Sprite::create("ani_seaweed_1.png");
        if (!seaweed)
            continue;
        seaweed->setAnchorPoint(engine::Vec2(0.5f, 0));
        animateForever(*seaweed, frames, SEAWEED_FRAME_DELAY);
        // On a floor 1136 wide the last three stand at about 379, 909 and 1082; the first has its
        // left side on the layer's edge.
        const float x[] = {seaweed->getContentSize().width * 0.5f, floor.width / 3, floor.width / 1.25f,
                           floor.width / 1.05f};
        seaweed->setPosition(x[k], floor.height / 3);
        seaweeds.push_back(seaweed.get());
        addChild(seaweed, SEAWEED_Z);
    }
}

}  // namespace com::kolta::deepfin
