/*
 * Builds lists of sprite frames and plays them on a sprite. createFromFiles() resolves names and
 * passes the frames to create(), whose init() checks them; Animate takes its duration from such a
 * list and turns elapsed time into a frame index on each update.
 */
#include "engine/action/Animate.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

Ref<Animation> Animation::create(std::vector<Ref<SpriteFrame>> frames, float delayPerFrame) {
    return makeInitialized(new Animation, std::move(frames), delayPerFrame);
}

Ref<Animation> Animation::createFromFiles(const std::vector<std::string>& names, float delayPerFrame) {
    std::vector<Ref<SpriteFrame>> frames;
    for (const std::string& name : names) {
        Ref<SpriteFrame> frame = SpriteFrameCache::instance().getSpriteFrameByName(name);
        if (!frame) {
            // TextureCache logs the missing file by name.
            Ref<Texture> texture = TextureCache::instance().addImage(name);
            if (!texture)
                return nullptr;
            frame = SpriteFrame::createWithTexture(texture);
        }
        frames.push_back(std::move(frame));
    }
    return create(std::move(frames), delayPerFrame);
}

bool Animation::init(std::vector<Ref<SpriteFrame>> frames, float delayPerFrame) {
    // Animate::update() relies on this check: it indexes the last frame and passes frames on
    // without testing for an empty list or a null.
    if (frames.empty() || std::any_of(frames.begin(), frames.end(), [](const auto& f) { return !f; })) {
        logError("Animation: empty frame list or missing frame");
        return false;
    }
    frames_ = std::move(frames);
    delayPerFrame_ = std::max(0.0f, delayPerFrame);
    return true;
}

Ref<Animate> Animate::create(Ref<Animation> animation) {
    return makeInitialized(new Animate, std::move(animation));
}

bool Animate::init(Ref<Animation> animation) {
    if (!animation) {
        logError("Animate: no animation");
        return false;
    }
    animation_ = std::move(animation);
    return initWithDuration(animation_->getDuration());
}

void Animate::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    // No frame has index -1, so the first update after each start sets a frame, even if the sprite
    // has shown something else since.
    shownFrame_ = -1;
}

void Animate::update(float progress) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite)
        return;
    const auto& frames = animation_->getFrames();
    const int last = static_cast<int>(frames.size()) - 1;
    // Counted from the elapsed time, not the progress, so frame changes land on exact frames.
    const float delay = animation_->getDelayPerFrame();
    // With three frames of 0.1 s, an elapsed time of 0.1 gives index 1 and 0.25 gives index 2;
    // min() keeps a late step inside the list. A zero delay goes straight to the last frame, which
    // also avoids dividing by it.
    const int index = progress >= 1.0f || delay <= 0
                          ? last
                          : std::min(last, static_cast<int>(std::floor((elapsed_ + TIME_EPSILON) / delay)));
    if (index == shownFrame_)
        return;
    shownFrame_ = index;
    sprite->setSpriteFrame(frames[static_cast<size_t>(index)]);
}

}  // namespace engine
