#pragma once

#include "engine/render/text/TextRasterizer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Texture.h"

#include <string>

namespace engine {

// Text in a TrueType font, drawn from a picture that is rendered again only when the text or its
// style changes (never per frame), at the density of the picture set in use (FileLookup::scaleLimit:
// two pixels per design unit on a dense screen). Content size: the rendered picture in design units, or
// `dimensions` when given. Anchor point: the centre. setColor tints the whole label (outline and
// shadow too); setTextColor changes the fill alone.
//
// The pictures of all labels share one texture sheet (see TextureSheet), so that labels batch with one
// another; a picture too large for the sheet's room left gets a texture of its own.
class Label : public Node {
public:
    // Null plus one log line naming the font when it cannot be opened. `size` in design units.
    static Ref<Label> createWithTTF(const std::string& text, const std::string& fontFile, float size,
                                    Size dimensions = {}, TextHAlignment hAlignment = TextHAlignment::Left,
                                    TextVAlignment vAlignment = TextVAlignment::Top);
    bool init(const std::string& text, const std::string& fontFile, float size, Size dimensions,
              TextHAlignment hAlignment, TextVAlignment vAlignment);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setTextColor(Color4B color);
    Color4B getTextColor() const { return style_.color; }
    // `width` in design units; 0 removes the outline.
    void enableOutline(Color4B color, int width);
    // `offset` in design units, y up (the usual drop shadow is (2, -2)).
    void enableShadow(Color4B color = {0, 0, 0, 255}, Size offset = {2, -2});
    void setDimensions(Size dimensions);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);

    // How many times the picture has been rendered (tests check that unchanged text is not redrawn).
    int getRenderCount() const { return renderCount_; }
    // The texture holding the picture (the shared sheet or the label's own) and the picture's pixels in
    // it; null when the text renders to nothing.
    Texture* getTexture() const;
    Rect getTextureRect() const;

    ~Label() override;

    void draw(Renderer& renderer, const AffineTransform& world, const DrawState& state) override;

private:
    void restyle(const TextStyle& style);
    bool render();

    std::string text_;
    TextStyle style_;
    // The picture's slot in the shared sheet, or -1 with the picture in texture_ (null when empty).
    int slot_ = -1;
    Ref<Texture> texture_;
    int renderCount_ = 0;
};

}  // namespace engine
