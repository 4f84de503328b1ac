/*
 * Turns the argument list into LaunchOptions, a request for help or a refusal with its message.
 * The loop in parseCommandLine splits each argument into a name and an optional value, then looks
 * the name up in two tables: flags, which only set fields, and value options, whose readers check
 * the text before storing it. The first problem ends the reading. Combinations of options are
 * checked after the loop, when the order in which they were given no longer matters.
 */
#include "startup/CommandLine.h"

#include "gesture/GeometricRecognizer.h"

#include <cctype>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <optional>

namespace com::kolta::deepfin {
namespace {

constexpr int MAX_WINDOW_SIDE = 16384;
// About 115 days: the frame counts of the hosts stay far inside an int.
constexpr double MAX_SECONDS = 10000000;

// One number rule for every option: plain decimal digits, for seconds optionally followed by a point
// and more digits. No sign, no spaces, no hexadecimal or exponent forms.
bool allDigits(const std::string& text) {
    // The search finds nothing in an empty text either, so without the first test "" would pass as
    // a number.
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

std::optional<double> parseSeconds(const std::string& text) {
    const auto point = text.find('.');
    const std::string whole = text.substr(0, point);
    // Both sides of the point need a digit: "1.5" passes, while ".5" and "5." are refused. A
    // second point lands in the fraction and fails there. Without a point, `whole` is the entire
    // text.
    if (!allDigits(whole) || (point != std::string::npos && !allDigits(text.substr(point + 1))))
        return std::nullopt;
    const double value = std::strtod(text.c_str(), nullptr);
    // Written as a negated "<=" so that anything that doesn't compare as within the limit is
    // refused, including the infinity strtod returns for a very long row of digits.
    if (!(value <= MAX_SECONDS))
        return std::nullopt;
    return value;
}

std::optional<unsigned long long> parseUnsigned(const std::string& text) {
    // Twenty digits may already pass the largest value strtoull can hold.
    if (!allDigits(text) || text.size() > 19)
        return std::nullopt;
    // Nineteen nines are still below the 64-bit maximum of 18446744073709551615, so this cannot
    // overflow. The limit counts characters, so a small number padded with zeros to twenty digits
    // is refused too.
    return std::strtoull(text.c_str(), nullptr, 10);
}

std::optional<int> parseSide(const std::string& text) {
    const auto value = parseUnsigned(text);
    // The range is tested on the wide value, before the cast to int could change it.
    if (!value || *value < 1 || *value > MAX_WINDOW_SIDE)
        return std::nullopt;
    return static_cast<int>(*value);
}

bool endsWithPng(const std::string& path) {
    // A bare ".png" has no name before the suffix and is refused.
    if (path.size() <= 4)
        return false;
    std::string suffix = path.substr(path.size() - 4);
    // Only this copy is lowered, so "Shot.PNG" is accepted and stored as typed. The cast to
    // unsigned char is needed because tolower is undefined for negative values other than EOF.
    for (char& c : suffix)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return suffix == ".png";
}

// Each option that takes a value stores it or returns the reason it cannot.
using ValueReader = std::function<std::string(LaunchOptions&, const std::string&)>;
using FlagSetter = std::function<void(LaunchOptions&)>;

const std::map<std::string, FlagSetter>& flags() {
    static const std::map<std::string, FlagSetter> table = {
        {"--headless", [](LaunchOptions& o) { o.headless = true; }},
        {"--fullscreen", [](LaunchOptions& o) { o.fullscreen = true; }},
        {"--verbose", [](LaunchOptions& o) { o.verbose = true; }},
        {"--autoplay", [](LaunchOptions& o) { o.autoplay = true; }},
        {"--autoplay-tour",
         [](LaunchOptions& o) {
             o.autoplay = true;
             // The tour sets both fields: AppDelegate looks at autoplayTour only once autoplay is
             // true, and the --replay check below tests autoplay alone.
             o.autoplayTour = true;
         }},
    };
    return table;
}

// Stores any non-empty value in `field`; refuses an empty one with `problem`.
ValueReader nonEmptyText(std::string LaunchOptions::*field, const char* problem) {
    // The lambda keeps the `problem` pointer, not a copy of the text, so it must outlive the
    // static table; string literals do.
    return [field, problem](LaunchOptions& o, const std::string& v) -> std::string {
        if (v.empty())
            return problem;
        o.*field = v;
        return {};
    };
}

// An empty string from a reader means the value was stored. Any other text is the middle of a
// message that parseCommandLine completes, such as "--seed expects a whole number 0 to 4294967295,
// got 'x'", so it starts with a verb and has no full stop.
const std::map<std::string, ValueReader>& valueOptions() {
    static const std::map<std::string, ValueReader> table = {
        {"--seconds",
         [](LaunchOptions& o, const std::string& v) -> std::string {
             const auto seconds = parseSeconds(v);
             if (!seconds)
                 return "expects a number of seconds from 0 to 10000000 (digits, optionally with a decimal "
                        "point)";
             o.seconds = seconds;
             return {};
         }},
        {"--seed",
         [](LaunchOptions& o, const std::string& v) -> std::string {
             const auto seed = parseUnsigned(v);
             // Checked before the narrowing below, where 4294967296 would otherwise wrap to seed
             // 0.
             if (!seed || *seed > std::numeric_limits<uint32_t>::max())
                 return "expects a whole number 0 to 4294967295";
             o.seed = static_cast<uint32_t>(*seed);
             return {};
         }},
        {"--data-dir", nonEmptyText(&LaunchOptions::dataDir, "expects a directory")},
        {"--screenshot",
         [](LaunchOptions& o, const std::string& v) -> std::string {
             if (!endsWithPng(v))
                 return "expects a file name ending in .png";
             o.screenshotPath = v;
             return {};
         }},
        {"--frame-stats", nonEmptyText(&LaunchOptions::frameStatsPath, "expects a file name")},
        {"--recognizer",
         [](LaunchOptions& o, const std::string& v) -> std::string {
             const auto method = DollarRecognizer::methodNamed(v);
             if (!method)
                 return "expects cosine or golden";
             o.recognizer = *method;
             return {};
         }},
        {"--replay",
         [](LaunchOptions& o, const std::string& v) -> std::string {
             if (v.empty())
                 return "expects a replay file";
             o.replayPath = v;
             return {};
         }},
        {"--window",
         [](LaunchOptions& o, const std::string& v) -> std::string {
             const auto size = parseWindowSize(v);
             if (!size)
                 return "expects WIDTHxHEIGHT, e.g. 1136x640 (1 to 16384 each)";
             o.windowWidth = size->first;
             o.windowHeight = size->second;
             return {};
         }},
    };
    return table;
}

CommandLine refuse(const std::string& message) {
    // Starts from a fresh result, so the options read before the problem are not passed on.
    CommandLine result;
    result.action = CommandLine::Action::Refuse;
    result.error = message;
    return result;
}

}  // namespace

std::optional<std::pair<int, int>> parseWindowSize(const std::string& text) {
    // Splits at the first lower-case x: "1136x640" gives 1136 and 640. In "1x2x3" the second part
    // is "2x3", which parseSide refuses, as it does an empty side.
    const auto x = text.find('x');
    if (x == std::string::npos)
        return std::nullopt;
    const auto width = parseSide(text.substr(0, x));
    const auto height = parseSide(text.substr(x + 1));
    if (!width || !height)
        return std::nullopt;
    return std::make_pair(*width, *height);
}

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine result;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Help ends the reading at once, so later arguments are not checked. A bad argument before
        // it has already been refused.
        if (argument == "--help" || argument == "-h") {
            result.action = CommandLine::Action::ShowHelp;
            return result;
        }
        const auto equals = argument.find('=');
        // Without '=' the position is npos and the name is the whole argument. Only the first '='
        // splits, so "--data-dir=a=b" names the directory "a=b".
        const std::string name = argument.substr(0, equals);
        if (const auto flag = flags().find(name); flag != flags().end()) {
            // Tests for the sign itself, so "--headless=" is refused even with nothing after it.
            if (equals != std::string::npos)
                return refuse(name + " takes no value");
            flag->second(result.options);
            continue;
        }
        const auto option = valueOptions().find(name);
        if (option == valueOptions().end())
            return refuse("unknown option '" + argument + "'");
        std::string value;
        if (equals != std::string::npos) {
            // May be empty, as in "--seed="; the option's reader then refuses it.
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            // "--data-dir --seconds 1" forgot the directory; "--data-dir=--odd" still names one.
            if (arguments[i + 1].starts_with("--"))
                return refuse(name + " needs a value, got the option '" + arguments[i + 1] + "'");
            // Advances the loop index as well, so the value is not read again as an option.
            value = arguments[++i];
        } else {
            return refuse(name + " needs a value");
        }
        if (const std::string problem = option->second(result.options, value); !problem.empty()) {
            return refuse(name + " " + problem + ", got '" + value + "'");
        }
    }
    // The window host saves its frame after a counted number of frames, so it needs to know the last one.
    if (!result.options.headless && !result.options.screenshotPath.empty() && !result.options.seconds) {
        return refuse("--screenshot in a window needs --seconds (the frame to save is the last one)");
    }
    if (result.options.headless && !result.options.frameStatsPath.empty()) {
        return refuse("--frame-stats measures a window's frames; it cannot be used with --headless");
    }
    // A replay brings its own seed, and its input would mix with the computer player's.
    if (!result.options.replayPath.empty() && (result.options.autoplay || result.options.seed)) {
        // An explicit seed of 0 counts as given, because the test is whether the optional holds a
        // value.
        return refuse(
            "--replay plays the recorded game alone; it takes no --autoplay, --autoplay-tour or --seed");
    }
    // The action is still its default, Run, since the other outcomes return earlier.
    return result;
}

