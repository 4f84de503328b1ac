#include "ObjectsTest.h"

#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/base/DataDir.h"
#include "engine/base/FileLookup.h"

#include <cstdlib>
#include <filesystem>

namespace deepfin_test {

void ObjectsTest::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "deepfin-objects-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dataDirectory = pattern;
    engine::setDataDirectory(dataDirectory);
    engine::FileLookup::instance().setSearchPaths({"iphonehd"});
    engine::Audio::instance().useSilentBackend();
    auto* data = com::kolta::deepfin::GameData::getInstance();
    data->resetTemporaryData();
    data->totalCoin = 0;
    scene = engine::Scene::createWithPhysics();
    runner.run(scene);
}

void ObjectsTest::TearDown() {
    engine::setDataDirectory("");
    std::filesystem::remove_all(dataDirectory);
}

std::string pictureOf(const engine::Sprite& sprite) {
    const auto* texture = sprite.getTexture();
    if (!texture)
        return {};
    return std::filesystem::path(texture->getPath()).filename().string();
}

}  // namespace deepfin_test
