#include "screens/popups/SharingReward.h"

#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/platform/Director.h"
#include "screens/popups/CountingLabel.h"

namespace com::kolta::deepfin {

namespace {

void showBonusText(engine::Node& screen, const SharingRewardLook& look) {
    auto text = engine::Label::createWithTTF(GET_BONUS_COIN, "fonts/UTM American Sans.ttf", 35);
    if (!text)
        return;
    text->setTextColor(
        {COIN_REWARDED_TEXT_COLOR.r, COIN_REWARDED_TEXT_COLOR.g, COIN_REWARDED_TEXT_COLOR.b, 255});
    text->enableOutline({0, 0, 0, 255}, 2);
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    // Placed before it is first drawn, so it never flashes at the corner.
    text->setPosition(visible.width / 2, visible.height / 2);
    text->runAction(engine::Sequence::create({
        engine::ScaleTo::create(1.5f, 2.5f),
        engine::DelayTime::create(look.bonusLinger),
        engine::RemoveSelf::create(),
    }));
    screen.addChild(text, look.bonusZOrder, look.bonusTag);
}

}  // namespace

void grantSharingReward(GameContext& context, engine::Node& screen, engine::Label* coinLabel,
                        const SharingRewardLook& look) {
    const int oldBalance = context.player.coins();
    context.player.addCoins(SHARING_COIN_REWARD);
    context.sound.playEffect("sounds/bonus.wav");
    if (coinLabel)
        countLabelOn(screen, *coinLabel, oldBalance, SHARING_COIN_REWARD, look.countInterval,
                     "nextUpdateCoinLabel");
    showBonusText(screen, look);
}

}  // namespace com::kolta::deepfin
