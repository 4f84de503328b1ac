// Names strokes with the game's recognizer facade; see usageText below.

#include "gesture/ConfusionTable.h"
#include "gesture/GestureRecognizer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using DollarRecognizer::Path2D;

// The defaults stand for whatever the command line leaves out. The two path fields have none and
// must be given unless help is set.
struct Options {
    std::vector<std::string> templatesPaths;
    std::string strokesPath;
    std::string method = com::kolta::DEFAULT_RECOGNITION_METHOD;
    std::vector<std::string> symbols = com::kolta::GESTURE_TEMPLATES;
    bool confusion = false;
    bool help = false;
};

// Printed to stdout for --help, and also used as the error message when a required path is
// missing.
const char* const USAGE =
    "usage: gesture-eval --templates FILE [--templates FILE ...] [--method NAME] [--symbols A,B,...]\n"
    "                    [--confusion] STROKES.json\n"
    "Names each stroke with the game's recognizer and prints \"NAME SCORE\" per stroke.\n"
    "  --templates FILE   a template file; give it again to load more files, in order\n"
    "  --method NAME      boundedCosine (cosine, the game's default) or goldenSearch (golden)\n"
    "  --symbols A,B,...  activate only these names (default: the ten game symbols)\n"
    "  --confusion        STROKES.json is {\"strokes\": [...], \"labels\": [...]}: add a confusion table\n"
    "                     and the accuracy\n"
    "  --help             this text\n"
    "STROKES.json: [[[x, y], ...], ...] (y up). Bad arguments or input: one message on stderr, status 2.\n";

// Empty names are dropped: "A,,B" gives A and B, and an empty list gives no names at all.
std::vector<std::string> splitNames(const std::string& list) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= list.size()) {
        // Without a further comma, find returns npos and min turns it into the list's length. The
        // last name then ends there, and start moves to size + 1, which ends the loop.
        const std::size_t comma = std::min(list.find(',', start), list.size());
        if (comma > start) {
            names.push_back(list.substr(start, comma - start));
        }
        start = comma + 1;
    }
    return names;
}

// With labels requested, labels[i] names strokes[i] and both have the same length; otherwise
// labels stays empty.
struct Input {
    std::vector<Path2D> strokes;
    std::vector<std::string> labels;
};

// Bad input: the message reaches the user and the tool stops with status 2.
struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the arguments from left to right and throws InputError at the first one it can't use. An
// option that lacks its value matches no branch and is reported as unexpected, as is a second
// strokes path.
Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            // Returns before the check for required paths, so --help works alone. A bad argument
            // placed before it still throws first.
            options.help = true;
            return options;
        } else if (arg == "--templates" && i + 1 < argc) {
            options.templatesPaths.push_back(argv[++i]);
        } else if (arg == "--method" && i + 1 < argc) {
            const auto method = DollarRecognizer::methodNamed(argv[++i]);
            if (!method) {
                throw InputError(std::string("unknown method '") + argv[i] +
                                 "'; try boundedCosine or goldenSearch");
            }
            options.method = *method;
        } else if (arg == "--symbols" && i + 1 < argc) {
            // Replaces the default symbols and doesn't add to them.
            options.symbols = splitNames(argv[++i]);
            if (options.symbols.empty()) {
                throw InputError("--symbols needs at least one name");
            }
        } else if (arg == "--confusion") {
            options.confusion = true;
        } else if (options.strokesPath.empty() && !arg.starts_with("--")) {
            options.strokesPath = arg;
        } else {
            throw InputError("unexpected argument '" + arg + "'");
        }
    }
    if (options.templatesPaths.empty() || options.strokesPath.empty()) {
        throw InputError(USAGE);
    }
    return options;
}

// Reads the bytes unchanged, so the offset in a JSON error message matches the file on disk.
std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw InputError("cannot read " + path);
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

Path2D parseStroke(const rapidjson::Value& value, std::size_t index) {
    const std::string where = "stroke " + std::to_string(index);
    if (!value.IsArray()) {
        throw InputError(where + " is not an array of points");
    }
    Path2D stroke;
    for (const rapidjson::Value& point : value.GetArray()) {
        if (!point.IsArray() || point.Size() != 2 || !point[0].IsNumber() || !point[1].IsNumber()) {
            // stroke.size() counts the points accepted so far, which makes it the zero-based index
            // of the bad one.
            throw InputError(where + ", point " + std::to_string(stroke.size()) +
                             " is not a pair of numbers [x, y]");
        }
        stroke.emplace_back(point[0].GetDouble(), point[1].GetDouble());
    }
    // An empty array passes and gives a stroke without points.
    return stroke;
}

