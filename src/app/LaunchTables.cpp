/*
 * Builds the data that launch feeds to AppHelper and to the sound preloader. The two tables are
 * made anew on each call, while the sound list is built once and shared.
 */
#include "app/LaunchTables.h"

namespace com::kolta {

DesignSizeTable launchDesignSizeTable() {
    // 4:3 has no entry: those screens take the nearest listed ratio (3:2), hence the same design size.
    return {
        {RESOLUTION_SIZE_IPHONE_5,
         {ASPECT_RATIO_16_10, ASPECT_RATIO_17_10, ASPECT_RATIO_16_9, ASPECT_RATIO_3_2, ASPECT_RATIO_15_9}},
    };
}

// The maps sort by rank, so the order written here has no effect. A 5:3 screen matches the 15:9
// entry exactly: for 800 x 480, 800 x 9 = 480 x 15 = 7200.
ResourceDirectoryTable launchResourceDirectoryTable() {
    const std::vector<std::string> allSizes{"iphone6plus", "iphone6", "iphone5", "iphonehd", "iphone"};
    return {
        {ASPECT_RATIO_16_9, allSizes},
        {ASPECT_RATIO_15_9, allSizes},
        {ASPECT_RATIO_16_10, allSizes},
        {ASPECT_RATIO_17_10, allSizes},
        {ASPECT_RATIO_3_2, {"iphonehd", "iphone"}},
        {ASPECT_RATIO_4_3, allSizes},
    };
}

const std::vector<LaunchSound>& launchSounds() {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<LaunchSound> sounds{
        {"sounds/button.wav", false},   {"sounds/gameover.wav", false}, {"sounds/slashed.wav", false},
        {"sounds/ice.wav", false},      {"sounds/toxic.wav", false},    {"sounds/slow.wav", false},
        {"sounds/electric.wav", false}, {"sounds/money.wav", false},    {"sounds/bonus.wav", false},
        {"sounds/launched.wav", false}, {"sounds/gamemusic.wav", true}, {"sounds/menumusic.wav", true},
        {"sounds/shopmusic.wav", true},
    };
    return sounds;
}

}  // namespace com::kolta
