#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

bool insideBackendFolder(const std::filesystem::path& file) {
    for (const auto& part : file.parent_path()) {
        if (part == "sdl") return true;
    }
    return false;
}

// Only backend files (a folder named sdl on their path) include SDL headers, so the rest of the code
// builds against the engine's own interfaces.
TEST(SdlIncludesTest, OnlyBackendFilesIncludeSdlHeaders) {
    const std::regex sdlInclude(R"(^\s*#\s*include\s*[<"]SDL)");
    std::vector<std::string> offenders;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DEEPFIN_SOURCE_DIR)) {
        const std::filesystem::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h")) continue;
        if (insideBackendFolder(std::filesystem::relative(path, DEEPFIN_SOURCE_DIR))) continue;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) {
            if (std::regex_search(line, sdlInclude)) {
                offenders.push_back(std::filesystem::relative(path, DEEPFIN_SOURCE_DIR).string());
                break;
            }
        }
    }
    EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}

}  // namespace
}  // namespace engine
