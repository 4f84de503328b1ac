/*
 * Pays the sharing reward and then shows it. The balance changes before any label or animation is
 * started, so the coins do not depend on the screen living long enough to finish them. The bonus
 * text is sized by placeBonusText, which the screens share for their resizes.
 */
#include "screens/popups/SharingReward.h"

#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "screens/popups/CountingLabel.h"

namespace com::kolta::deepfin {

namespace {

constexpr float BONUS_GROW_SECONDS = 1.5f;

engine::Node* showBonusText(engine::Node& screen, const SharingRewardLook& look, engine::Rect room) {
    // Rendered at its grown size and shrunk to start with: a small text scaled up would be blurred.
    auto text =
        engine::Label::createWithTTF(GET_BONUS_COIN, "fonts/UTM American Sans.ttf", BONUS_TEXT_FONT_SIZE);
    if (!text)
        return nullptr;
    text->setTextColor(
        {COIN_REWARDED_TEXT_COLOR.r, COIN_REWARDED_TEXT_COLOR.g, COIN_REWARDED_TEXT_COLOR.b, 255});
    text->enableOutline({0, 0, 0, 255}, 4);
    // Placed before it is first drawn, so it never flashes at the corner.
    const float grown = placeBonusText(*text, room);
    // With a grown scale of 0.8 the text starts at 0.8 * 0.4 = 0.32 and grows back to 0.8.
    text->setScale(grown * BONUS_TEXT_START_SCALE);
    text->runAction(engine::Sequence::create({
        engine::ScaleTo::create(BONUS_GROW_SECONDS, grown),
        engine::DelayTime::create(look.bonusLinger),
        engine::RemoveSelf::create(),
    }));
    screen.addChild(text, look.bonusZOrder);
    // The screen's child list now keeps the text alive; the returned pointer is good only until
    // RemoveSelf has run.
    return text.get();
}

}  // namespace

float placeBonusText(engine::Node& text, engine::Rect room) {
    text.setPosition(room.midX(), room.midY());
    const float width = text.getContentSize().width;
    // A text 1000 wide in a room 800 wide gives 0.8; one 500 wide keeps 1. Only the width is
    // fitted, not the height.
    return width > room.size.width && width > 0 ? room.size.width / width : 1.0f;
}

engine::Node* grantSharingReward(GameContext& context, engine::Node& screen, engine::Label* coinLabel,
                                 const SharingRewardLook& look, engine::Rect room) {
    // Read before the payment, because the label counts up from this value.
    const int oldBalance = context.player.coins();
    context.player.addCoins(SHARING_COIN_REWARD);
    context.sound.playEffect("sounds/bonus.wav");
    if (coinLabel)
        countLabelOn(screen, *coinLabel, oldBalance, SHARING_COIN_REWARD, look.countInterval,
                     "nextUpdateCoinLabel");
    return showBonusText(screen, look, room);
}

}  // namespace com::kolta::deepfin
