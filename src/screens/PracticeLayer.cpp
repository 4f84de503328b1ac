/*
 * Runs a practice screen where the player picks a symbol, draws it in a box and sees what the
 * recognizer reads. A touch starting in the box collects points in `stroke`; lifting the finger
 * sends them to the shared recognizer and copies them to `lastStroke`, which the keep button can
 * store as a personal template of the chosen symbol. The text lines, the keep button's state and
 * the thumbnails are all derived again in showKept(), so whatever changes `lastRead`, `lastStroke`
 * or the stored templates must end there. chooseSymbol() gets there through layout(), which needs
 * the panel's children to exist already.
 */
#include "screens/PracticeLayer.h"

#include "app/SoundHelper.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/platform/Director.h"
#include "engine/render/nodes/DrawNode.h"
#include "engine/render/nodes/Label.h"
#include "engine/render/nodes/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "game/GameConstants.h"
#include "game/layer/LayerText.h"
#include "gesture/GestureRecognizer.h"
#include "screens/popups/PopupWidgets.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace com::kolta::deepfin {
namespace {

constexpr engine::Color3B TEXT_COLOR{29, 111, 168};
constexpr float READ_FONT_SIZE = 26;
constexpr float TRAIL_RADIUS = 8;
constexpr float THUMB_RADIUS = 2.5f;
// In panel coordinates (900 x 470).
constexpr float STRIP_Y = 405;
// Button i is centred at 82 + 82 * i, so the third one (i = 2) sits at x = 246.
constexpr float STRIP_LEFT = 82;
constexpr float STRIP_STEP = 82;
constexpr float STRIP_SCALE = 0.8f;
constexpr engine::Vec2 BIG_SYMBOL_AT{175, 265};
constexpr float BIG_SYMBOL_SCALE = 1.8f;
constexpr engine::Vec2 READ_AT{175, 165};
constexpr engine::Vec2 KEPT_AT{175, 125};
// The widest a line of the left column may be, centred at READ_AT, clear of the panel's edge and the box.
constexpr float COLUMN_TEXT_WIDTH = 290;
constexpr engine::Vec2 KEEP_AT{110, 62};
constexpr engine::Vec2 CLEAR_AT{245, 62};
// Both buttons are scaled to this width whatever their picture's size. Around x = 110 and 245 they
// span 47.5 to 172.5 and 182.5 to 307.5, which leaves 10 between them and keeps them left of the
// box at 340.
constexpr float BUTTON_WIDTH = 125;

// What a player calls each symbol: the template names (Ziczac2, PigTail2, Custom1) are the recognizer's.
std::string playerNameOf(const std::string& symbol) {
    static const std::pair<const char*, const char*> NAMES[] = {
        {"Backslash", "Line"},         {"Caret", "Caret"},
        {"Custom1", "Lightning"},      {"PigTail", "Pig tail up"},
        {"PigTail2", "Pig tail down"}, {"Ziczac1", "Z"},
        {"Ziczac2", "Mirrored Z"},
    };
    for (const auto& [name, shown] : NAMES) {
        if (symbol == name)
            return shown;
    }
    // A template without an entry in the table is shown under its own name.
    return symbol;
}
// Spans x 340 to 860 and y 140 to 360 of the panel. The thumbnails start at its left edge and take
// y 40 to 120, so 20 stays free between them and the box.
constexpr engine::Rect BOX{340, 140, 520, 220};
constexpr float THUMB_SIZE = 80;
constexpr float THUMB_Y = 40;
constexpr float THUMB_GAP = 20;
constexpr engine::Color4B BOX_COLOR{255, 255, 255, 150};

// Wraps past the end, so an index equal to the number of templates gives the first one. The list
// must not be empty, as the remainder would then divide by zero.
const std::string& symbolAt(size_t index) {
    return GESTURE_TEMPLATES[index % GESTURE_TEMPLATES.size()];
}

engine::Ref<engine::Sprite> symbolPicture(const std::string& symbol) {
    const auto picture = SYMBOL_PICTURES.find(symbol);
    return spriteOrBlank(picture == SYMBOL_PICTURES.end() ? "" : picture->second);
}

// Draws `path` scaled to fit a square of `size` whose lower-left corner is `corner`.
void drawFitted(engine::DrawNode& node, const DollarRecognizer::Path2D& path, engine::Vec2 corner,
                float size) {
    // One point gives no segment to draw, and an empty path has no path[0] to start the bounds
    // from.
    if (path.size() < 2)
        return;
    double minX = path[0].x, maxX = path[0].x, minY = path[0].y, maxY = path[0].y;
    for (const auto& p : path) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // The longer side decides the scale for both axes, which keeps the stroke's proportions. The
    // floor of 1 avoids a division by zero when all points coincide.
    const double extent = std::max({maxX - minX, maxY - minY, 1.0});
    // Two radii stay free on each side for the thick line and the larger start dot. With size 80
    // and radius 2.5 that leaves 70, so a stroke 140 wide is drawn at scale 0.5.
    const double scale = (size - 4 * THUMB_RADIUS) / extent;
    // Moves the middle of the stroke's bounds to the middle of the square, so the shorter side is
    // centred too.
    const auto at = [&](const DollarRecognizer::Point2D& p) {
        return engine::Vec2(corner.x + size / 2 + static_cast<float>((p.x - (minX + maxX) / 2) * scale),
                            corner.y + size / 2 + static_cast<float>((p.y - (minY + maxY) / 2) * scale));
    };
    for (size_t i = 1; i < path.size(); ++i)
        node.drawSegment(at(path[i - 1]), at(path[i]), THUMB_RADIUS, engine::Color4F::orange());
    // The stored stroke starts at its right-hand end, as the recognizer compares it.
    node.drawDot(at(path.front()), THUMB_RADIUS * 2, engine::Color4F::orange());
}

engine::Vec2 worldOf(const engine::Touch& touch) {
    return touch.getLocation();
}

}  // namespace

