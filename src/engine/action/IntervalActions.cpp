/*
 * Changes node properties gradually from a start value to an end value. In most classes init()
 * stores the goal, startWithTarget() reads the start from the node, and update() writes the blend
 * for the current progress. MoveBy and TintBy reuse the absolute versions by working out the end
 * at each start, while RotateTo goes the other way and gives RotateBy a difference. ProgressFromTo
 * is given both ends and reads nothing from its target.
 */
#include "engine/action/IntervalActions.h"

#include "engine/action/ProgressTarget.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Lands exactly on `b` at the end: a + (b - a) * 1 can be off by a rounding step.
float lerp(float a, float b, float t) {
    return t >= 1.0f ? b : a + (b - a) * t;
}

uint8_t lerpChannel(uint8_t a, uint8_t b, float t) {
    // Rounds rather than truncates: halfway from 0 to 255 is 127.5, which becomes 128.
    return static_cast<uint8_t>(std::lround(lerp(static_cast<float>(a), static_cast<float>(b), t)));
}

uint8_t addClamped(uint8_t channel, int16_t delta) {
    // The sum is computed as int, so it cannot wrap before the clamp: 200 + 100 gives 255, and 50
    // - 80 gives 0.
    return static_cast<uint8_t>(std::clamp(channel + delta, 0, 255));
}

}  // namespace

Ref<MoveTo> MoveTo::create(float duration, Vec2 position) {
    return makeInitialized(new MoveTo, duration, position);
}

bool MoveTo::init(float duration, Vec2 position) {
    end_ = position;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float progress) {
    if (target_)
        target_->setPosition(lerp(start_.x, end_.x, progress), lerp(start_.y, end_.y, progress));
}

Ref<MoveBy> MoveBy::create(float duration, Vec2 delta) {
    return makeInitialized(new MoveBy, duration, delta);
}

bool MoveBy::init(float duration, Vec2 delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    MoveTo::startWithTarget(target);
    // Needs the start_ that the base call has just read. It is worked out again on every start, so
    // repeating a move of 5 from x = 10 ends at 15, then at 20.
    end_ = start_ + delta_;
}

Ref<ScaleTo> ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

Ref<ScaleTo> ScaleTo::create(float duration, float scaleX, float scaleY) {
    return makeInitialized(new ScaleTo, duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    end_ = {scaleX, scaleY};
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    start_ = {target->getScaleX(), target->getScaleY()};
}

void ScaleTo::update(float progress) {
    if (target_)
        target_->setScale(lerp(start_.x, end_.x, progress), lerp(start_.y, end_.y, progress));
}

Ref<RotateBy> RotateBy::create(float duration, float degrees) {
    return makeInitialized(new RotateBy, duration, degrees);
}

bool RotateBy::init(float duration, float degrees) {
    delta_ = degrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float progress) {
    // The angle is not wrapped, so differences beyond a full turn work: 720 from 350 turns twice
    // and ends at 1070.
    if (target_)
        target_->setRotation(start_ + delta_ * progress);
}

Ref<RotateTo> RotateTo::create(float duration, float degrees) {
    return makeInitialized(new RotateTo, duration, degrees);
}

bool RotateTo::init(float duration, float degrees) {
    end_ = degrees;
    return initWithDuration(duration);
}

void RotateTo::update(float progress) {
    // From 350 to 10 the difference is 20 and the sum 370; one full turn is added to 10, so the
    // node ends at 370 and does not jump back to 10.
    if (target_ && progress >= 1.0f) {
        // The exact end angle, in the turn the shorter way reaches (start + delta is off by rounding).
        target_->setRotation(end_ + 360.0f * std::round((start_ + delta_ - end_) / 360.0f));
        return;
    }
    RotateBy::update(progress);
}

void RotateTo::startWithTarget(Node* target) {
    // The base call reads start_, which the difference depends on. From 350 to 10 the inner fmod
    // gives -340, adding 540 gives 200, and subtracting 180 leaves 20. The 540 keeps the outer
    // fmod's input positive, since fmod takes the sign of its first argument. An exact half turn
    // comes out as -180.
    RotateBy::startWithTarget(target);
    // The difference brought into [-180, 180) so the node turns the shorter way.
    delta_ = std::fmod(std::fmod(end_ - start_, 360.0f) + 540.0f, 360.0f) - 180.0f;
}

Ref<FadeTo> FadeTo::create(float duration, uint8_t opacity) {
    return makeInitialized(new FadeTo, duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity) {
    end_ = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float progress) {
    if (target_)
        target_->setOpacity(lerpChannel(start_, end_, progress));
}

Ref<FadeIn> FadeIn::create(float duration) {
    // Fades from the node's current opacity, not from 0, so a node that is already opaque shows no
    // change.
    return makeInitialized(new FadeIn, duration, uint8_t{255});
}

Ref<FadeOut> FadeOut::create(float duration) {
    return makeInitialized(new FadeOut, duration, uint8_t{0});
}

Ref<TintTo> TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    return makeInitialized(new TintTo, duration, Color3B{r, g, b});
}

bool TintTo::init(float duration, Color3B color) {
    end_ = color;
    return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float progress) {
    if (target_) {
        target_->setColor({lerpChannel(start_.r, end_.r, progress), lerpChannel(start_.g, end_.g, progress),
                           lerpChannel(start_.b, end_.b, progress)});
    }
}

Ref<TintBy> TintBy::create(float duration, int16_t dr, int16_t dg, int16_t db) {
    return makeInitialized(new TintBy, duration, dr, dg, db);
}

bool TintBy::init(float duration, int16_t dr, int16_t dg, int16_t db) {
    dr_ = dr;
    dg_ = dg;
    db_ = db;
    return initWithDuration(duration);
}

void TintBy::startWithTarget(Node* target) {
    TintTo::startWithTarget(target);
    // Clamping the end rather than each step spreads the change over the whole duration. It also
    // means that an opposite tint may not restore the colour: 200 + 100 stops at 255, and 100 less
    // is 155.
    end_ = {addClamped(start_.r, dr_), addClamped(start_.g, dg_), addClamped(start_.b, db_)};
}

Ref<DelayTime> DelayTime::create(float duration) {
    return makeInitialized(new DelayTime, duration);
}

Ref<ProgressFromTo> ProgressFromTo::create(float duration, float fromPercent, float toPercent) {
    return makeInitialized(new ProgressFromTo, duration, fromPercent, toPercent);
}

bool ProgressFromTo::init(float duration, float fromPercent, float toPercent) {
    from_ = fromPercent;
    to_ = toPercent;
    return initWithDuration(duration);
}

void ProgressFromTo::update(float progress) {
    // The cast finds the interface on the node at run time; on other targets nothing is written,
    // but the action still takes its full duration.
    if (auto* progressTarget = dynamic_cast<ProgressTarget*>(target_)) {
        progressTarget->setPercentage(lerp(from_, to_, progress));
    }
}

}  // namespace engine
