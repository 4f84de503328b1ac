/*
 * Builds sprites from nothing, a file or a sheet frame and moves them in a straight line. update()
 * reads angle, velocity and the moving flag afresh on each call, so a change to one of them takes
 * effect with the next step.
 */
#include "game/objects/MoveableObject.h"

#include <cmath>

namespace com::kolta::deepfin {

engine::Ref<MoveableObject> MoveableObject::create() {
    return engine::makeInitialized(new MoveableObject);
}

engine::Ref<MoveableObject> MoveableObject::create(const std::string& file, float angle, float velocity) {
    return engine::makeInitialized(new MoveableObject, file, angle, velocity);
}

engine::Ref<MoveableObject> MoveableObject::createWithSpriteFrameName(const std::string& frameName,
                                                                      float angle, float velocity) {
    // The file variant of init takes the same three argument types, so the frame variant has to be
    // called by its own name.
    engine::Ref<MoveableObject> object(new MoveableObject);
    if (!object->initWithSpriteFrameName(frameName, angle, velocity))
        return nullptr;
    return object;
}

bool MoveableObject::init() {
    if (!Sprite::init())
        return false;
    angle = 0;
    velocity = 0;
    moving = true;
    return true;
}

bool MoveableObject::init(const std::string& file, float angle, float velocity) {
    if (!Sprite::initWithFile(file))
        return false;
    // The parameters hide the fields of the same name, hence this->.
    this->angle = angle;
    this->velocity = velocity;
    moving = true;
    return true;
}

bool MoveableObject::initWithSpriteFrameName(const std::string& frameName, float angle, float velocity) {
    if (!Sprite::initWithSpriteFrameName(frameName))
        return false;
    this->angle = angle;
    this->velocity = velocity;
    moving = true;
    return true;
}

void MoveableObject::update(float dt) {
    if (!moving)
        return;
    // cos and sin take radians. With angle 180, velocity 200 and dt 0.5 the step is about (-100,
    // 0).
    const auto radians = static_cast<float>(angle * 3.141592653589793 / 180.0);
    setPosition(getPosition() +
                engine::Vec2(std::cos(radians) * velocity * dt, std::sin(radians) * velocity * dt));
}

}  // namespace com::kolta::deepfin
