/*
 * Builds one row of a settings screen, a caption and a menu of option buttons, and keeps the look
 * of the chosen one up to date. init() creates the nodes, and layout() later gives them their
 * places and width. applyLook() works out each button's look from `chosen` and `optionWidth`
 * alone; layout() and showChosen() both end in it, so they may be called in either order.
 */
#include "screens/ChoiceRow.h"

#include "app/SoundHelper.h"
#include "engine/render/nodes/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "game/layer/LayerText.h"
#include "screens/popups/PopupWidgets.h"

namespace com::kolta::deepfin {
namespace {

constexpr float CAPTION_FONT_SIZE = 32;
constexpr engine::Color3B CAPTION_COLOR{29, 111, 168};
constexpr float OPTION_FONT_SIZE = 30;
constexpr float CHOSEN_SCALE = 1.0f;
constexpr float OTHER_SCALE = 0.82f;
constexpr float OPTION_GAP = 10;

}  // namespace

engine::Ref<ChoiceRow> ChoiceRow::create(SoundHelper& sound, const std::string& caption,
                                         const std::vector<std::string>& options, size_t chosen,
                                         std::function<void(size_t)> onChoose) {
    return engine::makeInitialized(new ChoiceRow(sound), caption, options, chosen, std::move(onChoose));
}

bool ChoiceRow::init(const std::string& captionText, const std::vector<std::string>& optionTexts,
                     size_t chosenIndex, std::function<void(size_t)> choose) {
    if (!Node::init())
        return false;
    onChoose = std::move(choose);
    if (auto label = makeLabel(captionText, DISPLAY_FONT, CAPTION_FONT_SIZE, CAPTION_COLOR)) {
        // Anchored at the middle of its left edge, the caption starts exactly at the row's origin
        // when layout() puts it at 0, 0.
        label->setAnchorPoint({0, 0.5f});
        caption = label.get();
        addChild(label);
    }
    auto optionMenu = engine::Menu::create();
    optionMenu->setPosition(0, 0);
    menu = optionMenu.get();
    addChild(optionMenu);
    for (size_t i = 0; i < optionTexts.size(); ++i) {
        auto item = captionItem(
            "btn_wide_grey.png", optionTexts[i],
            [this, i](engine::MenuItem*) {
                sound.playEffect("sounds/button.wav");
                // The row changes before the callback runs, so getChosen() already answers the new
                // index there.
                showChosen(i);
                if (onChoose)
                    onChoose(i);
            },
            OPTION_FONT_SIZE);
        if (!item)
            continue;
        Option option{item.get(), nullptr};
        // The green picture lies centred on the grey one as its child, so it takes the item's
        // scale. Without it the choice still shows by size.
        if (auto look = engine::Sprite::create("btn_wide_green.png")) {
            const engine::Size size = item->getContentSize();
            look->setPosition(size.width / 2, size.height / 2);
            option.chosenLook = look.get();
            item->addChild(look, 0);
        }
        options.push_back(option);
        menu->addItem(item);
    }
    showChosen(chosenIndex);
    return true;
}

void ChoiceRow::layout(float optionsLeft, float width) {
    optionWidth = width;
    if (caption)
        caption->setPosition(0, 0);
    float left = optionsLeft;
    for (const Option& option : options) {
        // The position is the button's centre. With optionsLeft 200 and width 100 the first centre
        // is 250, `left` moves on to 310, and the second centre is 360.
        option.item->setPosition(left + optionWidth / 2, 0);
        left += optionWidth + OPTION_GAP;
    }
    applyLook();
}

void ChoiceRow::showChosen(size_t index) {
    // An index past the end falls back to the first option.
    chosen = index < options.size() ? index : 0;
    applyLook();
}

void ChoiceRow::applyLook() {
    for (size_t i = 0; i < options.size(); ++i) {
        const Option& option = options[i];
        if (option.chosenLook)
            option.chosenLook->setVisible(i == chosen);
        const float width = option.item->getContentSize().width;
        // The picture is scaled to the wanted width: one 200 wide with optionWidth 100 gives 0.5,
        // so the chosen button gets 0.5 and the others 0.41. A zero width on either side gives 1,
        // which avoids a division by zero and covers the time before the first layout.
        const float fit = width > 0 && optionWidth > 0 ? optionWidth / width : 1.0f;
        option.item->setScale(fit * (i == chosen ? CHOSEN_SCALE : OTHER_SCALE));
    }
}

engine::Node* ChoiceRow::getOption(size_t index) const {
    return index < options.size() ? options[index].item : nullptr;
}

}  // namespace com::kolta::deepfin
