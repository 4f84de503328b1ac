#pragma once

#include "gesture/DrawingHabits.h"
#include "gesture/GestureTemplate.h"

#include <vector>

namespace com::kolta {

// The shipped template set: every variant of every symbol (DrawingHabits) recorded plain, with rounded
// corners, with a landing hook and a lift flick, and slanted, alternately from either end, drawn by the
// stroke synthesizer from fixed seeds; each template in integer coordinates from its right-hand end.
// `leftOut`, when given, is a variant whose templates are skipped (the others do not change).
std::vector<DollarRecognizer::GestureTemplate> habitTemplates(const SymbolVariant* leftOut = nullptr);

}  // namespace com::kolta
