/*
 * Collects touch points in the stroke area, draws them as a trail and, when the finger lifts
 * there, lets the recognizer's answer decide which sharks are destroyed. touchBegan resets the
 * state that touchMoved extends and touchEnded reads, so a touch has to pass through them in that
 * order.
 */
#include "game/systems/StrokeSystem.h"

#include "app/SoundHelper.h"
#include "data/PlayerData.h"
#include "engine/base/Log.h"
#include "engine/render/nodes/DrawNode.h"
#include "game/objects/Player.h"
#include "game/systems/PearlSystem.h"
#include "game/systems/TutorialSystem.h"
#include "gesture/GestureRecognizer.h"

namespace com::kolta::deepfin {

namespace {
constexpr float TRAIL_RADIUS = 10.0f;
}  // namespace

void StrokeSystem::touchBegan(engine::Vec2 at) {
    strokePoints.clear();
    lastRecognizedSymbol.clear();
    lastTouchPoint = at;
    if (inStrokeArea(at)) {
        strokePoints.push_back({at.x, at.y});
        addTrailDot(at);
    } else if (session.isDiverReady()) {
        pearl.dive();
    }
}

void StrokeSystem::touchMoved(engine::Vec2 at) {
    if (!inStrokeArea(at)) {
        // Leaving the area drops the points gathered so far, so a finger that comes back collects
        // a new path without a new touchBegan.
        clear();
        return;
    }
    strokePoints.push_back({at.x, at.y});
    const Player* diver = host.diver();
    // A touch that began at an x below the diver's width has no trail to continue, so its segment
    // starts at the current point instead of reaching back.
    if (diver && lastTouchPoint.x < diver->getContentSize().width)
        lastTouchPoint = at;
    addTrailSegment(lastTouchPoint, at);
    lastTouchPoint = at;
}

void StrokeSystem::touchEnded(engine::Vec2 at) {
    if (inStrokeArea(at))
        slashWith(strokePoints);
    // This runs wherever the finger lifts, even when no shark was hit.
    if (session.isFrozen() && !session.isTutorialDone())
        tutorial.strokeEnded();
    // Only the drawing goes; the points stay readable through points() until the next touch or
    // clear().
    clearTrail();
}

void StrokeSystem::slashWith(const DollarRecognizer::Path2D& points) {
    lastRecognizedSymbol = recognizer.recognize(points).name;
    // Counted before the comparison, so a stroke that hits nothing counts too.
    session.playerData().countStroke();
    const std::string& name = lastRecognizedSymbol;
    engine::logf(engine::LogLevel::Debug, "result letter = %s", name.c_str());
    // A slash may end a shark's life but never removes it from the list here.
    for (const auto& shark : sharks.all()) {
        if (shark->getCurrentSymbol() != name)
            continue;
        sound.playEffect("sounds/slashed.wav");
        shark->destroy();
    }
}

void StrokeSystem::clear() {
    clearTrail();
    strokePoints.clear();
}

void StrokeSystem::clearTrail() {
    if (engine::Node* trail = host.trailNode())
        trail->removeAllChildren();
}

void StrokeSystem::addTrailDot(engine::Vec2 at) {
    engine::Node* trail = host.trailNode();
    if (!trail)
        return;
    auto piece = engine::DrawNode::create();
    piece->drawDot(at, TRAIL_RADIUS, engine::Color4F::orange());
    trail->addChild(piece);
}

void StrokeSystem::addTrailSegment(engine::Vec2 from, engine::Vec2 to) {
    engine::Node* trail = host.trailNode();
    if (!trail)
        return;
    auto piece = engine::DrawNode::create();
    piece->drawSegment(from, to, TRAIL_RADIUS, engine::Color4F::orange());
    trail->addChild(piece);
}

}  // namespace com::kolta::deepfin
