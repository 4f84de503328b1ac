/*
 * Runs the tests or, as the child process that SettingsTest starts, reads one int setting and
 * returns it as the exit code.
 */
#include "SettingsChild.h"
#include "engine/base/DataDir.h"
#include "engine/base/Settings.h"

#include <cstring>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], SETTINGS_CHILD_FLAG) == 0) {
        engine::setDataDirectory(argv[2]);
        // An exit code holds 8 bits: 4242 becomes 146, and the default -1 becomes 255.
        return engine::Settings::instance().getInt(argv[3], -1) & 0xff;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
