/*
 * Items that run a callback when activated and change their look with their state. The image item
 * refreshes its picture after each base-class state change; the toggle shows one of several child
 * items and passes selection on to it. Both build on MenuItem::init(), which must succeed before
 * pictures or children are added.
 */
#include "engine/ui/MenuItem.h"

namespace engine {

bool MenuItem::init(MenuCallback callback) {
    if (!Node::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    callback_ = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_)
        return;
    // The callback may remove this item (replace the scene, say); keep it alive until it returns.
    Ref<MenuItem> keepAlive(this);
    // The copy keeps the running function intact should callback_ be replaced meanwhile.
    const MenuCallback callback = callback_;
    callback(this);
}

Ref<MenuItemImage> MenuItemImage::create(const std::string& normalFile, const std::string& pressedFile,
                                         MenuCallback callback) {
    return create(normalFile, pressedFile, "", std::move(callback));
}

Ref<MenuItemImage> MenuItemImage::create(const std::string& normalFile, const std::string& pressedFile,
                                         const std::string& disabledFile, MenuCallback callback) {
    return makeInitialized(new MenuItemImage, normalFile, pressedFile, disabledFile, std::move(callback));
}

bool MenuItemImage::init(const std::string& normalFile, const std::string& pressedFile,
                         const std::string& disabledFile, MenuCallback callback) {
    if (!MenuItem::init(std::move(callback)))
        return false;
    if (!looks_.load(*this, normalFile, pressedFile, disabledFile, 0))
        return false;
    showLook();
    return true;
}

void MenuItemImage::showLook() {
    looks_.show(enabled_, selected_);
}

void MenuItemImage::selected() {
    // The base call goes first because showLook() reads the state it changes.
    MenuItem::selected();
    showLook();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    showLook();
}

void MenuItemImage::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showLook();
}

Ref<MenuItemToggle> MenuItemToggle::createWithCallback(MenuCallback callback,
                                                       std::vector<Ref<MenuItem>> items) {
    return makeInitialized(new MenuItemToggle, std::move(callback), std::move(items));
}

// An empty list or a null item fails the creation, so the indexing and the modulo in the other
// methods need no checks.
bool MenuItemToggle::init(MenuCallback callback, std::vector<Ref<MenuItem>> items) {
    if (items.empty())
        return false;
    for (const Ref<MenuItem>& item : items) {
        if (!item)
            return false;
    }
    if (!MenuItem::init(std::move(callback)))
        return false;
    items_ = std::move(items);
    for (const Ref<MenuItem>& item : items_)
        addChild(item);
    setSelectedIndex(0);
    return true;
}

// Switches without running the callback; an index out of range changes nothing.
void MenuItemToggle::setSelectedIndex(size_t index) {
    if (index >= items_.size())
        return;
    // The outgoing item is unselected first, or it would still look pressed when shown again.
    items_[selectedIndex_]->unselected();
    selectedIndex_ = index;
    const Size size = items_[index]->getContentSize();
    setContentSize(size);
    for (size_t i = 0; i < items_.size(); ++i) {
        items_[i]->setVisible(i == index);
        // Centres each child in the toggle, whose size follows the shown item. This relies on the
        // centre anchor that MenuItem::init() sets.
        items_[i]->setPosition(size.width / 2, size.height / 2);
    }
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    items_[selectedIndex_]->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    items_[selectedIndex_]->unselected();
}

void MenuItemToggle::activate() {
    if (!enabled_)
        return;
    // Advances before the callback, which therefore sees the new index; with three items, 2 wraps
    // to 0. The shown item's own callback is not run.
    setSelectedIndex((selectedIndex_ + 1) % items_.size());
    MenuItem::activate();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (const Ref<MenuItem>& item : items_)
        item->setEnabled(enabled);
}

}  // namespace engine
