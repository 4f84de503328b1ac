#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace com::kolta::deepfin {

// A sprite that drifts by itself: `velocity` points per second along `angle` degrees,
// counter-clockwise from the positive x axis (0 right, 90 up, 180 left), while `moving` is true.
// The engine does not schedule its update: the owner calls update(dt) once per frame, so a frozen
// owner freezes its objects.
class MoveableObject : public engine::Sprite {
public:
    // An empty sprite, angle 0, velocity 0, moving.
    static engine::Ref<MoveableObject> create();
    // A sprite from a picture file; null (with one log line) when the picture cannot be loaded.
    static engine::Ref<MoveableObject> create(const std::string& file, float angle, float velocity);
    // A sprite from a named frame of a loaded sprite sheet; null when the frame is unknown.
    static engine::Ref<MoveableObject> createWithSpriteFrameName(const std::string& frameName, float angle,
                                                                 float velocity);

    bool init() override;
    virtual bool init(const std::string& file, float angle, float velocity);
    virtual bool initWithSpriteFrameName(const std::string& frameName, float angle, float velocity);

    // Advances the position by velocity × dt along the angle; nothing while not moving.
    void update(float dt) override;

    float getVelocity() const { return velocity; }
    void setVelocity(float value) { velocity = value; }
    float getAngle() const { return angle; }
    void setAngle(float value) { angle = value; }
    bool isMoving() const { return moving; }
    void setMoving(bool value) { moving = value; }

protected:
    float velocity = 0;
    float angle = 0;
    bool moving = true;
};

}  // namespace com::kolta::deepfin
