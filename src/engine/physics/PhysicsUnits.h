#pragma once

#include "engine/base/Geometry.h"
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_math.h>
#include <numbers>

// Conversions between the engine's units and Box2D's; internal to the physics module.
namespace engine::physics_units {

// The solver needs an area; smaller boxes are raised to this side (design units).
inline constexpr float MIN_BOX_SIDE = 1.0f;

inline b2Vec2 toMetres(Vec2 v) {
    return {v.x / PhysicsWorld::UNITS_PER_METER, v.y / PhysicsWorld::UNITS_PER_METER};
}
inline Vec2 toUnits(b2Vec2 v) {
    return Vec2(v.x, v.y) * PhysicsWorld::UNITS_PER_METER;
}

// Node rotation is clockwise in degrees, Box2D's angle counter-clockwise in radians.
inline float toAngle(float rotationDegrees) {
    return -rotationDegrees * std::numbers::pi_v<float> / 180.0f;
}
inline float toRotation(float angle) {
    return -angle * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace engine::physics_units
