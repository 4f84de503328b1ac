/*
 * Checks that a picture decoded through the queue equals one loaded directly, whichever thread did
 * the work. Files are added by path and collected by take, which gives an empty result for files
 * that cannot be decoded or are no longer known. Holding the queue keeps workers from starting,
 * which makes the timing-dependent cases repeatable.
 */
#include "AssetDirectory.h"
#include "engine/scene/DecodeQueue.h"
#include "engine/scene/ImageFile.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::AssetDirectory;

// The directory must stay the first member, since the initialisers after it write into it.
struct Files {
    AssetDirectory assets;
    std::string wide = assets.writeGradientPNG("wide.png", 9, 4);
    std::string tall = assets.writeGradientPNG("tall.png", 3, 7);
    std::string broken = (assets.root() / "broken.png").string();
    std::string missing = (assets.root() / "missing.png").string();
    Files() { assets.writeText("broken.png", "not a picture"); }
};

// An ASSERT here leaves only this helper, before an empty optional is dereferenced; the calling
// test runs on.
void expectSameAsDecodedHere(const std::optional<RgbaImage>& image, const std::string& path) {
    const std::optional<RgbaImage> here = loadImageFile(path);
    ASSERT_TRUE(image) << path;
    ASSERT_TRUE(here) << path;
    EXPECT_EQ(image->width, here->width);
    EXPECT_EQ(image->height, here->height);
    EXPECT_EQ(image->pixels, here->pixels);
}

TEST(DecodeQueueTest, GivesBackWhatADecodeOnTheCallersThreadGivesWithOrWithoutWorkers) {
    Files files;
    for (unsigned workers : {0u, 1u, 3u}) {
        SCOPED_TRACE(workers);
        DecodeQueue queue(workers);
        // The wide file is added twice but taken once, and must be forgotten after that. Taking
        // tall first shows that results need not be collected in the order added.
        for (const std::string& path : {files.wide, files.tall, files.broken, files.missing, files.wide})
            queue.add(path);
        expectSameAsDecodedHere(queue.take(files.tall), files.tall);
        expectSameAsDecodedHere(queue.take(files.wide), files.wide);
        EXPECT_FALSE(queue.take(files.broken));
        EXPECT_FALSE(queue.take(files.missing));
        // Taken files are forgotten, as are files never added.
        EXPECT_FALSE(queue.done(files.wide));
        EXPECT_FALSE(queue.take(files.wide));
    }
}

TEST(DecodeQueueTest, AFileNoWorkerHasBegunIsDecodedWhereItIsAskedFor) {
    Files files;
    DecodeQueue queue(2);
    // Held before adding, so no worker can have begun and take has to decode by itself.
    queue.hold(true);
    queue.add(files.wide);
    queue.add(files.tall);
    EXPECT_FALSE(queue.done(files.wide));
    expectSameAsDecodedHere(queue.take(files.wide), files.wide);
    queue.hold(false);
    expectSameAsDecodedHere(queue.take(files.tall), files.tall);
}

TEST(DecodeQueueTest, StopDropsTheQueuedFilesAndALaterFileStartsTheWorkersAgain) {
    Files files;
    DecodeQueue queue(1);
    queue.hold(true);
    queue.add(files.wide);
    queue.stop();
    EXPECT_FALSE(queue.take(files.wide));
    queue.hold(false);
    queue.add(files.tall);
    expectSameAsDecodedHere(queue.take(files.tall), files.tall);
}

}  // namespace
}  // namespace engine
