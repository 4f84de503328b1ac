#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "screens/SubScreenLayer.h"

#include <vector>

namespace com::kolta::deepfin {

class ChoiceRow;

// The settings screen (analytics "Settings Screen"), opened from the menu's settings button: sound and
// music on or off (as the menu's switches), the game speed (PlayerSettings::GAME_SPEEDS: sharks,
// spawns and every timer of a game scale together), the way strokes are matched (the game's default
// method or the golden search, GestureRecognizer::chooseMethod) and the high-contrast look of the symbols.
// Each choice is stored at once and reported as "Settings Screen:<row> <option>". The close button and the
// back key lead back to the menu.
class SettingsLayer : public SubScreenLayer {
public:
    enum Row { ROW_SOUND, ROW_MUSIC, ROW_SPEED, ROW_MATCHING, ROW_CONTRAST, ROW_COUNT };

    static engine::Ref<engine::Scene> createScene(GameContext& context);
    static engine::Ref<SettingsLayer> create(GameContext& context);

    bool init() override;
    void layout() override;

    ChoiceRow* getRow(Row row) const { return rows[row]; }

private:
    explicit SettingsLayer(GameContext& context) : SubScreenLayer(context) {}
    void addRow(Row row, const char* caption, std::vector<std::string> options, size_t chosen);
    void choose(Row row, size_t option);

    ChoiceRow* rows[ROW_COUNT] = {};
};

}  // namespace com::kolta::deepfin
