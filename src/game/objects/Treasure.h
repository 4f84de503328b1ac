#pragma once

#include "engine/base/RandomSource.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "game/objects/MoveableObject.h"

#include <vector>

namespace com::kolta::deepfin {

// The pearl clam on the sea floor: closed for 7.0 s, open for 2.0 s (a star glints while open),
// over and over, starting closed; bubbles rise from it. Content size = the clam picture's, anchor
// (0.5, 0). The engine does not schedule its update: the game layer calls update(dt) each frame
// while the game runs, so the clam and its bubbles stand still while the game is frozen or paused.
class Treasure : public engine::Node {
public:
    static constexpr float CLOSED_DURATION = 7.0f;
    static constexpr float OPEN_DURATION = 2.0f;
    static constexpr float STAR_INTERVAL = 0.7f;
    static constexpr float BUBBLE_INTERVAL_MIN = 1.0f;
    static constexpr float BUBBLE_INTERVAL_MAX = 2.5f;

    // Null when a clam or star picture cannot be loaded. The star's jumps and the bubbles draw from
    // `random`, which outlives the clam.
    static engine::Ref<Treasure> create(engine::RandomSource& random);

    explicit Treasure(engine::RandomSource& random) : random(random) {}

    bool init() override;
    // stateUpdate then bubbleUpdate, with the frame time in seconds.
    void update(float dt) override;
    void stateUpdate(float dt);
    // Moves the bubbles, drops those above the visible height and makes a new one when due.
    void bubbleUpdate(float dt);

    // True while the clam is open; a dive pays out only then.
    bool isOpen() const { return open; }
    engine::Sprite* getPearl() const { return pearl; }
    engine::Sprite* getStar() const { return star.get(); }
    const std::vector<MoveableObject*>& getBubbles() const { return bubbles; }

private:
    void makeBubble();
    float randomBetween(float low, float high) { return random.between(low, high); }

    engine::RandomSource& random;

    bool open = false;
    float closedTime = CLOSED_DURATION;
    float openTime = OPEN_DURATION;
    float starTime = STAR_INTERVAL;
    float bubbleTime = BUBBLE_INTERVAL_MIN;
    engine::Sprite* pearl = nullptr;
    engine::Ref<engine::SpriteFrame> closedFrame;
    engine::Ref<engine::SpriteFrame> openFrame;
    engine::Ref<engine::Sprite> star;
    // Children of this node; a bubble leaves the list when it is removed.
    std::vector<MoveableObject*> bubbles;
};

}  // namespace com::kolta::deepfin
