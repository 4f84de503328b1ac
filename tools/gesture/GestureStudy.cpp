// Measures the recognizer on habit-varied synthetic strokes (seeds and habit mixes apart from the
// template file's) and prints the figures the recognizer's parameters and default were chosen by:
//
//   gesture-study [--templates FILE] [--per-symbol K] [--sweep] [--leave-out]
//
// - accuracy per symbol of both methods on two habit mixes, and the default method's confusion table;
// - with --sweep, the cosine method's accuracy over point counts and rotation bounds;
// - the default method's score distributions on symbols and on non-symbols (letters, digits, scribbles);
// - with --leave-out, the accuracy on each way of drawing a symbol when the templates lack it: how
//   the recognizer fares on a habit nobody modelled;
// - accuracy for simulated writers, with the shipped templates alone and with two personal strokes per
//   symbol.

#include "gesture/ConfusionTable.h"
#include "gesture/DrawingHabits.h"
#include "gesture/GestureRecognizer.h"
#include "gesture/StrokeSet.h"
#include "gesture/StrokeSynthesizer.h"
#include "gesture/TemplateSet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace {

using com::kolta::HabitMix;
using com::kolta::LabelledStroke;
using com::kolta::SymbolVariant;
using DollarRecognizer::Path2D;

// First seeds of separate ranges, so that the parts of the study do not share random strokes.
// printScores asks for 50 strokes per shape, which takes 18 * 50 + 3 * 50 = 1050 seeds from
// NON_SYMBOL_SEED on, far below WRITER_SEED. A larger count or a new range must keep them apart.
constexpr unsigned EVERYDAY_SEED = 7000000;
constexpr unsigned SLOPPY_SEED = 8000000;
constexpr unsigned NON_SYMBOL_SEED = 9000000;
constexpr unsigned WRITER_SEED = 9500000;
constexpr unsigned LEFT_OUT_SEED = 9800000;
constexpr int LEFT_OUT_STROKES = 100;
constexpr int WRITERS = 40;
// Each writer draws 2 + 10 = 12 strokes per symbol: the first 2 become templates and the other 10
// are tests.
constexpr int PERSONAL_STROKES = 2;
constexpr int WRITER_TEST_STROKES = 10;

// Stronger habits than the template file records and than the everyday mix draws.
HabitMix sloppyMix() {
    // Fields not set here keep the defaults of HabitMix, which main uses as the everyday mix.
    HabitMix mix;
    mix.hookChance = 0.5;
    mix.hookMax = 0.15;
    mix.flickChance = 0.5;
    mix.flickMax = 0.18;
    mix.roundChance = 0.6;
    mix.roundMax = 0.6;
    mix.shearChance = 0.7;
    mix.shearMax = 0.5;
    mix.lopsidedMax = 0.12;
    mix.widthMin = 0.6;
    mix.widthMax = 1.6;
    return mix;
}

