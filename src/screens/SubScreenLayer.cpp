/*
 * Builds and places the backgrounds, title, close button and panel that a screen opened from the
 * menu puts its content on. initFrame creates the nodes but gives them no positions; layout does
 * that and must run after it, because it uses the panel and both backgrounds without a check. The
 * title and the close button may fail to load, and layout then skips them. The button and the back
 * key both end in btnCloseCallback, which logs and fades to a new menu.
 */
#include "screens/SubScreenLayer.h"

#include "app/SoundHelper.h"
#include "engine/base/VisibleArea.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/platform/Director.h"
#include "engine/render/nodes/Label.h"
#include "engine/ui/Button.h"
#include "game/layer/LayerText.h"
#include "screens/MenuLayer.h"
#include "screens/ScreenLayout.h"
#include "screens/popups/PopupWidgets.h"
#include "services/GAHelper.h"

#include <algorithm>

namespace com::kolta::deepfin {
namespace {

constexpr float FADE_SECONDS = 0.25f;
constexpr float MARGIN = 20;
constexpr float TITLE_FONT_SIZE = 64;
constexpr engine::Color4B TITLE_OUTLINE{20, 40, 60, 255};
constexpr float TITLE_BAND = 110;  // the top strip that holds the title and the close button
constexpr uint8_t BACK_BACKGROUND_OPACITY = 150;
constexpr int Z_BACKGROUND = 0;
constexpr int Z_PANEL = 2;
constexpr int Z_TITLE = 3;

}  // namespace

bool SubScreenLayer::initFrame(const std::string& titleText, const std::string& analyticsName) {
    if (!Layer::init())
        return false;
    // Set before any button can report, since logButton puts it in front of every label.
    screenName = analyticsName;
    const char* pictures[2] = {"bg_back_1.png", "img_bg_menu.png"};
    for (int i = 0; i < 2; ++i) {
        auto background = spriteOrBlank(pictures[i]);
        if (i == 0)
            background->setOpacity(BACK_BACKGROUND_OPACITY);
        backgrounds[i] = background.get();
        addChild(background, Z_BACKGROUND);
    }
    auto panelSprite = spriteOrBlank("img_shop_panel.png");
    panel = panelSprite.get();
    addChild(panelSprite, Z_PANEL);
    if (auto label = makeLabel(titleText, DISPLAY_FONT, TITLE_FONT_SIZE, COIN_REWARDED_TEXT_COLOR)) {
        label->enableOutline(TITLE_OUTLINE, 3);
        title = label.get();
        addChild(label, Z_TITLE);
    }
    if (auto close = engine::ui::Button::create("btn_shop_close.png")) {
        // The click sound is played here and not in btnCloseCallback, so leaving by the back key
        // is silent.
        close->addClickEventListener([this](engine::ui::Button*) {
            context.sound.playEffect("sounds/button.wav");
            btnCloseCallback();
        });
        closeButton = close.get();
        addChild(close, Z_TITLE);
    }
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        engine::EventListenerKeyboard::createBackKeyHandler([this] { btnCloseCallback(); }), this);
    context.analytics.logScreen(screenName);
    return true;
}

void SubScreenLayer::onResize() {
    Layer::onResize();
    layout();
}

void SubScreenLayer::layout() {
    const engine::Size visible = engine::visibleSize();
    for (engine::Node* background : backgrounds)
        fillVisibleArea(*background);
    if (title)
        title->setPosition(visible.width / 2, visible.height - TITLE_BAND / 2);
    if (closeButton) {
        const engine::Size size = closeButton->getContentSize();
        closeButton->setPosition(visible.width - size.width / 2 - MARGIN,
                                 visible.height - size.height / 2 - MARGIN);
    }
    const engine::Size panelSize = panel->getContentSize();
    // The height left between the title strip and the bottom margin. At a visible height of 480 it
    // is 480 - 110 - 20 = 350, so a panel 470 high gets scale 350 / 470 = 0.74 and is placed at y
    // = 20 + 175 = 195. The min() keeps the panel from growing on tall screens, and a panel
    // without height keeps scale 1.
    const float room = visible.height - TITLE_BAND - MARGIN;
    const float scale = panelSize.height > 0 ? std::min(1.0f, room / panelSize.height) : 1.0f;
    panel->setScale(scale);
    panel->setPosition(visible.width / 2, MARGIN + room / 2);
}

void SubScreenLayer::btnCloseCallback() {
    logButton("Close");
    engine::Director::instance().replaceScene(MenuLayer::createScene(context),
                                              engine::Transition::fade(FADE_SECONDS));
}

void SubScreenLayer::logButton(const std::string& label) const {
    context.analytics.logButtonEvent(screenName + ":" + label, 0);
}

}  // namespace com::kolta::deepfin
