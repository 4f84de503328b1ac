// Writes the gesture template file (TemplateSet.h), the same on every run.
//
//   build-templates OUTPUT.json

#include "gesture/TemplateFile.h"
#include "gesture/TemplateSet.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: build-templates OUTPUT.json\n";
        return 2;
    }
    std::ofstream file(argv[1], std::ios::binary);
    file << DollarRecognizer::templateFileText(com::kolta::habitTemplates());
    file.close();
    if (!file) {
        std::cerr << "build-templates: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
