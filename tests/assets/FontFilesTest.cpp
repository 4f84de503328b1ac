// Both fonts the game names open through the engine's TrueType code and render text.
#include "LaunchSearchPaths.h"
#include "engine/render/nodes/Label.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace com::kolta::deepfin::assettest {
namespace {

TEST(FontFilesTest, EachFontRendersALabel) {
    useLaunchSearchPaths();
    const std::vector<std::string> fonts{"fonts/GROBOLD.ttf", "fonts/UTM American Sans.ttf"};
    for (const std::string& font : fonts) {
        const auto label = engine::Label::createWithTTF("Deep Fin 0123", font, 24);
        ASSERT_NE(label, nullptr) << font;
        ASSERT_NE(label->getTexture(), nullptr) << font;
        EXPECT_GT(label->getTexture()->getWidth(), 0) << font;
        EXPECT_GT(label->getTexture()->getHeight(), 0) << font;
    }
}

}  // namespace
}  // namespace com::kolta::deepfin::assettest
