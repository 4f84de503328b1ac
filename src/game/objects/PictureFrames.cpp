/*
 * Collects animation frames from picture files or a loaded sprite sheet and plays them in a loop.
 * The collectors skip what they cannot find, so a result may be shorter than asked for or empty,
 * which animateForever() accepts.
 */
#include "game/objects/PictureFrames.h"

#include "engine/action/Animate.h"
#include "engine/action/CompositeActions.h"
#include "engine/base/Log.h"
#include "engine/scene/SpriteFrameCache.h"

namespace com::kolta::deepfin {

engine::Ref<engine::SpriteFrame> pictureFrame(const std::string& file) {
    auto sprite = engine::Sprite::create(file);
    if (!sprite)
        return nullptr;
    // The sprite serves only to load the picture; the returned Ref keeps the frame alive after the
    // sprite is gone.
    return engine::Ref<engine::SpriteFrame>(sprite->getSpriteFrame());
}

std::vector<engine::Ref<engine::SpriteFrame>> numberedPictureFrames(const std::string& prefix, int count) {
    std::vector<engine::Ref<engine::SpriteFrame>> frames;
    // Numbering starts at 1, and a count of 0 gives an empty list.
    for (int n = 1; n <= count; ++n) {
        if (auto frame = pictureFrame(prefix + std::to_string(n) + ".png"))
            frames.push_back(frame);
    }
    return frames;
}

std::vector<engine::Ref<engine::SpriteFrame>> numberedSheetFrames(const std::string& prefix, int count) {
    std::vector<engine::Ref<engine::SpriteFrame>> frames;
    for (int n = 1; n <= count; ++n) {
        const std::string name = prefix + std::to_string(n) + ".png";
        if (auto frame = engine::SpriteFrameCache::instance().getSpriteFrameByName(name)) {
            // A gap closes up: if frame 2 of 4 is missing, 1, 3 and 4 play back to back and the
            // loop is one delay shorter.
            frames.push_back(frame);
        } else {
            engine::logWarning("sprite frame not found: " + name);
        }
    }
    return frames;
}

void animateForever(engine::Sprite& sprite, const std::vector<engine::Ref<engine::SpriteFrame>>& frames,
                    float delay) {
    if (frames.empty())
        return;
    sprite.runAction(
        engine::RepeatForever::create(engine::Animate::create(engine::Animation::create(frames, delay))));
}

}  // namespace com::kolta::deepfin