// The limits and the default size are written out here and in the readers' messages, not taken
// from the constants, so a changed limit must be edited in each place.
std::string usageText(const std::string& programName) {
    return "Usage: " + programName +
           " [options]\n"
           "Deep Fin: draw the symbols to stop the sharks.\n"
           "\n"
           "  --headless           no window and no audio device (fixed 1/60 s steps)\n"
           "  --seconds S          run S seconds of game time (at most 10000000), then exit\n"
           "  --seed N             seed the random draws with N (0..4294967295) instead of the time\n"
           "  --data-dir DIR       keep settings and service records in DIR\n"
           "  --screenshot F.png   write the last frame to F.png (a window needs --seconds)\n"
           "  --window WxH         window size in points (headless: frame size in pixels), default 1136x640\n"
           "  --fullscreen         start in fullscreen (F11 or Alt+Enter toggles it)\n"
           "  --autoplay           let the game play itself\n"
           "  --autoplay-tour      let the game play a scripted session: two games, home, shop, buy one\n"
           "                       slow bomb, back to the menu\n"
           "  --frame-stats FILE   write one line per window frame to FILE (interval, main-thread work,\n"
           "                       draw calls) and print their p50/p95/p99/max at exit\n"
           "  --replay FILE        watch a recorded game (headless: print its summary line); the\n"
           "                       player's data stays untouched\n"
           "  --recognizer NAME    how strokes are matched in this run: cosine (the default) or golden;\n"
           "                       without it the player's choice in the settings holds\n"
           "  --verbose            also log DEBUG lines (e.g. every recognized stroke)\n"
           "  --help               show this text\n"
           "\n"
           "Unknown options and bad values end the program with status 2. A run that could not save\n"
           "the player's progress, or write its screenshot, ends with status 1; another Deep Fin using\n"
           "the same data directory ends this one at once with status 3.\n";
}

}  // namespace com::kolta::deepfin
