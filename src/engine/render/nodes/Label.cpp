/*
 * Turns a string and a style into a picture of text and draws that picture as one textured
 * rectangle. Setters change the text or a copy of the style and end in render(), which rasterizes
 * at the current density, sets the content size and stores the pixels either in the sheet shared
 * by labels or in a texture of the label's own. slot_ tells the two apart: drawing and the texture
 * queries go to the sheet when it is 0 or more, and to texture_ otherwise.
 */
#include "engine/render/nodes/Label.h"

#include "engine/base/FileLookup.h"
#include "engine/render/nodes/DrawHelpers.h"
#include "engine/scene/TextureSheet.h"

#include <algorithm>
#include <cmath>

namespace engine {

Ref<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile, float size,
                                Size dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return makeInitialized(new Label, text, fontFile, size, dimensions, hAlignment, vAlignment);
}

bool Label::init(const std::string& text, const std::string& fontFile, float size, Size dimensions,
                 TextHAlignment hAlignment, TextVAlignment vAlignment) {
    if (!Node::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    text_ = text;
    style_.fontFile = fontFile;
    // Rounded to whole units and kept at 1 or more, so a size of 0.3 still asks for a one-unit
    // font.
    style_.fontSize = std::max(1, static_cast<int>(std::lround(size)));
    style_.boxWidth = static_cast<int>(std::lround(dimensions.width));
    style_.boxHeight = static_cast<int>(std::lround(dimensions.height));
    style_.hAlignment = hAlignment;
    style_.vAlignment = vAlignment;
    return render();
}

namespace {

// Room for a few dozen labels at the density of the picture set in use. Never destroyed: labels held
// by static caches may go during static destruction.
TextureSheet& labelSheet() {
    // Sized once, by the density at the first call; a later change of density alters the labels'
    // pictures but not the sheet.
    static auto* sheet = [] {
        const int density = std::max(1, static_cast<int>(std::lround(FileLookup::instance().scaleLimit())));
        return new TextureSheet(1024 * density, 1024 * density);
    }();
    return *sheet;
}

// The style at `density` pixels per design unit.
TextStyle atDensity(TextStyle style, int density) {
    style.fontSize *= density;
    style.outlineWidth *= density;
    style.shadowOffsetX *= density;
    style.shadowOffsetY *= density;
    style.boxWidth *= density;
    style.boxHeight *= density;
    return style;
}

}  // namespace

bool Label::render() {
    // Text is rendered at the density of the picture set in use (FileLookup's scale limit), so it stays as
    // sharp as the pictures beside it on a dense screen.
    const int density = std::max(1, static_cast<int>(std::lround(FileLookup::instance().scaleLimit())));
    // When this fails, the label keeps its earlier picture, slot and content size, since nothing
    // below has run.
    auto image = rasterizeText(text_, atDensity(style_, density));
    if (!image)
        return false;
    ++renderCount_;
    const int w = image->width;
    const int h = image->height;
    // Back to design units: a picture 90 pixels wide at density 2 makes a label 45 units wide.
    setContentSize(Size(static_cast<float>(w) / density, static_cast<float>(h) / density));
    const bool empty = w == 0 || h == 0;
    if (empty)
        labelSheet().release(slot_);
    // The old slot is handed over with the new pixels, and a negative result means the sheet did
    // not take them. Text that renders to nothing gives its slot up first and ends with neither
    // slot nor texture.
    slot_ = empty ? -1 : labelSheet().put(slot_, w, h, image->pixels.data());
    if (empty || slot_ >= 0) {
        texture_ = nullptr;
    } else if (texture_) {
        texture_->updatePixels(w, h, std::move(image->pixels));
    } else {
        texture_ = Texture::createWithPixels(w, h, std::move(image->pixels));
    }
    return true;
}

Label::~Label() {
    labelSheet().release(slot_);
}

Texture* Label::getTexture() const {
    return slot_ >= 0 ? labelSheet().texture() : texture_.get();
}

Rect Label::getTextureRect() const {
    if (slot_ >= 0)
        return labelSheet().pictureRect(slot_);
    return texture_ ? Rect({0, 0}, texture_->getContentSize()) : Rect();
}

// Common end of the style setters: each edits a copy of style_, so comparing the two here skips
// the costly render when nothing really changed.
void Label::restyle(const TextStyle& style) {
    if (style == style_)
        return;
    style_ = style;
    render();
}

void Label::setString(const std::string& text) {
    if (text == text_)
        return;
    text_ = text;
    render();
}

void Label::setTextColor(Color4B color) {
    TextStyle style = style_;
    style.color = color;
    restyle(style);
}

void Label::enableOutline(Color4B color, int width) {
    TextStyle style = style_;
    style.outlineColor = color;
    style.outlineWidth = std::max(width, 0);
    restyle(style);
}

void Label::enableShadow(Color4B color, Size offset) {
    TextStyle style = style_;
    style.shadow = true;
    style.shadowColor = color;
    style.shadowOffsetX = static_cast<int>(std::lround(offset.width));
    style.shadowOffsetY = static_cast<int>(std::lround(offset.height));
    restyle(style);
}

void Label::setDimensions(Size dimensions) {
    TextStyle style = style_;
    style.boxWidth = static_cast<int>(std::lround(dimensions.width));
    style.boxHeight = static_cast<int>(std::lround(dimensions.height));
    restyle(style);
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    TextStyle style = style_;
    style.hAlignment = hAlignment;
    style.vAlignment = vAlignment;
    restyle(style);
}

void Label::draw(Renderer& renderer, const AffineTransform& world, const DrawState& state) {
    const Texture* texture = getTexture();
    if (!texture)
        return;
    const Rect part = getTextureRect();
    const float w = static_cast<float>(texture->getWidth()), h = static_cast<float>(texture->getHeight());
    // Pixel edges are divided by the size of the whole texture: a picture spanning x 256 to 384 in
    // a sheet 1024 wide gets u from 0.25 to 0.375.
    drawTexturedRect(renderer, texture, world, Rect({0, 0}, getContentSize()),
                     {part.minX() / w, part.minY() / h}, {part.maxX() / w, part.maxY() / h}, isFlippedX(),
                     isFlippedY(), state);
}

}  // namespace engine