// Strokes a player may draw that are none of the symbols, in the unit box, y up.
const std::vector<SymbolVariant>& nonSymbols() {
    // The first string becomes the label of the strokes, and printScores groups its rows by it, so
    // two shapes with the same name would share a row.
    static const std::vector<SymbolVariant> shapes = {
        {"C", "", {{0.9, 0.85}, {0.5, 1}, {0.1, 0.7}, {0.1, 0.3}, {0.5, 0}, {0.9, 0.15}}, true, {}, 1},
        {"L", "", {{0, 1}, {0, 0}, {0.8, 0}}, false, {}, 1},
        {"S",
         "",
         {{0.9, 0.9}, {0.5, 1}, {0.1, 0.75}, {0.5, 0.5}, {0.9, 0.25}, {0.5, 0}, {0.1, 0.1}},
         true,
         {},
         1},
        {"U", "", {{0, 1}, {0.05, 0.2}, {0.5, 0}, {0.95, 0.2}, {1, 1}}, true, {}, 1},
        {"N", "", {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, false, {}, 1},
        {"O",
         "",
         {{0.5, 1}, {0.1, 0.7}, {0.1, 0.3}, {0.5, 0}, {0.9, 0.3}, {0.9, 0.7}, {0.5, 1}},
         true,
         {},
         1},
        {"e", "", {{0.1, 0.5}, {0.9, 0.55}, {0.6, 1}, {0.1, 0.6}, {0.3, 0.05}, {0.9, 0.15}}, true, {}, 1},
        {"X", "", {{0, 1}, {1, 0}, {1, 1}, {0, 0}}, false, {}, 1},
        {"1", "", {{0.2, 0.8}, {0.6, 1}, {0.6, 0}}, false, {}, 1},
        {"2", "", {{0.1, 0.75}, {0.5, 1}, {0.9, 0.75}, {0, 0}, {1, 0}}, true, {3}, 1},
        {"3",
         "",
         {{0.1, 0.9}, {0.6, 1}, {0.85, 0.75}, {0.4, 0.5}, {0.9, 0.25}, {0.6, 0}, {0.1, 0.1}},
         true,
         {3},
         1},
        {"4", "", {{0.7, 0}, {0.7, 1}, {0, 0.3}, {1, 0.3}}, false, {}, 1},
        {"7", "", {{0, 1}, {1, 1}, {0.35, 0}}, false, {}, 1},
        {"/", "", {{0, 0}, {1, 1}}, false, {}, 1},
        {"<", "", {{1, 1}, {0, 0.5}, {1, 0}}, false, {}, 1},
        {">", "", {{0, 1}, {1, 0.5}, {0, 0}}, false, {}, 1},
        {"|", "", {{0.5, 1}, {0.52, 0}}, false, {}, 1},
        {"-", "", {{0, 0.5}, {1, 0.48}}, false, {}, 1},
    };
    return shapes;
}

// The braces matter: they make the two numbers come from rng from left to right. Plain function
// arguments have no fixed order, and the same seed could then give another style with another
// compiler.
com::kolta::StrokeStyle randomStyle(std::mt19937& rng) {
    return com::kolta::randomStrokeStyle(
        rng, {com::kolta::randomBetween(rng, 420.0, 1000.0), com::kolta::randomBetween(rng, 220.0, 420.0)});
}

// Each non-symbol with random habits, plus scribbles: curves through random waypoints.
std::vector<LabelledStroke> nonSymbolStrokes(int perShape) {
    std::vector<LabelledStroke> strokes;
    // Every stroke takes the next seed and has its own generator, so a change in how many numbers
    // one stroke draws does not alter the strokes after it. A new shape in the list, however,
    // shifts the seeds of the shapes and scribbles that follow.
    unsigned seed = NON_SYMBOL_SEED;
    for (const SymbolVariant& shape : nonSymbols()) {
        for (int k = 0; k < perShape; ++k) {
            std::mt19937 rng(seed++);
            const auto style = randomStyle(rng);
            strokes.push_back(
                {shape.symbol,
                 com::kolta::synthesizeStroke(shape, style, com::kolta::randomHabits(HabitMix{}, rng), rng)});
        }
    }
    // With perShape 50 this adds 150 scribbles to the 900 strokes of the 18 shapes, a seventh of
    // the whole set.
    for (int k = 0; k < 3 * perShape; ++k) {
        std::mt19937 rng(seed++);
        SymbolVariant scribble{"scribble", "", {}, true, {}, 1};
        // The cast drops the fraction: a draw of 3.7 gives 4 + 3 = 7 waypoints.
        const int points = 4 + static_cast<int>(com::kolta::randomBetween(rng, 0.0, 5.0));
        for (int p = 0; p < points; ++p) {
            scribble.path.push_back(
                {com::kolta::randomBetween(rng, 0.0, 1.0), com::kolta::randomBetween(rng, 0.0, 1.0)});
        }
        // The style must be drawn after the waypoints and before the synthesis, because all three
        // use the same generator and another order would change the stroke. No random habits are
        // drawn for a scribble, whose path is random already.
        const auto style = randomStyle(rng);
        strokes.push_back({"scribble", com::kolta::synthesizeStroke(scribble, style, {}, rng)});
    }
    return strokes;
}

// Parallel lists: names[i] and scores[i] belong to the stroke at index i of the set that was
// recognized. Callers match them with the labels by that index, so neither list may be sorted or
// filtered alone.
struct Scored {
    std::vector<std::string> names;
    std::vector<double> scores;
};

// Stores one result per stroke, whatever the recognizer answers, which keeps the indexes in step
// with the input.
Scored recognizeAll(com::kolta::GestureRecognizer& recognizer, const std::vector<LabelledStroke>& strokes) {
    Scored out;
    for (const LabelledStroke& s : strokes) {
        const auto result = recognizer.recognize(s.points);
        out.names.push_back(result.name);
        out.scores.push_back(result.score);
    }
    return out;
}

// Keeps the order of the strokes, since the confusion table is given these labels together with
// the names from recognizeAll.
std::vector<std::string> labelsOf(const std::vector<LabelledStroke>& strokes) {
    std::vector<std::string> labels;
    for (const LabelledStroke& s : strokes) {
        labels.push_back(s.label);
    }
    return labels;
}

// Builds a new recognizer for each combination of method and settings, so that nothing carries
// over from one measurement to the next. The templates must be activated here because the callers
// go straight on to recognizing.
com::kolta::GestureRecognizer makeRecognizer(const std::string& templates, const std::string& method,
                                             DollarRecognizer::CosineSettings cosine = {}) {
    com::kolta::GestureRecognizer recognizer(templates, cosine);
    recognizer.setMethod(method);
    recognizer.activateTemplates(com::kolta::GESTURE_TEMPLATES);
    return recognizer;
}

// The lowest share of right answers among the symbols, from 0 to 1. It shows a setting that does
// well overall but fails on one symbol.
double worstSymbolAccuracy(const com::kolta::ConfusionTable& table) {
    double worst = 1.0;
    for (const std::string& symbol : com::kolta::GESTURE_TEMPLATES) {
        int total = 0;
        for (const std::string& name : com::kolta::GESTURE_TEMPLATES) {
            total += table.count(symbol, name);
        }
        // Strokes without an accepted name count as misses. With 90 right, 6 taken for other
        // symbols and 4 Unknown the result is 90 / 100 = 0.90; without this line it would be 90 /
        // 96, about 0.94.
        total += table.count(symbol, "Unknown");
        // A symbol with no strokes is skipped, which also avoids a division by zero. If that holds
        // for every symbol, the result stays 1.0.
        if (total > 0) {
            worst = std::min(worst, static_cast<double>(table.count(symbol, symbol)) / total);
        }
    }
    return worst;
}

// Prints one row per method over the same strokes, so that the rows can be compared directly.
void printAccuracyPerSymbol(const std::string& templates, const std::vector<LabelledStroke>& set,
                            const char* setName) {
    std::printf("\naccuracy per symbol, %s (%zu strokes)\n%-10s", setName, set.size(), "method");
    for (const std::string& symbol : com::kolta::GESTURE_TEMPLATES) {
        std::printf(" %9s", symbol.c_str());
    }
    std::printf(" %9s\n", "all");
    for (const char* method :
         {DollarRecognizer::METHOD_BOUNDED_COSINE, DollarRecognizer::METHOD_GOLDEN_SEARCH}) {
        auto recognizer = makeRecognizer(templates, method);
        const com::kolta::ConfusionTable table(labelsOf(set), recognizeAll(recognizer, set).names,
                                               com::kolta::GESTURE_TEMPLATES);
        // Pads or cuts the method name to 10 characters, so a long name cannot push the columns
        // out of line.
        std::printf("%-10.10s", method);
        for (const std::string& symbol : com::kolta::GESTURE_TEMPLATES) {
            int total = 0;
            for (const LabelledStroke& s : set) {
                total += s.label == symbol ? 1 : 0;
            }
            // The maximum with 1 prints 0.0% for a symbol without strokes instead of dividing by
            // zero. Eight places and the percent sign fill the 9 places of the heading.
            std::printf(" %8.1f%%", 100.0 * table.count(symbol, symbol) / std::max(total, 1));
        }
        std::printf(" %8.1f%%\n", 100.0 * table.accuracy());
        // Converted to a string to compare the text, since comparing two character pointers would
        // compare addresses.
        if (std::string(method) == com::kolta::DEFAULT_RECOGNITION_METHOD) {
            std::fputs(table.format().c_str(), stdout);
        }
    }
}

// Recognizes the whole set once per cell, for 6 point counts and 9 bounds, thus 54 times. This is
// why the time taken grows quickly with --per-symbol.
void printSweep(const std::string& templates, const std::vector<LabelledStroke>& set) {
    std::printf("\ncosine sweep on the sloppy set: overall accuracy / worst symbol\n%-8s", "points");
    // In degrees for the heading. The settings take radians, so 45 becomes about 0.785 below.
    const double bounds[] = {0, 5, 10, 15, 20, 30, 45, 90, 180};
    for (const double b : bounds) {
        std::printf(" %12.0f deg", b);
    }
    std::printf("\n");
    for (const int points : {8, 12, 16, 24, 32, 64}) {
        std::printf("%-8d", points);
        for (const double b : bounds) {
            auto recognizer = makeRecognizer(templates, DollarRecognizer::METHOD_BOUNDED_COSINE,
                                             {points, b * std::numbers::pi / 180.0});
            const com::kolta::ConfusionTable table(labelsOf(set), recognizeAll(recognizer, set).names,
                                                   com::kolta::GESTURE_TEMPLATES);
            std::printf("   %6.2f/%6.2f", 100.0 * table.accuracy(), 100.0 * worstSymbolAccuracy(table));
        }
        std::printf("\n");
    }
}

// Takes the values by copy because it sorts them: printScores still needs its scores in stroke
// order afterwards. The position is rounded down without interpolation, so for 200 values and q =
// 0.05 it is 0.05 * 199 = 9.95, index 9, the tenth smallest. q must lie from 0 to 1, and an empty
// list gives 0.
double quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0
                          : values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))];
}

