/*
 * Turns a touch into a drawn stroke or a dive, depending on which side of the diver's edge it
 * starts. The touch handlers share strokePoints, the path given to the recognizer, and
 * lastTouchPoint, where the next trail segment starts. The trail is just a picture of the stroke:
 * recognition works from the points.
 */
#include "app/SoundHelper.h"
#include "data/GameData.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/platform/Director.h"
#include "engine/render/nodes/DrawNode.h"
#include "game/layer/GameLayer.h"
#include "game/objects/Treasure.h"
#include "gesture/GestureRecognizer.h"

namespace com::kolta::deepfin {

namespace {

constexpr float TRAIL_RADIUS = 10.0f;

}  // namespace

void GameLayer::initTouchListener() {
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](engine::Touch* touch) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](engine::Touch* touch) { onTouchEnded(touch); };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
}

// The diver's x plus his full width: at 100 with width 80 this is 180, and a touch at exactly 180
// still counts as his side. Without a diver it is 0.
float GameLayer::strokeAreaLeft() const {
    return player ? player->getPositionX() + player->getContentSize().width : 0;
}

bool GameLayer::inStrokeArea(engine::Vec2 point) const {
    return point.x > strokeAreaLeft();
}

bool GameLayer::onTouchBegan(engine::Touch* touch) {
    const engine::Vec2 at = touch->getLocation();
    strokePoints.clear();
    lastRecognizedSymbol.clear();
    lastTouchPoint = at;
    if (inStrokeArea(at)) {
        strokePoints.push_back({at.x, at.y});
        addTrailDot(at);
    } else if (gameSession.isDiverReady()) {
        pearlSystem.dive();
    }
    return true;
}

void GameLayer::onTouchMoved(engine::Touch* touch) {
    const engine::Vec2 at = touch->getLocation();
    // Crossing to the diver's side drops the stroke. Points gathered after coming back form a new
    // one, not joined to the old.
    if (!inStrokeArea(at)) {
        clearTrail();
        strokePoints.clear();
        return;
    }
    strokePoints.push_back({at.x, at.y});
    if (player && lastTouchPoint.x < player->getContentSize().width)
        lastTouchPoint = at;
    addTrailSegment(lastTouchPoint, at);
    lastTouchPoint = at;
}

void GameLayer::onTouchEnded(engine::Touch* touch) {
    if (inStrokeArea(touch->getLocation()))
        checkGestures(strokePoints);
    // Runs after checkGestures, so lastRecognizedSymbol is already set. It stays empty when the
    // finger lifts outside the stroke area, since onTouchBegan cleared it.
    if (gameSession.isFrozen() && !gameSession.isTutorialDone())
        tutorialStrokeEnded();
    clearTrail();
}

// One stroke hits every live shark whose current symbol equals the recognized name, with a sound
// for each. A stroke that matches none is still counted.
void GameLayer::checkGestures(const DollarRecognizer::Path2D& points) {
    lastRecognizedSymbol = GestureRecognizer::getInstance()->recognize(points).name;
    GameData::getInstance()->strokes += 1;
    const std::string& name = lastRecognizedSymbol;
    engine::logf(engine::LogLevel::Debug, "result letter = %s", name.c_str());
    // A slash may end a shark's life but never removes it from the list here.
    for (const auto& shark : liveSharks.all()) {
        if (shark->getCurrentSymbol() != name)
            continue;
        SoundHelper::getInstance()->playEffect("sounds/slashed.wav");
        shark->destroy();
    }
}

void GameLayer::clearTrail() {
    if (trailNode)
        trailNode->removeAllChildren();
}

void GameLayer::addTrailDot(engine::Vec2 at) {
    // Each piece is its own child of trailNode, so clearTrail can wipe the stroke by removing the
    // children.
    auto piece = engine::DrawNode::create();
    piece->drawDot(at, TRAIL_RADIUS, engine::Color4F::orange());
    trailNode->addChild(piece);
}

void GameLayer::addTrailSegment(engine::Vec2 from, engine::Vec2 to) {
    auto piece = engine::DrawNode::create();
    piece->drawSegment(from, to, TRAIL_RADIUS, engine::Color4F::orange());
    trailNode->addChild(piece);
}

}  // namespace com::kolta::deepfin
