/*
 * Plays the game through a headless runner by sending touches and stepping frames, and saves the
 * running scene as PNG files. Failures such as a missing node, a wait that runs out or an unsaved
 * picture are thrown as TourError. A stroke is split over two calls that share the stored points
 * and the count delivered so far, so a picture can be taken between beginStroke and finishStroke.
 */
#include "TourDriver.h"

#include "engine/platform/Director.h"
#include "engine/platform/sdl/OffscreenHost.h"

#include <cmath>
#include <iostream>

namespace com::kolta::deepfin {

TourDriver::TourDriver(engine::HeadlessRunner& runner, std::filesystem::path outputDir,
                       std::optional<engine::Size> resizeTo)
    : runner(runner), outputDir(std::move(outputDir)), resizeTo(resizeTo) {}

void TourDriver::wait(float seconds) {
    runner.stepSeconds(seconds);
}

void TourDriver::waitUntil(const std::function<bool()>& done, float seconds, const std::string& what) {
    // Rounded rather than truncated, so a quotient just under a whole number, such as 89.999, does
    // not lose a frame.
    const int frames = static_cast<int>(std::lround(seconds / engine::HeadlessRunner::FRAME_TIME));
    if (!runner.stepUntil(done, frames))
        throw TourError("gave up waiting for " + what);
}

engine::Node& TourDriver::scene() const {
    engine::Scene* running = runner.runningScene();
    if (!running)
        throw TourError("no running scene");
    return *running;
}

engine::Node& TourDriver::part(engine::Node* node, const std::string& what) {
    if (!node)
        throw TourError("no " + what + " on the screen");
    return *node;
}

engine::Vec2 TourDriver::centreOf(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

void TourDriver::tap(const engine::Node& node) {
    runner.tap(centreOf(node), TAP_FINGER);
    runner.step();
}

engine::Vec2 TourDriver::sample(size_t index) const {
    return {static_cast<float>(stroke[index].x), static_cast<float>(stroke[index].y)};
}

void TourDriver::beginStroke(const DollarRecognizer::Path2D& points, size_t count) {
    if (points.empty())
        throw TourError("empty stroke");
    stroke = points;
    runner.touchBegan(STROKE_FINGER, sample(0));
    runner.step();
    // The touch-down already sent sample 0, so count includes it, and a count of 0 or 1 sends no
    // moves. With 64 points and a count of 42, samples 1 to 41 follow here and finishStroke sends
    // 42 to 63.
    for (delivered = 1; delivered < std::min(count, stroke.size()); ++delivered) {
        runner.touchMoved(STROKE_FINGER, sample(delivered));
        runner.step();
    }
}

void TourDriver::finishStroke() {
    for (; delivered < stroke.size(); ++delivered) {
        runner.touchMoved(STROKE_FINGER, sample(delivered));
        runner.step();
    }
    // The finger lifts where the last sample lies. A stroke must have been begun, since the index
    // needs at least one point.
    runner.touchEnded(STROKE_FINGER, sample(stroke.size() - 1));
    runner.step();
    stroke.clear();
    delivered = 0;
}

void TourDriver::shoot(const std::string& name) {
    const std::string path = (outputDir / name).string();
    const engine::Size playedAt = engine::Director::instance().getFrameSize();
    if (resizeTo)
        runner.resize(*resizeTo);
    const bool saved = engine::saveRunningSceneAsPNG(path);
    // The size in play is put back before the result is checked, so a failed save does not leave
    // the game resized.
    if (resizeTo)
        runner.resize(playedAt);
    if (!saved)
        throw TourError("could not save " + path);
    std::cout << path << "\n";
}

}  // namespace com::kolta::deepfin