// Shows how well the winning score alone separates symbols from other drawings. Scores count
// whether or not the name was right. One recognizer serves both sets, so the figures share the
// same templates and settings.
void printScores(const std::string& templates, const std::vector<LabelledStroke>& symbols) {
    auto recognizer = makeRecognizer(templates, com::kolta::DEFAULT_RECOGNITION_METHOD);
    const Scored symbolResults = recognizeAll(recognizer, symbols);
    const std::vector<LabelledStroke> others = nonSymbolStrokes(50);
    const Scored otherResults = recognizeAll(recognizer, others);

    std::printf("\nscore distribution (%s): quantiles of the winning score\n",
                com::kolta::DEFAULT_RECOGNITION_METHOD);
    std::printf("%-26s %6s %6s %6s %6s %6s %6s %6s\n", "strokes", "n", "p1", "p5", "p25", "p50", "p75",
                "p95");
    const auto row = [](const char* what, const std::vector<double>& s) {
        std::printf("%-26s %6zu %6.3f %6.3f %6.3f %6.3f %6.3f %6.3f\n", what, s.size(), quantile(s, 0.01),
                    quantile(s, 0.05), quantile(s, 0.25), quantile(s, 0.5), quantile(s, 0.75),
                    quantile(s, 0.95));
    };
    row("symbols, everyday mix", symbolResults.scores);
    row("non-symbols, all", otherResults.scores);
    // Groups the scores by label, relying on others and otherResults having the same order. The
    // map sorts the rows by name, and the scribbles share a single row.
    std::map<std::string, std::vector<double>> byShape;
    for (std::size_t i = 0; i < others.size(); ++i) {
        byShape[others[i].label].push_back(otherResults.scores[i]);
    }
    for (const auto& [shape, scores] : byShape) {
        row(("  " + shape).c_str(), scores);
    }
    for (const double q : {0.01, 0.05, 0.10}) {
        // The score at the low end of the symbols: at q = 0.05 about 95% of the symbol strokes
        // reach it. The line printed below tells what that costs, for example 210 of 1050
        // non-symbols at or above it give 20.0%.
        const double threshold = quantile(symbolResults.scores, q);
        const auto above = std::count_if(otherResults.scores.begin(), otherResults.scores.end(),
                                         [&](double s) { return s >= threshold; });
        std::printf("a threshold at the symbols' p%.0f (%.3f) would keep %.1f%% of the non-symbols\n",
                    100 * q, threshold,
                    100.0 * static_cast<double>(above) / static_cast<double>(others.size()));
    }
}

