/*
 * Lets tests compare the order and timing of a scene's life-cycle calls as a list of strings. Each
 * override runs the base version first and then adds an entry to a log shared by several scenes,
 * so their calls interleave in true order.
 */
#pragma once

#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"

#include <string>
#include <vector>

namespace engine::testing {

// A scene that logs "<name>:<callback>@<frame>" for every life-cycle call into a shared list.
class LifeCycleScene : public Scene {
public:
    // The log is held as a plain pointer and written without a null check, so it must be valid and
    // outlive the scene's last callback.
    static Ref<LifeCycleScene> create(std::string name, std::vector<std::string>* log) {
        Ref<LifeCycleScene> scene(new LifeCycleScene);
        scene->name_ = std::move(name);
        scene->log_ = log;
        return scene->init() ? scene : nullptr;
    }

    void onEnter() override {
        Scene::onEnter();
        record("enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        record("enterDone");
    }
    void onExitTransitionDidStart() override {
        Scene::onExitTransitionDidStart();
        record("exitStart");
    }
    void onExit() override {
        Scene::onExit();
        record("exit");
    }

private:
    void record(const std::string& what) {
        // The stamp is the Director's frame total, so calls made before the first step carry @0.
        log_->push_back(name_ + ":" + what + "@" + std::to_string(Director::instance().getTotalFrames()));
    }

    std::string name_;
    std::vector<std::string>* log_ = nullptr;
};

}  // namespace engine::testing
