#include "screens/overlay/VideoOverlayPresenter.h"

#include "engine/action/IntervalActions.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/platform/Director.h"
#include "engine/render/nodes/Label.h"
#include "engine/render/nodes/LayerColor.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace com::kolta::deepfin {
namespace {

constexpr int OVERLAY_Z = 10000;  // above every popup of every screen
constexpr float BAR_WIDTH = 600;
constexpr float BAR_HEIGHT = 16;
const char* const TITLE_FONT = "fonts/GROBOLD.ttf";
const char* const STAND_IN_LINE = "A stand-in: a real ad would play here, then pay its coins";
constexpr engine::Color4B DIM_COLOR{0, 0, 0, 170};
constexpr int DIM_Z = -1;
// A plate behind the title block, so it reads clearly over whatever the screen shows there.
constexpr engine::Color4B PLATE_COLOR{10, 30, 60, 220};
constexpr engine::Size PLATE_SIZE{760, 170};
// The middle of the block (the title's top to the bar's foot) above its centre.
constexpr float PLATE_RISE = 17;
// Where the title block sits, as a share of the visible height from the bottom.
constexpr float BLOCK_HEIGHT_SHARE = 0.78f;

// The dimmed page of the stand-in video: its title, a line that says what it stands for and the
// progress bar, in the upper part of the visible area through every resize, so the row that started it
// (in the middle of the shop) stays readable below. The ad location is for the ad network, not the
// player, and is not shown. The dimming is the first child, behind the others: as their parent its
// colour would tint them black.
class VideoOverlay : public engine::Layer {
public:
    static engine::Ref<VideoOverlay> create(float seconds) {
        return engine::makeInitialized(new VideoOverlay, seconds);
    }

    bool init(float seconds) {
        if (!Layer::init())
            return false;
        if (auto layer = engine::LayerColor::create(DIM_COLOR))
            addChild(layer, DIM_Z);
        if (auto layer = engine::LayerColor::create(PLATE_COLOR, PLATE_SIZE.width, PLATE_SIZE.height)) {
            plate = layer.get();
            addChild(layer);
        }
        if (auto label = engine::Label::createWithTTF("Rewarded video", TITLE_FONT, 48)) {
            title = label.get();
            addChild(label);
        }
        if (auto label = engine::Label::createWithTTF(STAND_IN_LINE, TITLE_FONT, 24)) {
            label->setTextColor({200, 200, 200, 255});
            where = label.get();
            addChild(label);
        }
        if (auto layer = engine::LayerColor::create({80, 80, 80, 255}, BAR_WIDTH, BAR_HEIGHT)) {
            track = layer.get();
            addChild(layer);
        }
        if (auto layer = engine::LayerColor::create({255, 222, 41, 255}, BAR_WIDTH, BAR_HEIGHT)) {
            layer->setScaleX(0);
            layer->runAction(engine::ScaleTo::create(seconds, 1.0f, 1.0f));
            bar = layer.get();
            addChild(layer);
        }
        layout();
        return true;
    }

    void onResize() override {
        Layer::onResize();
        layout();
    }

private:
    void layout() {
        const engine::Director& director = engine::Director::instance();
        const engine::Size visible = director.getVisibleSize();
        setPosition(director.getVisibleOrigin());
        const engine::Vec2 centre(visible.width * 0.5f, visible.height * BLOCK_HEIGHT_SHARE);
        if (title)
            title->setPosition(centre + engine::Vec2(0, 60));
        if (where)
            where->setPosition(centre + engine::Vec2(0, 10));
        if (plate)
            plate->setPosition(centre +
                               engine::Vec2(-PLATE_SIZE.width * 0.5f, PLATE_RISE - PLATE_SIZE.height * 0.5f));
        const engine::Vec2 barOrigin(centre.x - BAR_WIDTH * 0.5f, centre.y - 50);
        for (engine::Node* part : {track, bar})
            if (part)
                part->setPosition(barOrigin);
    }

    engine::LayerColor* plate = nullptr;
    engine::Label* title = nullptr;
    engine::Label* where = nullptr;
    engine::LayerColor* track = nullptr;
    engine::LayerColor* bar = nullptr;
};

}  // namespace

void VideoOverlayPresenter::show(const std::string&, float seconds) {
    hide();
    engine::Director& director = engine::Director::instance();
    engine::Scene* scene = director.getRunningScene();
    if (!scene)
        return;
    auto dim = VideoOverlay::create(seconds);
    if (!dim)
        return;
    auto swallow = engine::EventListenerTouchOneByOne::create();
    swallow->setSwallowTouches(true);
    swallow->onTouchBegan = [](engine::Touch*) { return true; };
    director.getEventDispatcher().addEventListenerWithSceneGraphPriority(swallow, dim.get());

    scene->addChild(dim, OVERLAY_Z);
    overlay_ = dim;
}

void VideoOverlayPresenter::hide() {
    // Null before the first show() and after an earlier hide(), so repeated calls do nothing.
    if (overlay_)
        overlay_->removeFromParent();
    overlay_.reset();
}

}  // namespace com::kolta::deepfin
