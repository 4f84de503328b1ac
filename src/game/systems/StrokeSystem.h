#pragma once

#include "app/SoundHelper.h"
#include "engine/base/Geometry.h"
#include "game/model/GameSession.h"
#include "game/systems/LiveSharks.h"
#include "gesture/GestureRecognizer.h"
#include "gesture/Point2D.h"

#include <string>

namespace com::kolta::deepfin {

class PearlSystem;
class Player;
class TutorialSystem;

// What the strokes ask of the scene.
class StrokeHost {
public:
    virtual ~StrokeHost() = default;
    // x beyond which touches draw (the diver's right edge).
    virtual float strokeAreaLeft() const = 0;
    virtual Player* diver() const = 0;
    // The node the trail's pieces are drawn in.
    virtual engine::Node* trailNode() const = 0;
};

// The finger on the sea: in the stroke area (right of the diver) it draws an orange trail and, when it
// lifts, the recognizer names the stroke and every shark showing that symbol is slashed; a touch left
// of it sends the diver for the pearl. During the tutorial a finished stroke moves the tutorial on.
class StrokeSystem {
public:
    StrokeSystem(GameSession& session, LiveSharks& sharks, StrokeHost& host, PearlSystem& pearl,
                 TutorialSystem& tutorial, GestureRecognizer& recognizer, SoundHelper& sound)
        : session(session),
          sharks(sharks),
          host(host),
          pearl(pearl),
          tutorial(tutorial),
          recognizer(recognizer),
          sound(sound) {}

    void touchBegan(engine::Vec2 at);
    void touchMoved(engine::Vec2 at);
    void touchEnded(engine::Vec2 at);
    // Names `points` with the recognizer, counts the stroke and slashes the sharks showing that symbol.
    void slashWith(const DollarRecognizer::Path2D& points);
    // Drops the stroke under way and its trail.
    void clear();

    const DollarRecognizer::Path2D& points() const { return strokePoints; }
    // The name the recognizer gave the last finished stroke; empty while a stroke is drawn and when
    // the last one ended outside the stroke area.
    const std::string& lastSymbol() const { return lastRecognizedSymbol; }

private:
    bool inStrokeArea(engine::Vec2 point) const { return point.x > host.strokeAreaLeft(); }
    void clearTrail();
    void addTrailDot(engine::Vec2 at);
    void addTrailSegment(engine::Vec2 from, engine::Vec2 to);

    GameSession& session;
    LiveSharks& sharks;
    StrokeHost& host;
    PearlSystem& pearl;
    TutorialSystem& tutorial;
    GestureRecognizer& recognizer;
    SoundHelper& sound;
    DollarRecognizer::Path2D strokePoints;
    std::string lastRecognizedSymbol;
    engine::Vec2 lastTouchPoint;
};

}  // namespace com::kolta::deepfin
