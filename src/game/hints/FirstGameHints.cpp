#include "game/hints/FirstGameHints.h"

#include "data/PlayerData.h"
#include "engine/base/VisibleArea.h"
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
// How far beside the banner a symbol turns it see-through: the way a fast shark swims while the banner
// fades, so the symbol is never under a banner that is still whole.
constexpr float SYMBOL_LEAD = 50.0f;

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

// The box `node` covers on screen.
engine::Rect worldBoxOf(const engine::Node& node) {
    const engine::AffineTransform t = node.nodeToWorldTransform();
    const engine::Size s = node.getContentSize();
    const engine::Vec2 corners[] = {t.apply({0, 0}), t.apply({s.width, 0}), t.apply({0, s.height}),
                                    t.apply({s.width, s.height})};
    engine::Vec2 low = corners[0], high = corners[0];
    for (const engine::Vec2& c : corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

// The world box of every picture shown under `node`: what a popup covers, without its full-screen dimming.
void addPicturesShown(const engine::Node& node, std::optional<engine::Rect>& box) {
    if (!node.isVisible())
        return;
    if (dynamic_cast<const engine::Sprite*>(&node) && node.getParent()) {
        const engine::Rect shown = worldBoxOf(node);
        box = box ? box->unionWith(shown) : shown;
    }
    for (const auto& child : node.getChildren())
        addPicturesShown(*child, box);
}

// True when a symbol a shark shows lies under `banner`, or swims within SYMBOL_LEAD of it.
bool symbolUnder(const GameLayer& game, const engine::Rect& banner) {
    const engine::Rect near(banner.minX() - SYMBOL_LEAD, banner.minY(), banner.size.width + 2 * SYMBOL_LEAD,
                            banner.size.height);
    for (const auto& shark : game.sharks().all()) {
        if (!shark->isVisible())
            continue;
        for (const engine::Sprite* symbol : shark->getSymbolSprites())
            if (symbol->isVisible() && worldBoxOf(*symbol).intersects(near))
                return true;
    }
    return false;
}

float visibleRight() {
    return engine::visibleOrigin().x + engine::visibleSize().width;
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
    if (banner_) {
        banner_->keepClear(clearance());
        // While the game is frozen (a shark at the diver, the continue offer up) no stroke counts, and
        // the banner, about the offer, stays whole.
        banner_->seeThrough(!game_->session().isFrozen() && symbolUnder(*game_, banner_->panelBox()), dt);
    }
}

HintBanner::Clearance FirstGameHints::clearance() const {
    HintBanner::Clearance clear;
    // The score grows to the right; the banner stays right of it and left of the pause button.
    if (const engine::Node* score = game_->scoreLabel())
        clear.hudLeft = worldBoxOf(*score).maxX();
    if (const engine::Node* pause = game_->pauseButton())
        clear.hudRight = worldBoxOf(*pause).minX();
    // The continue hint stays clear of the offer it is about, which comes and goes and follows resizes.
    if (banner_->hint() == Hint::ContinueOffer)
        if (const engine::Node* popup = game_->continuePopup())
            addPicturesShown(*popup, clear.box);
    return clear;
}

void installFirstGameHints(SceneRoutes& routes) {
    routes.gameBuilt = [](GameLayer& game) {
        FirstGameHints::attach(game, std::make_shared<SettingsHintMemory>());
    };
}

}  // namespace com::kolta::deepfin
