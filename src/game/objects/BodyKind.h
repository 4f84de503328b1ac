#pragma once

#include "engine/physics/PhysicsBody.h"

#include <optional>

namespace com::kolta::deepfin {

// What a game physics body is, kept in the engine body's integer tag. The contact dispatch orders a pair
// by these values (shark, torpedo, diver guard, far wall), so they stay in this order.
enum class BodyKind { Shark = 0, Torpedo = 2, DiverGuard = 5, FarWall = 6 };

inline void setBodyKind(engine::PhysicsBody& body, BodyKind kind) {
    body.setTag(static_cast<int>(kind));
}

// The kind `body` carries; none for no body or a tag that names no kind.
inline std::optional<BodyKind> bodyKindOf(const engine::PhysicsBody* body) {
    if (!body)
        return std::nullopt;
    switch (const auto kind = static_cast<BodyKind>(body->getTag())) {
        case BodyKind::Shark:
        case BodyKind::Torpedo:
        case BodyKind::DiverGuard:
        case BodyKind::FarWall:
            return kind;
    }
    return std::nullopt;
}

}  // namespace com::kolta::deepfin
