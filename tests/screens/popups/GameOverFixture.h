#pragma once

#include "PopupFixture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "screens/popups/GameOverLayer.h"

#include <string>

namespace popups_test {

// A game-over popup opened over a plain layer of a running scene with the player data a test sets up.
class GameOverFixture : public PopupFixture {
protected:
    using GameOverLayer = com::kolta::deepfin::GameOverLayer;

    void SetUp() override {
        PopupFixture::SetUp();
        startScene();
    }

    // Runs a new scene with a plain layer standing in for the game layer.
    void startScene() {
        const bool replacing = runner_.runningScene() != nullptr;
        auto scene = engine::Scene::create();
        auto game = engine::Layer::create();
        game_ = game.get();
        scene->addChild(game);
        runner_.run(scene);
        if (replacing)
            runner_.step();
        popup_ = nullptr;
    }

    // Sets this game's score against the stored best and balance, then opens a popup in place of the
    // last one.
    void openWith(int score, int storedBest, int coins = 100) {
        data().bestScore = storedBest;
        data().totalCoin = coins;
        data().save();
        data().score = score;
        data().sharksKilled = score;
        if (popup_)
            popup_->removeFromParent();
        auto popup = GameOverLayer::create(context());
        ASSERT_NE(popup, nullptr);
        popup_ = popup.get();
        game_->addChild(popup, 25, 25);
    }

    engine::Label* coinLabel() const { return popup_->getCoinLabel(); }
    // What a new process of the game would load.
    static void reloadAsNewProcess() {
        engine::Settings::instance().reload();
        data().load();
    }

    engine::Node* game_ = nullptr;
    GameOverLayer* popup_ = nullptr;
};

}  // namespace popups_test
