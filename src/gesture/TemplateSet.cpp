#include "gesture/TemplateSet.h"

#include "gesture/GestureRecognizer.h"
#include "gesture/StrokeSynthesizer.h"
#include "gesture/SymbolShapes.h"

#include <cmath>
#include <random>

namespace com::kolta {

namespace {

using DollarRecognizer::GestureTemplate;
using DollarRecognizer::Path2D;

constexpr unsigned TEMPLATE_SEED_BASE = 20240501;
const DollarRecognizer::Point2D DRAWING_AREA_CENTRE{820.0, 330.0};

// Each variant is recorded with each of these habit sets, alternately from either end, so that
// every variant is covered plain, with rounded corners, with a hook and a flick, and slanted.
struct Recording {
    StrokeHabits habits;
    StrokeDirection direction;
};
const Recording RECORDINGS[] = {
    {{}, StrokeDirection::Natural},
    {{0.0, 0.0, 0.4, 0.0, 0.0, 1.0}, StrokeDirection::Reversed},
    {{0.07, 0.08, 0.0, 0.0, 0.0, 1.0}, StrokeDirection::Natural},
    {{0.0, 0.0, 0.0, 0.25, 0.0, 1.0}, StrokeDirection::Reversed},
};
// A symbol drawn one way only gets this many samples per recording; one with more variants gets
// one sample of each, so that no symbol is covered by a single drawing of each habit.
constexpr int SAMPLES_OF_A_SINGLE_VARIANT = 2;

// Integer touch coordinates starting at the right-hand end, as the recognizer compares strokes.
Path2D recordedSample(const SymbolVariant& variant, const Recording& recording, unsigned seed) {
    std::mt19937 rng(seed);
    StrokeStyle style = randomStrokeStyle(rng, DRAWING_AREA_CENTRE);
    style.direction = recording.direction;
    Path2D stroke = synthesizeStroke(variant, style, recording.habits, rng);
    for (auto& p : stroke) {
        p = {std::round(p.x), std::round(p.y)};
    }
    return fromRightHandEnd(std::move(stroke));
}

}  // namespace

std::vector<GestureTemplate> habitTemplates(const SymbolVariant* leftOut) {
    std::vector<GestureTemplate> all;
    const auto& shapes = symbolShapes();
    for (std::size_t s = 0; s < shapes.size(); ++s) {
        const auto variants = variantsOf(shapes[s].name);
        const int samples = variants.size() == 1 ? SAMPLES_OF_A_SINGLE_VARIANT : 1;
        for (std::size_t v = 0; v < variants.size(); ++v) {
            if (variants[v] == leftOut) {
                continue;
            }
            for (std::size_t r = 0; r < std::size(RECORDINGS); ++r) {
                for (int k = 0; k < samples; ++k) {
                    const auto seed =
                        static_cast<unsigned>(TEMPLATE_SEED_BASE + s * 1000 + v * 100 + r * 10 + k);
                    all.emplace_back(shapes[s].name, recordedSample(*variants[v], RECORDINGS[r], seed));
                }
            }
        }
    }
    return all;
}

}  // namespace com::kolta
