/*
 * Makes the sprites, menu items and buttons that popups are put together from, and deals with
 * pictures that fail to load so that callers need few checks. Icons and captions are added as
 * children of their button, placed from its content size, and therefore move and scale with it.
 * Items may come back null; menuOf accepts such nulls and drops them.
 */
#include "screens/popups/PopupWidgets.h"

#include "engine/render/nodes/Label.h"
#include "game/layer/LayerText.h"

namespace com::kolta::deepfin {
namespace {

constexpr const char* CAPTION_NAME = "caption";
constexpr engine::Color4B CAPTION_OUTLINE{20, 40, 60, 255};

}  // namespace

engine::Ref<engine::Sprite> spriteOrBlank(const std::string& file) {
    if (auto sprite = engine::Sprite::create(file))
        return sprite;
    return engine::Sprite::create();
}

// The centre is taken in the owner's own unscaled coordinates: an owner of 200 x 80 gets its icon
// at (100, 40). The owner's scale multiplies the icon's, so an icon at 1.6 on a button scaled to
// 0.5 is drawn at 0.8 of its size.
void addCentredIcon(engine::Node& owner, const std::string& icon, float scale) {
    auto sprite = engine::Sprite::create(icon);
    if (!sprite)
        return;
    const engine::Size size = owner.getContentSize();
    sprite->setPosition(size.width * 0.5f, size.height * 0.5f);
    sprite->setScale(scale);
    owner.addChild(sprite);
}

engine::Ref<engine::MenuItemImage> iconItem(const std::string& normalFile, const std::string& pressedFile,
                                            const std::string& icon, float iconScale,
                                            engine::MenuCallback callback) {
    auto item = engine::MenuItemImage::create(normalFile, pressedFile, std::move(callback));
    if (item)
        addCentredIcon(*item, icon, iconScale);
    return item;
}

engine::Ref<engine::MenuItemImage> captionItem(const std::string& picture, const std::string& caption,
                                               engine::MenuCallback callback, float fontSize) {
    auto item = engine::MenuItemImage::create(picture, picture, std::move(callback));
    if (!item)
        return item;
    if (auto label = makeLabel(caption, DISPLAY_FONT, fontSize, {255, 255, 255})) {
        label->enableOutline(CAPTION_OUTLINE, 2);
        const engine::Size size = item->getContentSize();
        // A little above the middle: the lower edge of the button picture is its shadow.
        label->setPosition(size.width * 0.5f, size.height * 0.55f);
        // setCaption finds the label again by this name.
        label->setName(CAPTION_NAME);
        item->addChild(label, 1);
    }
    return item;
}

void setCaption(engine::MenuItemImage& item, const std::string& caption) {
    setLabelText(item.getChildByName(CAPTION_NAME), caption);
}

// Takes the items as they were made, nulls included: {resume, null, menu} gives a menu of two. The
// new vector is also needed because the menu takes references to the base type MenuItem.
engine::Ref<engine::Menu> menuOf(const std::vector<engine::Ref<engine::MenuItemImage>>& items) {
    std::vector<engine::Ref<engine::MenuItem>> present;
    for (const auto& item : items)
        if (item)
            present.push_back(item);
    return engine::Menu::create(std::move(present));
}

engine::Ref<engine::ui::Button> iconButton(const std::string& picture, float scale, const std::string& icon,
                                           float iconScale) {
    auto button = engine::ui::Button::create(picture);
    if (!button)
        return button;
    button->setScale(scale);
    addCentredIcon(*button, icon, iconScale);
    return button;
}

}  // namespace com::kolta::deepfin
