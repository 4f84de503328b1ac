#pragma once

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

// Test helpers for reading what a program wrote: a whole file ("" when it cannot be read) and text
// split into lines.
inline std::string readTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> result;
    std::stringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        result.push_back(line);
    return result;
}
