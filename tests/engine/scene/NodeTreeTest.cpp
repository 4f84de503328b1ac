/*
 * Pins down how a node tree orders, finds, removes, colours and draws its nodes. LoggingNode and
 * DrawLog write into a vector owned by the test, so the order of life-cycle calls or draws can be
 * compared as a list of strings. Tests that need a running scene or the event dispatcher create a
 * HeadlessRunner first, while the others work on nodes outside any scene. Nodes are held through
 * Ref, and several tests depend on which references are still alive at a given step.
 */
#include "engine/action/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/platform/Director.h"
#include "engine/platform/HeadlessRunner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<std::string> namesOf(const Node& parent) {
    std::vector<std::string> names;
    for (auto& child : parent.getChildren())
        names.push_back(child->getName());
    return names;
}

Ref<Node> named(const std::string& name) {
    Ref<Node> node = Node::create();
    node->setName(name);
    return node;
}

// Names are added out of z order, with three children sharing z 1, so both rules are needed to get
// the expected list. The result must hold after each later change of z as well.
TEST(NodeTreeTest, ChildrenAreOrderedByZThenArrival) {
    Ref<Node> parent = Node::create();
    parent->addChild(named("a"), 1);
    parent->addChild(named("b"), -1);
    parent->addChild(named("c"), 1);
    parent->addChild(named("d"), 0);
    parent->addChild(named("e"), 1);
    EXPECT_EQ(namesOf(*parent), (std::vector<std::string>{"b", "d", "a", "c", "e"}));
    // Moving away and back restores the arrival order among equals.
    parent->getChildByName("a")->setLocalZOrder(5);
    EXPECT_EQ(namesOf(*parent), (std::vector<std::string>{"b", "d", "c", "e", "a"}));
    // A plain stable sort of the current list would leave a behind c and e. Coming back in front
    // of them means that the place among equals follows from when a child was added, not from when
    // its z last changed.
    parent->getChildByName("a")->setLocalZOrder(1);
    EXPECT_EQ(namesOf(*parent), (std::vector<std::string>{"b", "d", "a", "c", "e"}));
}

TEST(NodeTreeTest, AddingWithoutZKeepsTheChildsOwnZ) {
    Ref<Node> parent = Node::create();
    Ref<Node> front = named("front");
    front->setLocalZOrder(7);
    parent->addChild(front);
    // This child arrives second with the default z, yet sorts before front. That shows the 7 set
    // before adding is used for sorting and is not merely still stored.
    parent->addChild(named("plain"));
    EXPECT_EQ(front->getLocalZOrder(), 7);
    EXPECT_EQ(namesOf(*parent), (std::vector<std::string>{"plain", "front"}));
}

// The tree has two levels, so that lookups among direct children can be told from the recursive
// one. Tag 9 and the name deep belong to the grandchild: root must not find them through
// getChildByTag or getChildByName, only through findDescendantByName.
TEST(NodeTreeTest, FindByTagNameAndRecursively) {
    Ref<Node> root = Node::create();
    Ref<Node> child = named("child");
    Ref<Node> grandchild = named("deep");
    child->addChild(grandchild, 0, 9);
    root->addChild(child, 0, 4);
    // The third argument is a tag when it is a number and a name when it is a string.
    root->addChild(Node::create(), 0, std::string("byName"));
    EXPECT_EQ(root->getChildByTag(4), child.get());
    EXPECT_EQ(root->getChildByTag(9), nullptr);
    EXPECT_EQ(child->getChildByTag(9), grandchild.get());
    EXPECT_NE(root->getChildByName("byName"), nullptr);
    EXPECT_EQ(root->getChildByName("deep"), nullptr);
    EXPECT_EQ(root->findDescendantByName("deep"), grandchild.get());
    EXPECT_EQ(root->findDescendantByName("none"), nullptr);
    EXPECT_EQ(grandchild->getParent(), child.get());
    EXPECT_EQ(root->getChildrenCount(), 2u);
}

