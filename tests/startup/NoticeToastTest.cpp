/*
 * Checks how notices for the player reach the screen and that saves reach the disk when the app
 * goes to the background. Notices are posted to a queue, startNoticeToasts turns them into labels
 * in the running scene, and stepping the runner lets them fade.
 */
#include "ScreenFixture.h"
#include "TextFile.h"
#include "engine/base/FileWriter.h"
#include "engine/base/PlayerNotice.h"
#include "engine/base/Settings.h"
#include "engine/platform/Director.h"
#include "engine/render/nodes/Label.h"
#include "startup/AppDelegate.h"
#include "startup/NoticeToast.h"

#include <gtest/gtest.h>

namespace com::kolta::deepfin {
namespace {

class NoticeToastTest : public ScreenFixture {
protected:
    // Background writing and the notice queue are shared by the whole process, so both are put
    // back before the base class cleans up.
    void TearDown() override {
        engine::FileWriter::instance().setBackground(false);
        engine::takePlayerNotices();
        ScreenFixture::TearDown();
    }
    // The texts of the labels directly in the running scene.
    static std::vector<std::string> sceneLabels() {
        std::vector<std::string> texts;
        for (const auto& child : engine::Director::instance().getRunningScene()->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child.get()))
                texts.push_back(label->getString());
        return texts;
    }
};

TEST_F(NoticeToastTest, ANoticeShowsOverTheRunningSceneAndFadesAway) {
    runner.run(engine::Scene::create());
    startNoticeToasts();
    engine::postPlayerNotice("Progress could not be saved: disk full");
    // The same text is posted twice, yet one label is expected: a repeated notice must not stack
    // up.
    engine::postPlayerNotice("Progress could not be saved: disk full");
    runner.step(30);
    EXPECT_EQ(sceneLabels(), std::vector<std::string>{"Progress could not be saved: disk full"});
    // Shown 4 s, faded in 0.6 s.
    runner.step(5 * 60);
    // 300 steps at 60 a second are 5 s, past the 4.6 s of showing and fading.
    EXPECT_TRUE(sceneLabels().empty());
}

TEST_F(NoticeToastTest, GoingToTheBackgroundPutsEverySaveOnDiskFirst) {
    // With background writing on, setInt may return before the file is written, so it is the call
    // below that must finish the write.
    engine::FileWriter::instance().setBackground(true);
    AppDelegate app;
    engine::Settings::instance().setInt("key_total_coin", 4321);
    app.applicationDidEnterBackground();
    // Read at once, without waiting: the data has to be on disk when applicationDidEnterBackground
    // returns.
    EXPECT_NE(readTextFile(engine::Settings::filePath()).find("4321"), std::string::npos);
}

}  // namespace
}  // namespace com::kolta::deepfin
