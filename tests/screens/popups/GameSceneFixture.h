#pragma once

#include "PopupFixture.h"
#include "engine/scene/Scene.h"
#include "game/layer/GameLayer.h"
#include "screens/MenuLayer.h"
#include "screens/popups/PopupFactory.h"

#include <memory>

namespace popups_test {

// A running game scene (tutorial already seen) whose pause button and frozen game open the real
// popups.
class GameSceneFixture : public PopupFixture {
protected:
    using GameLayer = com::kolta::deepfin::GameLayer;

    void SetUp() override {
        PopupFixture::SetUp();
        engine::Settings::instance().setBool("tut", true);
        context().routes.popups = std::make_shared<com::kolta::deepfin::PopupFactory>(context());
        runner_.run(GameLayer::createScene(context()));
        runner_.step();
        game_ = gameIn(runner_.runningScene());
        ASSERT_NE(game_, nullptr);
    }
    void TearDown() override { PopupFixture::TearDown(); }

    // A shark just past the diver: the next frame freezes the game and opens the continue offer.
    void sharkAtTheDiver() {
        auto shark = com::kolta::deepfin::Shark::create({"V"}, com::kolta::deepfin::SharkKind::Small,
                                                        context().player, context().sound);
        ASSERT_NE(shark, nullptr);
        shark->setPosition(game_->diver()->getPositionX() - 1, 300);
        game_->sharks().add(shark);
        runner_.step();
    }

    // The game layer of a game scene, else null.
    static GameLayer* gameIn(engine::Scene* scene) { return layerIn<GameLayer>(scene); }
    static com::kolta::deepfin::MenuLayer* menuIn(engine::Scene* scene) {
        return layerIn<com::kolta::deepfin::MenuLayer>(scene);
    }

    GameLayer* game_ = nullptr;
};

}  // namespace popups_test
