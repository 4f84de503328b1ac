/*
 * Creates up to three sprites for one widget and then switches between them by visibility alone.
 * load() makes the sprites before it touches the owner, hands them over through addChild and keeps
 * plain pointers, which show() works on. Those pointers are good only as long as the sprites stay
 * children of the owner.
 */
#include "engine/ui/StateLooks.h"

namespace engine {

bool StateLooks::load(Node& owner, const std::string& normalFile, const std::string& pressedFile,
                      const std::string& disabledFile, int z) {
    Ref<Sprite> normal = Sprite::create(normalFile);
    if (!normal)
        return false;
    Ref<Sprite> pressed = pressedFile.empty() ? nullptr : Sprite::create(pressedFile);
    if (!pressedFile.empty() && !pressed)
        return false;
    Ref<Sprite> disabled = disabledFile.empty() ? nullptr : Sprite::create(disabledFile);
    if (!disabledFile.empty() && !disabled)
        return false;

    // Past this point nothing can fail, so the owner is never left resized or half filled.
    const Size size = normal->getContentSize();
    owner.setContentSize(size);
    auto place = [&](const Ref<Sprite>& sprite) -> Sprite* {
        if (!sprite)
            return nullptr;
        sprite->setPosition(size.width / 2, size.height / 2);
        owner.addChild(sprite, z);
        return sprite.get();
    };
    normal_ = place(normal);
    pressed_ = place(pressed);
    disabled_ = place(disabled);
    return true;
}

void StateLooks::show(bool enabled, bool pressed) const {
    Sprite* shown = normal_;
    if (!enabled && disabled_) {
        shown = disabled_;
    } else if (pressed && pressed_) {
        shown = pressed_;
    }
    for (Sprite* sprite : {normal_, pressed_, disabled_}) {
        if (sprite)
            sprite->setVisible(sprite == shown);
    }
}

}  // namespace engine
