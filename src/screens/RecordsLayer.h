#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "screens/SubScreenLayer.h"

#include <vector>

namespace com::kolta::deepfin {

// The player's own records (analytics "Records Screen"), opened by the menu's trophy where no
// leaderboard service is there: the ten best scores with their dates and game speeds on the left, the
// lifetime figures (games, sharks slashed, coins earned, bombs used, best streak of games without a
// continue) on the right. The close button and the back key lead back to the menu.
class RecordsLayer : public SubScreenLayer {
public:
    static engine::Ref<engine::Scene> createScene(GameContext& context);
    static engine::Ref<RecordsLayer> create(GameContext& context);

    bool init() override;
    void layout() override;

    // The texts shown, top to bottom: the best list (or the line for no games yet), then the figures.
    std::vector<std::string> bestLines() const;
    std::vector<std::string> figureLines() const;

private:
    explicit RecordsLayer(GameContext& context) : SubScreenLayer(context) {}
    void addBestRows();

    std::vector<engine::Node*> bestList;
    std::vector<engine::Node*> figures;
    engine::Node* bestTitle = nullptr;
    engine::Node* figuresTitle = nullptr;
};

}  // namespace com::kolta::deepfin
