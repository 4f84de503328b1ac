#pragma once

#include "context/GameContext.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace com::kolta::deepfin {

// The first screen: the splash picture over the whole visible area while the sprite sheets and the player
// data load, then a 0.5 s fade to the main menu, started at the layer's first frame with every picture in
// (see loadResources). Reports the screen "Splash Screen". The splash picture leaves the texture cache when
// the layer exits.
class SplashLayer : public engine::Layer {
public:
    static engine::Ref<engine::Scene> createScene(GameContext& context);
    static engine::Ref<SplashLayer> create(GameContext& context);

    bool init() override;

    // What the splash loads before any other screen can show: the sprite sheets, every picture on the
    // search paths and the player data. Where the pictures load in the background
    // (SpriteFrameCache::preloadsInBackground) this only starts their decodes; a lookup of a picture not
    // in yet waits for it. A replay being watched starts the game without the splash.
    static void loadResources(PlayerData& player);

    void onExit() override;
    void onResize() override;

private:
    explicit SplashLayer(GameContext& context) : context(context) {}

    // Stretches the splash picture over the visible area: at construction and on every resize.
    void layout();

    GameContext& context;
    engine::Sprite* background = nullptr;
};

}  // namespace com::kolta::deepfin
