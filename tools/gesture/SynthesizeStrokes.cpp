// Writes a labelled set of synthesized strokes for gesture-eval --confusion.
//
//   synthesize-strokes [--seed N] [--per-symbol K] [--habits] > strokes.json
//   --habits: strokes drawn with the handwriting habits of DrawingHabits (the default habit mix).
//
// Output: {"strokes": [[[x, y], ...], ...], "labels": ["V", ...]}, coordinates with 17 significant digits.

#include "gesture/StrokeSet.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr unsigned DEFAULT_SEED = 1;
constexpr int DEFAULT_PER_SYMBOL = 200;

// The whole text must be a decimal number above zero: "12x" leaves `end` at the x, an empty text
// leaves it at the start, and "0" or "-3" fails the last test. `value` is written even when the
// answer is false, so a caller must not go on with it then.
bool parsePositive(const char* text, long& value) {
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value > 0;
}

}  // namespace

int main(int argc, char** argv) {
    long seed = DEFAULT_SEED;
    long perSymbol = DEFAULT_PER_SYMBOL;
    bool habits = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--habits") {
            habits = true;
            continue;
        }
        // The order of the tests matters: `i + 1 < argc` keeps a flag in last place from reading
        // past the arguments, and the name is compared before parsing so that a number lands only
        // in the variable of its own flag.
        const bool ok = i + 1 < argc && ((arg == "--seed" && parsePositive(argv[i + 1], seed)) ||
                                         (arg == "--per-symbol" && parsePositive(argv[i + 1], perSymbol)));
        if (!ok) {
            std::fputs("usage: synthesize-strokes [--seed N] [--per-symbol K] [--habits]\n", stderr);
            return 2;
        }
        // Steps over the number just read, which would otherwise be taken for an unknown flag.
        ++i;
    }
    const auto strokes =
        habits ? com::kolta::synthesizeHabitStrokeSet(static_cast<unsigned>(seed),
                                                      static_cast<int>(perSymbol), com::kolta::HabitMix{})
               : com::kolta::synthesizeStrokeSet(static_cast<unsigned>(seed), static_cast<int>(perSymbol));
    std::fputs("{\"strokes\": [\n", stdout);
    for (std::size_t s = 0; s < strokes.size(); ++s) {
        std::fputs(s ? ",\n[" : "[", stdout);
        for (std::size_t k = 0; k < strokes[s].points.size(); ++k) {
            // 17 significant digits bring a double back exactly when it is read again. The
            // separator goes before each point but the first, so no comma trails, which JSON would
            // refuse.
            std::printf("%s[%.17g, %.17g]", k ? ", " : "", strokes[s].points[k].x, strokes[s].points[k].y);
        }
        std::fputs("]", stdout);
    }
    std::fputs("\n],\n\"labels\": [", stdout);
    // Walks the set in the same order as the loop above, so labels[i] names strokes[i].
    for (std::size_t s = 0; s < strokes.size(); ++s) {
        std::printf("%s\"%s\"", s ? ", " : "", strokes[s].label.c_str());
    }
    std::fputs("]}\n", stdout);
    return 0;
}
