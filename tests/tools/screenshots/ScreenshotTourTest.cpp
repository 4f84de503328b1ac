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

const char* const SHOTS[] = {
    "splash.png",         "menu_switches_open.png",
    "settings.png",       "tutorial_step.png",
    "item_board_cooldown.png",
    "game_busy.png",      "pause.png",
    "continue_offer.png", "game_over_share_open.png",
    "shop_weapons.png",   "shop_getcoin.png",
};
constexpr uint32_t FRAME_WIDTH = 1136;
constexpr uint32_t FRAME_HEIGHT = 640;

uint32_t bigEndian(const unsigned char* bytes) {
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

class ScreenshotTourTest : public ::testing::Test {
protected:
    int runTour(const std::string& arguments) const {
        const std::string command =
            std::string(SCREENSHOT_TOUR) + " " + arguments + " 2>/dev/null >/dev/null";
        return std::system(command.c_str());
    }

    TempDir dir;
    // Not there yet: the tour makes its own folder.
    fs::path output = fs::path(dir.path()) / "shots";
};

TEST_F(ScreenshotTourTest, SavesEveryShotAsAFramePicture) {
    ASSERT_EQ(runTour(output.string()), 0);
    for (const char* shot : SHOTS) {
        SCOPED_TRACE(shot);
        std::ifstream file(output / shot, std::ios::binary);
        ASSERT_TRUE(file);
        std::array<unsigned char, 24> header{};
        file.read(reinterpret_cast<char*>(header.data()), header.size());
        ASSERT_EQ(file.gcount(), 24);
        EXPECT_EQ(std::string(header.begin() + 1, header.begin() + 4), "PNG");
        EXPECT_EQ(bigEndian(&header[16]), FRAME_WIDTH);
        EXPECT_EQ(bigEndian(&header[20]), FRAME_HEIGHT);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(output), fs::directory_iterator()), std::size(SHOTS));
}

TEST_F(ScreenshotTourTest, RefusesAMissingFolderArgument) {
    EXPECT_NE(runTour(""), 0);
}

}  // namespace
