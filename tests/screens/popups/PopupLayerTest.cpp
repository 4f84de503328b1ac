#include "PopupFixture.h"
#include "TouchProbe.h"
#include "engine/scene/Scene.h"
#include "screens/popups/PopupLayer.h"

namespace popups_test {
namespace {

using com::kolta::PopupLayer;

class PopupLayerTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        auto scene = engine::Scene::create();
        auto probe = TouchProbe::create();
        probe_ = probe.get();
        scene->addChild(probe);
        auto popup = engine::makeInitialized(new PopupLayer);
        popup_ = popup.get();
        probe->addChild(popup, 23, 23);
        runner_.run(scene);
        runner_.step();
    }

    TouchProbe* probe_ = nullptr;
    PopupLayer* popup_ = nullptr;
};

TEST_F(PopupLayerTest, DimsTheWholeVisibleArea) {
    EXPECT_EQ(popup_->getContentSize(), engine::Director::instance().getVisibleSize());
    EXPECT_EQ(popup_->getColor(), (engine::Color3B{0, 0, 0}));
    EXPECT_EQ(popup_->getOpacity(), 150);
}

TEST_F(PopupLayerTest, TouchesReachTheLayerBelowOnlyUntilSwallowingIsOn) {
    struct Case {
        const char* name;
        bool swallow;
        bool visible;
        int heardBelow;
    };
    const Case cases[] = {
        {"fresh popup claims without swallowing", false, true, 1},
        {"swallowing popup hides the touch", true, true, 0},
        {"hidden popup hears nothing", true, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        popup_->setEnableTouch(c.swallow);
        popup_->setVisible(c.visible);
        probe_->touchesBegan = 0;
        runner_.tap({300, 300});
        runner_.step();
        EXPECT_EQ(probe_->touchesBegan, c.heardBelow);
        EXPECT_EQ(popup_->isTouchEnabled(), c.swallow);
    }
}

}  // namespace
}  // namespace popups_test
