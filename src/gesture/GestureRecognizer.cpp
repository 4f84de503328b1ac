/*
 * Keeps the raw strokes of the shipped and the personal templates beside a matcher that holds
 * their normalized copies, and sends each stroke to be recognized to that matcher with the method
 * in use. Loading a file adds to the matcher directly, while a change of the personal set goes
 * through rebuild, which refills a fresh matcher from the raw strokes and activates the remembered
 * names again. Personal strokes are turned to start at their right-hand end before they are
 * stored, as are strokes to be recognized, so the two are compared in the same direction.
 */
#include "gesture/GestureRecognizer.h"

#include "engine/base/FileLookup.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "gesture/TemplateFile.h"

#include <algorithm>
#include <cmath>

namespace com::kolta {

using DollarRecognizer::GestureTemplate;
using DollarRecognizer::Path2D;

std::unique_ptr<GestureRecognizer> GestureRecognizer::forPlayer() {
    auto recognizer = std::make_unique<GestureRecognizer>();
    recognizer->usePersonalTemplates();
    recognizer->useStoredMethod();
    return recognizer;
}

GestureRecognizer::GestureRecognizer(const std::string& templateFile, DollarRecognizer::CosineSettings cosine)
    : cosine_(cosine), recognizer(cosine) {
    loadGestureTemplateFromFile(templateFile);
}

GestureRecognizer::GestureRecognizer(const std::vector<GestureTemplate>& templates,
                                     DollarRecognizer::CosineSettings cosine)
    : cosine_(cosine), recognizer(cosine), shipped_(templates) {
    rebuild();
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
    for (GestureTemplate& loaded : DollarRecognizer::parseTemplateFile(*text, path)) {
        // The matcher normalizes its own copy, so this comes before the move below empties
        // `loaded`. The raw points go to `shipped_` because rebuild has to normalize them afresh.
        recognizer.addTemplate(loaded.name, loaded.points);
        shipped_.push_back(std::move(loaded));
    }
}

void GestureRecognizer::activateTemplates(const std::vector<std::string>& templateNames) {
    // Remembered because rebuild starts with a matcher that has no active templates and needs the
    // list again.
    activeNames_ = templateNames;
    recognizer.activateTemplates(templateNames);
}

DollarRecognizer::RecognitionResult GestureRecognizer::recognize(Path2D points) {
    if (points.size() < 2) {
        return {DollarRecognizer::UNKNOWN_RESULT, 1.0};
    }
    return recognizer.recognize(fromRightHandEnd(std::move(points)), method_);
}

bool GestureRecognizer::setMethod(const std::string& name) {
    const std::optional<std::string> known = DollarRecognizer::methodNamed(name);
    if (!known) {
        return false;
    }
    method_ = *known;
    return true;
}

bool GestureRecognizer::chooseMethod(const std::string& name) {
    if (!setMethod(name)) {
        return false;
    }
    // Stores the full name from `method_`, not the argument: choosing "golden" saves
    // "goldenSearch".
    engine::Settings::instance().setString(RECOGNIZER_SETTING_KEY, method_);
    return engine::Settings::instance().flush();
}

void GestureRecognizer::useStoredMethod() {
    const std::string stored = engine::Settings::instance().getString(RECOGNIZER_SETTING_KEY, "");
    // A failed setMethod leaves `method_` as it was, so the warning names the method that stays in
    // use.
    if (!stored.empty() && !setMethod(stored)) {
        engine::logWarning("settings: unknown recognizer \"" + stored + "\"; using " + method_);
    }
}

void GestureRecognizer::usePersonalTemplates() {
    personalFile_.emplace(PERSONAL_TEMPLATE_FILE);
    personal_.clear();
    if (const std::optional<std::string> text = personalFile_->load()) {
        std::string problem;
        personal_ = DollarRecognizer::parseTemplateFile(*text, personalFile_->path(), &problem);
        if (!problem.empty()) {
            personalFile_->setAside(problem);
        }
    }
    rebuild();
}

bool GestureRecognizer::addPersonalTemplate(const std::string& symbol, Path2D stroke) {
    if (!DollarRecognizer::GeometricRecognizer::inTemplates(symbol, GESTURE_TEMPLATES)) {
        return false;
    }
    // Rounding comes before the distinctness test because it can merge points: (1.2, 3.0) and
    // (1.4, 3.1) both become (1, 3), and a stroke of just these two is refused.
    for (auto& p : stroke) {
        p = {std::round(p.x), std::round(p.y)};
    }
    if (!DollarRecognizer::hasTwoDistinctPoints(stroke)) {
        return false;
    }
    const auto sameSymbol = [&](const GestureTemplate& t) { return t.name == symbol; };
    // New strokes are appended, so the first match is the symbol's oldest. With eight held, that
    // one goes and the new one makes eight again; other symbols keep their order.
    if (std::count_if(personal_.begin(), personal_.end(), sameSymbol) >= MAX_PERSONAL_TEMPLATES_PER_SYMBOL) {
        personal_.erase(std::find_if(personal_.begin(), personal_.end(), sameSymbol));
    }
    personal_.emplace_back(symbol, fromRightHandEnd(std::move(stroke)));
    rebuild();
    return savePersonalTemplates();
}

std::vector<Path2D> GestureRecognizer::personalTemplates(const std::string& symbol) const {
    std::vector<Path2D> strokes;
    for (const GestureTemplate& t : personal_) {
        if (t.name == symbol) {
            strokes.push_back(t.points);
        }
    }
    return strokes;
}

bool GestureRecognizer::removePersonalTemplates(const std::string& symbol) {
    std::erase_if(personal_, [&](const GestureTemplate& t) { return t.name == symbol; });
    rebuild();
    return savePersonalTemplates();
}

// Templates are normalized when added and never removed from a recognizer, so a change of the
// personal set builds a new one; that happens only when the player records or deletes strokes.
void GestureRecognizer::rebuild() {
    recognizer = DollarRecognizer::GeometricRecognizer(cosine_);
    // Shipped templates go in first, so on a tie a shipped one wins over a personal one.
    for (const std::vector<GestureTemplate>* set : {&shipped_, &personal_}) {
        for (const GestureTemplate& t : *set) {
            recognizer.addTemplate(t.name, t.points);
        }
    }
    recognizer.activateTemplates(activeNames_);
}

bool GestureRecognizer::savePersonalTemplates() {
    // With no personal file attached there is nothing to write, and that counts as success.
    return !personalFile_ || personalFile_->save(DollarRecognizer::templateFileText(personal_));
}

Path2D fromRightHandEnd(Path2D points) {
    // Only the two end points decide: x running 10, 50, 30 is reversed to 30, 50, 10. Equal end x
    // values, as in a closed stroke, leave the order as drawn.
    if (!points.empty() && points.front().x < points.back().x) {
        std::reverse(points.begin(), points.end());
    }
    return points;
}

}  // namespace com::kolta