TEST(NodeTreeTest, RemovalVariantsDetachAndFree) {
    Ref<Node> root = Node::create();
    {
        // The local reference ends with this block, so afterwards the test itself no longer keeps
        // the node alive.
        Ref<Node> a = Node::create();
        root->addChild(a, 0, 3);
        root->addChild(named("n"));
        root->addChild(named("m"));
    }
    root->removeChildByTag(3);
    EXPECT_EQ(root->getChildByTag(3), nullptr);
    root->removeChildByName("n");
    EXPECT_EQ(namesOf(*root), (std::vector<std::string>{"m"}));
    // A reference of its own is needed here, because the parent gives up its reference in the next
    // step and the node is still read after that. The count of 1 then proves that the parent kept
    // nothing.
    Ref<Node> kept = root->getChildren()[0];
    kept->removeFromParent();
    EXPECT_EQ(kept->getParent(), nullptr);
    EXPECT_EQ(kept->referenceCount(), 1);
    root->addChild(named("x"));
    root->addChild(named("y"));
    root->removeAllChildren();
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

TEST(NodeTreeTest, AddingAChildThatHasAParentIsRefused) {
    ScopedLogCapture log;
    Ref<Node> a = Node::create();
    Ref<Node> b = Node::create();
    Ref<Node> child = Node::create();
    a->addChild(child);
    b->addChild(child);
    b->addChild(nullptr);
    EXPECT_EQ(child->getParent(), a.get());
    EXPECT_EQ(b->getChildrenCount(), 0u);
    EXPECT_EQ(log.lines().size(), 2u);
}

// Mistakes of the calling code, unlike bad data, stop a debug build where they are made; a release build
// logs one ERROR line and leaves things as they were.
TEST(NodeTreeTest, ProgrammerErrorsLogOneErrorLineAndChangeNothing) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. What they need
        // comes in through the node or is created inside.
        void (*make)(Node& node);
    };
    const Case cases[] = {
        {"a child added to a second parent",
         [](Node& node) {
             Ref<Node> other = Node::create();
             Ref<Node> child = Node::create();
             node.addChild(child);
             other->addChild(child);
         }},
        {"a listener registered twice",
         [](Node& node) {
             auto listener = EventListenerTouchOneByOne::create();
             Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener,
                                                                                              &node);
             Director::instance().getEventDispatcher().addEventListenerWithFixedPriority(listener, 1);
         }},
        {"a scene-graph listener without a node",
         [](Node&) {
             Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
                 EventListenerTouchOneByOne::create(), nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessRunner runner;
        Ref<Node> node = Node::create();
#ifdef NDEBUG
        ScopedLogCapture log;
        // The capture starts just before the mistake, so the single line counted comes from the
        // call under test.
        c.make(*node);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].rfind("ERROR ", 0), 0u) << log.lines()[0];
#else
        // The death test runs the call in a child process, so the loop can go on to the next case.
        // The empty pattern accepts whatever the dying process prints.
        EXPECT_DEATH(c.make(*node), "");
#endif
    }
}

// Records each life-cycle call after handing it to Node. Since Node passes the call on to the
// children first, a child's entry comes before its parent's. The log is a plain pointer set by
// create, so nodes must be made there, and the vector must outlive every call that a node can
// still receive.
class LoggingNode : public Node {
public:
    static Ref<LoggingNode> create(std::string name, std::vector<std::string>* log) {
        Ref<LoggingNode> node(new LoggingNode);
        node->setName(name);
        node->log_ = log;
        return node;
    }
    void onEnter() override {
        Node::onEnter();
        log_->push_back(getName() + ":enter");
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        log_->push_back(getName() + ":enterDone");
    }
    void onExitTransitionDidStart() override {
        Node::onExitTransitionDidStart();
        log_->push_back(getName() + ":exitStart");
    }
    void onExit() override {
        Node::onExit();
        log_->push_back(getName() + ":exit");
    }
    void cleanup() override {
        Node::cleanup();
        log_->push_back(getName() + ":cleanup");
    }

private:
    std::vector<std::string>* log_ = nullptr;
};

TEST(NodeTreeTest, AddingToAndRemovingFromARunningTreeRunsTheLifeCycle) {
    HeadlessRunner runner;
    Ref<Scene> scene = Scene::create();
    runner.run(scene);
    std::vector<std::string> log;
    Ref<LoggingNode> parent = LoggingNode::create("p", &log);
    parent->addChild(LoggingNode::create("c", &log));
    // Adding to a parent that is not running starts nothing; the calls come once the pair joins
    // the running scene.
    EXPECT_TRUE(log.empty());
    scene->addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(parent->getChildren()[0]->isRunning());
    // Removal also keeps the log valid: the vector is declared after the scene and is destroyed
    // before it, so nodes left in the tree could write to it too late.
    parent->removeFromParent();
    EXPECT_FALSE(parent->isRunning());
    // Each phase finishes for the whole subtree before the next begins: both nodes enter before
    // either reports enterDone, and cleanup comes last.
    EXPECT_EQ(log,
              (std::vector<std::string>{"c:enter", "p:enter", "c:enterDone", "p:enterDone", "c:exitStart",
                                        "p:exitStart", "c:exit", "p:exit", "c:cleanup", "p:cleanup"}));
}

