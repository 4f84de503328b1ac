/*
 * Converts between template file text and GestureTemplate lists. Reading checks the document from
 * the outside in: a fault in the file as a whole ends it with an empty list, while a fault in one
 * template costs only that template. Writing builds the text by hand to control the line layout
 * and leaves only the escaping of names to rapidjson.
 */
#include "gesture/TemplateFile.h"

#include "engine/base/JsonRead.h"
#include "engine/base/Log.h"

#include <cmath>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace DollarRecognizer {

namespace {

// A whole-file problem: to the caller when it asked, else to the log.
void reportFileProblem(const std::string& problem, const std::string& source, std::string* fileProblem) {
    // The string is written only when there is a problem, so a caller that reuses it must clear it
    // first. Problems with single templates go to the log either way.
    if (fileProblem != nullptr) {
        *fileProblem = problem;
    } else {
        engine::logError("Gesture template file " + source + " " + problem);
    }
}

}  // namespace

std::vector<GestureTemplate> parseTemplateFile(const std::string& text, const std::string& source,
                                               std::string* fileProblem) {
    std::vector<GestureTemplate> templates;
    rapidjson::Document document;
    // An empty string from parseJson means that the text was parsed.
    if (const std::string problem = engine::parseJson(text, document); !problem.empty()) {
        reportFileProblem("is not valid JSON: " + problem, source, fileProblem);
        return templates;
    }
    if (!document.IsObject()) {
        reportFileProblem("has no object at its root; no templates loaded", source, fileProblem);
        return templates;
    }
    const auto templatesMember = document.FindMember("templates");
    if (templatesMember == document.MemberEnd()) {
        return templates;
    }
    if (!templatesMember->value.IsArray()) {
        reportFileProblem("has a \"templates\" that is not an array; no templates loaded", source,
                          fileProblem);
        return templates;
    }
    int index = 0;
    for (const rapidjson::Value& node : templatesMember->value.GetArray()) {
        GestureTemplate parsed;
        // The index advances for every entry, kept or skipped, and counts from 0: a bad second
        // entry is reported as template 1.
        const std::string where =
            "Gesture template file " + source + ": skipping template " + std::to_string(index++);
        if (!parsed.parseFromJsonNode(node)) {
            engine::logError(where +
                             ": not an object with a string \"name\" and a \"path\" of [x, y] integer pairs");
        } else if (!hasTwoDistinctPoints(parsed.points)) {
            engine::logError(where + " (\"" + parsed.name +
                             "\"): its path has fewer than two distinct points");
        } else {
            templates.push_back(std::move(parsed));
        }
    }
    return templates;
}

std::string templateFileText(const std::vector<GestureTemplate>& templates) {
    std::string text = "{\n  \"templates\": [\n";
    for (std::size_t t = 0; t < templates.size(); ++t) {
        // The writer escapes whatever a name holds.
        rapidjson::StringBuffer name;
        rapidjson::Writer<rapidjson::StringBuffer> writer(name);
        writer.String(templates[t].name.data(), static_cast<rapidjson::SizeType>(templates[t].name.size()));
        text += "    {\"name\": ";
        // The writer's output already includes the surrounding quotes, so the literals around it
        // have none.
        text += name.GetString();
        text += ", \"path\": [";
        const Path2D& points = templates[t].points;
        for (std::size_t k = 0; k < points.size(); ++k) {
            text += k ? ", [" : "[";
            // lround rounds halves away from zero, so 2.5 is written as 3 and -2.5 as -3.
            text += std::to_string(std::lround(points[k].x)) + ", " +
                    std::to_string(std::lround(points[k].y)) + "]";
        }
        // JSON allows no comma after the last element, so the last template ends without one.
        text += t + 1 == templates.size() ? "]}\n" : "]},\n";
    }
    text += "  ]\n}\n";
    return text;
}

}  // namespace DollarRecognizer
