/*
 * Brings the output up to date with a new frame while repainting as little of it as pays off.
 * draw() picks the target (the output or a canvas texture), asks the new frame where it differs
 * from the shown one, turns those places into pixel rectangles and merges them, then either
 * replays the whole frame or clears and replays each rectangle under a clip. The partial path
 * relies on the target still holding the shown frame, so a new canvas or a switch of keepsPixels_
 * forces a whole redraw.
 */
#include "engine/render/sdl/PartialRedraw.h"

#include "engine/base/Log.h"
#include "engine/render/sdl/SdlRenderer.h"

#include <SDL.h>
#include <algorithm>

namespace engine {
namespace {

float area(const Rect& r) {
    return r.size.width * r.size.height;
}

Rect unionOf(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.minX(), b.minX()), y0 = std::min(a.minY(), b.minY());
    return Rect(x0, y0, std::max(a.maxX(), b.maxX()) - x0, std::max(a.maxY(), b.maxY()) - y0);
}

bool touching(const Rect& a, const Rect& b) {
    return a.minX() <= b.maxX() && b.minX() <= a.maxX() && a.minY() <= b.maxY() && b.minY() <= a.maxY();
}

// Touching rectangles (a pixel in two of them would be drawn twice) and near ones, whose union adds
// little.
bool worthJoining(const Rect& a, const Rect& b) {
    // Two 100 x 100 rectangles 10 pixels apart have a union of 210 x 100, which adds 1000 pixels;
    // that is below the slack of 4096, so they are joined.
    return touching(a, b) || area(unionOf(a, b)) - area(a) - area(b) < PartialRedraw::MERGE_SLACK;
}

// Merges the rectangles worth joining, then the pair whose union adds the least while there are more
// than `most`.
void mergeAreas(std::vector<Rect>& areas, size_t most) {
    for (size_t i = 0; i < areas.size();) {
        size_t j = i + 1;
        while (j < areas.size() && !worthJoining(areas[i], areas[j]))
            ++j;
        if (j == areas.size()) {
            ++i;
            continue;
        }
        areas[i] = unionOf(areas[i], areas[j]);
        areas.erase(areas.begin() + static_cast<ptrdiff_t>(j));
        // The grown rectangle may now reach one that was passed over before, so the search starts
        // again; each merge removes a rectangle, which makes it end.
        i = 0;
    }
    while (areas.size() > most) {
        size_t bestI = 0, bestJ = 1;
        // Marks that no pair has been measured yet; real values cannot be negative here, as pairs
        // adding less than MERGE_SLACK are already joined.
        float bestAdded = -1;
        for (size_t i = 0; i < areas.size(); ++i) {
            for (size_t j = i + 1; j < areas.size(); ++j) {
                const float added = area(unionOf(areas[i], areas[j])) - area(areas[i]) - area(areas[j]);
                if (bestAdded < 0 || added < bestAdded) {
                    bestAdded = added;
                    bestI = i;
                    bestJ = j;
                }
            }
        }
        areas[bestI] = unionOf(areas[bestI], areas[bestJ]);
        areas.erase(areas.begin() + static_cast<ptrdiff_t>(bestJ));
        // A union may now be worth joining with a third rectangle.
        mergeAreas(areas, areas.size());
    }
}

}  // namespace

PartialRedraw::PartialRedraw(SdlRenderer& renderer, bool keepsPixels)
    : renderer_(renderer), keepsPixels_(keepsPixels) {}

PartialRedraw::~PartialRedraw() {
    // The canvas belongs to the SDL_Renderer, so this has to run before that is destroyed.
    if (canvas_)
        SDL_DestroyTexture(canvas_);
}

void PartialRedraw::setKeepsPixels(bool keepsPixels) {
    if (keepsPixels == keepsPixels_)
        return;
    keepsPixels_ = keepsPixels;
    keepsPixelsChanged_ = true;
    if (canvas_)
        SDL_DestroyTexture(canvas_);
    canvas_ = nullptr;
}

bool PartialRedraw::makeCanvas() {
    const int width = renderer_.outputWidth(), height = renderer_.outputHeight();
    if (canvas_ && canvasWidth_ == width && canvasHeight_ == height)
        return false;
    if (canvas_)
        SDL_DestroyTexture(canvas_);
    canvas_ = SDL_CreateTexture(renderer_.sdlRenderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                width, height);
    if (!canvas_) {
        logError(std::string("render: no canvas, every frame is drawn whole: ") + SDL_GetError());
        canvasFailed_ = true;
        return false;
    }
    canvasWidth_ = width;
    canvasHeight_ = height;
    return true;
}

void PartialRedraw::draw(const FrameRecorder& frame, const FrameRecorder& shown, bool full) {
    SDL_Renderer* sdl = renderer_.sdlRenderer();
    full = full || keepsPixelsChanged_;
    keepsPixelsChanged_ = false;
    bool onCanvas = false;
    if (!keepsPixels_ && !canvasFailed_) {
        // makeCanvas() stands first so that it runs even when `full` is already true; a new canvas
        // has no earlier frame to build on.
        full = makeCanvas() || full;
        onCanvas = canvas_ && SDL_SetRenderTarget(sdl, canvas_) == 0;
    }
    const Rect whole(0, 0, static_cast<float>(renderer_.outputWidth()),
                     static_cast<float>(renderer_.outputHeight()));
    std::optional<std::vector<Rect>> differences;
    if (!full && (keepsPixels_ || onCanvas))
        differences = frame.differencesFrom(shown);
    areas_.clear();
    float covered = 0;
    if (differences) {
        for (const Rect& design : *differences) {
            const Rect pixels = renderer_.outputArea(design);
            if (pixels.size.width > 0 && pixels.size.height > 0)
                areas_.push_back(pixels);
        }
        mergeAreas(areas_, MAX_AREAS);
        // No two merged rectangles overlap, so this sum counts each pixel once.
        for (const Rect& a : areas_)
            covered += area(a);
    }
    // Most of the output changed: one whole redraw costs less than its parts.
    if (!differences || covered > WHOLE_SHARE * area(whole)) {
        frame.replay(renderer_);
        // Waiting batches must reach the current target before it is switched back below.
        renderer_.flush();
        areas_.assign(1, whole);
    } else {
        for (const Rect& a : areas_) {
            renderer_.clipTo(&a);
            renderer_.clearArea(frame.clearColor(), a);
            frame.replayWithin(renderer_, renderer_.designArea(a));
        }
        renderer_.clipTo(nullptr);
    }
    if (onCanvas) {
        SDL_SetRenderTarget(sdl, nullptr);
        // Runs even when no area changed, because the output itself has not kept the last frame.
        renderer_.copyWhole(canvas_);
    }
}

}  // namespace engine
