#pragma once

#include "gesture/GestureTemplate.h"

#include <string>
#include <vector>

namespace DollarRecognizer {

// The template file: { "templates": [ { "name": "V", "path": [[x, y], ...] }, ... ] }, integer
// coordinates, any coordinate system (every path is normalized when it becomes a template).

// The templates of a file's text, in file order, as written (not normalized). Text that is not JSON,
// a root that is not an object or a "templates" that is not an array logs one line and gives
// nothing; a template that is malformed or has fewer than two distinct points logs one line and is
// skipped. No "templates" member gives nothing, silently. `source` names the file in the log lines.
// With `fileProblem`, what makes the whole file unusable is stored there instead of logged.
std::vector<GestureTemplate> parseTemplateFile(const std::string& text, const std::string& source,
                                               std::string* fileProblem = nullptr);

// The file text holding `templates` in order, one template a line, coordinates rounded to integers.
std::string templateFileText(const std::vector<GestureTemplate>& templates);

}  // namespace DollarRecognizer
