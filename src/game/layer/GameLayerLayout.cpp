// Where the game's parts go for the visible size. Each part's init builds it and calls its place
// function; a resize calls them all again. The visible width is the design width in landscape, so a
// resize mostly moves things up or down.
#include "engine/base/VisibleArea.h"
#include "engine/physics/PhysicsBody.h"
#include "game/GameConstants.h"
#include "game/layer/GameLayer.h"
#include "game/layer/LayerText.h"
#include "game/objects/BodyKind.h"
#include "game/objects/Treasure.h"

#include <algorithm>
#include <cmath>

namespace com::kolta::deepfin {

namespace {

constexpr float DIVER_X = 200.0f;
// Kept free between the diver at the top of his bob and the HUD.
constexpr float DIVER_HUD_GAP = 6.0f;
constexpr float BOB_DISTANCE_PER_WIDTH = 0.3f;
constexpr float PEARL_HEIGHT_DIVISOR = 5.0f;
constexpr float BARRIER_WIDTH = 10.0f;
// Kept free between the diver's cable and the coin box right of it.
constexpr float CABLE_HUD_GAP = 12.0f;
// Between the coin box and the score caption.
constexpr float SCORE_CAPTION_GAP = 10.0f;

engine::Size visibleSize() {
    return engine::visibleSize();
}

// An invisible, unmoving box of the layer's height that reports contacts.
engine::Ref<engine::PhysicsBody> barrierBody(float height, BodyKind kind, unsigned contactMask) {
    auto body =
        engine::PhysicsBody::createBox(engine::Size(BARRIER_WIDTH, height), engine::PhysicsMaterial{1, 1, 0});
    body->setDynamic(false);
    body->setRotationEnable(false);
    body->setGravityEnable(false);
    body->setContactTestBitmask(contactMask);
    setBodyKind(*body, kind);
    return body;
}

// A barrier spans the layer's height; its body is made again only when that height changed.
void fitBarrier(engine::Node& barrier, engine::Vec2 at, float height, BodyKind kind, unsigned contactMask) {
    barrier.setPosition(at);
    const engine::PhysicsBody* body = barrier.getPhysicsBody();
    if (!body || body->getSize().height != height)
        barrier.setPhysicsBody(barrierBody(height, kind, contactMask));
}

// The right edge of the cable picture, which hangs with its centre on the diver's left edge; 0 without
// a diver.
float cableRightEdge(Player* player) {
    if (!player)
        return 0;
    return DIVER_X - player->getContentSize().width * 0.5f + player->getSize().width * 0.5f;
}

}  // namespace

void GameLayer::onResize() {
    Layer::onResize();
    const engine::Size before = laidOutFor;
    placeHud();
    placeItemBoard();
    placeSeabed();
    placeBarriers();
    placeDiver();
    placePearl();
    tutorialSystem.layout();
    keepSharksInSea(before);
    laidOutFor = visibleSize();
    // The children were placed before the HUD moved; the game-over popup keeps clear of its coin count.
    if (engine::Node* over = gameOverPopup())
        over->onResize();
}

void GameLayer::placeHud() {
    const engine::Size v = visibleSize();
    const engine::Size boxSize = coinBox->getContentSize();
    // Right of the cable, which would otherwise run through the count.
    const float boxX =
        std::max(v.width * 0.125f, cableRightEdge(player) + CABLE_HUD_GAP + boxSize.width * 0.5f);
    const engine::Vec2 boxAt(boxX, v.height - boxSize.height);
    coinBox->setPosition(boxAt);
    if (coinCount)
        coinCount->setPosition(coinCountPosition(boxAt, boxSize));
    // The score caption follows the box closely, so a score of two digits still ends left of the
    // tutorial's and the hints' panel; the caption is centred on its position.
    float captionRight = boxAt.x + boxSize.width * 0.5f + SCORE_CAPTION_GAP;
    if (scoreCaption) {
        const float width = scoreCaption->getContentSize().width;
        scoreCaption->setPosition(captionRight + width * 0.5f, boxAt.y);
        captionRight += width;
    }
    // The value follows the caption's right edge.
    if (scoreValue)
        scoreValue->setPosition(captionRight, boxAt.y);
}

void GameLayer::placeSeabed() {
    const engine::Size v = engine::visibleSize();
    const engine::Vec2 o = engine::visibleOrigin();
    // Each picture is drawn for the design size and stretched over the visible area, axis by axis.
    const float scaleX = v.width / DESIGN_RESOLUTION_SIZE.width;
    const float scaleY = v.height / DESIGN_RESOLUTION_SIZE.height;
    for (engine::Node* picture : {farPicture, middlePicture}) {
        if (picture) {
            picture->setScale(scaleX, scaleY);
            picture->setPosition(o.x + v.width * 0.5f, o.y + v.height * 0.5f);
        }
    }
    for (engine::Node* picture : {frontPicture, lightOverlay}) {
        if (picture) {
            picture->setScale(scaleX, scaleY);
            picture->setPosition(o);
        }
    }
}

void GameLayer::placeBarriers() {
    const float height = getContentSize().height;
    // The guard stands just left of the diver; the far wall at the right edge takes away torpedoes that
    // missed. Both span the layer's height, since sharks, and the torpedoes aimed at them, swim well
    // above the sea floor.
    if (diverGuard) {
        const float playerWidth = player ? player->getContentSize().width : 0;
        const float playerX = player ? player->getPositionX() : 0;
        fitBarrier(*diverGuard, {playerX - 2 * playerWidth / 3, height * 0.5f}, height, BodyKind::DiverGuard,
                   DIVER_GUARD_CONTACT_TEST_MASK);
    }
    if (farWall)
        fitBarrier(*farWall, {visibleSize().width, height * 0.5f}, height, BodyKind::FarWall,
                   FAR_WALL_CONTACT_TEST_MASK);
}

float GameLayer::hudBottomFor(engine::Size visible) const {
    // The coin box stands one box height below the top edge, centred there (see placeHud).
    return visible.height - coinBox->getContentSize().height * 1.5f;
}

float GameLayer::hudBottom() const {
    return hudBottomFor(visibleSize());
}

engine::Vec2 GameLayer::diverHomeFor(engine::Size visible) const {
    const float cable = player->getSize().height;
    const engine::Size diver = player->getDiverSize();
    // As high in the sea as at the design size (his centre half a cable up at 640 units), but never
    // so high that his head meets the HUD at the top of his bob.
    const float tallest =
        hudBottom() - DIVER_HUD_GAP - diver.width * BOB_DISTANCE_PER_WIDTH - diver.height * 0.5f;
    const float centre = std::min(cable * 0.5f * visible.height / DESIGN_RESOLUTION_SIZE.height, tallest);
    return {DIVER_X, centre + cable * 0.5f};
}

void GameLayer::settleDiver() {
    player->setPosition(diverHome);
    player->startBobbing();
}

void GameLayer::placeDiver() {
    if (!player)
        return;
    diverHome = diverHomeFor(visibleSize());
    // A dive under way ends at the new home (see diveForPearl); a diver stopped by a freeze stays still.
    if (!gameSession.isDiverReady())
        return;
    if (player->isBobbing())
        settleDiver();
    else
        player->setPosition(diverHome);
}

void GameLayer::placePearl() {
    Treasure* pearl = treasure.get();
    if (!pearl)
        return;
    const float diverX = player ? player->getPositionX() : 0;
    const float diverWidth = player ? player->getContentSize().width : 0;
    const float x = diverX + std::fabs(diverWidth - pearl->getContentSize().width) * 0.5f;
    pearl->setPosition(x, visibleSize().height / PEARL_HEIGHT_DIVISOR);
}

float GameLayer::seaTop(float sharkHeight) const {
    return hudBottom() - sharkHeight * 0.5f;
}

float GameLayer::seaFloor() const {
    return frontPicture ? frontPicture->getContentSize().height : 0;
}

void GameLayer::keepSharksInSea(engine::Size before) {
    // The tutorial's sharks have their places in the tutorial document.
    if (tutorialSystem.isShowing() || before.height <= 0)
        return;
    // Each swimmer keeps its share of the band between the floor and the HUD, so it is in the sea
    // after any resize, however odd the shapes in between.
    const float floor = seaFloor();
    const engine::Size now = visibleSize();
    auto keepShare = [this, floor, before, now](engine::Node& swimmer) {
        const float half = swimmer.getContentSize().height * 0.5f;
        const float oldBand = hudBottomFor(before) - half - floor;
        const float newBand = std::max(0.0f, hudBottomFor(now) - half - floor);
        const float share =
            oldBand > 0 ? std::clamp((swimmer.getPositionY() - floor) / oldBand, 0.0f, 1.0f) : 0.5f;
        swimmer.setPositionY(floor + share * newBand);
    };
    for (const auto& shark : liveSharks.all())
        keepShare(*shark);
    // Torpedoes in flight and explosions go along with the sharks they are aimed at or burst on.
    for (Torpedo* torpedo : torpedoesInFlight.all())
        keepShare(*torpedo);
    for (engine::Node* explosion : explosionsShown.all())
        keepShare(*explosion);
}

}  // namespace com::kolta::deepfin