// The scene is returned even when the layer could not be made; it then simply lacks that layer.
engine::Ref<engine::Scene> PracticeLayer::createScene(GameContext& context) {
    auto scene = engine::Scene::create();
    if (auto layer = create(context))
        scene->addChild(layer);
    return scene;
}

engine::Ref<PracticeLayer> PracticeLayer::create(GameContext& context) {
    return engine::makeInitialized(new PracticeLayer(context));
}

bool PracticeLayer::init() {
    if (!initFrame("PRACTICE", "Practice Screen"))
        return false;
    // The file is the truth: the data directory may have changed since the recognizer was made.
    context.recognizer.usePersonalTemplates();
    context.recognizer.activateTemplates(GESTURE_TEMPLATES);

    auto boxLayer = engine::LayerColor::create(BOX_COLOR, BOX.size.width, BOX.size.height);
    box = boxLayer.get();
    panel->addChild(boxLayer);
    auto thumbs = engine::DrawNode::create();
    thumbnails = thumbs.get();
    panel->addChild(thumbs, 1);
    auto strokeTrail = engine::DrawNode::create();
    trail = strokeTrail.get();
    panel->addChild(strokeTrail, 2);

    auto plate = spriteOrBlank(SYMBOL_PLATE_PICTURE);
    chosenPlate = plate.get();
    panel->addChild(plate);
    auto strip = engine::Menu::create();
    // With the menu at the panel's origin, the buttons' positions are panel coordinates, which
    // lets layout() copy one straight to the plate.
    strip->setPosition(0, 0);
    for (size_t i = 0; i < GESTURE_TEMPLATES.size(); ++i) {
        const auto picture = SYMBOL_PICTURES.find(symbolAt(i));
        const std::string file = picture == SYMBOL_PICTURES.end() ? "" : picture->second;
        auto item = engine::MenuItemImage::create(file, file, [this, i](engine::MenuItem*) {
            context.sound.playEffect("sounds/button.wav");
            logButton("Symbol " + symbolAt(i));
            chooseSymbol(i);
        });
        // A null is stored as well, so that a position in symbolButtons stays the template's
        // index. layout() and getSymbolButton() count on that.
        symbolButtons.push_back(item.get());
        if (item)
            strip->addItem(item);
    }
    panel->addChild(strip, 1);

    if (auto label = makeLabel("", DISPLAY_FONT, READ_FONT_SIZE, TEXT_COLOR)) {
        readLabel = label.get();
        panel->addChild(label);
    }
    if (auto label = makeLabel("", DISPLAY_FONT, READ_FONT_SIZE, TEXT_COLOR)) {
        keptLabel = label.get();
        panel->addChild(label);
    }
    auto keep = captionItem("btn_wide_green.png", "KEEP", [this](engine::MenuItem*) {
        context.sound.playEffect("sounds/button.wav");
        btnKeepCallback();
    });
    auto clear = captionItem("btn_wide_orange.png", "CLEAR", [this](engine::MenuItem*) {
        context.sound.playEffect("sounds/button.wav");
        btnClearCallback();
    });
    keepButton = keep.get();
    clearButton = clear.get();
    auto buttons = menuOf({keep, clear});
    buttons->setPosition(0, 0);
    panel->addChild(buttons, 1);

    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](engine::Touch* touch) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](engine::Touch* touch) { onTouchEnded(touch); };
    // A cancelled touch is dropped without being read: `lastStroke` and `lastRead` keep the
    // previous result, and the next touch in the box empties `stroke`.
    listener->onTouchCancelled = [this](engine::Touch*) {
        drawing = false;
        trail->clear();
    };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);

    // Must follow the creation of the trail, plate, box and thumbnails, since this call reaches
    // layout() and showKept(), which use them without a null check.
    chooseSymbol(0);
    layout();
    return true;
}