Input parseInput(const std::string& path, bool labelled) {
    rapidjson::Document document;
    const std::string text = readFile(path);
    document.Parse(text.data(), text.size());
    if (document.HasParseError()) {
        throw InputError(path +
                         " is not valid JSON: " + rapidjson::GetParseError_En(document.GetParseError()) +
                         " (at byte " + std::to_string(document.GetErrorOffset()) + ")");
    }
    // Both pointers look into document, so they hold only while it lives; the returned Input has
    // its own copies. A bare array is itself the strokes and leaves labels null, which is why
    // --confusion needs the object form.
    const rapidjson::Value* strokes = &document;
    const rapidjson::Value* labels = nullptr;
    if (document.IsObject()) {
        const auto strokesMember = document.FindMember("strokes");
        const auto labelsMember = document.FindMember("labels");
        strokes = strokesMember == document.MemberEnd() ? nullptr : &strokesMember->value;
        labels = labelsMember == document.MemberEnd() ? nullptr : &labelsMember->value;
    }
    if (strokes == nullptr || !strokes->IsArray()) {
        throw InputError(path + ": expected an array of strokes or an object with a \"strokes\" array");
    }
    Input input;
    for (const rapidjson::Value& stroke : strokes->GetArray()) {
        input.strokes.push_back(parseStroke(stroke, input.strokes.size()));
    }
    if (!labelled) {
        return input;
    }
    // Equal lengths are required because the confusion table pairs labels and results by position.
    if (labels == nullptr || !labels->IsArray() || labels->Size() != strokes->Size()) {
        throw InputError(path + ": --confusion needs a \"labels\" array with one name per stroke");
    }
    for (const rapidjson::Value& label : labels->GetArray()) {
        if (!label.IsString()) {
            throw InputError(path + ": label " + std::to_string(input.labels.size()) + " is not a string");
        }
        input.labels.emplace_back(label.GetString(), label.GetStringLength());
    }
    return input;
}

// Checks every template path and parses all strokes before the first recognition, so input refused
// here prints no result lines.
int run(const Options& options) {
    // Must come first: with help set the template list may be empty, and front() below needs at
    // least one path.
    if (options.help) {
        std::fputs(USAGE, stdout);
        return 0;
    }
    std::vector<std::string> templatesPaths;
    for (const std::string& path : options.templatesPaths) {
        templatesPaths.push_back(std::filesystem::absolute(path).string());
        if (!std::filesystem::is_regular_file(templatesPaths.back())) {
            throw InputError("template file not found: " + path);
        }
    }
    const Input input = parseInput(options.strokesPath, options.confusion);

    // The first file goes to the constructor and the others are loaded after it in command-line
    // order. Method and symbols are set once all are loaded.
    com::kolta::GestureRecognizer recognizer(templatesPaths.front());
    for (std::size_t i = 1; i < templatesPaths.size(); ++i) {
        recognizer.loadGestureTemplateFromFile(templatesPaths[i]);
    }
    recognizer.setMethod(options.method);
    recognizer.activateTemplates(options.symbols);
    std::vector<std::string> names;
    for (const Path2D& stroke : input.strokes) {
        const DollarRecognizer::RecognitionResult result = recognizer.recognize(stroke);
        // Seventeen significant digits are enough to read the same double back, so two runs can be
        // compared exactly.
        std::printf("%s %.17g\n", result.name.c_str(), result.score);
        names.push_back(result.name);
    }
    // names holds one entry per stroke in input order, so it lines up with input.labels. The table
    // follows the result lines on stdout.
    if (options.confusion) {
        std::fputs(com::kolta::ConfusionTable(input.labels, names, options.symbols).format().c_str(), stdout);
    }
    return 0;
}

}  // namespace

// The recognizer's log lines go to stderr, so stdout holds exactly one result line per stroke.
int main(int argc, char** argv) {
    // parseOptions is called inside the try because it throws InputError as well as run. Both end
    // with status 2.
    try {
        return run(parseOptions(argc, argv));
    } catch (const InputError& error) {
        std::cerr << "gesture-eval: " << error.what() << '\n';
        return 2;
    }
}
