/*
 * Prepares the shared surroundings of each object test and switches away from its data directory
 * afterwards.
 */
#include "ObjectsTest.h"

#include "IdleDataDirectory.h"
#include "RecordingAudio.h"
#include "context/TestContext.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/base/DataDir.h"
#include "engine/base/FileLookup.h"

#include <filesystem>

namespace deepfin_test {

void ObjectsTest::SetUp() {
    engine::setDataDirectory(dataDirectory.path());
    engine::FileLookup::instance().setSearchPaths({"iphonehd"});
    engine::useRecordingAudio();
    auto* data = &com::kolta::deepfin::testPlayerValues();
    data->resetTemporaryData();
    // The player values belong to the process and outlive a test, so the balance is set to a known
    // start here.
    data->totalCoin = 0;
    scene = engine::Scene::createWithPhysics();
    runner.run(scene);
}

void ObjectsTest::TearDown() {
    // Runs before the fixture's members are destroyed, while the temporary directory still exists.
    useIdleDataDirectory();
}

std::string pictureOf(const engine::Sprite& sprite) {
    return sprite.getPictureName();
}

}  // namespace deepfin_test
