#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

// "#include <SDL…" or "#include \"SDL…", with any spaces around '#' and after "include". (Plain
// string work: std::regex trips GCC 12's -Wmaybe-uninitialized in sanitizer builds.)
bool includesSdl(const std::string& line) {
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#')
        return false;
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0)
        return false;
    at = line.find_first_not_of(" \t", at + 7);
    return at != std::string::npos && (line[at] == '<' || line[at] == '"') &&
           line.compare(at + 1, 3, "SDL") == 0;
}

bool insideBackendFolder(const std::filesystem::path& file) {
    for (const auto& part : file.parent_path()) {
        if (part == "sdl" || part == "web")
            return true;
    }
    return false;
}

// The files under `root` that include an SDL header, relative to `root`; with `backendsAllowed`, files in
// a backend folder do not count.
std::vector<std::string> filesIncludingSdl(const std::filesystem::path& root, bool backendsAllowed) {
    std::vector<std::string> offenders;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::filesystem::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h"))
            continue;
        const std::filesystem::path relative = std::filesystem::relative(path, root);
        if (backendsAllowed && insideBackendFolder(relative))
            continue;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) {
            if (includesSdl(line)) {
                offenders.push_back(relative.string());
                break;
            }
        }
    }
    return offenders;
}

TEST(SdlIncludesTest, RecognisesIncludeLinesOfSdlHeaders) {
    struct Case {
        const char* line;
        bool sdl;
    };
    const Case cases[] = {
        {"#include <SDL.h>", true},
        {"  #  include \"SDL_ttf.h\"", true},
        {"#include <SDL2/SDL.h>", true},
        {"// #include <SDL.h>", false},
        {"#include \"engine/sdl/X.h\"", false},
        {"#includ <SDL.h>", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(includesSdl(c.line), c.sdl) << c.line;
}

// Only backend files (a folder named sdl, or web for the browser host on SDL, on their path) include SDL
// headers, so the rest of the code builds against the engine's own interfaces.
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
