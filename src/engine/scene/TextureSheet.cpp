/*
 * Packs small pictures into one texture by giving each a bordered slot on a shelf of equal-height
 * slots. put keeps the caller's slot while the picture fits, else takes a free slot, else cuts a
 * new one, and then write copies the picture in. Slots and shelves are never removed: release just
 * marks a slot free, so slot numbers stay valid as indices into slots_.
 */
#include "engine/scene/TextureSheet.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Slots are a little wider than their first picture, so that a label growing by a digit or two keeps
// its slot.
constexpr int WIDTH_STEP = 16;
// Picture heights of 19 to 22 need 21 to 24 rows with the border and all get 24, so they can share
// a shelf.
constexpr int HEIGHT_STEP = 4;

// For positive values: 45 in steps of 16 gives 60 / 16 * 16 = 48.
int roundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

}  // namespace

TextureSheet::TextureSheet(int width, int height) : width_(width), height_(height) {}

// A slot other than -1 must be a number put() returned, as it indexes slots_ directly. Callers
// must keep the returned number, which may differ from the one passed in.
int TextureSheet::put(int slot, int width, int height, const uint8_t* rgba) {
    const int needWidth = width + 2 * BORDER, needHeight = height + 2 * BORDER;
    if (width <= 0 || height <= 0 || needWidth > width_ || needHeight > height_) {
        release(slot);
        return -1;
    }
    // A smaller picture keeps its slot however much it shrinks; growth past either side gives the
    // slot up.
    if (slot >= 0 && (slots_[static_cast<size_t>(slot)].width < needWidth ||
                      slots_[static_cast<size_t>(slot)].height < needHeight)) {
        release(slot);
        slot = -1;
    }
    if (slot < 0)
        slot = findFreeSlot(needWidth, needHeight);
    if (slot < 0)
        slot = newSlot(needWidth, needHeight);
    if (slot < 0)
        return -1;
    if (!texture_) {
        // The buffer is zero-filled, so unused areas are transparent.
        texture_ = Texture::createWithPixels(width_, height_,
                                             std::vector<uint8_t>(static_cast<size_t>(width_) * height_ * 4));
        if (!texture_)
            return -1;
    }
    write(slots_[static_cast<size_t>(slot)], width, height, rgba);
    return slot;
}

void TextureSheet::release(int slot) {
    if (slot >= 0 && static_cast<size_t>(slot) < slots_.size())
        slots_[static_cast<size_t>(slot)].used = false;
}

// The size is that of the last picture written, so the rectangle must be read again after each
// put().
Rect TextureSheet::pictureRect(int slot) const {
    const Slot& s = slots_[static_cast<size_t>(slot)];
    return Rect(static_cast<float>(s.x + BORDER), static_cast<float>(s.y + BORDER),
                static_cast<float>(s.pictureWidth), static_cast<float>(s.pictureHeight));
}

int TextureSheet::slotsInUse() const {
    return static_cast<int>(
        std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.used; }));
}

int TextureSheet::findFreeSlot(int width, int height) {
    // The smallest free slot the picture fits, and not one more than twice its height (a tall slot kept
    // for a short picture would be lost to the tall ones).
    int best = -1;
    for (size_t i = 0; i < slots_.size(); ++i) {
        const Slot& s = slots_[i];
        // The sizes include the border. For a need of 20 rows, a free slot 40 high qualifies and
        // one 44 high does not.
        if (s.used || s.width < width || s.height < height || s.height > 2 * height)
            continue;
        // Compares areas; on a tie the earlier slot stays.
        if (best < 0 || s.width * s.height < slots_[static_cast<size_t>(best)].width *
                                                 slots_[static_cast<size_t>(best)].height)
            best = static_cast<int>(i);
    }
    if (best >= 0)
        slots_[static_cast<size_t>(best)].used = true;
    return best;
}

int TextureSheet::newSlot(int width, int height) {
    // Rounding may overshoot the sheet: a need of 98 in a sheet 100 wide rounds to 112 and is cut
    // to 100, which still fits because put() checked the need.
    const int slotWidth = std::min(roundUp(width, WIDTH_STEP), width_);
    const int slotHeight = std::min(roundUp(height, HEIGHT_STEP), height_);
    Shelf* shelf = nullptr;
    for (Shelf& s : shelves_) {
        if (s.height == slotHeight && s.end + slotWidth <= width_) {
            shelf = &s;
            break;
        }
    }
    if (!shelf) {
        // Shelves stack downwards without gaps, so the last one marks where free rows begin.
        const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
        if (top + slotHeight > height_)
            return -1;
        shelves_.push_back({top, slotHeight, 0});
        // Taken after push_back, which may move the shelves in memory.
        shelf = &shelves_.back();
    }
    slots_.push_back({shelf->end, shelf->y, slotWidth, slotHeight, 0, 0, true});
    shelf->end += slotWidth;
    return static_cast<int>(slots_.size()) - 1;
}

void TextureSheet::write(Slot& slot, int width, int height, const uint8_t* rgba) {
    // The whole slot is written, so nothing of an earlier, larger picture stays beside the new one.
    scratch_.assign(static_cast<size_t>(slot.width) * slot.height * 4, 0);
    for (int y = 0; y < height; ++y) {
        // Skips the border row and column: in a slot 48 wide, the first pixel goes to byte (1 * 48
        // + 1) * 4 = 196.
        std::memcpy(&scratch_[((static_cast<size_t>(y) + BORDER) * slot.width + BORDER) * 4],
                    rgba + static_cast<size_t>(y) * width * 4, static_cast<size_t>(width) * 4);
    }
    slot.pictureWidth = width;
    slot.pictureHeight = height;
    // Passing the full slot each time gives the texture the same rectangle, so it renews one
    // change entry per slot.
    texture_->updateRegion(slot.x, slot.y, slot.width, slot.height, scratch_.data());
}

}  // namespace engine