void PracticeLayer::layout() {
    SubScreenLayer::layout();
    for (size_t i = 0; i < symbolButtons.size(); ++i) {
        if (!symbolButtons[i])
            continue;
        symbolButtons[i]->setPosition(STRIP_LEFT + STRIP_STEP * static_cast<float>(i), STRIP_Y);
        // Depends on `chosen`, which is why chooseSymbol() runs the whole layout again.
        symbolButtons[i]->setScale(i == chosen ? 1.0f : STRIP_SCALE);
    }
    if (chosen < symbolButtons.size() && symbolButtons[chosen])
        chosenPlate->setPosition(symbolButtons[chosen]->getPosition());
    if (bigSymbol)
        bigSymbol->setPosition(BIG_SYMBOL_AT);
    if (readLabel)
        readLabel->setPosition(READ_AT);
    if (keptLabel)
        keptLabel->setPosition(KEPT_AT);
    for (auto [button, at] : {std::pair{keepButton, KEEP_AT}, std::pair{clearButton, CLEAR_AT}}) {
        if (!button)
            continue;
        button->setPosition(at);
        button->setScale(BUTTON_WIDTH / std::max(1.0f, button->getContentSize().width));
    }
    box->setPosition(BOX.origin);
    showKept();
}

const std::string& PracticeLayer::chosenSymbol() const {
    return symbolAt(chosen);
}

void PracticeLayer::chooseSymbol(size_t index) {
    chosen = index % GESTURE_TEMPLATES.size();
    // Forgetting the last stroke keeps a drawing made for the previous symbol from being stored
    // under the new one.
    lastStroke.clear();
    lastRead.clear();
    trail->clear();
    if (bigSymbol)
        bigSymbol->removeFromParent();
    auto picture = symbolPicture(chosenSymbol());
    picture->setScale(BIG_SYMBOL_SCALE);
    // Replaces the pointer to the picture just removed before layout() uses it again.
    bigSymbol = picture.get();
    panel->addChild(picture);
    layout();
}

// An empty `lastRead` means nothing has been read or reported since the symbol was chosen.
std::string PracticeLayer::readText() const {
    return lastRead.empty() ? "Draw it in the box" : lastRead;
}

std::string PracticeLayer::keptText() const {
    const size_t kept = context.recognizer.personalTemplates(chosenSymbol()).size();
    return "Your strokes: " + std::to_string(kept) + " of " + std::to_string(PERSONAL_STROKES_SHOWN);
}

// PERSONAL_STROKES_SHOWN limits the storing here as well as the drawing in showKept(), so a stroke
// kept on this screen always has a thumbnail place.
bool PracticeLayer::canKeep() const {
    return lastStroke.size() >= 2 && context.recognizer.personalTemplates(chosenSymbol()).size() <
                                         static_cast<size_t>(PERSONAL_STROKES_SHOWN);
}

void PracticeLayer::btnKeepCallback() {
    // Logged before the check, so a press that stores nothing is recorded too.
    logButton("Keep");
    if (!canKeep())
        return;
    context.recognizer.addPersonalTemplate(chosenSymbol(), lastStroke);
    // Emptying it makes canKeep() false until another stroke is drawn, so one drawing cannot be
    // stored twice.
    lastStroke.clear();
    lastRead = "Kept for every game";
    trail->clear();
    showKept();
}

void PracticeLayer::btnClearCallback() {
    logButton("Clear");
    // Only the chosen symbol loses its strokes. `lastStroke` stays, so a drawing refused because
    // the places were full can be kept after clearing.
    context.recognizer.removePersonalTemplates(chosenSymbol());
    lastRead = "Your strokes cleared";
    showKept();
}

