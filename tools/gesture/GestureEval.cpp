// Names strokes with the game's recognizer facade and the ten game symbols active.
//
//   gesture-eval --templates FILE STROKES.json
//       STROKES.json: [[[x, y], ...], ...] (y up); prints "NAME SCORE" per stroke.
//   gesture-eval --templates FILE --confusion LABELLED.json
//       LABELLED.json: {"strokes": [...], "labels": ["V", ...]}; adds a confusion table and the accuracy.
//
// Bad arguments or input: one message on stderr, exit status 2.

#include "gesture/ConfusionTable.h"
#include "gesture/GestureRecognizer.h"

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

struct Options {
    std::string templatesPath;
    std::string strokesPath;
    bool confusion = false;
};

struct Input {
    std::vector<Path2D> strokes;
    std::vector<std::string> labels;
};

// Bad input: the message reaches the user and the tool stops with status 2.
struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--templates" && i + 1 < argc) {
            options.templatesPath = argv[++i];
        } else if (arg == "--confusion") {
            options.confusion = true;
        } else if (options.strokesPath.empty() && !arg.starts_with("--")) {
            options.strokesPath = arg;
        } else {
            throw InputError("unexpected argument '" + arg + "'");
        }
    }
    if (options.templatesPath.empty() || options.strokesPath.empty()) {
        throw InputError("usage: gesture-eval --templates FILE [--confusion] STROKES.json");
    }
    return options;
}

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
            throw InputError(where + ", point " + std::to_string(stroke.size()) +
                             " is not a pair of numbers [x, y]");
        }
        stroke.emplace_back(point[0].GetDouble(), point[1].GetDouble());
    }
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

int run(const Options& options) {
    const std::string templatesPath = std::filesystem::absolute(options.templatesPath).string();
    if (!std::filesystem::is_regular_file(templatesPath)) {
        throw InputError("template file not found: " + options.templatesPath);
    }
    const Input input = parseInput(options.strokesPath, options.confusion);

    com::kolta::GestureRecognizer recognizer(templatesPath);
    recognizer.activateTemplates(com::kolta::GESTURE_TEMPLATES);
    std::vector<std::string> names;
    for (const Path2D& stroke : input.strokes) {
        const DollarRecognizer::RecognitionResult result = recognizer.recognize(stroke);
        std::printf("%s %.17g\n", result.name.c_str(), result.score);
        names.push_back(result.name);
    }
    if (options.confusion) {
        std::fputs(
            com::kolta::ConfusionTable(input.labels, names, com::kolta::GESTURE_TEMPLATES).format().c_str(),
            stdout);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The recognizer writes its diagnostic lines to std::cout; send them to stderr so that stdout
    // holds exactly one result line per stroke.
    std::streambuf* const standardOutput = std::cout.rdbuf(std::cerr.rdbuf());
    int status = 2;
    try {
        status = run(parseOptions(argc, argv));
    } catch (const InputError& error) {
        std::cerr << "gesture-eval: " << error.what() << '\n';
    }
    std::cout.rdbuf(standardOutput);
    return status;
}
