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

// The files under `root` that include an SDL header, relative to `root`; with `backendsAllowed`, files in
// a backend folder do not count.
std::vector<std::string> filesIncludingSdl(const std::filesystem::path& root, bool backendsAllowed) {
    const std::regex sdlInclude(R"(^\s*#\s*include\s*[<"]SDL)");
    std::vector<std::string> offenders;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::filesystem::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h")) continue;
        const std::filesystem::path relative = std::filesystem::relative(path, root);
        if (backendsAllowed && insideBackendFolder(relative)) continue;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) {
            if (std::regex_search(line, sdlInclude)) {
                offenders.push_back(relative.string());
                break;
            }
        }
    }
    return offenders;
}

// Only backend files (a folder named sdl on their path) include SDL headers, so the rest of the code
// builds against the engine's own interfaces.
TEST(SdlIncludesTest, OnlyBackendFilesIncludeSdlHeaders) {
    const std::vector<std::string> offenders = filesIncludingSdl(DEEPFIN_SOURCE_DIR, true);
    EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}

// The tests drive the engine through the same interfaces, so no test file includes SDL, wherever it is.
TEST(SdlIncludesTest, NoTestIncludesSdlHeaders) {
    const std::vector<std::string> offenders = filesIncludingSdl(DEEPFIN_TESTS_DIR, false);
    EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}

}  // namespace
}  // namespace engine
