#pragma once

#include "engine/action/Action.h"

#include <vector>

namespace engine {

// Runs its parts one after another; the time a part leaves over goes to the next, and instant parts
// run in the step that reaches them. Duration: the sum of the parts.
class Sequence : public FiniteTimeAction {
public:
    static Ref<Sequence> create(std::vector<Ref<FiniteTimeAction>> actions);
    bool init(std::vector<Ref<FiniteTimeAction>> actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    float advance(float dt) override;

private:
    std::vector<Ref<FiniteTimeAction>> actions_;
    size_t current_ = 0;
    bool currentStarted_ = false;
};

// Runs its parts side by side; done when the longest is. Duration: the longest part's.
class Spawn : public FiniteTimeAction {
public:
    static Ref<Spawn> create(std::vector<Ref<FiniteTimeAction>> actions);
    bool init(std::vector<Ref<FiniteTimeAction>> actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    float advance(float dt) override;

private:
    std::vector<Ref<FiniteTimeAction>> actions_;
};

// Runs an action `times` times in a row, restarting it from its beginning each time.
class Repeat : public FiniteTimeAction {
public:
    static Ref<Repeat> create(Ref<FiniteTimeAction> action, unsigned times);
    bool init(Ref<FiniteTimeAction> action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    float advance(float dt) override;

private:
    Ref<FiniteTimeAction> inner_;
    unsigned times_ = 0;
    unsigned completed_ = 0;
};

// Restarts an action each time it finishes, until stopped. An inner action of zero duration runs
// once per frame.
class RepeatForever : public Action {
public:
    static Ref<RepeatForever> create(Ref<FiniteTimeAction> action);
    bool init(Ref<FiniteTimeAction> action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    Ref<FiniteTimeAction> inner_;
};

}  // namespace engine