// Does not read the template file: the templates are built in memory, once for each way of
// drawing. Both methods then get the same templates and the same strokes, so a row compares the
// methods alone.
void printLeaveOneOut() {
    std::printf(
        "\neach way of drawing left out of the templates in turn: accuracy on %d strokes drawn that way\n",
        LEFT_OUT_STROKES);
    std::printf("%-10s %-28s %14s %14s\n", "symbol", "way", "boundedCosine", "goldenSearch");
    // Runs on from one way of drawing to the next: the first uses 9800000 to 9800099, the second
    // starts at 9800100.
    unsigned seed = LEFT_OUT_SEED;
    for (const SymbolVariant& variant : com::kolta::symbolVariants()) {
        std::vector<LabelledStroke> strokes;
        for (int k = 0; k < LEFT_OUT_STROKES; ++k) {
            std::mt19937 rng(seed++);
            const auto style = randomStyle(rng);
            const auto habits = com::kolta::randomHabits(HabitMix{}, rng);
            strokes.push_back({variant.symbol, com::kolta::synthesizeStroke(variant, style, habits, rng)});
        }
        // Passing the way of drawing leaves it out. Without an argument, the same function
        // supplies the full set for the template file.
        const auto templates = com::kolta::habitTemplates(&variant);
        std::printf("%-10s %-28s", variant.symbol.c_str(), variant.habit.c_str());
        for (const char* method :
             {DollarRecognizer::METHOD_BOUNDED_COSINE, DollarRecognizer::METHOD_GOLDEN_SEARCH}) {
            com::kolta::GestureRecognizer recognizer(templates);
            recognizer.setMethod(method);
            recognizer.activateTemplates(com::kolta::GESTURE_TEMPLATES);
            int right = 0;
            for (const LabelledStroke& s : strokes) {
                // Compares with the symbol, not with the way of drawing, so a match through
                // another way of drawing the same symbol counts as right.
                right += recognizer.recognize(s.points).name == s.label ? 1 : 0;
            }
            std::printf(" %13.0f%%", 100.0 * right / LEFT_OUT_STROKES);
        }
        std::printf("\n");
    }
}

