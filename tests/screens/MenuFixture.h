#pragma once

#include "ScreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "screens/MenuLayer.h"

// A running main menu (entered at once, no transition) on the ScreenFixture.
class MenuFixture : public ScreenFixture {
protected:
    com::kolta::deepfin::MenuLayer& openMenu() {
        runner.run(com::kolta::deepfin::MenuLayer::createScene(context()));
        menu = static_cast<com::kolta::deepfin::MenuLayer*>(runner.runningScene()->getChildren().at(0).get());
        return *menu;
    }
    // Where `node` is drawn, in design coordinates (its content centre).
    static engine::Vec2 centreOf(const engine::Node& node) {
        const engine::Size size = node.getContentSize();
        return node.convertToWorldSpace({size.width / 2, size.height / 2});
    }
    void tapOn(const engine::Node& node) { runner.tap(centreOf(node)); }
    // The symbol item a game button holds over its picture.
    static engine::MenuItem* symbolOn(const engine::Node& button) {
        for (const auto& child : button.getChildren())
            if (auto* item = dynamic_cast<engine::MenuItem*>(child.get()))
                return item;
        return nullptr;
    }
    std::string coinText() const { return menu->getCoinLabel()->getString(); }

    com::kolta::deepfin::MenuLayer* menu = nullptr;
};
