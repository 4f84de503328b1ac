/*
 * Picks a size and a centre for one stroke at random within an area, then has the stroke
 * synthesizer draw the symbol there.
 */
#include "autoplay/StrokePlanner.h"

#include "gesture/StrokeSynthesizer.h"

#include <algorithm>

namespace com::kolta::deepfin {

DollarRecognizer::Path2D planStroke(const std::string& symbol, engine::Rect area, std::mt19937& rng) {
    const double room = std::min(area.size.width, area.size.height);
    const double size =
        std::min(com::kolta::randomBetween(rng, AUTOPLAY_STROKE_SIZE_MIN, AUTOPLAY_STROKE_SIZE_MAX), room);
    // Slant and corner rounding can push a point a little beyond the nominal box.
    const double margin = size * 0.6;
    const double left = area.origin.x + margin;
    // The max keeps the range from inverting: in an area 300 wide at x 0, size 260 gives margin
    // 156, and right would be 144, so x is fixed at 156.
    const double right = std::max(left, area.origin.x + area.size.width - margin);
    const double bottom = area.origin.y + margin;
    const double top = std::max(bottom, area.origin.y + area.size.height - margin);
    StrokeStyle style = randomStrokeStyle(
        rng, {com::kolta::randomBetween(rng, left, right), com::kolta::randomBetween(rng, bottom, top)});
    // Replaces the style's own size, so that the stroke matches the margin computed above.
    style.size = size;
    return synthesizeStroke(symbol, style, rng);
}

}  // namespace com::kolta::deepfin