// A writer keeps one way of drawing each symbol: the same variant and habits, stroke after stroke.
void printPersonal(const std::string& templates) {
    std::printf("\n%d simulated writers (sloppy habits kept per symbol), %d test strokes per symbol each\n",
                WRITERS, WRITER_TEST_STROKES);
    for (const char* method :
         {DollarRecognizer::METHOD_BOUNDED_COSINE, DollarRecognizer::METHOD_GOLDEN_SEARCH}) {
        int total = 0, shippedRight = 0, personalRight = 0;
        // Right answers per symbol: first with the shipped templates alone, second with the
        // personal strokes added.
        std::map<std::string, std::pair<int, int>> perSymbol;
        for (int w = 0; w < WRITERS; ++w) {
            // Seeded by the writer's number only, so both methods meet the same 40 writers and the
            // same strokes.
            std::mt19937 writer(WRITER_SEED + static_cast<unsigned>(w));
            auto shipped = makeRecognizer(templates, method);
            // Starts equal to the shipped recognizer. The personal templates added below are the
            // only difference, so a change in accuracy comes from them.
            auto personal = makeRecognizer(templates, method);
            std::vector<LabelledStroke> tests;
            for (const std::string& symbol : com::kolta::GESTURE_TEMPLATES) {
                const SymbolVariant* variant = com::kolta::randomVariant(symbol, writer);
                // Drawn once, outside the stroke loop, because a writer keeps the same habits for
                // a symbol. Only the style and the synthesis vary from stroke to stroke.
                const auto habits = com::kolta::randomHabits(sloppyMix(), writer);
                for (int k = 0; k < PERSONAL_STROKES + WRITER_TEST_STROKES; ++k) {
                    // Takes one number from the writer's generator per stroke. However many
                    // numbers the stroke then uses, the writer's later strokes and symbols stay
                    // the same.
                    std::mt19937 rng(writer());
                    const auto style = randomStyle(rng);
                    Path2D stroke = com::kolta::synthesizeStroke(*variant, style, habits, rng);
                    // Strokes used as templates are kept out of the tests, as recognizing them
                    // again would flatter the personal figure.
                    if (k < PERSONAL_STROKES) {
                        personal.addPersonalTemplate(symbol, stroke);
                    } else {
                        tests.push_back({symbol, std::move(stroke)});
                    }
                }
            }
            // Tests start after the personal strokes of every symbol are in place, so a writer's
            // templates for other symbols can also attract a stroke and cause a wrong answer.
            for (const LabelledStroke& t : tests) {
                const bool a = shipped.recognize(t.points).name == t.label;
                const bool b = personal.recognize(t.points).name == t.label;
                ++total;
                shippedRight += a;
                personalRight += b;
                perSymbol[t.label].first += a;
                perSymbol[t.label].second += b;
            }
        }
        std::printf("%-14s shipped only %.1f%%, with %d personal strokes per symbol %.1f%%\n", method,
                    100.0 * shippedRight / total, PERSONAL_STROKES, 100.0 * personalRight / total);
        std::printf("   per symbol (shipped -> personal):");
        // Every writer tests each symbol 10 times, so a symbol has 40 * 10 = 400 tests per method,
        // and 372 right answers print as 93.
        const int perSymbolTotal = WRITERS * WRITER_TEST_STROKES;
        for (const std::string& symbol : com::kolta::GESTURE_TEMPLATES) {
            std::printf(" %s %.0f->%.0f", symbol.c_str(), 100.0 * perSymbol[symbol].first / perSymbolTotal,
                        100.0 * perSymbol[symbol].second / perSymbolTotal);
        }
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The path set at build time, used unless --templates names another file.
    std::string templates = DEEPFIN_GESTURE_TEMPLATE_FILE;
    int perSymbol = 300;
    bool sweep = false;
    bool leaveOut = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value matches only if an argument follows. As the last argument
        // it falls through to the usage text and exit code 2.
        if (arg == "--templates" && i + 1 < argc) {
            templates = argv[++i];
        } else if (arg == "--per-symbol" && i + 1 < argc) {
            // atoi gives 0 for text that is not a number, and the maximum turns 0 and negative
            // numbers into 1, so the sets are not asked for without strokes.
            perSymbol = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--sweep") {
            sweep = true;
        } else if (arg == "--leave-out") {
            leaveOut = true;
        } else {
            std::fputs("usage: gesture-study [--templates FILE] [--per-symbol K] [--sweep] [--leave-out]\n",
                       stderr);
            return 2;
        }
    }
    // Both sets are made once and shared by the reports below, so the sweep and the sloppy
    // accuracy table describe the same strokes.
    const auto everyday = com::kolta::synthesizeHabitStrokeSet(EVERYDAY_SEED, perSymbol, HabitMix{});
    const auto sloppy = com::kolta::synthesizeHabitStrokeSet(SLOPPY_SEED, perSymbol, sloppyMix());
    std::printf("templates: %s\n", templates.c_str());
    printAccuracyPerSymbol(templates, everyday, "everyday habit mix");
    printAccuracyPerSymbol(templates, sloppy, "sloppy habit mix");
    if (sweep) {
        printSweep(templates, sloppy);
    }
    if (leaveOut) {
        printLeaveOneOut();
    }
    // Runs without an option, like the accuracy tables and the writers. Only the two longer
    // reports above have to be asked for.
    printScores(templates, everyday);
    printPersonal(templates);
    return 0;
}
