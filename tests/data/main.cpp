/*
 * Runs the data tests or, when given the flag and a directory, serves as the child process that
 * prints the stored values and exits before GoogleTest starts.
 */
#include "GameDataChild.h"
#include "data/GameData.h"
#include "engine/base/DataDir.h"

#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], GAME_DATA_CHILD_FLAG) == 0) {
        // Must come before load(), which reads from this directory.
        engine::setDataDirectory(argv[2]);
        com::kolta::deepfin::GameData values;
        auto* data = &values;
        data->load();
        std::printf("%d %d %d %d %d %d\n", data->totalCoin, data->bestScore, data->slowCount, data->iceCount,
                    data->toxicCount, data->electricCount);
        return 0;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
