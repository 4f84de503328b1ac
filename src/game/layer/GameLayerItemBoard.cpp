/*
 * Builds and places the row of bomb buttons with their stock labels and the pause button, and
 * plays the flights that bring a pearl's reward to them. A bomb press goes straight to the bomb
 * system, which calls back to refresh a count or slide the empty board away. A reward first flies
 * as a pack to the middle of the layer, then splits: a bomb flies on to its button, while coins go
 * to the counter and are counted up there. These steps are chained by actions and timers, so
 * durations that belong together must stay in step.
 */
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/base/VisibleArea.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/nodes/ProgressTimer.h"
#include "engine/ui/Menu.h"
#include "game/BombCatalogue.h"
#include "game/GameConstants.h"
#include "game/layer/GameLayer.h"
#include "game/layer/LayerText.h"
#include "game/objects/Item.h"
#include "game/objects/Torpedo.h"
#include "game/objects/Treasure.h"

namespace com::kolta::deepfin {

namespace {

constexpr uint8_t BOARD_OPACITY = 130;
constexpr float LABEL_FONT_SIZE = 35;
constexpr float BOARD_SLIDE_DURATION = 2.0f;
constexpr float PACK_FLIGHT = 1.0f;
constexpr float PACK_LINGER = 0.5f;
// Equal to PACK_FLIGHT, so the button and its new count appear just as the flying bomb reaches
// them. Change the two together.
constexpr float BOMB_SHOWN_DELAY = 1.0f;
constexpr float COUNT_UP_INTERVAL = 0.03f;
constexpr int BOARD_Z = 10;
constexpr int BOARD_MENU_Z = 11;

// How the board shows each bomb kind, in catalogue order: the z of a flying pickup (that of its
// cooldown ring), the z of the count label on its button, and the distance from the previous button's
// x in this button's widths (0 for the first).
struct BoardSlot {
    int pickupZ;
    int labelZ;
    float spacing;
};
constexpr BoardSlot BOARD_SLOTS[] = {{13, 19, 0}, {14, 20, 1.1f}, {15, 21, 1.1f}, {16, 22, 1.25f}};
static_assert(BOARD_SLOTS[0].pickupZ == BombSystem::COOLDOWN_RING_Z, "a pickup flies at its ring's z");

const BoardSlot& boardSlot(BombKind kind) {
    return BOARD_SLOTS[bombIndex(kind)];
}

// A button's position is relative to its menu, while a flying bomb is a child of the layer. World
// coordinates serve as the layer's own as long as the layer sits unscaled at the origin.
engine::Vec2 worldPosition(engine::Node* node) {
    auto* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

}  // namespace

engine::Node* GameLayer::bombButton(BombKind kind) const {
    return bombButtons[bombIndex(kind)].get();
}

void GameLayer::initItemBoard() {
    if (auto picture = engine::Sprite::create("img_board.png")) {
        picture->setOpacity(BOARD_OPACITY);
        picture->setVisible(bombSystem.anyBombLeft());
        board = picture.get();
        addChild(picture, BOARD_Z);
    }

    // Order of the menu's children, which differs from the catalogue's once the middle two are
    // swapped. Lookups are not affected, as bombButtons is indexed by kind.
    std::vector<engine::Ref<engine::MenuItem>> buttons;
    for (const BombSpec& bomb : BOMB_CATALOGUE) {
        const BombKind kind = bomb.kind;
        const BoardSlot& slot = boardSlot(kind);
        auto button = engine::MenuItemImage::create(
            bomb.button, bomb.button, [this, kind](engine::MenuItem*) { bombSystem.launch(kind); });
        // A button that cannot be built leaves its bombButtons entry empty, so users of bombButton
        // must expect null.
        if (!button)
            continue;
        bombButtons[bombIndex(kind)] = engine::WeakRef<engine::Node>(button.get());
        const int count = bombSystem.stock(kind);
        if (auto label = makeLabel(std::to_string(count), SANS_FONT, LABEL_FONT_SIZE)) {
            // Anchored at its left edge, the label grows to the right when the stock gains a
            // digit.
            label->setAnchorPoint(engine::Vec2(0, 0.5f));
            label->setPosition(button->getContentSize().width * 0.8f, button->getContentSize().height);
            label->enableOutline(engine::Color4B{0, 0, 0, 255}, 2);
            if (kind == BombKind::Slow)
                label->enableShadow(engine::Color4B{0, 0, 0, 255}, engine::Size(2, -2));
            bombLabels[bombIndex(kind)] = engine::WeakRef<engine::Node>(label.get());
            button->addChild(label, slot.labelZ);
        }
        // A kind without stock keeps its button, hidden but placed, so that showBombBonus can
        // reveal it later.
        button->setVisible(count >= 1);
        buttons.push_back(button);
    }
    // The menu holds slow, toxic, ice, electric, then pause.
    if (buttons.size() == 4)
        std::swap(buttons[1], buttons[2]);

    auto pauseItem = engine::MenuItemImage::create("btn_pause_on.png", "btn_pause_off.png",
                                                   [this](engine::MenuItem*) { btnPauseCallback(); });
    if (pauseItem) {
        pauseItem->setAnchorPoint(engine::Vec2(0.5f, 1));
        pauseButtonNode = pauseItem.get();
        buttons.push_back(pauseItem);
    }
    auto menu = engine::Menu::create(buttons);
    // With the menu at the origin, the button positions set by placeItemBoard are also layer
    // coordinates.
    menu->setPosition(0, 0);
    boardMenu = menu.get();
    addChild(menu, BOARD_MENU_Z);
    placeItemBoard();
}

void GameLayer::placeItemBoard() {
    const engine::Size v = engine::visibleSize();
    // A board on its way out keeps sliding; a hidden one is put back in place, ready to be shown.
    if (board && board->getNumberOfRunningActions() == 0)
        board->setPosition(v.width * 0.5f, board->getContentSize().height * 0.5f);
    else if (board)
        board->setPositionX(v.width * 0.5f);
    // The first button's centre; the others step right from it by their own widths. For a visible
    // width of 1260 and buttons 100 wide, the centres fall at 400, 510, 620 and 745. A missing
    // button adds no step, so the later ones close up, but a hidden one keeps its place.
    float x = v.width / 3.15f;
    for (const BombSpec& bomb : BOMB_CATALOGUE) {
        engine::Node* button = bombButton(bomb.kind);
        if (!button)
            continue;
        const engine::Size size = button->getBoundingBox().size;
        x += size.width * boardSlot(bomb.kind).spacing;
        button->setPosition(x, size.height * 0.5f + 5);
    }
    if (engine::Node* pause = pauseButtonNode) {
        const engine::Size size = pause->getContentSize();
        // The pause button is anchored at its top middle, so an 80 by 80 one in a 1280 by 720 area
        // has its top edge at 680 and its centre line at 1200, leaving 40 free above and to the
        // right.
        pause->setPosition(v.width - size.width, v.height - size.height * 0.5f);
    }
}

void GameLayer::showBombCount(BombKind kind) {
    setLabelText(bombLabels[bombIndex(kind)].get(), std::to_string(bombSystem.stock(kind)));
}

void GameLayer::hideBoardIfEmpty() {
    if (bombSystem.anyBombLeft())
        return;
    if (!board)
        return;
    // Slides the board down by its own height: one 120 tall goes from a centre of 60 to -60, just
    // below the bottom edge, and is then hidden.
    board->runAction(engine::Sequence::create({
        engine::MoveTo::create(BOARD_SLIDE_DURATION,
                               board->getPosition() - engine::Vec2(0, board->getContentSize().height)),
        engine::Hide::create(),
    }));
}

void GameLayer::showPearlReward(const PearlReward& reward, engine::Node& pearl) {
    // Held back before the pack takes off, so a label refresh during the flight does not reveal
    // the coins early. showCoinBonus releases them one by one.
    if (!reward.isBomb)
        coinsNotYetShown += reward.coins;
    auto pack = engine::Sprite::create("coinpack.png");
    // An empty sprite stands in for a missing picture, because the sequence that delivers the
    // reward runs on this node.
    if (!pack)
        pack = engine::Sprite::create();
    pack->setPosition(pearl.getPositionX() - pearl.getContentSize().width * 0.5f, pearl.getPositionY());
    const engine::Size size = getContentSize();
    // A plain pointer is enough, as the callback belongs to an action running on the pack itself.
    engine::Node* packNode = pack.get();
    pack->runAction(engine::Sequence::create({
        engine::MoveTo::create(PACK_FLIGHT, engine::Vec2(size.width * 0.5f, size.height * 0.5f)),
        engine::CallFunc::create([this, reward, packNode] {
            if (reward.isBomb)
                showBombBonus(reward.bomb, packNode);
            else
                showCoinBonus(packNode);
        }),
    }));
    addChild(pack, COIN_Z);
}

void GameLayer::showBombBonus(BombKind kind, engine::Node* pack) {
    const BoardSlot& slot = boardSlot(kind);
    engine::Node* button = bombButton(kind);
    if (auto item = Item::create(kind)) {
        item->setPosition(pack->getPosition());
        // Without a button the bomb stays where the pack is for the length of the flight and then
        // disappears.
        const engine::Vec2 to = button ? worldPosition(button) : pack->getPosition();
        item->runAction(engine::Sequence::create({
            engine::MoveTo::create(PACK_FLIGHT, to),
            engine::RemoveSelf::create(),
        }));
        addChild(item, slot.pickupZ);
    }
    pack->runAction(
        engine::Sequence::create({engine::DelayTime::create(PACK_LINGER), engine::RemoveSelf::create()}));
    scheduleOnce(
        [this, kind](float) {
            // Looked up again when the timer fires, since the button may have been removed during
            // the delay.
            if (engine::Node* shown = bombButton(kind)) {
                showBombCount(kind);
                shown->setVisible(true);
            }
            // A board that slid away when the last bomb went comes back to its place.
            if (board) {
                // Stopping the slide also cancels its final hide, and leaves the board without
                // running actions, which placeItemBoard requires before it restores the height.
                board->stopAllActions();
                board->setVisible(true);
                placeItemBoard();
            }
        },
        BOMB_SHOWN_DELAY, "itemBonus");
}

// The count-up runs once and then repeats COIN_PACK_REWARD - 1 times, so each coin gets one step:
// a pack of 20 would take 20 steps. That total has to match the reward.coins added in
// showPearlReward, or the label would stay off the balance. The timer is the layer's, not the
// pack's, because the pack removes itself as the counting starts.
void GameLayer::showCoinBonus(engine::Node* pack) {
    const engine::Vec2 to = coinCount ? coinCount->getPosition() : pack->getPosition();
    pack->runAction(engine::Sequence::create({
        engine::DelayTime::create(PACK_LINGER),
        engine::MoveTo::create(PACK_FLIGHT, to),
        engine::CallFunc::create([this] {
            // Counted against the live balance, so a continue or a coin during the count-up shows too.
            schedule(
                [this](float) {
                    coinsNotYetShown -= 1;
                    showCoinBalance();
                },
                COUNT_UP_INTERVAL, PearlSystem::COIN_PACK_REWARD - 1, COUNT_UP_INTERVAL, "total");
        }),
        engine::RemoveSelf::create(),
    }));
}

}  // namespace com::kolta::deepfin
