/*
 * Puts a popup over a layer that counts touches and checks the two things a popup does to what
 * lies below: it dims the view and it can keep touches to itself. Setup nests the popup inside the
 * touch counter, runs the scene and steps one frame, so each test starts with both layers live.
 * Drawing is checked by handing the runner a renderer that keeps vertex colours instead of
 * painting.
 */
#include "PopupFixture.h"
#include "TouchProbe.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "screens/popups/PopupLayer.h"

#include <vector>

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

    // Both pointers are borrowed: the references made in setup end there, and the running scene
    // keeps the layers alive.
    TouchProbe* probe_ = nullptr;
    PopupLayer* popup_ = nullptr;
};

// Keeps the colours of the untextured triangles it is asked to draw.
class ColourRecorder : public engine::Renderer {
public:
    void drawTriangles(const engine::Texture* texture, const engine::Vertex* vertices, int vertexCount,
                       const int*, int) override {
        // Skipping textured triangles leaves the flat-coloured ones, which is how the dimming
        // rectangle is told apart from pictures.
        if (texture)
            return;
        for (int i = 0; i < vertexCount; ++i)
            colours.push_back(vertices[i].color);
    }
    void clear(engine::Color4B) override {}
    std::vector<engine::Color4B> colours;
};

TEST_F(PopupLayerTest, DimsTheWholeVisibleAreaWithoutFadingItsContent) {
    EXPECT_EQ(popup_->getContentSize(), engine::Director::instance().getVisibleSize());
    auto panel = engine::Node::create();
    popup_->addChild(panel);
    // The dimming has alpha 150, yet a child still shows at 255, so the layer's own opacity must
    // not cascade to its content.
    EXPECT_EQ(panel->getDisplayedOpacity(), 255);
    EXPECT_EQ(panel->getDisplayedColor(), engine::Color3B::white());
    ColourRecorder recorder;
    runner_.draw(recorder);
    // Without this check the loop below would pass when nothing was drawn.
    ASSERT_FALSE(recorder.colours.empty());
    for (const auto& colour : recorder.colours)
        EXPECT_EQ(colour, (engine::Color4B{0, 0, 0, 150}));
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
        // The cases share one probe, so the count starts again from zero for each.
        probe_->touchesBegan = 0;
        runner_.tap({300, 300});
        runner_.step();
        EXPECT_EQ(probe_->touchesBegan, c.heardBelow);
        // The flag follows the setter even in the hidden case: touch stays enabled there, and
        // invisibility alone lets the touch through.
        EXPECT_EQ(popup_->isTouchEnabled(), c.swallow);
    }
}

}  // namespace
}  // namespace popups_test
