// One offscreen software render of a busy game frame at 1136×640, against the 16.7 ms frame budget
// ("budget_ratio") and against the floor of any frame, an opaque clear plus one full-screen opaque
// picture, measured in the same run ("floor_ratio"). The process pins itself to one core.
#include "engine/base/FileLookup.h"
#include "engine/platform/Director.h"
#include "engine/platform/sdl/OffscreenHost.h"
#include "engine/render/nodes/DrawNode.h"
#include "engine/render/nodes/Label.h"
#include "engine/render/nodes/LayerColor.h"
#include "engine/render/nodes/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <memory>
#include <sched.h>
#include <string>

namespace {

using namespace engine;

constexpr double FRAME_BUDGET_SECONDS = 1.0 / 60;
constexpr float WIDTH = 1136, HEIGHT = 640;

void addPicture(Node& parent, const char* file, Vec2 anchor, Vec2 position, int z, uint8_t opacity = 255) {
    if (Ref<Sprite> sprite = Sprite::create(file)) {
        sprite->setAnchorPoint(anchor);
        sprite->setPosition(position);
        sprite->setOpacity(opacity);
        parent.addChild(sprite, z);
    }
}

// The seabed set and light overlay laid out as the game does, twelve sharks with a symbol each (some
// turned, mirrored, tinted or faded), a 100-segment trail, HUD labels and the item board with four
// buttons, the pause button and a radial cool-down.
Ref<Scene> busyScene() {
    Ref<Scene> scene = Scene::create();
    scene->addChild(LayerColor::create({10, 60, 110, 255}), -10);
    addPicture(*scene, "bg_back_1.png", {0.5f, 0.5f}, {WIDTH / 2, HEIGHT / 2}, -3);
    addPicture(*scene, "bg_1.png", {0.5f, 0.5f}, {WIDTH / 2, HEIGHT / 2}, -2);
    addPicture(*scene, "bg_front_1.png", {0, 0}, {0, 0}, -1);
    addPicture(*scene, "img_lightshun.png", {0, 0}, {0, 0}, 4);
    for (int i = 0; i < 12; ++i) {
        Ref<Sprite> shark = Sprite::create("ani_shark_" + std::to_string(i % 4 + 1) + "_1.png");
        if (!shark)
            continue;
        shark->setPosition(150 + (i % 6) * 160, 180 + (i / 6) * 200);
        shark->setScale(0.6f);
        shark->setFlippedX(i % 2 == 1);
        shark->setRotation(i % 3 == 0 ? 0 : (i % 3 == 1 ? 15 : -15));
        if (i % 4 == 2)
            shark->setColor({120, 255, 120});
        if (i % 5 == 4)
            shark->setOpacity(140);
        addPicture(*shark, "btn_face_symbol.png", {0.5f, 0.5f},
                   {shark->getContentSize().width / 2, shark->getContentSize().height}, 1);
        scene->addChild(shark, 5);
    }
    Ref<DrawNode> trail = DrawNode::create();
    Vec2 last{700, 400};
    for (int i = 1; i <= 100; ++i) {
        const float t = static_cast<float>(i) / 100;
        const Vec2 next{700 + 300 * t, 400 + 120 * std::sin(t * 12)};
        trail->drawSegment(last, next, 6, Color4F{1, 1, 1, 0.8f});
        last = next;
    }
    scene->addChild(trail, 10);
    for (const auto& [text, x] :
         {std::pair{"12345", 120.f}, std::pair{"x 42", 560.f}, std::pair{"Wave 7", 960.f}}) {
        if (Ref<Label> label = Label::createWithTTF(text, "fonts/GROBOLD.ttf", 36)) {
            label->enableOutline({0, 0, 0, 255}, 2);
            label->setPosition(x, HEIGHT - 40);
            scene->addChild(label, 20);
        }
    }
    addPicture(*scene, "img_board.png", {0.5f, 0}, {WIDTH / 2, 0}, 20, 200);
    std::vector<Ref<MenuItem>> buttons;
    float x = 400;
    for (const char* file :
         {"btn_slow.png", "btn_toxic.png", "btn_ice.png", "btn_elec.png", "btn_pause_on.png"}) {
        if (auto item = MenuItemImage::create(file, file, nullptr)) {
            item->setPosition(x, 55);
            buttons.push_back(item);
            x += 110;
        }
    }
    buttons.back()->setPosition(WIDTH - 60, HEIGHT - 60);
    Ref<Menu> menu = Menu::create(buttons);
    menu->setPosition(0, 0);
    scene->addChild(menu, 21);
    if (Ref<Sprite> ring = Sprite::create("btn_revive_cd.png")) {
        Ref<ProgressTimer> coolDown = ProgressTimer::create(ring);
        coolDown->setScale(0.45f);
        coolDown->setPosition(400, 55);
        coolDown->setPercentage(35);
        scene->addChild(coolDown, 22);
    }
    return scene;
}

// The cheapest full frame: an opaque clear and one opaque full-screen picture copied over it.
Ref<Scene> floorScene() {
    Ref<Scene> scene = Scene::create();
    addPicture(*scene, "bg_back_1.png", {0.5f, 0.5f}, {WIDTH / 2, HEIGHT / 2}, 0);
    return scene;
}

std::unique_ptr<OffscreenTarget> start(Ref<Scene> scene) {
    Director& director = Director::instance();
    director.reset();
    director.setFrameSize({WIDTH, HEIGHT});
    director.setDesignResolutionSize(WIDTH, HEIGHT, ResolutionPolicy::FixedWidth);
    director.runWithScene(std::move(scene));
    director.stepFrame(1.0f / 60);
    auto target = OffscreenTarget::create(static_cast<int>(WIDTH), static_cast<int>(HEIGHT));
    // The first frames upload and prepare the pictures; a running game has done that long before.
    for (int i = 0; i < 3 && target; ++i)
        drawRunningScene(*target);
    return target;
}

double secondsPerFrame(OffscreenTarget& target, int frames) {
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
        drawRunningScene(target);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() / frames;
}

void BM_BusySoftwareFrame(benchmark::State& state) {
    FileLookup::instance().setSearchPaths({"iphonehd"});
    auto floor = start(floorScene());
    if (!floor)
        return state.SkipWithError("no offscreen target");
    const double floorBefore = secondsPerFrame(*floor, 100);
    floor.reset();
    auto target = start(busyScene());
    if (!target)
        return state.SkipWithError("no offscreen target");
    double busySeconds = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        drawRunningScene(*target);
        busySeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    target.reset();
    floor = start(floorScene());
    // The floor is taken before and after, so that a clock change during the run shows in both.
    const double floorSeconds = (floorBefore + secondsPerFrame(*floor, 100)) / 2;
    const double perFrame = busySeconds / static_cast<double>(state.iterations());
    state.counters["budget_ratio"] = perFrame / FRAME_BUDGET_SECONDS;
    state.counters["floor_ratio"] = perFrame / floorSeconds;
    state.counters["floor_budget_ratio"] = floorSeconds / FRAME_BUDGET_SECONDS;
    Director::instance().reset();
}
BENCHMARK(BM_BusySoftwareFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Keeps the whole run on the core it started on, so that migrations do not blur the figures.
void pinToOneCore() {
    const int cpu = sched_getcpu();
    if (cpu < 0)
        return;
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    sched_setaffinity(0, sizeof(set), &set);
}

}  // namespace

int main(int argc, char** argv) {
    pinToOneCore();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
