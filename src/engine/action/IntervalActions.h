#pragma once

#include "engine/action/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <cstdint>

namespace engine {

// Timed changes of one node property, interpolated linearly over the duration (seconds). "To" actions
// read the start value when they start; "By" actions add to it.

class MoveTo : public FiniteTimeAction {
public:
    static Ref<MoveTo> create(float duration, Vec2 position);
    bool init(float duration, Vec2 position);
    void startWithTarget(Node* target) override;

protected:
    void update(float progress) override;
    Vec2 start_;
    Vec2 end_;
};

class MoveBy : public MoveTo {
public:
    static Ref<MoveBy> create(float duration, Vec2 delta);
    bool init(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;

private:
    Vec2 delta_;
};

class ScaleTo : public FiniteTimeAction {
public:
    static Ref<ScaleTo> create(float duration, float scale);
    static Ref<ScaleTo> create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;

private:
    void update(float progress) override;
    Vec2 start_;
    Vec2 end_;
};

// Rotation in degrees, positive clockwise.
class RotateBy : public FiniteTimeAction {
public:
    static Ref<RotateBy> create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;

protected:
    void update(float progress) override;
    float start_ = 0;
    float delta_ = 0;
};

// Turns the shorter way round to the given angle.
class RotateTo : public RotateBy {
public:
    static Ref<RotateTo> create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;

protected:
    void update(float progress) override;

private:
    float end_ = 0;
};

class FadeTo : public FiniteTimeAction {
public:
    static Ref<FadeTo> create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;

private:
    void update(float progress) override;
    uint8_t start_ = 0;
    uint8_t end_ = 0;
};

// FadeTo 255.
class FadeIn : public FadeTo {
public:
    static Ref<FadeIn> create(float duration);
};

// FadeTo 0.
class FadeOut : public FadeTo {
public:
    static Ref<FadeOut> create(float duration);
};

class TintTo : public FiniteTimeAction {
public:
    static Ref<TintTo> create(float duration, uint8_t r, uint8_t g, uint8_t b);
    bool init(float duration, Color3B color);
    void startWithTarget(Node* target) override;

protected:
    void update(float progress) override;
    Color3B start_;
    Color3B end_;
};

// Adds the deltas to the colour it finds at the start (each channel clamped to 0..255).
class TintBy : public TintTo {
public:
    static Ref<TintBy> create(float duration, int16_t dr, int16_t dg, int16_t db);
    bool init(float duration, int16_t dr, int16_t dg, int16_t db);
    void startWithTarget(Node* target) override;

private:
    int16_t dr_ = 0, dg_ = 0, db_ = 0;
};

// Waits.
class DelayTime : public FiniteTimeAction {
public:
    static Ref<DelayTime> create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
};

// Drives a target that implements ProgressTarget from one percentage to another.
class ProgressFromTo : public FiniteTimeAction {
public:
    static Ref<ProgressFromTo> create(float duration, float fromPercent, float toPercent);
    bool init(float duration, float fromPercent, float toPercent);

private:
    void update(float progress) override;
    float from_ = 0;
    float to_ = 0;
};

}  // namespace engine
