#include "game/hints/FirstGameHints.h"

#include "data/PlayerData.h"
#include "engine/platform/Director.h"
#include "engine/scene/Sprite.h"
#include "game/BombCatalogue.h"
#include "game/layer/GameLayer.h"
#include "game/layer/TutorialLayer.h"
#include "game/objects/Treasure.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace com::kolta::deepfin {
namespace {

// A coin shark counts as in view once this much of it has come in past the right edge.
constexpr float IN_VIEW_DEPTH = 60.0f;

bool shown(const engine::Node* node) {
    return node && node->isVisible();
}

bool countdownRunning(const GameLayer& game) {
    for (const auto& child : game.getChildren())
        if (dynamic_cast<const TutorialLayer*>(child.get()))
            return true;
    return false;
}

bool bombInStock(const GameLayer& game) {
    const PlayerData& player = game.session().playerData();
    for (const BombSpec& bomb : BOMB_CATALOGUE)
        if (player.bombs(bomb.kind) > 0 && shown(game.bombButton(bomb.kind)))
            return true;
    return false;
}

// The world box of every picture shown under `node`: what a popup covers, without its full-screen dimming.
void addPicturesShown(const engine::Node& node, std::optional<engine::Rect>& box) {
    if (!node.isVisible())
        return;
    if (dynamic_cast<const engine::Sprite*>(&node) && node.getParent()) {
        const engine::Rect local = node.getBoundingBox();
        const engine::Vec2 low = node.getParent()->convertToWorldSpace(local.origin);
        const engine::Vec2 high = node.getParent()->convertToWorldSpace({local.maxX(), local.maxY()});
        engine::Rect shown(low, {high.x - low.x, high.y - low.y});
        if (box) {
            const float minX = std::min(box->minX(), shown.minX());
            const float minY = std::min(box->minY(), shown.minY());
            shown = {minX, minY, std::max(box->maxX(), shown.maxX()) - minX,
                     std::max(box->maxY(), shown.maxY()) - minY};
        }
        box = shown;
    }
    for (const auto& child : node.getChildren())
        addPicturesShown(*child, box);
}

float visibleRight() {
    const engine::Director& director = engine::Director::instance();
    return director.getVisibleOrigin().x + director.getVisibleSize().width;
}

}  // namespace

FirstGameHints* FirstGameHints::attach(GameLayer& game, std::shared_ptr<HintMemory> memory) {
    auto hints = engine::makeInitialized(new FirstGameHints, game, std::move(memory));
    if (!hints)
        return nullptr;
    FirstGameHints* raw = hints.get();
    game.addChild(hints, HINTS_Z);
    return raw;
}

bool FirstGameHints::init(GameLayer& game, std::shared_ptr<HintMemory> memory) {
    if (!Node::init() || !memory)
        return false;
    game_ = &game;
    memory_ = std::move(memory);
    rule_ = std::make_unique<HintRule>(*memory_);
    scheduleUpdate();
    return true;
}

HintSituation FirstGameHints::situation() const {
    const GameLayer& game = *game_;
    HintSituation now;
    now.bannerWelcome = game.session().isTutorialDone() && !countdownRunning(game) &&
                        !shown(game.pausePopup()) && !game.gameOverPopup();
    if (game.session().state() == GameState::Frozen) {
        now[Hint::ContinueOffer] =
            shown(game.continuePopup()) && game.session().playerData().coins() >= GameLayer::CONTINUE_PRICE;
        return now;
    }
    const Treasure* pearl = game.pearl();
    now[Hint::PearlOpen] = pearl && pearl->isOpen() && game.session().isDiverReady();
    const float right = visibleRight();
    const float reach = game.strokeAreaLeft() + (right - game.strokeAreaLeft()) * BOMB_REACH_SHARE;
    const bool bombs = bombInStock(game);
    for (const auto& shark : game.sharks().all()) {
        if (shark->getState() == SharkState::Dead)
            continue;
        const float x = shark->getPositionX();
        if (bombs && shark->canBeAffectedByItem() && x < reach)
            now[Hint::BombButton] = true;
        if (dropsCoin(shark->getKind()) && x < right - IN_VIEW_DEPTH)
            now[Hint::CoinShark] = true;
    }
    return now;
}

void FirstGameHints::update(float dt) {
    const HintRule::Change change = rule_->update(situation(), dt);
    if (change.hide && banner_) {
        banner_->leave();
        banner_ = nullptr;
    }
    if (change.show) {
        if (auto banner = HintBanner::create(*change.show)) {
            banner_ = banner.get();
            addChild(banner);
        }
    }
    // The continue hint stays clear of the offer it is about, which comes and goes and follows resizes.
    if (banner_ && banner_->hint() == Hint::ContinueOffer) {
        std::optional<engine::Rect> offer;
        if (const engine::Node* popup = game_->continuePopup())
            addPicturesShown(*popup, offer);
        banner_->keepClearOf(offer);
    }
}

void installFirstGameHints(SceneRoutes& routes) {
    routes.gameBuilt = [](GameLayer& game) {
        FirstGameHints::attach(game, std::make_shared<SettingsHintMemory>());
    };
}

}  // namespace com::kolta::deepfin
