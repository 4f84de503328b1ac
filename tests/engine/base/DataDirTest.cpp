/*
 * Checks which source decides the data directory and that asking for it creates it on disk. Both
 * tests change process-wide settings, so they finish by switching to the idle directory while
 * their temporary folder is still in scope.
 */
#include "IdleDataDirectory.h"
#include "TempDir.h"
#include "engine/base/DataDir.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace engine {
namespace {

// Sets or clears environment variables for one test and puts the old values back.
class EnvironmentGuard {
public:
    void set(const char* name, const std::optional<std::string>& value) {
        // Only the first change to a name saves its value, so setting it twice still restores the
        // original.
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~EnvironmentGuard() {
        for (const auto& [name, value] : saved_) {
            // An empty optional means the variable did not exist, so it is removed rather than set
            // to an empty string.
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(DataDirTest, ChoosesOverrideThenEnvironmentThenXdgThenHome) {
    TempDir temp;
    struct Case {
        std::string override;
        std::optional<std::string> dataDirEnv, xdg, home;
        std::string expected;
    };
    const std::string t = temp.path();
    // Each step down the list drops the strongest remaining source. The fourth row shows that
    // empty variables count as unset. The override and DEEPFIN_DATA_DIR are used as given, while
    // the other two get a subfolder.
    const Case cases[] = {
        {t + "/cli", t + "/env", t + "/xdg", t + "/home", t + "/cli"},
        {"", t + "/env", t + "/xdg", t + "/home", t + "/env"},
        {"", std::nullopt, t + "/xdg", t + "/home", t + "/xdg/deepfin"},
        {"", "", "", t + "/home", t + "/home/.local/share/deepfin"},
        {"", std::nullopt, std::nullopt, t + "/home", t + "/home/.local/share/deepfin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Lives for one iteration, so the variables are restored before the next case.
        EnvironmentGuard env;
        env.set("DEEPFIN_DATA_DIR", c.dataDirEnv);
        env.set("XDG_DATA_HOME", c.xdg);
        env.set("HOME", c.home);
        setDataDirectory(c.override);
        EXPECT_EQ(dataDirectory(), c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(c.expected));
    }
    useIdleDataDirectory();
}

TEST(DataDirTest, RecreatesAMissingDirectoryOnUse) {
    TempDir temp;
    const std::string nested = temp.file("a/b/c");
    setDataDirectory(nested);
    EXPECT_EQ(dataDirectory(), nested);
    // Removes the whole chain, so the next call has to look at the disk again and recreate the
    // parents too.
    std::filesystem::remove_all(temp.file("a"));
    EXPECT_EQ(dataDirectory(), nested);
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    useIdleDataDirectory();
}

}  // namespace
}  // namespace engine
