/*
 * Builds a text image in layers: coverage masks are rendered from the font, the image is sized
 * from the box or the content, and shadow, outline and fill are painted back to front. Masks carry
 * shape only, and colour enters in the painting step. The font handle is shared through FontCache,
 * so the alignment is set on each call and the outline is put back to 0 after use.
 */
#include "engine/render/text/TextRasterizer.h"

#include "engine/base/Log.h"
#include "engine/render/text/sdl/FontCache.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

// The coverage of one rendering pass: SDL_ttf's blended output reduced to its alpha channel.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;
};

// Returns a mask of width 0 when rendering or conversion fails, which rasterizeText tests for. A
// wrapWidth of 0 breaks lines at '\n' only.
Mask renderMask(TTF_Font* font, const std::string& text, int wrapWidth) {
    Mask mask;
    // Opaque white leaves the glyph coverage alone in the alpha channel.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                           static_cast<Uint32>(std::max(wrapWidth, 0)));
    if (!rendered)
        return mask;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!surface)
        return mask;
    mask.width = surface->w;
    mask.height = surface->h;
    mask.alpha.resize(static_cast<size_t>(mask.width) * mask.height);
    SDL_LockSurface(surface);
    for (int y = 0; y < mask.height; ++y) {
        // Rows are stepped by pitch, since a surface may pad them beyond width * 4 bytes.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(surface->pixels) +
                                                          static_cast<size_t>(y) * surface->pitch);
        for (int x = 0; x < mask.width; ++x)
            mask.alpha[static_cast<size_t>(y) * mask.width + x] = row[x] >> 24;
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return mask;
}

// Straight-alpha "source over destination" of `color` with coverage `mask`, placed at (left, top).
void paint(RgbaImage& image, const Mask& mask, int left, int top, Color4B color) {
    // Mask pixels that fall outside the image are skipped, so left and top may be negative.
    for (int y = 0; y < mask.height; ++y) {
        const int iy = top + y;
        if (iy < 0 || iy >= image.height)
            continue;
        for (int x = 0; x < mask.width; ++x) {
            const int ix = left + x;
            if (ix < 0 || ix >= image.width)
                continue;
            const float sa =
                mask.alpha[static_cast<size_t>(y) * mask.width + x] / 255.0f * (color.a / 255.0f);
            // Skipping zero coverage also keeps outA above 0, which the division in mix needs.
            if (sa <= 0)
                continue;
            uint8_t* d = &image.pixels[(static_cast<size_t>(iy) * image.width + ix) * 4];
            const float da = d[3] / 255.0f;
            const float outA = sa + da * (1 - sa);
            auto mix = [&](uint8_t src, uint8_t dst) {
                // With sa = 0.2, a channel of 255 over an opaque 0 gives 51. Over a transparent
                // pixel da is 0 and outA equals sa, so the source colour comes through unchanged.
                // The 0.5 rounds to nearest.
                return static_cast<uint8_t>((src * sa + dst * da * (1 - sa)) / outA + 0.5f);
            };
            d[0] = mix(color.r, d[0]);
            d[1] = mix(color.g, d[1]);
            d[2] = mix(color.b, d[2]);
            d[3] = static_cast<uint8_t>(outA * 255.0f + 0.5f);
        }
    }
}

// The callers cast their alignment enums to this number, so the enumerators must keep the order
// start, centre, end. `free` is negative when the content exceeds the box: -10 centred gives -5,
// which crops both sides.
int alignedOffset(int free, int alignment /* 0 start, 1 centre, 2 end */) {
    return alignment == 0 ? 0 : alignment == 1 ? free / 2 : free;
}

}  // namespace

std::optional<RgbaImage> rasterizeText(const std::string& text, const TextStyle& style) {
    TTF_Font* font = FontCache::instance().font(style.fontFile, style.fontSize);
    if (!font)
        return std::nullopt;

    const int outline = std::max(style.outlineWidth, 0);
    TTF_SetFontWrappedAlign(font, style.hAlignment == TextHAlignment::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                  : style.hAlignment == TextHAlignment::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                                               : TTF_WRAPPED_ALIGN_RIGHT);
    // The outline takes its width on both sides, so a 200 pixel box with outline 3 wraps at 194.
    // The floor of 1 matters because 0 would turn wrapping to the box off.
    const int wrapWidth = style.boxWidth > 0 ? std::max(style.boxWidth - 2 * outline, 1) : 0;

    Mask fill;
    Mask border;
    if (!text.empty()) {
        fill = renderMask(font, text, wrapWidth);
        if (outline > 0) {
            TTF_SetFontOutline(font, outline);
            border = renderMask(font, text, wrapWidth);
            TTF_SetFontOutline(font, 0);
        }
    }
    if (fill.width == 0 && !text.empty())
        logWarning(std::string("text: cannot render text: ") + TTF_GetError());

    // The body is the outlined text (or the plain text); the shadow is the body's shape, offset.
    const Mask& body = outline > 0 ? border : fill;
    const int bodyWidth = body.width;
    // Without a body the height is still one font line plus the outline, so empty text keeps a
    // line's height.
    const int bodyHeight = body.width > 0 ? body.height : TTF_FontHeight(font) + 2 * outline;
    const int dx = style.shadow ? style.shadowOffsetX : 0;
    const int dy = style.shadow ? -style.shadowOffsetY : 0;  // image rows grow downwards
    // The shadow widens the content by its offset on whichever side it falls: a 100 pixel body
    // with dx = -4 needs 104. Empty text stays at width 0.
    const int contentWidth = bodyWidth + (bodyWidth > 0 ? std::abs(dx) : 0);
    const int contentHeight = bodyHeight + std::abs(dy);

    const int width = style.boxWidth > 0 ? style.boxWidth : contentWidth;
    const int height = style.boxHeight > 0 ? style.boxHeight : contentHeight;
    RgbaImage image(width, height);
    if (bodyWidth == 0)
        return image;

    // A shadow to the left pushes the body right to make room: with dx = -4 and no free space the
    // body starts at 4 and the shadow at 0. The same holds for rows and dy below.
    const int left =
        alignedOffset(width - contentWidth, static_cast<int>(style.hAlignment)) + std::max(-dx, 0);
    const int top =
        alignedOffset(height - contentHeight, static_cast<int>(style.vAlignment)) + std::max(-dy, 0);
    if (style.shadow)
        paint(image, body, left + dx, top + dy, style.shadowColor);
    if (outline > 0)
        paint(image, border, left, top, style.outlineColor);
    // The outlined rendering extends past the plain one by the outline width on each side, so the
    // fill is inset by that much to sit in its middle.
    paint(image, fill, left + outline, top + outline, style.color);
    return image;
}

}  // namespace engine
