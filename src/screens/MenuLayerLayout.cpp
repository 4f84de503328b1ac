// Where the menu's parts go for the visible size; run at construction and on every resize.
#include "engine/base/VisibleArea.h"
#include "engine/render/nodes/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "game/layer/LayerText.h"
#include "screens/MenuLayer.h"
#include "screens/ScreenLayout.h"
#include "screens/popups/SharingReward.h"

#include <algorithm>

namespace com::kolta::deepfin {
namespace {

constexpr float BUTTON_MARGIN = 20.0f;
// Room kept between the top of the high-score button and the settings row above it.
constexpr float SETTINGS_GAP = 10.0f;

engine::Size sizeOf(const engine::Node* node) {
    return node ? node->getContentSize() : engine::Size{};
}

void place(engine::Node* node, engine::Vec2 at) {
    if (node)
        node->setPosition(at);
}

}  // namespace

void MenuLayer::layout() {
    const engine::Size visible = engine::visibleSize();
    for (engine::Sprite* picture : {background, menuPicture})
        if (picture)
            fillVisibleArea(*picture);

    const engine::Size boxSize = sizeOf(coinBox);
    const engine::Vec2 boxPosition(visible.width * 0.125f, visible.height - boxSize.height);
    place(coinBox, boxPosition);
    place(coinLabel, coinCountPosition(boxPosition, boxSize));

    const engine::Vec2 logoPosition(visible.width / 3, visible.height * 4 / 7);
    place(logo, logoPosition);
    place(logoShark, {logoPosition.x - sizeOf(logo).width / 3, logoPosition.y - 50});

    // A row from the bottom-left corner, each button BUTTON_MARGIN right of the one before.
    float left = BUTTON_MARGIN;
    for (engine::ui::Button* button : shareButtons) {
        if (!button)
            continue;
        const engine::Size size = button->getContentSize();
        button->setPosition(left + size.width / 2, size.height / 2 + BUTTON_MARGIN);
        left += size.width + BUTTON_MARGIN;
    }
    if (practiceButton) {
        const engine::Size size = practiceButton->getContentSize();
        practiceButton->setPosition(left + BUTTON_MARGIN + size.width / 2, size.height / 2 + BUTTON_MARGIN);
    }

    const engine::Size settingsSize = sizeOf(settingsButton);
    const engine::Vec2 settingsPosition(visible.width - settingsSize.width / 2 - BUTTON_MARGIN,
                                        visible.height - settingsSize.height / 2 - BUTTON_MARGIN);
    place(settingsButton, settingsPosition);
    place(settingsMenu, settingsPosition);

    // Play in the bottom-right corner, the store to its left, the high score above it. On a screen too
    // short for the three at full size (21:9) they shrink together, so the high score stays clear of
    // the settings row.
    const engine::Size playFull = sizeOf(playButton);
    const float stackHeight = playFull.height + sizeOf(scoreButton).height;
    const float room = visible.height - settingsSize.height - 3 * BUTTON_MARGIN - SETTINGS_GAP;
    const float scale = stackHeight > 0 ? std::clamp(room / stackHeight, 0.5f, 1.0f) : 1.0f;
    const engine::Size play = playFull * scale;
    const engine::Vec2 playPosition(visible.width - play.width / 2 - BUTTON_MARGIN,
                                    play.height / 2 + BUTTON_MARGIN);
    if (playButton) {
        playButton->setScale(scale);
        playButton->setPosition(playPosition);
    }
    if (storeButton) {
        storeButton->setScale(scale);
        storeButton->setPosition(
            playPosition.x - play.width / 2 - BUTTON_MARGIN - storeButton->getContentSize().width * scale / 2,
            playPosition.y + play.height / 6);
    }
    if (scoreButton) {
        scoreButton->setScale(scale);
        scoreButton->setPosition(playPosition.x - play.width / 6,
                                 playPosition.y + play.height / 2 +
                                     scoreButton->getContentSize().height * scale / 2 + BUTTON_MARGIN);
    }
    if (engine::Node* bonus = bonusText.get())
        placeBonusText(*bonus, bonusTextRoom());
}

engine::Rect MenuLayer::bonusTextRoom() const {
    const engine::Size visible = engine::visibleSize();
    const float right = scoreButton ? scoreButton->getBoundingBox().minX() : visible.width;
    return {BUTTON_MARGIN, 0, std::max(0.0f, right - 2 * BUTTON_MARGIN), visible.height};
}

}  // namespace com::kolta::deepfin
