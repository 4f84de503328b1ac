#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

#include <string>

namespace engine {

// Draws a sprite frame (a picture, or part of a sprite sheet's texture) as a quad of the frame's
// original size, tinted by its displayed colour and opacity and mirrored by its flips. Anchor point:
// the centre. Content size: the frame's original size.
class Sprite : public Node {
public:
    // An empty sprite (draws nothing until given a frame).
    static Ref<Sprite> create();
    // A picture file through the TextureCache; null plus one log line naming the file when missing.
    static Ref<Sprite> create(const std::string& file);
    static Ref<Sprite> createWithTexture(Ref<Texture> texture);
    static Ref<Sprite> createWithSpriteFrame(Ref<SpriteFrame> frame);
    // A frame of the SpriteFrameCache; null plus one log line naming the frame when unknown.
    static Ref<Sprite> createWithSpriteFrameName(const std::string& name);

    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithSpriteFrame(Ref<SpriteFrame> frame);
    bool initWithSpriteFrameName(const std::string& name);

    // Shows another frame and takes its original size as content size. Null empties the sprite.
    void setSpriteFrame(Ref<SpriteFrame> frame);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    // Shows the whole texture.
    void setTexture(Ref<Texture> texture);
    Texture* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }
    // The name of the picture shown (see SpriteFrame::getName); empty when none.
    std::string getPictureName() const { return frame_ ? frame_->getName() : std::string(); }

    void draw(Renderer& renderer, const AffineTransform& world, const DrawState& state) override;

private:
    Ref<SpriteFrame> frame_;
};

}  // namespace engine
