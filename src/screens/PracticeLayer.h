#pragma once

#include "engine/base/Ref.h"
#include "engine/event/Touch.h"
#include "engine/scene/Scene.h"
#include "gesture/Point2D.h"
#include "screens/SubScreenLayer.h"

#include <string>
#include <vector>

namespace engine {
class DrawNode;
class Label;
class MenuItemImage;
class Sprite;
}  // namespace engine

namespace com::kolta::deepfin {

// Practice without failure (analytics "Practice Screen"), from the menu: the player picks a symbol
// from the strip at the top, draws it in the box, and reads what the recognizer made of the stroke and
// how sure it was. The last stroke can be kept as one of up to PERSONAL_STROKES_SHOWN personal templates of
// that symbol (GestureRecognizer, saved in the data directory at once); the kept strokes are drawn
// beside the box and can be cleared. No coins are earned or spent here. The close button and the back
// key lead back to the menu.
class PracticeLayer : public SubScreenLayer {
public:
    static constexpr int PERSONAL_STROKES_SHOWN = 3;

    static engine::Ref<engine::Scene> createScene(GameContext& context);
    static engine::Ref<PracticeLayer> create(GameContext& context);

    bool init() override;
    void layout() override;

    // Chooses the symbol at `index` of the game's symbols (GESTURE_TEMPLATES).
    void chooseSymbol(size_t index);
    // Keeps the last stroke as a personal template of the chosen symbol; nothing without a stroke or
    // with PERSONAL_STROKES_SHOWN kept.
    void btnKeepCallback();
    // Clears the chosen symbol's personal templates.
    void btnClearCallback();

    const std::string& chosenSymbol() const;
    // "Read: V, 92 % sure" after a stroke, else the invitation to draw.
    std::string readText() const;
    std::string keptText() const;
    bool canKeep() const;
    // The drawing box in world coordinates, where a stroke counts.
    engine::Rect drawingBox() const;
    engine::Node* getSymbolButton(size_t index) const;
    engine::Node* getKeepButton() const;
    engine::Node* getClearButton() const;
    // The line that says what was read (null when its font is missing).
    engine::Node* getReadLabel() const;

private:
    explicit PracticeLayer(GameContext& context) : SubScreenLayer(context) {}
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    void addTrailPoint(engine::Vec2 world);
    void showKept();

    size_t chosen = 0;
    DollarRecognizer::Path2D stroke;
    DollarRecognizer::Path2D lastStroke;
    engine::Vec2 lastPoint;
    bool drawing = false;

    std::vector<engine::MenuItemImage*> symbolButtons;
    engine::Sprite* chosenPlate = nullptr;
    engine::Sprite* bigSymbol = nullptr;
    engine::Label* readLabel = nullptr;
    engine::Label* keptLabel = nullptr;
    engine::MenuItemImage* keepButton = nullptr;
    engine::MenuItemImage* clearButton = nullptr;
    engine::Node* box = nullptr;
    engine::DrawNode* trail = nullptr;
    engine::DrawNode* thumbnails = nullptr;
    std::string lastRead;
};

}  // namespace com::kolta::deepfin
