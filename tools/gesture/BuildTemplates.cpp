// Writes the gesture template file: recorded-looking samples of every symbol, drawn by the stroke
// synthesizer from fixed seeds so the file is the same on every run.
//
//   build-templates OUTPUT.json

#include "gesture/StrokeSynthesizer.h"
#include "gesture/SymbolShapes.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

namespace {

using DollarRecognizer::Path2D;

constexpr int SAMPLES_PER_SYMBOL = 6;
constexpr unsigned TEMPLATE_SEED_BASE = 20240501;
const DollarRecognizer::Point2D DRAWING_AREA_CENTRE{820.0, 330.0};

// Integer touch coordinates starting at the right-hand end, as the recognizer compares strokes
// from that end.
Path2D recordedSample(const std::string& name, unsigned seed) {
    std::mt19937 rng(seed);
    const com::kolta::StrokeStyle style = com::kolta::randomStrokeStyle(rng, DRAWING_AREA_CENTRE);
    Path2D stroke = com::kolta::synthesizeStroke(name, style, rng);
    for (auto& p : stroke) {
        p = {std::round(p.x), std::round(p.y)};
    }
    if (stroke.front().x < stroke.back().x) {
        std::reverse(stroke.begin(), stroke.end());
    }
    return stroke;
}

std::string templateFileText() {
    std::ostringstream out;
    out << "{\n  \"templates\": [\n";
    const auto& shapes = com::kolta::symbolShapes();
    for (std::size_t s = 0; s < shapes.size(); ++s) {
        for (int sample = 0; sample < SAMPLES_PER_SYMBOL; ++sample) {
            const unsigned seed = TEMPLATE_SEED_BASE + static_cast<unsigned>(s * 100 + sample);
            out << "    {\"name\": \"" << shapes[s].name << "\", \"path\": [";
            const Path2D stroke = recordedSample(shapes[s].name, seed);
            for (std::size_t k = 0; k < stroke.size(); ++k) {
                out << (k ? ", " : "") << '[' << static_cast<long>(stroke[k].x) << ", "
                    << static_cast<long>(stroke[k].y) << ']';
            }
            const bool last = s + 1 == shapes.size() && sample + 1 == SAMPLES_PER_SYMBOL;
            out << "]}" << (last ? "" : ",") << '\n';
        }
    }
    out << "  ]\n}\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: build-templates OUTPUT.json\n";
        return 2;
    }
    std::ofstream file(argv[1], std::ios::binary);
    file << templateFileText();
    file.close();
    if (!file) {
        std::cerr << "build-templates: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
