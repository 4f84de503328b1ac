#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

#include <string>
#include <vector>

namespace com::kolta::deepfin {

// Building blocks of the popups. A missing picture has been logged by the engine; these keep the popup
// usable: a missing decoration becomes an empty sprite, a missing item or button is left out.

// The picture, or an empty sprite when it is missing.
engine::Ref<engine::Sprite> spriteOrBlank(const std::string& file);

// Adds the picture `icon` at `scale` at the centre of `owner`'s content (a missing icon is left out).
void addCentredIcon(engine::Node& owner, const std::string& icon, float scale = 1.0f);

// A two-picture menu item with `icon` at `iconScale` centred on it; null when an item picture is missing.
engine::Ref<engine::MenuItemImage> iconItem(const std::string& normalFile, const std::string& pressedFile,
                                            const std::string& icon, float iconScale,
                                            engine::MenuCallback callback);

// A menu item of the blank button `picture` (pressed: the same picture) with `caption` centred on it in
// the display font, white with a dark outline; null when the picture is missing.
engine::Ref<engine::MenuItemImage> captionItem(const std::string& picture, const std::string& caption,
                                               engine::MenuCallback callback, float fontSize = 28);
// Sets the caption of an item made by captionItem.
void setCaption(engine::MenuItemImage& item, const std::string& caption);

// A menu of the items that exist, in the given order.
engine::Ref<engine::Menu> menuOf(const std::vector<engine::Ref<engine::MenuItemImage>>& items);

// A button with only a normal picture at `scale` and `icon` at `iconScale` centred on it; null when the
// button picture is missing.
engine::Ref<engine::ui::Button> iconButton(const std::string& picture, float scale, const std::string& icon,
                                           float iconScale);

}  // namespace com::kolta::deepfin
