/*
 * Runs the active actions: addAction() binds an action to its target and appends it, update()
 * steps the list, and the removal calls all go through removeWhere(). Entries are shared pointers,
 * so a pass can finish its own snapshot while callbacks change the list, and the removed flag
 * tells it which entries have left. Pausing is a mark on the target, so it also covers actions
 * added to that target afterwards.
 */
#include "engine/action/ActionManager.h"

#include "engine/scene/Node.h"
#include "engine/schedule/KeepAlive.h"

#include <algorithm>

namespace engine {

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

void ActionManager::addAction(Ref<Action> action, Node* target) {
    if (!action || !target)
        return;
    // Must come before the start: stopping the old entry afterwards would clear the new target,
    // and keeping it would step the action twice a frame.
    removeAction(action.get());
    action->startWithTarget(target);
    auto entry = std::make_shared<Entry>();
    entry->action = std::move(action);
    entry->target = target;
    entries_.push_back(std::move(entry));
}

template <typename Predicate>
void ActionManager::removeWhere(Predicate predicate) {
    // Matching entries are flagged (an update pass may hold them in its snapshot), taken out of the
    // list, then stopped; stop() may run code that changes the list again, hence the two steps.
    std::vector<EntryPtr> removed;
    for (auto& entry : entries_) {
        if (!entry->removed && predicate(*entry)) {
            entry->removed = true;
            removed.push_back(entry);
        }
    }
    if (removed.empty())
        return;
    std::erase_if(entries_, [](const EntryPtr& e) { return e->removed; });
    for (auto& entry : removed)
        entry->action->stop();
}

void ActionManager::removeAction(Action* action) {
    if (!action)
        return;
    removeWhere([action](const Entry& e) { return e.action.get() == action; });
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    bool first = true;
    removeWhere([&](const Entry& e) {
        // Only the oldest match goes; later actions with the same tag on this node keep running.
        const bool match = first && e.target == target && e.action->getTag() == tag;
        if (match)
            first = false;
        return match;
    });
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    removeWhere([target](const Entry& e) { return e.target == target; });
    // A mark left behind would pause a later node created at the same address.
    paused_.erase(target);
}

void ActionManager::removeAllActions() {
    removeWhere([](const Entry&) { return true; });
    paused_.clear();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (auto& e : entries_) {
        if (!e->removed && e->target == target && e->action->getTag() == tag)
            return e->action.get();
    }
    return nullptr;
}

size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [target](const EntryPtr& e) {
        return !e->removed && e->target == target;
    }));
}

void ActionManager::pauseTarget(const Node* target) {
    paused_.insert(target);
}
void ActionManager::resumeTarget(const Node* target) {
    paused_.erase(target);
}
bool ActionManager::isTargetPaused(const Node* target) const {
    return paused_.count(target) != 0;
}

void ActionManager::update(float dt) {
    const std::vector<EntryPtr> snapshot = entries_;
    for (const EntryPtr& entry : snapshot) {
        if (entry->removed || isTargetPaused(entry->target))
            continue;
        KeepAlive keep(entry->target);
        entry->action->step(dt);
        // The step may have removed this entry and added the same action again as a new one. The
        // flag is therefore tested first, and the removal compares entries rather than actions, so
        // a restarted action is left running.
        if (!entry->removed && entry->action->isDone()) {
            removeWhere([&entry](const Entry& e) { return &e == entry.get(); });
        }
    }
}

}  // namespace engine
