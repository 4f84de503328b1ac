#pragma once

#include "engine/action/Action.h"
#include "engine/base/Ref.h"
#include "engine/scene/SpriteFrame.h"

#include <string>
#include <vector>

namespace engine {

// A list of sprite frames shown one after another, each for `delayPerFrame` seconds.
class Animation : public RefCounted {
public:
    // Null (with a log line) when the list is empty or holds a null frame.
    static Ref<Animation> create(std::vector<Ref<SpriteFrame>> frames, float delayPerFrame);
    // Each name is a frame of the SpriteFrameCache or else a picture file; null plus one log line
    // naming the first name that is neither.
    static Ref<Animation> createFromFiles(const std::vector<std::string>& names, float delayPerFrame);
    bool init(std::vector<Ref<SpriteFrame>> frames, float delayPerFrame);

    const std::vector<Ref<SpriteFrame>>& getFrames() const { return frames_; }
    float getDelayPerFrame() const { return delayPerFrame_; }
    float getDuration() const { return delayPerFrame_ * static_cast<float>(frames_.size()); }

private:
    std::vector<Ref<SpriteFrame>> frames_;
    float delayPerFrame_ = 0;
};

// Plays an Animation on a Sprite target: frame i shows from i * delay seconds on (frame 0 at the first
// step), the last frame stays when it ends. Targets that are not sprites are left alone.
class Animate : public FiniteTimeAction {
public:
    static Ref<Animate> create(Ref<Animation> animation);
    bool init(Ref<Animation> animation);
    void startWithTarget(Node* target) override;
    Animation* getAnimation() const { return animation_.get(); }

private:
    void update(float progress) override;

    Ref<Animation> animation_;
    int shownFrame_ = -1;
};

}  // namespace engine
