#pragma once

#include "engine/base/Geometry.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/scene/Node.h"
#include "gesture/Point2D.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace com::kolta::deepfin {

// Drives the running game headless as a player's finger would: it steps whole 1/60 s frames, taps the
// centres of the parts the screens name (MenuLayer::getPlayButton, ...) through the runner's touch
// injection, draws strokes one touch sample per frame, and saves the frame as a PNG in
// the output folder. A step that cannot be done throws TourError naming it.
class TourDriver {
public:
    // With `resizeTo`, every shot is taken after a live resize of the frame to that size, and the frame
    // is resized back to where it was right after.
    TourDriver(engine::HeadlessRunner& runner, std::filesystem::path outputDir,
               std::optional<engine::Size> resizeTo = std::nullopt);

    void wait(float seconds);
    // Steps until `done()` holds, at most `seconds`; throws TourError naming `what` when it never does.
    void waitUntil(const std::function<bool()>& done, float seconds, const std::string& what);

    engine::Node& scene() const;
    // The part a screen named; throws TourError naming `what` when the screen has none (null).
    static engine::Node& part(engine::Node* node, const std::string& what);
    // The centre of the node's box, in design (world) units.
    static engine::Vec2 centreOf(const engine::Node& node);
    // A tap on the node's centre, then one frame.
    void tap(const engine::Node& node);

    // Puts the finger down on the stroke's first sample and moves it through the samples up to
    // `count` (exclusive), one per frame; the finger stays down.
    void beginStroke(const DollarRecognizer::Path2D& stroke, size_t count);
    // Moves through the remaining samples one per frame and lifts the finger on the last, then one frame.
    void finishStroke();

    // Writes OUTPUT/name; throws TourError when the frame cannot be saved.
    void shoot(const std::string& name);

private:
    engine::Vec2 sample(size_t index) const;

    static constexpr int STROKE_FINGER = 0;
    static constexpr int TAP_FINGER = 1;

    engine::HeadlessRunner& runner;
    std::filesystem::path outputDir;
    std::optional<engine::Size> resizeTo;
    DollarRecognizer::Path2D stroke;
    size_t delivered = 0;
};

// A tour step that could not be done; what() names it.
class TourError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace com::kolta::deepfin
