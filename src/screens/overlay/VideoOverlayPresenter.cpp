#include "screens/overlay/VideoOverlayPresenter.h"

#include "engine/action/IntervalActions.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/platform/Director.h"
#include "engine/render/nodes/Label.h"
#include "engine/render/nodes/LayerColor.h"
#include "engine/scene/Scene.h"

namespace com::kolta::deepfin {
namespace {

constexpr int OVERLAY_Z = 10000;  // above every popup of every screen
constexpr float BAR_WIDTH = 600;
constexpr float BAR_HEIGHT = 16;
const char* const TITLE_FONT = "fonts/GROBOLD.ttf";

}  // namespace

void VideoOverlayPresenter::show(const std::string& location, float seconds) {
    hide();
    engine::Director& director = engine::Director::instance();
    engine::Scene* scene = director.getRunningScene();
    if (!scene)
        return;
    const engine::Size visible = director.getVisibleSize();
    const engine::Vec2 origin = director.getVisibleOrigin();

    engine::Ref<engine::LayerColor> dim = engine::LayerColor::create({0, 0, 0, 220});
    if (!dim)
        return;
    dim->setPosition(origin);

    const engine::Vec2 centre(visible.width * 0.5f, visible.height * 0.5f);
    if (auto title = engine::Label::createWithTTF("Rewarded video", TITLE_FONT, 48)) {
        title->setPosition(centre + engine::Vec2(0, 60));
        dim->addChild(title);
    }
    if (auto where = engine::Label::createWithTTF(location, TITLE_FONT, 24)) {
        where->setTextColor({200, 200, 200, 255});
        where->setPosition(centre + engine::Vec2(0, 10));
        dim->addChild(where);
    }
    const engine::Vec2 barOrigin(centre.x - BAR_WIDTH * 0.5f, centre.y - 50);
    if (auto track = engine::LayerColor::create({80, 80, 80, 255}, BAR_WIDTH, BAR_HEIGHT)) {
        track->setPosition(barOrigin);
        dim->addChild(track);
    }
    if (auto bar = engine::LayerColor::create({255, 222, 41, 255}, BAR_WIDTH, BAR_HEIGHT)) {
        bar->setPosition(barOrigin);
        bar->setScaleX(0);
        bar->runAction(engine::ScaleTo::create(seconds, 1.0f, 1.0f));
        dim->addChild(bar);
    }

    auto swallow = engine::EventListenerTouchOneByOne::create();
    swallow->setSwallowTouches(true);
    swallow->onTouchBegan = [](engine::Touch*) { return true; };
    director.getEventDispatcher().addEventListenerWithSceneGraphPriority(swallow, dim.get());

    scene->addChild(dim, OVERLAY_Z);
    overlay_ = dim;
}

void VideoOverlayPresenter::hide() {
    if (overlay_)
        overlay_->removeFromParent();
    overlay_.reset();
}

}  // namespace com::kolta::deepfin
