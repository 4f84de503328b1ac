#pragma once

#include "TempDir.h"

#include <stdexcept>

// A summary or settings file that lacks a member, or holds one of another type, fails the test that
// reads it instead of aborting the whole program.
#define RAPIDJSON_ASSERT_THROWS
#define RAPIDJSON_ASSERT(condition) ((condition) ? void(0) : throw std::logic_error("JSON: " #condition))

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <string>
#include <vector>

namespace deepfin_e2e {

// What one launch of the real executable printed and returned.
struct Launch {
    int status = -1;
    std::string out;
    std::string err;

    // The autoplay summary: the last line of the output, parsed (not an object when there is none).
    rapidjson::Document summary() const;
    // Log lines of the given level ("ERROR", "WARNING").
    std::vector<std::string> logLines(const std::string& level) const;
};

// Launches the real deepfin executable headless, with no display, on one fresh data directory that
// every launch of the test shares, and reads what the runs left there.
class LaunchFixture : public testing::Test {
protected:
    // `arguments` go to the shell after --headless and --data-dir.
    Launch launch(const std::string& arguments) { return launchIn("data", arguments); }
    // The same on the data directory `dataDir` (a name inside the test's folder).
    Launch launchIn(const std::string& dataDir, const std::string& arguments);
    // The analytics record in order: each screen's name and each button event's label.
    std::vector<std::string> analyticsTrail(const std::string& dataDir = "data") const;
    // A path inside the test's folder.
    std::string file(const std::string& relative) const { return dir.file(relative); }
    // settings.json, parsed (not an object when it is missing or broken).
    rapidjson::Document settings() const;
    // Where a file of the shared data directory is.
    std::string dataFile(const std::string& name) const { return dir.file("data/" + name); }

private:
    TempDir dir;
    int launches = 0;
};

// The numbers of a JSON array of integers.
std::vector<int> intList(const rapidjson::Value& array);
int maxOf(const std::vector<int>& values);

}  // namespace deepfin_e2e
