/*
 * Runs the screenshot tour program as a separate process and checks what it leaves on disk. Each
 * test passes a command line to runTour and looks at the exit status. After a good run expectShots
 * reads the start of each picture, while after refused arguments the output folder must not exist.
 */
#include "TempDir.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;

// The order does not matter, but the number does: expectShots compares these 14 names with the
// number of entries in the folder.
const char* const SHOTS[] = {
    "splash.png",
    "menu_switches_open.png",
    "settings.png",
    "practice.png",
    "tutorial_step.png",
    "hint.png",
    "item_board_cooldown.png",
    "game_busy.png",
    "pause.png",
    "continue_offer.png",
    "game_over_share_open.png",
    "records.png",
    "shop_weapons.png",
    "shop_getcoin.png",
};
// Widens each byte before shifting, since a top byte of 128 or more would not fit a signed int.
// Bytes 0, 0, 4, 112 give 4 * 256 + 112 = 1136.
uint32_t bigEndian(const unsigned char* bytes) {
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

// Every shot of the tour in `output` is a PNG of width x height, and nothing else is there.
void expectShots(const fs::path& output, uint32_t width, uint32_t height) {
    for (const char* shot : SHOTS) {
        SCOPED_TRACE(shot);
        std::ifstream file(output / shot, std::ios::binary);
        // A failed ASSERT leaves this helper, not the calling test, which goes on.
        ASSERT_TRUE(file);
        // A PNG starts with 8 signature bytes, then the length and type of the IHDR chunk, 4 bytes
        // each. So the width is at offset 16 and the height at 20, and 24 bytes are enough.
        std::array<unsigned char, 24> header{};
        file.read(reinterpret_cast<char*>(header.data()), header.size());
        ASSERT_EQ(file.gcount(), 24);
        EXPECT_EQ(std::string(header.begin() + 1, header.begin() + 4), "PNG");
        EXPECT_EQ(bigEndian(&header[16]), width);
        EXPECT_EQ(bigEndian(&header[20]), height);
    }
    // Every listed name was opened above, so an equal count means that there is no extra entry.
    EXPECT_EQ(std::distance(fs::directory_iterator(output), fs::directory_iterator()), std::size(SHOTS));
}

class ScreenshotTourTest : public ::testing::Test {
protected:
    int runTour(const std::string& arguments) const {
        const std::string command =
            std::string(SCREENSHOT_TOUR) + " " + arguments + " 2>/dev/null >/dev/null";
        // The form of a failing status depends on the platform, so the tests only compare it with
        // 0.
        return std::system(command.c_str());
    }

    TempDir dir;
    // Not there yet: the tour makes its own folder.
    fs::path output = fs::path(dir.path()) / "shots";
};

TEST_F(ScreenshotTourTest, SavesEveryShotAsAFramePicture) {
    ASSERT_EQ(runTour(output.string()), 0);
    expectShots(output, 1136, 640);
}

TEST_F(ScreenshotTourTest, PlaysInTheGivenWindowAndShootsAfterALiveResize) {
    ASSERT_EQ(runTour(output.string() + " 3 --window 2220x1080"), 0);
    expectShots(output, 2220, 1080);
    const fs::path resized = fs::path(dir.path()) / "resized";
    // Every shot is taken turned to portrait: the tour plays on after each turn back.
    ASSERT_EQ(runTour(resized.string() + " --window 2560x1080 --resize-to 1080x2220"), 0);
    expectShots(resized, 1080, 2220);
}

TEST_F(ScreenshotTourTest, RefusesBadArguments) {
    for (const std::string& arguments :
         {std::string(""), output.string() + " --window 1136", output.string() + " --resize-to 0x640",
          output.string() + " --window", output.string() + " --size 800x480", output.string() + " seven"}) {
        SCOPED_TRACE(arguments);
        EXPECT_NE(runTour(arguments), 0);
    }
    // A refusal has to come before the tour makes its folder.
    EXPECT_FALSE(fs::exists(output));
}

}  // namespace
