#include "screens/popups/PopupWidgets.h"

namespace com::kolta::deepfin {

engine::Ref<engine::Sprite> spriteOrBlank(const std::string& file) {
    if (auto sprite = engine::Sprite::create(file))
        return sprite;
    return engine::Sprite::create();
}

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
