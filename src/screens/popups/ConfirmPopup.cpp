/*
 * Asks a question on a centred panel and passes the answer on. init stores the yes callback,
 * builds the panel with its question and two buttons, and calls layout last, because layout uses
 * the panel and the button menu without a check. A resize only runs layout again. The no button
 * and the back key share btnNoCallback, which removes the popup, while the yes button only runs
 * the stored callback.
 */
#include "screens/popups/ConfirmPopup.h"

#include "app/SoundHelper.h"
#include "engine/base/VisibleArea.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/platform/Director.h"
#include "game/layer/LayerText.h"
#include "screens/popups/PopupWidgets.h"

namespace com::kolta::deepfin {
namespace {

constexpr float QUESTION_FONT_SIZE = 40;
constexpr engine::Color3B QUESTION_COLOR{29, 111, 168};
constexpr float BUTTON_GAP = 30;

}  // namespace

engine::Ref<ConfirmPopup> ConfirmPopup::create(SoundHelper& sound, const std::string& question,
                                               const std::string& yesCaption, const std::string& noCaption,
                                               std::function<void()> onYes) {
    return engine::makeInitialized(new ConfirmPopup(sound), question, yesCaption, noCaption,
                                   std::move(onYes));
}

bool ConfirmPopup::init(const std::string& questionText, const std::string& yesCaption,
                        const std::string& noCaption, std::function<void()> yes) {
    if (!PopupLayer::init())
        return false;
    onYes = std::move(yes);
    setEnableTouch(true);

    auto background = spriteOrBlank("img_dialog.png");
    panel = background.get();
    addChild(background);
    if (auto label = makeLabel(questionText, DISPLAY_FONT, QUESTION_FONT_SIZE, QUESTION_COLOR)) {
        question = label.get();
        panel->addChild(label);
    }
    auto yesItem =
        captionItem("btn_wide_orange.png", yesCaption, [this](engine::MenuItem*) { btnYesCallback(); });
    auto noItem =
        captionItem("btn_wide_green.png", noCaption, [this](engine::MenuItem*) { btnNoCallback(); });
    // The yes item goes in first; layout walks the menu's children and places them from left to
    // right.
    auto menu = menuOf({yesItem, noItem});
    buttons = menu.get();
    panel->addChild(menu);

    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        engine::EventListenerKeyboard::createBackKeyHandler([this] { btnNoCallback(); }), this);
    layout();
    return true;
}

void ConfirmPopup::onResize() {
    PopupLayer::onResize();
    layout();
}

void ConfirmPopup::layout() {
    const engine::Size visible = engine::visibleSize();
    setContentSize(visible);
    panel->setPosition(visible.width / 2, visible.height / 2);
    const engine::Size size = panel->getContentSize();
    if (question)
        question->setPosition(size.width / 2, size.height * 0.66f);
    buttons->setPosition(size.width / 2, size.height * 0.28f);
    const auto& items = buttons->getChildren();
    // Starts at minus one gap because the loop adds a gap for each button, one more than lies
    // between them. Two buttons 200 wide give -30 + 230 + 230 = 430, so left starts at -215, the
    // centres fall at -115 and 115, and the gap runs from -15 to 15 around the menu's own
    // position.
    float width = -BUTTON_GAP;
    for (const auto& item : items)
        width += item->getContentSize().width + BUTTON_GAP;
    float left = -width / 2;
    for (const auto& item : items) {
        const float itemWidth = item->getContentSize().width;
        item->setPosition(left + itemWidth / 2, 0);
        left += itemWidth + BUTTON_GAP;
    }
}

// Does not close the popup, unlike btnNoCallback; what happens to it after a yes is up to the
// callback. An empty callback leaves only the sound.
void ConfirmPopup::btnYesCallback() {
    sound.playEffect("sounds/button.wav");
    if (onYes)
        onYes();
}

void ConfirmPopup::btnNoCallback() {
    // Removal may drop the last other reference, so this one keeps the popup alive until the
    // method returns.
    engine::Ref<ConfirmPopup> keepAlive(this);
    sound.playEffect("sounds/button.wav");
    setEnableTouch(false);
    removeFromParent();
}

}  // namespace com::kolta::deepfin
