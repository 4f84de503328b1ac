#include "gesture/GestureRecognizer.h"

#include "engine/base/FileLookup.h"
#include "engine/base/JsonRead.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <new>
#include <rapidjson/document.h>

namespace com::kolta {

namespace {

const char* const RECOGNITION_METHOD = "goldenSearch";

}  // namespace

GestureRecognizer* GestureRecognizer::getInstance() {
    static GestureRecognizer* instance = new (std::nothrow) GestureRecognizer();
    return instance;
}

GestureRecognizer::GestureRecognizer(const std::string& templateFile) {
    loadGestureTemplateFromFile(templateFile);
}

void GestureRecognizer::loadGestureTemplateFromFile(const std::string& path) {
    const engine::FileLookup& files = engine::FileLookup::instance();
    if (!files.exists(path)) {
        engine::logError("Gesture template file not found: " + path);
        return;
    }
    const std::optional<std::string> text = files.readText(path);
    if (!text) {
        engine::logError("Gesture template file could not be read: " + path);
        return;
    }
    rapidjson::Document document;
    if (const std::string problem = engine::parseJson(*text, document); !problem.empty()) {
        engine::logError("Gesture template file " + path + " is not valid JSON: " + problem);
        return;
    }
    if (!document.IsObject()) {
        engine::logError("Gesture template file " + path + " has no object at its root; no templates loaded");
        return;
    }
    const auto templatesMember = document.FindMember("templates");
    if (templatesMember == document.MemberEnd()) {
        return;
    }
    if (!templatesMember->value.IsArray()) {
        engine::logError("Gesture template file " + path +
                         ": \"templates\" is not an array; no templates loaded");
        return;
    }
    int index = 0;
    for (const rapidjson::Value& node : templatesMember->value.GetArray()) {
        DollarRecognizer::GestureTemplate parsed;
        const std::string where =
            "Gesture template file " + path + ": skipping template " + std::to_string(index++);
        if (!parsed.parseFromJsonNode(node)) {
            engine::logError(where +
                             ": not an object with a string \"name\" and a \"path\" of [x, y] integer pairs");
        } else if (recognizer.addTemplate(parsed.name, std::move(parsed.points)) != 0) {
            engine::logError(where + " (\"" + parsed.name +
                             "\"): its path has fewer than two distinct points");
        }
    }
}

void GestureRecognizer::activateTemplates(const std::vector<std::string>& templateNames) {
    recognizer.activateTemplates(templateNames);
}

DollarRecognizer::RecognitionResult GestureRecognizer::recognize(DollarRecognizer::Path2D points) {
    if (points.size() < 2) {
        return {"Unknown", 1.0};
    }
    if (points.front().x < points.back().x) {
        std::reverse(points.begin(), points.end());
    }
    return recognizer.recognize(std::move(points), RECOGNITION_METHOD);
}

}  // namespace com::kolta
