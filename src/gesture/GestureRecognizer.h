#pragma once

#include "engine/base/PlayerFile.h"
#include "gesture/GeometricRecognizer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace com::kolta {

// The symbol names the game activates and sharks carry, in this order.
inline const std::vector<std::string> GESTURE_TEMPLATES = {
    "V", "W", "M", "Backslash", "Caret", "Custom1", "PigTail2", "PigTail", "Ziczac1", "Ziczac2"};

// The template file, looked up through the engine's resource search paths.
inline constexpr const char* GESTURE_TEMPLATE_FILE = "gesture_templates.json";
// The player's own templates, in the template file format, in the data directory.
inline constexpr const char* PERSONAL_TEMPLATE_FILE = "personal_gesture_templates.json";
// The settings key holding the player's choice of method (a method name, see methodNamed).
inline constexpr const char* RECOGNIZER_SETTING_KEY = "recognizer";
// The method used when the player chose none.
inline constexpr const char* DEFAULT_RECOGNITION_METHOD = DollarRecognizer::METHOD_BOUNDED_COSINE;
// The most personal templates kept per symbol; adding one more drops the symbol's oldest.
inline constexpr int MAX_PERSONAL_TEMPLATES_PER_SYMBOL = 8;

// The game's entry point to the template recognizer: the shipped templates and the player's own,
// the method in use, activation of a list of names and recognition. Main thread only.
class GestureRecognizer {
public:
    // The player's recognizer: GESTURE_TEMPLATE_FILE, the player's PERSONAL_TEMPLATE_FILE in the current
    // data directory and the method stored under RECOGNIZER_SETTING_KEY. The application makes one at
    // the launch, after the resource search paths are set.
    static std::unique_ptr<GestureRecognizer> forPlayer();

    // Loads every template of `templateFile` (any name FileLookup resolves, or an absolute path),
    // with the default method and no personal templates. Tools and tests build their own.
    explicit GestureRecognizer(const std::string& templateFile = GESTURE_TEMPLATE_FILE,
                               DollarRecognizer::CosineSettings cosine = {});
    // The same from templates in memory, as a template file would give them.
    explicit GestureRecognizer(const std::vector<DollarRecognizer::GestureTemplate>& templates,
                               DollarRecognizer::CosineSettings cosine = {});

    // Adds the templates of a template file in file order (see TemplateFile.h for what a broken file
    // or template logs). A missing or unreadable file logs one line and adds nothing.
    void loadGestureTemplateFromFile(const std::string& path);

    void activateTemplates(const std::vector<std::string>& templateNames);

    // Names a stroke given in scene coordinates with the current method. Fewer than two points:
    // ("Unknown", 1.0) without matching. A stroke drawn left to right (first x below last x) is
    // matched reversed, so every stroke is compared starting at its right-hand end.
    DollarRecognizer::RecognitionResult recognize(DollarRecognizer::Path2D points);

    // The method recognize uses (METHOD_GOLDEN_SEARCH or METHOD_BOUNDED_COSINE).
    const std::string& method() const { return method_; }
    // Uses the method `name` stands for (methodNamed) in this process; false and no change for an
    // unknown name.
    bool setMethod(const std::string& name);
    // The player's choice: setMethod, then the method stored under RECOGNIZER_SETTING_KEY and the
    // settings saved. False for an unknown name or a failed save (the method is still in use).
    bool chooseMethod(const std::string& name);
    // Uses the stored choice; none stored keeps the current method, an unknown one logs one line.
    void useStoredMethod();

    // Reads the player's templates from PERSONAL_TEMPLATE_FILE in the current data directory by the
    // rules of engine::PlayerFile (missing: none, silently; broken: moved aside with one log line and
    // none used) and saves every later change there. Replaces personal templates held so far. Without
    // this call personal templates live in memory only.
    void usePersonalTemplates();
    // Adds the stroke (scene coordinates) as a template of `symbol`, stored as recognize sees a
    // stroke: from its right-hand end, coordinates rounded to integers. Returns false without change
    // when `symbol` is not in GESTURE_TEMPLATES or the stroke has fewer than two distinct points;
    // false when it could not be saved (PlayerFile logs why; it is still used until the process ends). Active
    // at once when `symbol` is active.
    bool addPersonalTemplate(const std::string& symbol, DollarRecognizer::Path2D stroke);
    // The player's templates of `symbol`, oldest first, as stored.
    std::vector<DollarRecognizer::Path2D> personalTemplates(const std::string& symbol) const;
    // Drops every personal template of `symbol` and saves; false when the save failed.
    bool removePersonalTemplates(const std::string& symbol);

private:
    void rebuild();
    bool savePersonalTemplates();

    DollarRecognizer::CosineSettings cosine_;
    DollarRecognizer::GeometricRecognizer recognizer;
    std::vector<DollarRecognizer::GestureTemplate> shipped_;
    std::vector<DollarRecognizer::GestureTemplate> personal_;
    std::vector<std::string> activeNames_;
    std::optional<engine::PlayerFile> personalFile_;
    std::string method_ = DEFAULT_RECOGNITION_METHOD;
};

// The path as recognize compares it: reversed when its first x is below its last x.
DollarRecognizer::Path2D fromRightHandEnd(DollarRecognizer::Path2D points);

}  // namespace com::kolta