TEST(NodeTreeTest, CleanupStopsActionsAndSchedulesOfTheWholeSubtree) {
    HeadlessRunner runner;
    Ref<Scene> scene = Scene::create();
    Ref<Node> parent = Node::create();
    Ref<Node> child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    runner.run(scene);
    // Action and schedule sit on the child while the parent is removed, so cleanup has to reach
    // down the tree. No step runs in between, which means neither can have ended by itself.
    child->runAction(MoveBy::create(1, {10, 0}));
    child->scheduleOnce([](float) {}, 1, "later");
    parent->removeFromParentAndCleanup(true);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(child->isScheduled("later"));
}

// Displayed values are the product of the node's own value and those above it. For the leaf's
// opacity, 128 * 255 / 255 gives 128 at the middle node, then 128 * 128 / 255 = 64.25 shows as 64.
// The leaf's own values must stay as they were set.
TEST(NodeTreeTest, OpacityAndColourCascadeDownTheTree) {
    Ref<Node> root = Node::create();
    Ref<Node> middle = Node::create();
    Ref<Node> leaf = Node::create();
    root->addChild(middle);
    middle->addChild(leaf);
    root->setOpacity(128);
    middle->setOpacity(255);
    leaf->setOpacity(128);
    root->setColor({255, 128, 0});
    leaf->setColor({128, 255, 255});
    EXPECT_EQ(leaf->getOpacity(), 128);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 64);
    EXPECT_EQ(middle->getDisplayedOpacity(), 128);
    EXPECT_EQ(leaf->getDisplayedColor(), (Color3B{128, 128, 0}));
    EXPECT_EQ(leaf->getColor(), (Color3B{128, 255, 255}));
}

TEST(NodeTreeTest, DisplayedOpacityAndColourRoundTheProduct) {
    struct Case {
        uint8_t parent, child, displayed;
    };
    // 150 × 100 / 255 = 58.8 and 100 × 128 / 255 = 50.2: rounded, not cut.
    const Case cases[] = {{100, 150, 59}, {128, 100, 50}, {255, 77, 77}, {0, 200, 0}, {1, 128, 1}};
    for (const Case& c : cases) {
        Ref<Node> parent = Node::create();
        Ref<Node> child = Node::create();
        parent->addChild(child);
        parent->setOpacity(c.parent);
        child->setOpacity(c.child);
        parent->setColor({c.parent, 255, c.parent});
        child->setColor({c.child, c.child, 255});
        EXPECT_EQ(child->getDisplayedOpacity(), c.displayed) << int(c.parent) << " x " << int(c.child);
        // One colour checks three products at once: red multiplies both values, green has a parent
        // of 255 and so shows the child's value, and blue has a child of 255 and so shows the
        // parent's.
        EXPECT_EQ(child->getDisplayedColor(), (Color3B{c.displayed, c.child, c.parent}))
            << int(c.parent) << " x " << int(c.child);
    }
}

// Draws nothing but records the order and the displayed state it was drawn with.
class DrawLog : public Node {
public:
    static Ref<DrawLog> create(std::string name, std::vector<std::string>* log) {
        Ref<DrawLog> node(new DrawLog);
        node->setName(std::move(name));
        node->log_ = log;
        return node;
    }
    void draw(Renderer&, const AffineTransform&, const DrawState& state) override {
        log_->push_back(getName() + "/" + std::to_string(state.opacity));
    }

private:
    std::vector<std::string>* log_ = nullptr;
};

// Lets visit run without a screen. The test reads what DrawLog records, so the drawing calls can
// do nothing.
class NullRenderer : public Renderer {
public:
    void drawTriangles(const Texture*, const Vertex*, int, const int*, int) override {}
    void clear(Color4B) override {}
};

TEST(NodeTreeTest, VisitDrawsNegativeZFirstThenSelfThenTheRestAndSkipsInvisible) {
    std::vector<std::string> log;
    Ref<DrawLog> root = DrawLog::create("root", &log);
    root->addChild(DrawLog::create("front", &log), 2);
    root->addChild(DrawLog::create("back", &log), -2);
    root->addChild(DrawLog::create("zero", &log), 0);
    Ref<DrawLog> hidden = DrawLog::create("hidden", &log);
    hidden->addChild(DrawLog::create("underHidden", &log));
    hidden->setVisible(false);
    // At z 1 this node would come between zero and front. Neither it nor its visible child may
    // appear in the log, so hiding a node hides its subtree.
    root->addChild(hidden, 1);
    root->getChildByName("front")->setOpacity(51);
    NullRenderer renderer;
    root->visit(renderer, AffineTransform::identity(), DrawState{});
    EXPECT_EQ(log, (std::vector<std::string>{"back/255", "root/255", "zero/255", "front/51"}));
}

}  // namespace
}  // namespace engine