void PracticeLayer::showKept() {
    // A long symbol name ("Read: Backslash, 100 % sure") is scaled down to the column, never over the box.
    for (const auto& [label, text] : {std::pair{readLabel, readText()}, std::pair{keptLabel, keptText()}}) {
        if (!label)
            continue;
        label->setString(text);
        const float width = label->getContentSize().width;
        label->setScale(width > COLUMN_TEXT_WIDTH ? COLUMN_TEXT_WIDTH / width : 1.0f);
    }
    if (keepButton) {
        keepButton->setEnabled(canKeep());
        keepButton->setOpacity(canKeep() ? 255 : 120);
    }
    // The node keeps what was drawn before, so without this, cleared strokes or those of another
    // symbol would stay visible.
    thumbnails->clear();
    const auto kept = context.recognizer.personalTemplates(chosenSymbol());
    for (size_t i = 0; i < kept.size() && i < static_cast<size_t>(PERSONAL_STROKES_SHOWN); ++i) {
        // Thumbnails start 100 apart: the first at x = 340, the second at 440.
        const engine::Vec2 corner(BOX.origin.x + static_cast<float>(i) * (THUMB_SIZE + THUMB_GAP), THUMB_Y);
        drawFitted(*thumbnails, kept[i], corner, THUMB_SIZE);
    }
}

// Converts two opposite corners, so the result follows the panel's position and scale. With the
// panel's origin at (100, 50) and scale 0.5, the box runs from (270, 120) to (530, 230). This
// holds as long as the panel is not rotated.
engine::Rect PracticeLayer::drawingBox() const {
    const engine::Vec2 low = panel->convertToWorldSpace(BOX.origin);
    const engine::Vec2 high = panel->convertToWorldSpace({BOX.maxX(), BOX.maxY()});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

engine::Node* PracticeLayer::getSymbolButton(size_t index) const {
    return index < symbolButtons.size() ? symbolButtons[index] : nullptr;
}

engine::Node* PracticeLayer::getKeepButton() const {
    return keepButton;
}

engine::Node* PracticeLayer::getClearButton() const {
    return clearButton;
}

engine::Node* PracticeLayer::getReadLabel() const {
    return readLabel;
}

bool PracticeLayer::onTouchBegan(engine::Touch* touch) {
    // Only the start has to lie in the box; later points are not tested.
    if (!drawingBox().contains(worldOf(*touch)))
        return false;
    drawing = true;
    stroke.clear();
    trail->clear();
    addTrailPoint(worldOf(*touch));
    return true;
}

void PracticeLayer::onTouchMoved(engine::Touch* touch) {
    if (drawing)
        addTrailPoint(worldOf(*touch));
}

void PracticeLayer::onTouchEnded(engine::Touch* touch) {
    if (!drawing)
        return;
    drawing = false;
    addTrailPoint(worldOf(*touch));
    if (stroke.size() < 2)
        return;
    const auto result = context.recognizer.recognize(stroke);
    // The score is held to 0 to 1 before it becomes a whole percentage, so 0.876 reads as 88 and
    // anything above 1 as 100.
    const long sure = std::lround(std::clamp(result.score, 0.0, 1.0) * 100);
    lastRead = result.name == DollarRecognizer::UNKNOWN_RESULT
                   ? std::string("Not a symbol: try again")
                   : "Read: " + playerNameOf(result.name) + ", " + std::to_string(sure) + " % sure";
    // Copied whatever the result was, so a stroke read as another symbol, or as none, can still be
    // kept for the chosen one.
    lastStroke = stroke;
    showKept();
}

// Points outside the box still count (a finger overshooting the edge); the trail is drawn on the panel.
void PracticeLayer::addTrailPoint(engine::Vec2 world) {
    // Two coordinate systems are in use: the trail and `lastPoint` are in panel coordinates, while
    // `stroke` collects world coordinates for the recognizer.
    const engine::Vec2 local = panel->convertToNodeSpace(world);
    // The first point has no predecessor, so it becomes a dot. The test relies on the point being
    // appended only at the end, and on `stroke` being emptied when a touch begins; otherwise a
    // line would join two separate strokes.
    if (stroke.empty()) {
        trail->drawDot(local, TRAIL_RADIUS, engine::Color4F::orange());
    } else {
        trail->drawSegment(lastPoint, local, TRAIL_RADIUS, engine::Color4F::orange());
    }
    lastPoint = local;
    stroke.push_back({world.x, world.y});
}

}  // namespace com::kolta::deepfin
