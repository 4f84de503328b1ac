#include "screens/popups/PopupFactory.h"

#include "screens/popups/HelpPopupLayer.h"
#include "screens/popups/PausePopupLayer.h"

namespace com::kolta::deepfin {

engine::Ref<engine::Node> PopupFactory::createPausePopup() {
    return PausePopupLayer::create(context);
}

// The game layer hands back the nodes this factory made, so the casts below are exact.
void PopupFactory::openPausePopup(engine::Node& popup) {
    auto& pause = static_cast<PausePopupLayer&>(popup);
    pause.setEnableTouch(true);
    pause.showMenus();
}

engine::Ref<engine::Node> PopupFactory::createContinuePopup(GameLayer& game) {
    auto popup = HelpPopupLayer::create(context);
    if (popup)
        popup->setGameScene(&game);
    return popup;
}

void PopupFactory::openContinuePopup(engine::Node& popup) {
    static_cast<HelpPopupLayer&>(popup).showCircle();
}

}  // namespace com::kolta::deepfin
