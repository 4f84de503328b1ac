/*
 * Runs the shark waves against a fake host and checks what they do to the session, the list of
 * sharks and the host's records. An update handles sharks that reach the diver, clears away dead
 * ones and sends new ones as time passes. Once a shark has reached the diver the session is
 * frozen, and neither further updates nor spawnNext have an effect on these counts.
 */
#include "ObjectsTest.h"
#include "context/TestContext.h"
#include "data/GameData.h"
#include "engine/platform/Director.h"
#include "game/objects/Player.h"
#include "game/systems/WaveSystem.h"

#include <vector>

namespace deepfin_test {
namespace {

using namespace com::kolta::deepfin;

// A scene of its own for the waves: a diver at x 200 (or none), a flat sea, and a record of what the
// waves told it.
class FakeWaveHost : public WaveHost {
public:
    // Null once the test resets player, which stands for a sea without a diver.
    Player* diver() const override { return player.get(); }
    float seaFloor() const override { return 100; }
    // The top drops by half the shark's height: a shark 80 high gets 500 - 40 = 460.
    float seaTop(float sharkHeight) const override { return 500 - sharkHeight / 2; }
    void sharkReachedDiver(Shark& shark) override { reached.push_back(&shark); }
    void sharkRemoved(Shark& shark) override { removed.push_back(&shark); }

    engine::Ref<Player> player;
    std::vector<Shark*> reached;
    std::vector<Shark*> removed;
};

class WaveSystemTest : public ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        scene->addChild(stage);
        host.player = Player::create();
        ASSERT_TRUE(host.player);
        host.player->setPosition(200, 300);
    }

    Shark* addShark(float x, SharkState state = SharkState::Normal) {
        auto shark = Shark::create({"V"}, SharkKind::Small, player, sound);
        EXPECT_TRUE(shark);
        shark->setPosition(x, 300);
        shark->setState(state);
        Shark* raw = shark.get();
        sharks.add(shark);
        return raw;
    }

    // The declaration order matters: sharks needs the stage, and waves takes references to the
    // session, the sharks and the host, so it is built last.
    GameSession session{player, random};
    engine::Ref<engine::Node> stage = engine::Node::create();
    LiveSharks sharks{*stage};
    FakeWaveHost host;
    WaveSystem waves{session, sharks, host, sound};
};

TEST_F(WaveSystemTest, TheFirstSharkAtTheDiverFreezesTheSessionAndTheHostHearsOfItOnce) {
    Shark* first = addShark(150);
    // This second shark is even nearer to the diver at x 200, yet the one added first is the one
    // reported.
    addShark(180);
    waves.update(1.0f / 60);
    EXPECT_TRUE(session.isFrozen());
    EXPECT_EQ(host.reached, std::vector<Shark*>{first});

    waves.update(1.0f / 60);
    EXPECT_EQ(host.reached.size(), 1u) << "a frozen game hears of no second shark";
    waves.spawnNext();
    EXPECT_EQ(session.spawnCount(), 0) << "a frozen game sends no shark";
}

TEST_F(WaveSystemTest, ADeadSharkIsHeardOfThenLeavesTheSeaAndScoresAPoint) {
    Shark* dead = addShark(900, SharkState::Dead);
    Shark* alive = addShark(1000);
    waves.update(1.0f / 60);
    // The shark may be gone by now, so its pointer is compared as an address and not followed.
    EXPECT_EQ(host.removed, std::vector<Shark*>{dead});
    ASSERT_EQ(sharks.size(), 1u);
    EXPECT_EQ(&sharks[0], alive);
    EXPECT_EQ(session.score(), 1);
    EXPECT_EQ(testPlayerValues().sharksKilled, 1);
}

TEST_F(WaveSystemTest, WithoutADiverSharksSwimOnAndNoneDashesOrFreezes) {
    // The host now answers null for the diver, and the update must cope with that.
    host.player.reset();
    Shark* shark = addShark(50);
    shark->runNormalAction();
    waves.update(0.5f);
    EXPECT_FALSE(session.isFrozen());
    // An unchanged default velocity shows that the shark did not start a dash.
    EXPECT_EQ(shark->getVelocity(), Shark::getDefaultVelocity(SharkKind::Small, 0));
    EXPECT_LT(shark->getPositionX(), 50);
}

TEST_F(WaveSystemTest, SpawnsComeEveryIntervalFromTheRightEdgeAboveTheFloor) {
    const float width = engine::Director::instance().getVisibleSize().width;
    for (int frame = 0; frame < 90; ++frame)
        waves.update(1.0f / 60);
    // 90 updates of 1/60 s make 1.5 s, enough for one spawn and too short for a second. The size
    // check also guards the sharks[0] reads below.
    ASSERT_EQ(session.spawnCount(), 1);
    ASSERT_EQ(sharks.size(), 1u);
    EXPECT_GE(sharks[0].getPositionX(), width - 1);
    EXPECT_GE(sharks[0].getPositionY(), host.seaFloor());
    // The upper limit depends on the shark that came, so its own height is passed in.
    EXPECT_LE(sharks[0].getPositionY(), host.seaTop(sharks[0].getContentSize().height));
}

}  // namespace
}  // namespace deepfin_test
