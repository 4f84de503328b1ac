/*
 * Builds a real game for the layer tests and drives it. SetUp() points the engine at the test's
 * own data directory, records audio and puts recording popups into the context; startGame() then
 * creates the game from that context and runs its scene. After that the other helpers place
 * sharks, deliver touches and read back sounds and labels. The game pointer is null until
 * startGame() has run, so helpers that reach into the game have to come after it.
 */
#include "GameLayerFixture.h"

#include "IdleDataDirectory.h"
#include "RecordingAudio.h"
#include "context/TestContext.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/base/DataDir.h"
#include "engine/base/FileLookup.h"
#include "engine/base/Settings.h"
#include "engine/platform/Director.h"
#include "engine/render/nodes/Label.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/GameConstants.h"
#include "gesture/StrokeSynthesizer.h"

#include <random>

namespace deepfin_test {

using com::kolta::deepfin::GameData;
using com::kolta::deepfin::GameLayer;
using com::kolta::deepfin::Shark;
using com::kolta::deepfin::testPlayerValues;

engine::Ref<engine::Node> RecordingPopups::createPausePopup() {
    auto popup = engine::Node::create();
    pausesCreated.emplace_back(popup);
    return popup;
}

void RecordingPopups::openPausePopup(engine::Node&) {
    ++pausesOpened;
}

engine::Ref<engine::Node> RecordingPopups::createContinuePopup(GameLayer& game) {
    continueGame = &game;
    auto popup = engine::Node::create();
    continuesCreated.emplace_back(popup);
    return popup;
}

void RecordingPopups::openContinuePopup(engine::Node&) {
    ++continuesOpened;
}

void GameLayerTest::SetUp() {
    // This comes before reloadStoredData() below, which would otherwise read the data of another
    // directory.
    engine::setDataDirectory(dataDir.path());
    engine::FileLookup::instance().setSearchPaths({"iphonehd"});
    engine::useRecordingAudio();
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("animation.plist");
    reloadStoredData();
    // A fixed seed makes each run repeat the same random draws; a test that needs a certain draw
    // seeds again.
    context().random.seed(12345);
    popups = std::make_shared<RecordingPopups>();
    context().routes.popups = popups;
}

void GameLayerTest::TearDown() {
    // The game is torn down while the data directory is still the test's own, and only then is the
    // idle one put back.
    engine::Director::instance().reset();
    useIdleDataDirectory();
}

void GameLayerTest::reloadStoredData() {
    engine::Settings::instance().reload();
    testPlayerValues().load();
}

void GameLayerTest::startGame(bool tutorialSeen) {
    // The flag is set but not cleared, so startGame(false) shows the tutorial only if nothing in
    // the same test has marked it as seen before.
    if (tutorialSeen)
        engine::Settings::instance().setBool("tut", true);
    auto scene = GameLayer::createScene(context());
    ASSERT_TRUE(scene);
    game = dynamic_cast<GameLayer*>(scene->getChildren().front().get());
    ASSERT_NE(game, nullptr);
    runner.run(scene);
    // Sounds from the start of the game are dropped, so effectsPlayed() counts from here.
    engine::clearRecordedAudioCalls();
}

Shark* GameLayerTest::placeShark(std::vector<std::string> symbols, SharkKind kind, engine::Vec2 at,
                                 bool still) {
    auto shark = Shark::create(std::move(symbols), kind, context().player, context().sound);
    EXPECT_TRUE(shark);
    shark->setPosition(at);
    // With this anchor, the given position is the middle of the shark's left edge, the side
    // nearest the diver.
    shark->setAnchorPoint(engine::Vec2(0, 0.5f));
    if (!still)
        shark->runNormalAction();
    shark->setMoving(!still);
    Shark* raw = shark.get();
    game->sharks().add(shark);
    return raw;
}

void GameLayerTest::stepKeepingSharksAway(int frames) {
    for (int i = 0; i < frames; ++i) {
        runner.step();
        // Sharks placed by the test are moved too, so their positions do not survive this call.
        for (const auto& shark : game->sharks().all())
            shark->setPositionX(1136);
    }
}

void GameLayerTest::drawStroke(const DollarRecognizer::Path2D& points) {
    ASSERT_FALSE(points.empty());
    auto at = [](const DollarRecognizer::Point2D& p) {
        return engine::Vec2(static_cast<float>(p.x), static_cast<float>(p.y));
    };
    runner.touchBegan(0, at(points.front()));
    for (size_t i = 1; i < points.size(); ++i) {
        // A frame passes before each move, so a stroke of n points takes n - 1 frames. None
        // follows the end of the touch: its effect can be checked at once.
        runner.step();
        runner.touchMoved(0, at(points[i]));
    }
    runner.touchEnded(0, at(points.back()));
}

DollarRecognizer::Path2D GameLayerTest::strokeOf(const std::string& symbol, unsigned seed) {
    // A new generator for each call gives the same stroke for the same symbol and seed, whatever
    // was drawn before.
    std::mt19937 rng(seed);
    com::kolta::StrokeStyle style;
    style.size = 200;
    style.centre = {800, 330};
    return com::kolta::synthesizeStroke(symbol, style, rng);
}

int GameLayerTest::effectsPlayed(const std::string& path) const {
    int count = 0;
    for (const auto& call : engine::recordedAudioCalls())
        if (call.op == engine::AudioOp::PlayEffect && call.path == path)
            ++count;
    return count;
}

std::string GameLayerTest::labelText(engine::Node* node) const {
    auto* label = dynamic_cast<engine::Label*>(node);
    // A null node or one of another type gives this text, so a comparison fails with a readable
    // message.
    return label ? label->getString() : std::string("<no label>");
}

}  // namespace deepfin_test
