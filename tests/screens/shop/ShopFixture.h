#pragma once

#include "ScreenFixture.h"
#include "context/TestContext.h"
#include "data/GameData.h"
#include "engine/base/Settings.h"
#include "engine/scene/Node.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/ui/Text.h"
#include "screens/shop/ShopLayer.h"
#include "services/desktop/StandInConfig.h"

#include <string>

// A running shop over the screen fixture, with a player holding `balance` coins and three of each bomb
// (saved), and taps on its named parts. Parts are named "item_1/btn_add" for a part of a row.
class ShopFixture : public ScreenFixture {
protected:
    using GameData = com::kolta::deepfin::GameData;
    using ShopLayer = com::kolta::deepfin::ShopLayer;

    static constexpr float VIDEO_SECONDS = 0.5f;

    void openShop(int balance) {
        GameData* data = &com::kolta::deepfin::testPlayerValues();
        data->totalCoin = balance;
        data->slowCount = data->iceCount = data->toxicCount = data->electricCount = 3;
        data->save();
        engine::Ref<engine::Scene> scene = ShopLayer::createScene(context());
        runner.run(scene);
        if (runner.runningScene() != scene.get())
            runner.step();  // a replacement takes effect at the end of the frame
        shop = runningShop();
        ASSERT_NE(shop, nullptr);
    }

    // The shop layer of the running scene, null when the running scene is not a shop.
    ShopLayer* runningShop() const {
        engine::Scene* scene = runner.runningScene();
        if (!scene || scene->getChildren().empty())
            return nullptr;
        return dynamic_cast<ShopLayer*>(scene->getChildren().front().get());
    }

    engine::Node* part(const std::string& path) const {
        const size_t slash = path.find('/');
        if (slash == std::string::npos)
            return engine::findByName(shop->sceneRoot, path);
        return engine::findByName(engine::findByName(shop->sceneRoot, path.substr(0, slash)),
                                  path.substr(slash + 1));
    }
    std::string textOf(const std::string& path) const {
        auto* text = dynamic_cast<engine::ui::Text*>(part(path));
        return text ? text->getString() : "<no text " + path + ">";
    }
    // A tap on the centre of the part, then one frame.
    void tap(const std::string& path) {
        engine::Node* node = part(path);
        ASSERT_NE(node, nullptr) << path;
        const engine::Size size = node->getContentSize();
        runner.tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
        runner.step();
    }

    static void configureAd(com::kolta::ServiceOutcome outcome, int reward) {
        com::kolta::StandInConfig config;
        config.adOutcome = outcome;
        config.adReward = reward;
        config.videoSeconds = VIDEO_SECONDS;
        com::kolta::setStandInConfig(config);
    }
    // The balance a new process would load.
    static int storedBalance() {
        engine::Settings::instance().reload();
        return engine::Settings::instance().getInt("key_total_coin", -1);
    }
    std::string lastEvent() const {
        for (auto line = journal.rbegin(); line != journal.rend(); ++line)
            if (line->rfind("event ", 0) == 0)
                return *line;
        return "";
    }

    ShopLayer* shop = nullptr;
};
