#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/StateLooks.h"

#include <functional>
#include <string>

namespace engine {

class MenuItem;
// Runs on the main thread when an item is activated; the sender is the item.
using MenuCallback = std::function<void(MenuItem*)>;

// One entry of a Menu. The menu selects it while a finger is on it and activates it when the finger
// is lifted over it. A disabled item ignores touches. Anchor point: the centre.
class MenuItem : public Node {
public:
    bool init(MenuCallback callback);

    void setCallback(MenuCallback callback) { callback_ = std::move(callback); }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }

    // The finger went down on, or back onto, the item.
    virtual void selected() { selected_ = true; }
    // The finger left the item or was lifted.
    virtual void unselected() { selected_ = false; }
    // The tap completed on the item: runs the callback.
    virtual void activate();

protected:
    MenuCallback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// An item shown as a picture, swapped for its pressed picture while selected (and for its disabled
// picture, when it has one, while disabled). Content size: the normal picture's.
class MenuItemImage : public MenuItem {
public:
    // `pressedFile` and `disabledFile` may be empty. Null plus one log line naming the file when any
    // given picture is missing.
    static Ref<MenuItemImage> create(const std::string& normalFile, const std::string& pressedFile,
                                     MenuCallback callback);
    static Ref<MenuItemImage> create(const std::string& normalFile, const std::string& pressedFile,
                                     const std::string& disabledFile, MenuCallback callback);
    bool init(const std::string& normalFile, const std::string& pressedFile, const std::string& disabledFile,
              MenuCallback callback);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    Sprite* getNormalImage() const { return looks_.normal(); }
    Sprite* getSelectedImage() const { return looks_.pressed(); }

private:
    void showLook();

    StateLooks looks_;
};

// An item that cycles through sub-items (its states): each tap advances to the next state, wrapping
// around, and then runs the callback, which reads getSelectedIndex(). Only the current state is shown.
class MenuItemToggle : public MenuItem {
public:
    // Null when `items` is empty or holds a null.
    static Ref<MenuItemToggle> createWithCallback(MenuCallback callback, std::vector<Ref<MenuItem>> items);
    bool init(MenuCallback callback, std::vector<Ref<MenuItem>> items);

    size_t getSelectedIndex() const { return selectedIndex_; }
    // Shows state `index` (ignored when out of range) without running the callback.
    void setSelectedIndex(size_t index);
    MenuItem* getSelectedItem() const { return items_[selectedIndex_].get(); }
    const std::vector<Ref<MenuItem>>& getSubItems() const { return items_; }

    void selected() override;
    void unselected() override;
    void activate() override;
    void setEnabled(bool enabled) override;

private:
    std::vector<Ref<MenuItem>> items_;
    size_t selectedIndex_ = 0;
};

}  // namespace engine
