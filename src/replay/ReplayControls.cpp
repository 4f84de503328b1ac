/*
 * Builds five buttons and tests the viewer's touches against them itself, outside the engine's own
 * dispatch. A touch is matched to a slot of the button array, and a release on the slot where it
 * began activates that menu item, whose callback leads to run and so to one of the owner's
 * actions. The slot number is the value of the Control enum, and captions, layout and speeds all
 * rely on that order. Pause and speed are not stored here: the owner keeps them and calls show
 * after each change.
 */
#include "replay/ReplayControls.h"

#include "app/SoundHelper.h"
#include "engine/base/VisibleArea.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "game/layer/GameLayer.h"
#include "screens/popups/PopupWidgets.h"

#include <algorithm>

namespace com::kolta::deepfin {
namespace {

constexpr const char* PLAIN_PICTURE = "btn_wide_grey.png";
constexpr const char* CHOSEN_PICTURE = "btn_wide_green.png";
constexpr const char* PAUSE_PICTURE = "btn_wide_orange.png";
constexpr float CAPTION_SIZE = 40;
// The button pictures are 160 x 64 units; they are shown at most this big.
constexpr float PICTURE_WIDTH = 160;
// At this scale a button is 88 units wide, so the row of three with its two gaps takes 276.
constexpr float LARGEST_SCALE = 0.55f;
// Between the controls, to the bomb board, and to the screen's edges.
constexpr float GAP = 6;
constexpr float BOARD_GAP = 10;
constexpr float EDGE = 6;
// Where the board's right edge is taken to be when the scene has none (a share of the visible width).
constexpr float BOARD_RIGHT_WITHOUT_BOARD = 0.78f;
// In the order of Speed1, Speed2 and Speed4, and of the last three captions in init.
constexpr int SPEEDS[] = {1, 2, 4};

constexpr int index(ReplayControls::Control control) {
    return static_cast<int>(control);
}

// The right edge of the bomb board at rest: centred on the visible width (see GameLayer::placeItemBoard).
float boardRight(engine::Node* parent, engine::Size visible) {
    // During init there is no parent yet, so the cast gives null and the fallback share applies:
    // 780 for a visible width of 1000.
    const GameLayer* game = GameLayer::inScene(dynamic_cast<engine::Scene*>(parent));
    const engine::Node* board = game ? game->itemBoard() : nullptr;
    if (!board)
        return visible.width * BOARD_RIGHT_WITHOUT_BOARD;
    // Only the board's size and scale count, not its current position. A board 400 wide at scale
    // 0.5 in a width of 1000 ends at 500 + 100 = 600.
    return visible.width * 0.5f + board->getContentSize().width * board->getScaleX() * 0.5f;
}

}  // namespace

engine::Ref<ReplayControls> ReplayControls::create(SoundHelper& sound, Actions actions) {
    return engine::makeInitialized(new ReplayControls(sound), std::move(actions));
}

bool ReplayControls::init(Actions watchActions) {
    if (!Node::init())
        return false;
    actions = std::move(watchActions);
    const char* captions[] = {"PAUSE", "BACK", "1x", "2x", "4x"};
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        const char* picture = i == index(Control::Pause) ? PAUSE_PICTURE : PLAIN_PICTURE;
        auto item = captionItem(picture, captions[i], nullptr, CAPTION_SIZE);
        // A button that cannot be made leaves its slot null while the others keep their numbers,
        // so every reader of a slot has to check it.
        if (!item)
            continue;
        item->setCallback([this, i](engine::MenuItem*) { run(i); });
        item->setName(std::string("watch control ") + captions[i]);
        buttons[i].item = item.get();
        if (i >= index(Control::Speed1)) {
            if (auto look = engine::Sprite::create(CHOSEN_PICTURE)) {
                const engine::Size size = item->getContentSize();
                look->setPosition(size.width / 2, size.height / 2);
                buttons[i].chosenLook = look.get();
                item->addChild(look, 0);
            }
        }
        addChild(item);
    }
    // The same state a new ReplayPlayer starts with: not paused, speed 1.
    show(false, 1);
    layout();
    return true;
}

// Placed again once in the game scene, beside its bomb board.
void ReplayControls::onEnter() {
    Node::onEnter();
    layout();
}

void ReplayControls::onResize() {
    Node::onResize();
    layout();
}

