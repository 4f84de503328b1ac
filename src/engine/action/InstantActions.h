#pragma once

#include "engine/action/Action.h"

#include <functional>

namespace engine {

// Actions of zero duration: they do their work in the step that reaches them and finish there.
class InstantAction : public FiniteTimeAction {
protected:
    bool initInstant() { return initWithDuration(0); }
    void update(float) override;
    // The one-off work, with a live target.
    virtual void execute(Node& target) = 0;
};

// Calls a function. The function may remove the target or run other actions on it.
class CallFunc : public InstantAction {
public:
    static Ref<CallFunc> create(std::function<void()> fn);
    bool init(std::function<void()> fn);

private:
    void execute(Node& target) override;
    std::function<void()> fn_;
};

class Show : public InstantAction {
public:
    static Ref<Show> create();
    bool init() { return initInstant(); }

private:
    void execute(Node& target) override;
};

class Hide : public InstantAction {
public:
    static Ref<Hide> create();
    bool init() { return initInstant(); }

private:
    void execute(Node& target) override;
};

class ToggleVisibility : public InstantAction {
public:
    static Ref<ToggleVisibility> create();
    bool init() { return initInstant(); }

private:
    void execute(Node& target) override;
};

class FlipX : public InstantAction {
public:
    static Ref<FlipX> create(bool flipped);
    bool init(bool flipped);

private:
    void execute(Node& target) override;
    bool flipped_ = false;
};

class FlipY : public InstantAction {
public:
    static Ref<FlipY> create(bool flipped);
    bool init(bool flipped);

private:
    void execute(Node& target) override;
    bool flipped_ = false;
};

// Removes the target from its parent with cleanup (its actions, this one included, stop).
class RemoveSelf : public InstantAction {
public:
    static Ref<RemoveSelf> create();
    bool init() { return initInstant(); }

private:
    void execute(Node& target) override;
};

}  // namespace engine
