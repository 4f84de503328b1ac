#include "ReplayFixtures.h"
#include "ReplayWriterChild.h"
#include "replay/ReplayStore.h"

#include <cstring>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], REPLAY_WRITER_CHILD_FLAG) == 0) {
        com::kolta::deepfin::ReplayStore store(argv[2]);
        // Large files, so that a kill often lands inside a write.
        for (int score = 0;; ++score) {
            store.save(replay_test::sampleReplay(score, 20000));
            store.flush();
        }
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
