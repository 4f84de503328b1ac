/*
 * Launches bombs on a bare stage with a fake board of buttons and checks stock, torpedo, cooldown
 * and saving. A launch needs a finished tutorial, a shark and a bomb in stock; it then takes one
 * from the stock, shows the new count and disables the button. Stepping the runner lets the
 * cooldown pass, after which the button is enabled again, or hidden if the stock is empty. The
 * board's records tell the tests what the bomb system asked for.
 */
#include "ObjectsTest.h"
#include "context/TestContext.h"
#include "data/GameData.h"
#include "engine/base/Settings.h"
#include "engine/ui/MenuItem.h"
#include "game/objects/Torpedo.h"
#include "game/systems/BombSystem.h"

#include <map>
#include <vector>

namespace deepfin_test {
namespace {

using namespace com::kolta::deepfin;

// A board of plain menu items that records what the bombs told it.
class FakeBoard : public BombBoard {
public:
    // Answers null for a kind without a button, which is how a test takes a button away from the
    // bomb system.
    engine::Node* bombButton(BombKind kind) const override {
        auto found = buttons.find(kind);
        return found == buttons.end() ? nullptr : found->second.get();
    }
    void showBombCount(BombKind kind) override { countsShown.push_back(kind); }
    void hideBoardIfEmpty() override { ++hideRequests; }

    std::map<BombKind, engine::Ref<engine::MenuItemImage>> buttons;
    std::vector<BombKind> countsShown;
    int hideRequests = 0;
};

class BombSystemTest : public ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        scene->addChild(stage);
        auto* data = &testPlayerValues();
        // One slow bomb, so a single launch empties the whole stock, as the other three kinds
        // start at zero.
        data->slowCount = 1;
        data->iceCount = 0;
        data->toxicCount = 0;
        data->electricCount = 0;
        board.buttons[BombKind::Slow] =
            engine::MenuItemImage::create("btn_slow.png", "btn_slow.png", nullptr);
        session.setTutorialDone(true);
    }

    Shark* addShark(float x) {
        auto shark = Shark::create({"V"}, SharkKind::Small, player, sound);
        shark->setPosition(x, 300);
        Shark* raw = shark.get();
        sharks.add(shark);
        return raw;
    }

    // Every torpedo on the stage, whichever way it got there.
    std::vector<Torpedo*> torpedoes() const {
        // Looks through the stage's children and not through inFlight, so the tests can compare
        // the two lists.
        std::vector<Torpedo*> found;
        for (const auto& child : stage->getChildren())
            if (auto* torpedo = dynamic_cast<Torpedo*>(child.get()))
                found.push_back(torpedo);
        return found;
    }

    // Members are built in the order they are declared: the stage must come before the lists that
    // refer to it, and bombs comes last because it takes references to the others.
    engine::Ref<engine::Node> stage = engine::Node::create();
    GameSession session{player, random};
    LiveSharks sharks{*stage};
    WatchedNodes<Torpedo> inFlight{*stage, Torpedo::Z};
    FakeBoard board;
    BombSystem bombs{session, sharks, inFlight, *stage, board, sound};
};

TEST_F(BombSystemTest, TheLastBombFliesAtTheNearestSharkAndItsButtonHidesWhenTheCoolDownEnds) {
    addShark(900);
    addShark(700);
    bombs.launch(BombKind::Slow);
    const auto launched = torpedoes();
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(inFlight.all(), launched);
    EXPECT_EQ(launched[0]->getLocalZOrder(), Torpedo::Z);
    EXPECT_FLOAT_EQ(launched[0]->getPositionY(), 300);
    EXPECT_EQ(bombs.stock(BombKind::Slow), 0);
    EXPECT_FALSE(bombs.anyBombLeft());
    EXPECT_EQ(board.countsShown, std::vector<BombKind>{BombKind::Slow});
    engine::MenuItem& button = *board.buttons[BombKind::Slow];
    EXPECT_FALSE(button.isEnabled());

    // The cooldown lasts 90 steps. After 89 the button is still shown, and the 90th both enables
    // and hides it.
    runner.step(89);
    EXPECT_TRUE(button.isVisible());
    runner.step(1);
    EXPECT_TRUE(button.isEnabled());
    EXPECT_FALSE(button.isVisible());
    EXPECT_EQ(board.hideRequests, 1);
    // Reads the settings again and loads the player values from them, so the zero below comes from
    // what was saved and not from memory.
    engine::Settings::instance().reload();
    testPlayerValues().load();
    EXPECT_EQ(testPlayerValues().slowCount, 0) << "the stock is saved at the launch";
}

TEST_F(BombSystemTest, NothingIsLaunchedBeforeTheTutorialIsDoneOrWithoutATargetOrAStock) {
    struct Case {
        const char* name;
        bool tutorialDone;
        bool shark;
        BombKind kind;
    };
    // A row breaks one condition and keeps the other two, so a launch that ignored that condition
    // would show up under the row's name.
    const Case cases[] = {
        {"during the tutorial", false, true, BombKind::Slow},
        {"no shark", true, false, BombKind::Slow},
        {"none in stock", true, true, BombKind::Ice},
    };
    for (const Case& c : cases) {
        session.setTutorialDone(c.tutorialDone);
        // Sharks of an earlier row would otherwise give the row without a shark a target.
        sharks.removeAll();
        if (c.shark)
            addShark(700);
        bombs.launch(c.kind);
        EXPECT_TRUE(torpedoes().empty()) << c.name;
        // The slow stock is checked for the ice row as well: a refused launch must not take a bomb
        // of another kind.
        EXPECT_EQ(bombs.stock(BombKind::Slow), 1) << c.name;
        EXPECT_TRUE(board.countsShown.empty()) << c.name;
    }
}

TEST_F(BombSystemTest, ACoolDownWhoseButtonWentAwayEndsWithoutIt) {
    addShark(700);
    bombs.launch(BombKind::Slow);
    // From here bombButton answers null, while the cooldown started by the launch is still
    // running.
    board.buttons.clear();
    runner.step(90);
    EXPECT_EQ(board.hideRequests, 0) << "with its button gone the cooldown ends quietly";
}

}  // namespace
}  // namespace deepfin_test
