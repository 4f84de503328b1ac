#pragma once

#include "engine/action/Action.h"

#include <memory>
#include <unordered_set>
#include <vector>

namespace engine {

class Node;

// Steps every running action once per frame. Owned by the Director.
//
// Ownership: the manager holds a Ref on each running action and only a plain pointer to its target;
// Node removes its actions in cleanup() and in its destructor, so no pointer outlives its node. While
// an action steps, its target is retained, so an action may remove its own node (RemoveSelf).
//
// Actions may start and stop actions (their own included) from inside a step: an action added during
// update() is first stepped on the next frame, an action removed during update() is not stepped again.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts `action` on `target` at once (its start values are read now). An action already running
    // elsewhere is restarted on the new target.
    void addAction(Ref<Action> action, Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t numberOfRunningActionsInTarget(const Node* target) const;

    // Actions of a paused target keep their state and are not stepped.
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct Entry {
        Ref<Action> action;
        Node* target = nullptr;
        bool removed = false;
    };
    using EntryPtr = std::shared_ptr<Entry>;

    template <typename Predicate>
    void removeWhere(Predicate predicate);

    std::vector<EntryPtr> entries_;
    std::unordered_set<const Node*> paused_;
};

}  // namespace engine
