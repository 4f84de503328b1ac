#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "screens/SubScreenLayer.h"

#include <vector>

namespace engine {
class MenuItemImage;
}

namespace com::kolta::deepfin {

// The player's own records (analytics "Records Screen"), opened by the menu's trophy where no
// leaderboard service is there: the ten best scores with their dates and game speeds on the left, the
// lifetime figures (games, sharks slashed, coins earned, bombs used, best streak of games without a
// continue) on the right. Below the figures, WATCH BEST and WATCH LAST play the kept replay of the best
// and of the last game (the context's routes.watchReplay, which comes back to a new records screen); a button
// whose game is not kept is greyed out and does nothing. The close button and the back key lead back to
// the menu.
class RecordsLayer : public SubScreenLayer {
public:
    static engine::Ref<engine::Scene> createScene(GameContext& context);
    static engine::Ref<RecordsLayer> create(GameContext& context);

    bool init() override;
    void layout() override;

    // The texts shown, top to bottom: the best list (or the line for no games yet), then the figures.
    std::vector<std::string> bestLines() const;
    std::vector<std::string> figureLines() const;

    // The watch buttons; null when the routes offer no watching.
    engine::MenuItemImage* getWatchBestButton() const { return watchBest; }
    engine::MenuItemImage* getWatchLastButton() const { return watchLast; }

private:
    explicit RecordsLayer(GameContext& context) : SubScreenLayer(context) {}
    void addBestRows();
    void addWatchButtons();
    void watch(SceneRoutes::KeptGame game);

    std::vector<engine::Node*> bestList;
    std::vector<engine::Node*> figures;
    engine::Node* bestTitle = nullptr;
    engine::Node* figuresTitle = nullptr;
    engine::MenuItemImage* watchBest = nullptr;
    engine::MenuItemImage* watchLast = nullptr;
};

}  // namespace com::kolta::deepfin
