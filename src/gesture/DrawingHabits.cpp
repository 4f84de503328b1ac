#include "gesture/DrawingHabits.h"

#include "gesture/StrokeSynthesizer.h"
#include "gesture/SymbolShapes.h"

#include <algorithm>

namespace com::kolta {

namespace {

using DollarRecognizer::Path2D;

Path2D mirroredLeftToRight(Path2D path) {
    for (auto& p : path) {
        p.x = 1.0 - p.x;
    }
    return path;
}

// The habits people show when they write these letters, each reshaping the definition's waypoints.
std::vector<SymbolVariant> habitVariants() {
    std::vector<SymbolVariant> habits = {
        // Most people write a capital M from the top of the left stem: down, back up the same stem,
        // then the two diagonals and the right stem; stems are often upright.
        {"M", "retraced upright stem", {{0, 1}, {0, 0}, {0, 1}, {0.5, 0.25}, {1, 1}, {1, 0}}, false, {}, 3.0},
        {"M",
         "retraced slanted stem",
         {{0.25, 1}, {0, 0}, {0.25, 1}, {0.5, 0.25}, {0.75, 1}, {1, 0}},
         false,
         {},
         2.0},
        {"M", "upright stems", {{0, 0}, {0, 1}, {0.5, 0.25}, {1, 1}, {1, 0}}, false, {}, 1.0},
        {"M",
         "rounded arches",
         {{0, 0},
          {0.1, 0.85},
          {0.25, 1},
          {0.4, 0.85},
          {0.5, 0.25},
          {0.6, 0.85},
          {0.75, 1},
          {0.9, 0.85},
          {1, 0}},
         true,
         {4},
         1.0},
        // Printed by hand, the middle of an M often comes down to the line.
        {"M", "valley down to the line", {{0, 0}, {0.25, 1}, {0.5, 0}, {0.75, 1}, {1, 0}}, false, {}, 1.0},
        // A lower-case m: down the first stem, back up, two humps.
        {"M",
         "lower-case m",
         {{0, 1},
          {0, 0},
          {0.02, 0.7},
          {0.25, 1},
          {0.48, 0.7},
          {0.5, 0},
          {0.52, 0.7},
          {0.75, 1},
          {0.98, 0.7},
          {1, 0}},
         true,
         {1, 5},
         1.0},
        {"M",
         "lower-case m from the foot",
         {{0, 0}, {0.02, 0.7}, {0.25, 1}, {0.48, 0.7}, {0.5, 0}, {0.52, 0.7}, {0.75, 1}, {0.98, 0.7}, {1, 0}},
         true,
         {4},
         0.5},
        // A W written as two joined Vs: its middle peak as high as the arms.
        {"W", "middle peak at full height", {{0, 1}, {0.25, 0}, {0.5, 1}, {0.75, 0}, {1, 1}}, false, {}, 1.0},
        // A straight line drawn fast bows a little.
        {"Backslash", "bowed", {{0, 1}, {0.45, 0.6}, {1, 0}}, true, {}, 0.5},
        // A Z whose top is an arc, as in the digit 2.
        {"Ziczac1",
         "top curved like a 2",
         {{0, 0.75}, {0.35, 1}, {0.8, 0.95}, {0.85, 0.7}, {0, 0}, {1, 0}},
         true,
         {4},
         1.0},
        // A cursive z: after the diagonal, a turn to the right and a loop below the line.
        {"Ziczac1",
         "cursive with a loop below",
         {{0, 1},
          {0.9, 1},
          {0.15, 0.45},
          {0.55, 0.5},
          {0.6, 0.25},
          {0.45, 0},
          {0.3, 0.12},
          {0.55, 0.3},
          {1, 0.4}},
         true,
         {1, 2},
         0.7},
    };
    // The mirrored Z is drawn with the same hand habits, mirrored.
    std::vector<SymbolVariant> mirrored;
    for (const SymbolVariant& v : habits) {
        if (v.symbol == "Ziczac1") {
            mirrored.push_back(
                {"Ziczac2", v.habit, mirroredLeftToRight(v.path), v.smooth, v.corners, v.share});
        }
    }
    habits.insert(habits.end(), mirrored.begin(), mirrored.end());
    return habits;
}

}  // namespace

const std::vector<SymbolVariant>& symbolVariants() {
    static const std::vector<SymbolVariant> variants = [] {
        std::vector<SymbolVariant> all;
        const std::vector<SymbolVariant> habits = habitVariants();
        for (const SymbolShape& shape : symbolShapes()) {
            all.push_back({shape.name, "as defined", shape.path, shape.smooth, {}, 1.0});
            for (const SymbolVariant& v : habits) {
                if (v.symbol == shape.name) {
                    all.push_back(v);
                }
            }
        }
        return all;
    }();
    return variants;
}

std::vector<const SymbolVariant*> variantsOf(const std::string& symbol) {
    std::vector<const SymbolVariant*> found;
    for (const SymbolVariant& v : symbolVariants()) {
        if (v.symbol == symbol) {
            found.push_back(&v);
        }
    }
    return found;
}

const SymbolVariant* randomVariant(const std::string& symbol, std::mt19937& rng) {
    const std::vector<const SymbolVariant*> variants = variantsOf(symbol);
    double total = 0.0;
    for (const SymbolVariant* v : variants) {
        total += v->share;
    }
    double pick = randomBetween(rng, 0.0, total);
    for (const SymbolVariant* v : variants) {
        if (pick < v->share) {
            return v;
        }
        pick -= v->share;
    }
    return variants.empty() ? nullptr : variants.back();
}

StrokeHabits randomHabits(const HabitMix& mix, std::mt19937& rng) {
    // Every draw happens whatever the chances, so one habit's chance never shifts another's values.
    StrokeHabits habits;
    const double hook = randomBetween(rng, 0.3, 1.0) * mix.hookMax;
    const double flick = randomBetween(rng, 0.3, 1.0) * mix.flickMax;
    const double cut = randomBetween(rng, mix.roundMin, mix.roundMax);
    const double shear = randomBetween(rng, 0.0, mix.shearMax);
    habits.landingHook = randomUnit(rng) < mix.hookChance ? hook : 0.0;
    habits.liftFlick = randomUnit(rng) < mix.flickChance ? flick : 0.0;
    habits.cornerCut = randomUnit(rng) < mix.roundChance ? cut : 0.0;
    habits.italicShear = randomUnit(rng) < mix.shearChance ? shear : 0.0;
    habits.lopsidedness = randomBetween(rng, 0.0, mix.lopsidedMax);
    habits.widthScale = randomBetween(rng, mix.widthMin, mix.widthMax);
    return habits;
}

}  // namespace com::kolta