// Two rows in the corner right of the bomb board, as large as the room there allows.
void ReplayControls::layout() {
    const engine::Size v = engine::visibleSize();
    const engine::Vec2 o = engine::visibleOrigin();
    const float left = o.x + boardRight(getParent(), v) + BOARD_GAP;
    const float right = o.x + v.width - EDGE;
    // What is left for three buttons once their two gaps are taken off. With 252 units between
    // left and right, room is 240 and the scale 240 / 480 = 0.5. The lower bound of 0 keeps the
    // scale from turning negative when the board reaches the edge.
    const float room = std::max(0.0f, right - left - 2 * GAP);
    const float scale = std::min(LARGEST_SCALE, room / (3 * PICTURE_WIDTH));
    for (const Button& button : buttons)
        if (button.item)
            button.item->setScale(scale);
    // Measured after the scale is set above, because the bounding box has to be the scaled one.
    const auto size = [](const Button& button) {
        return button.item ? button.item->getBoundingBox().size : engine::Size();
    };
    const engine::Size one = size(buttons[index(Control::Speed1)]);
    const float lowRow = o.y + EDGE + one.height * 0.5f;
    const float highRow = lowRow + one.height + GAP;
    // Right to left: 4x, 2x, 1x below; BACK, PAUSE above.
    const Control order[][3] = {{Control::Speed4, Control::Speed2, Control::Speed1},
                                {Control::Back, Control::Pause, Control::Pause}};
    // The upper row has two buttons, so the third entry in its order is filler that the column
    // limit never reaches.
    for (int row = 0; row < 2; ++row) {
        float x = right;
        for (int column = 0; column < (row == 0 ? 3 : 2); ++column) {
            const Button& button = buttons[index(order[row][column])];
            const float width = size(button).width;
            if (button.item)
                button.item->setPosition(x - width * 0.5f, row == 0 ? lowRow : highRow);
            x -= width + GAP;
        }
    }
}

void ReplayControls::show(bool paused, int speed) {
    if (auto* pause = buttons[index(Control::Pause)].item)
        setCaption(*pause, paused ? "PLAY" : "PAUSE");
    // A speed that is not in SPEEDS leaves all three without the green look.
    for (int i = 0; i < 3; ++i) {
        if (auto* look = buttons[index(Control::Speed1) + i].chosenLook)
            look->setVisible(SPEEDS[i] == speed);
    }
}

int ReplayControls::controlAt(engine::Vec2 location) const {
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        const engine::MenuItemImage* item = buttons[i].item;
        if (!item || !item->isVisible())
            continue;
        // Node space undoes the button's scale, so the point is compared with the unscaled content
        // size. At scale 0.5, a touch 40 units from the left edge is at 80 of 160.
        const engine::Vec2 local = item->convertToNodeSpace(location);
        const engine::Size size = item->getContentSize();
        if (local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height)
            return i;
    }
    return -1;
}

bool ReplayControls::touch(engine::TouchPhase phase, engine::Vec2 location) {
    if (!isVisible())
        return false;
    const int under = controlAt(location);
    switch (phase) {
        case engine::TouchPhase::Began:
            pressed = under;
            if (pressed >= 0)
                buttons[pressed].item->selected();
            break;
        // Sliding off keeps the button pressed, so sliding back before the release still runs it.
        case engine::TouchPhase::Moved:
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled: {
            const int released = pressed;
            // Cleared before activate, since the action may end the watch and hide these controls;
            // no member is touched after it.
            pressed = -1;
            if (released < 0)
                return false;
            buttons[released].item->unselected();
            if (phase == engine::TouchPhase::Ended && under == released)
                buttons[released].item->activate();
            return true;
        }
    }
    // Reached for Began and Moved only. A move counts as on a control as long as its press began
    // on one.
    return under >= 0 || pressed >= 0;
}

void ReplayControls::run(int control) {
    sound.playEffect("sounds/button.wav");
    switch (static_cast<Control>(control)) {
        case Control::Pause:
            if (actions.pause)
                actions.pause();
            break;
        case Control::Back:
            if (actions.back)
                actions.back();
            break;
        // The speeds follow Back in the enum: Speed4 is 4, less Speed1's 2 gives entry 2, which is
        // speed 4.
        default:
            if (actions.speed)
                actions.speed(SPEEDS[control - index(Control::Speed1)]);
            break;
    }
}

engine::Node* ReplayControls::button(Control control) const {
    return buttons[index(control)].item;
}

}  // namespace com::kolta::deepfin
