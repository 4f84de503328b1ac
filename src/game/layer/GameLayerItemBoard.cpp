#include "app/SoundHelper.h"
#include "data/GameData.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/platform/Director.h"
#include "engine/render/nodes/ProgressTimer.h"
#include "engine/ui/Menu.h"
#include "game/GameConstants.h"
#include "game/layer/GameLayer.h"
#include "game/layer/LayerText.h"
#include "game/objects/Item.h"
#include "game/objects/Torpedo.h"
#include "game/objects/Treasure.h"

namespace com::kolta::deepfin {

struct GameLayer::BombKind {
    int type;
    int GameData::*count;
    const char* button;
    int buttonTag;
    int labelTag;
    float torpedoScale;
    const char* cooldown;
    int cooldownZ;
    // Distance from the previous button's x, in this button's widths (0 for the first).
    float spacing;
    void (GameLayer::*callback)(engine::Node* button);
};

namespace {

constexpr uint8_t BOARD_OPACITY = 130;
constexpr float LABEL_FONT_SIZE = 35;
constexpr float TORPEDO_SPEED = 1000.0f;
constexpr float COOLDOWN_DURATION = 1.5f;
constexpr float BOARD_SLIDE_DURATION = 2.0f;
constexpr float PEARL_HIDDEN_TIME = 10.0f;
constexpr float PACK_FLIGHT = 1.0f;
constexpr float PACK_LINGER = 0.5f;
constexpr float BOMB_SHOWN_DELAY = 1.0f;
constexpr int COIN_PACK_REWARD = 50;
constexpr float COUNT_UP_INTERVAL = 0.03f;
constexpr long REWARD_KINDS = 5;
const int BOMB_TYPES[] = {ITEM_SLOW, ITEM_ICE, ITEM_TOXIC, ITEM_ELECTRIC};

void playEffect(const char* file) {
    SoundHelper::getInstance()->playEffect(file);
}

bool anyBombLeft() {
    const auto* data = GameData::getInstance();
    return data->slowCount > 0 || data->iceCount > 0 || data->toxicCount > 0 || data->electricCount > 0;
}

engine::Vec2 worldPosition(engine::Node* node) {
    auto* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

}  // namespace

const GameLayer::BombKind& GameLayer::bombKind(int type) {
    static const BombKind kinds[] = {
        {ITEM_SLOW, &GameData::slowCount, "btn_slow.png", 13, 19, 0.8f, "img_circle_slow.png", 13, 0,
         &GameLayer::btnSlowBombCallback},
        {ITEM_ICE, &GameData::iceCount, "btn_ice.png", 14, 20, 0.7f, "img_circle_ice.png", 14, 1.1f,
         &GameLayer::btnIceBombCallback},
        {ITEM_TOXIC, &GameData::toxicCount, "btn_toxic.png", 15, 21, 0.8f, "img_circle_toxic.png", 15, 1.1f,
         &GameLayer::btnToxicBombCallback},
        {ITEM_ELECTRIC, &GameData::electricCount, "btn_elec.png", 16, 22, 0.7f, "img_cicle_electric.png", 16,
         1.25f, &GameLayer::btnElectricBombCallback},
    };
    return kinds[type - ITEM_SLOW];
}

int& GameLayer::bombCount(int type) const {
    return GameData::getInstance()->*bombKind(type).count;
}

engine::Node* GameLayer::bombButton(int type) const {
    auto* menu = getChildByTag(TAG_BOARD_MENU);
    return menu ? menu->getChildByTag(bombKind(type).buttonTag) : nullptr;
}

void GameLayer::initItemBoard() {
    const engine::Size v = engine::Director::instance().getVisibleSize();
    if (auto board = engine::Sprite::create("img_board.png")) {
        board->setPosition(v.width * 0.5f, board->getContentSize().height * 0.5f);
        board->setOpacity(BOARD_OPACITY);
        board->setVisible(anyBombLeft());
        addChild(board, TAG_BOARD, TAG_BOARD);
    }

    std::vector<engine::Ref<engine::MenuItem>> buttons;
    float x = v.width / 3.15f;
    for (int type : BOMB_TYPES) {
        const BombKind& kind = bombKind(type);
        auto button = engine::MenuItemImage::create(
            kind.button, kind.button,
            [this, &kind](engine::MenuItem* item) { (this->*kind.callback)(item); });
        if (!button)
            continue;
        const engine::Size size = button->getBoundingBox().size;
        x += size.width * kind.spacing;
        button->setPosition(x, size.height * 0.5f + 5);
        button->setTag(kind.buttonTag);
        const int count = bombCount(type);
        if (auto label = makeLabel(std::to_string(count), SANS_FONT, LABEL_FONT_SIZE)) {
            label->setAnchorPoint(engine::Vec2(0, 0.5f));
            label->setPosition(button->getContentSize().width * 0.8f, button->getContentSize().height);
            label->enableOutline(engine::Color4B{0, 0, 0, 255}, 2);
            if (type == ITEM_SLOW)
                label->enableShadow(engine::Color4B{0, 0, 0, 255}, engine::Size(2, -2));
            button->addChild(label, kind.labelTag, kind.labelTag);
        }
        button->setVisible(count >= 1);
        buttons.push_back(button);
    }
    // The menu holds slow, toxic, ice, electric, then pause.
    if (buttons.size() == 4)
        std::swap(buttons[1], buttons[2]);

    auto pause = engine::MenuItemImage::create("btn_pause_on.png", "btn_pause_off.png",
                                               [this](engine::MenuItem*) { btnPauseCallback(); });
    if (pause) {
        const engine::Size size = pause->getContentSize();
        pause->setAnchorPoint(engine::Vec2(0.5f, 1));
        pause->setPosition(v.width - size.width, v.height - size.height * 0.5f);
        pause->setTag(TAG_PAUSE_BUTTON);
        buttons.push_back(pause);
    }
    auto menu = engine::Menu::create(buttons);
    menu->setPosition(0, 0);
    addChild(menu, TAG_BOARD_MENU, TAG_BOARD_MENU);
}

void GameLayer::btnSlowBombCallback(engine::Node* button) {
    launchBomb(ITEM_SLOW, button);
}
void GameLayer::btnIceBombCallback(engine::Node* button) {
    launchBomb(ITEM_ICE, button);
}
void GameLayer::btnToxicBombCallback(engine::Node* button) {
    launchBomb(ITEM_TOXIC, button);
}
void GameLayer::btnElectricBombCallback(engine::Node* button) {
    launchBomb(ITEM_ELECTRIC, button);
}

void GameLayer::launchBomb(int type, engine::Node* button) {
    if (!tutorialDone || !canLaunchTorpedo())
        return;
    playEffect("sounds/launched.wav");
    int& count = bombCount(type);
    if (count < 1)
        return;
    const BombKind& kind = bombKind(type);
    auto* item = dynamic_cast<engine::MenuItem*>(button);
    if (item)
        item->setEnabled(false);
    count -= 1;
    GameData::getInstance()->bombsUsed[static_cast<size_t>(type - ITEM_SLOW)] += 1;
    GameData::getInstance()->save();
    if (button)
        setLabelText(button->getChildByTag(kind.labelTag), std::to_string(count));

    Shark* target = findTarget();
    if (auto torpedo = Torpedo::create(type)) {
        torpedo->setScale(kind.torpedoScale);
        torpedo->setTarget(target);
        torpedo->setPosition(-torpedo->getContentSize().width, target->getPositionY());
        torpedo->getPhysicsBody()->setVelocity(engine::Vec2(TORPEDO_SPEED, 0));
        addChild(torpedo, TAG_TORPEDO, TAG_TORPEDO);
    }

    auto circle = engine::ProgressTimer::create(engine::Sprite::create(kind.cooldown));
    if (!circle) {
        finishCooldown(type, button);
        return;
    }
    if (button)
        circle->setPosition(worldPosition(button));
    engine::ProgressTimer* timer = circle.get();
    std::vector<engine::Ref<engine::FiniteTimeAction>> steps;
    if (type == ITEM_SLOW)
        steps.push_back(engine::CallFunc::create([] { playEffect("sounds/slow.wav"); }));
    steps.push_back(engine::ProgressFromTo::create(COOLDOWN_DURATION, 0, 100));
    steps.push_back(engine::CallFunc::create([timer] { timer->setPercentage(0); }));
    // The end step runs before the circle leaves, since removing it stops its actions.
    steps.push_back(engine::CallFunc::create([this, type, button] { finishCooldown(type, button); }));
    steps.push_back(engine::RemoveSelf::create());
    circle->runAction(engine::Sequence::create(std::move(steps)));
    addChild(circle, kind.cooldownZ);
}

void GameLayer::finishCooldown(int type, engine::Node* button) {
    if (!button)
        return;
    if (auto* item = dynamic_cast<engine::MenuItem*>(button))
        item->setEnabled(true);
    if (bombCount(type) < 1)
        button->setVisible(false);
    checkToHideItemBoard();
}

void GameLayer::checkToHideItemBoard() {
    if (anyBombLeft())
        return;
    auto* board = getChildByTag(TAG_BOARD);
    if (!board)
        return;
    board->runAction(engine::Sequence::create({
        engine::MoveTo::create(BOARD_SLIDE_DURATION,
                               board->getPosition() - engine::Vec2(0, board->getContentSize().height)),
        engine::Hide::create(),
    }));
}

void GameLayer::getItemBonus(engine::Vec2) {
    playEffect("sounds/bonus.wav");
    const int reward = static_cast<int>(gameRandom().below(REWARD_KINDS));
    const bool bomb = reward < 4;
    // The reward is credited and saved as it is granted, so leaving the game while the pack is still
    // flying or counting loses nothing; the pictures and the label only show it arriving.
    auto* data = GameData::getInstance();
    data->pearlRewards += 1;
    if (bomb)
        bombCount(BOMB_TYPES[reward]) += 1;
    else
        data->totalCoin += COIN_PACK_REWARD;
    data->save();

    auto* pearl = getChildByTag(TAG_PEARL);
    if (!pearl)
        return;
    if (!bomb)
        coinsNotYetShown += COIN_PACK_REWARD;
    pearl->setVisible(false);
    engine::Node* shownAgain = pearl;
    scheduleOnce([shownAgain](float) { shownAgain->setVisible(true); }, PEARL_HIDDEN_TIME, "Pearl");

    auto pack = engine::Sprite::create("coinpack.png");
    if (!pack)
        pack = engine::Sprite::create();
    pack->setPosition(pearl->getPositionX() - pearl->getContentSize().width * 0.5f, pearl->getPositionY());
    const engine::Size size = getContentSize();
    engine::Node* packNode = pack.get();
    const int type = bomb ? BOMB_TYPES[reward] : 0;
    pack->runAction(engine::Sequence::create({
        engine::MoveTo::create(PACK_FLIGHT, engine::Vec2(size.width * 0.5f, size.height * 0.5f)),
        engine::CallFunc::create([this, type, packNode] {
            if (type)
                showBombBonus(type, packNode);
            else
                showCoinBonus(packNode);
        }),
    }));
    addChild(pack, COIN_Z);
}

void GameLayer::showBombBonus(int type, engine::Node* pack) {
    const BombKind& kind = bombKind(type);
    engine::Node* button = bombButton(type);
    if (auto item = Item::create(type)) {
        item->setPosition(pack->getPosition());
        const engine::Vec2 to = button ? worldPosition(button) : pack->getPosition();
        item->runAction(engine::Sequence::create({
            engine::MoveTo::create(PACK_FLIGHT, to),
            engine::RemoveSelf::create(),
        }));
        addChild(item, kind.buttonTag, kind.labelTag);
    }
    pack->runAction(
        engine::Sequence::create({engine::DelayTime::create(PACK_LINGER), engine::RemoveSelf::create()}));
    scheduleOnce(
        [this, type](float) {
            engine::Node* shown = bombButton(type);
            if (shown) {
                setLabelText(shown->getChildByTag(bombKind(type).labelTag), std::to_string(bombCount(type)));
                shown->setVisible(true);
            }
            if (auto* board = getChildByTag(TAG_BOARD))
                board->setVisible(true);
        },
        BOMB_SHOWN_DELAY, "itemBonus");
}

void GameLayer::showCoinBonus(engine::Node* pack) {
    auto* label = getChildByTag(TAG_COIN_LABEL);
    const engine::Vec2 to = label ? label->getPosition() : pack->getPosition();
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
                COUNT_UP_INTERVAL, COIN_PACK_REWARD - 1, COUNT_UP_INTERVAL, "total");
        }),
        engine::RemoveSelf::create(),
    }));
}

}  // namespace com::kolta::deepfin
