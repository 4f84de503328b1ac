/*
 * Chooses the design size and the resource directories that suit the shape of the frame. Both
 * entry points take a snapshot of the frame, walk a table of aspect ratios for an equal one, and
 * keep the closest as a fallback. The Director must have its frame size before either is called,
 * since the snapshot is not refreshed.
 */
#include "app/AppHelper.h"

#include "engine/base/FileLookup.h"
#include "engine/platform/Director.h"

#include <cmath>
#include <limits>
#include <optional>

namespace com::kolta {
namespace {

// The frame as the tables see it: its integer ratio and orientation.
struct Screen {
    Fraction ratio;
    bool landscape;

    static Screen current() {
        const engine::Size frame = engine::Director::instance().getFrameSize();
        // A square frame counts as landscape: the game is laid out for landscape and a square window
        // is the narrowest landscape shape it serves; only a frame taller than wide is portrait.
        return {Fraction(static_cast<int>(frame.width), static_cast<int>(frame.height)),
                frame.width >= frame.height};
    }

    // Turns the candidate to the frame's orientation before subtracting, so table ratios are
    // expected wide side first. A 1136×640 frame is 1.775, which lies about 0.003 from 16:9 and
    // 0.275 from 3:2.
    float distanceTo(const Fraction& candidate) const {
        const float f = landscape ? candidate.value() : candidate.inverse().value();
        return std::fabs(ratio.value() - f);
    }

    bool matches(const Fraction& candidate) const {
        return candidate == ratio || candidate == ratio.inverse();
    }

    // Table sizes are written portrait: 640×1136 becomes 1136×640 on a landscape frame.
    engine::Size oriented(engine::Size portrait) const {
        return landscape ? engine::Size(portrait.height, portrait.width) : portrait;
    }
};

void applyDesignSize(engine::Size size) {
    engine::Director::instance().setDesignResolutionSize(size.width, size.height,
                                                         engine::ResolutionPolicy::FixedWidth);
}

}  // namespace

void AppHelper::setDesignResolutionSizesWithAspectRatios(const DesignSizeTable& table) {
    const Screen screen = Screen::current();
    std::optional<engine::Size> nearest;
    float bestDistance = std::numeric_limits<float>::max();
    bool found = false;
    for (const auto& [size, ratios] : table) {
        for (const ConstantRef<Fraction>& ratio : ratios) {
            const float distance = screen.distanceTo(ratio.value());
            // Strictly less, so the earlier entry wins a tie.
            if (distance < bestDistance) {
                nearest = screen.oriented(size.value());
                bestDistance = distance;
            }
            if (screen.matches(ratio.value())) {
                found = true;
                applyDesignSize(screen.oriented(size.value()));
                // Leaves only the inner loop; a later size that lists a matching ratio is applied
                // as well and replaces this one.
                break;
            }
        }
    }
    if (!found && nearest)
        applyDesignSize(*nearest);
}

void AppHelper::setDesignResolutionDirectories(const ResourceDirectoryTable& table) {
    const Screen screen = Screen::current();
    // Points into the caller's table, so no list is copied before the choice is final.
    const std::vector<std::string>* nearest = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& [ratio, directories] : table) {
        if (screen.matches(ratio.value())) {
            engine::FileLookup::instance().setSearchPaths(directories);
            return;
        }
        const float distance = screen.distanceTo(ratio.value());
        if (distance < bestDistance) {
            nearest = &directories;
            bestDistance = distance;
        }
    }
    if (nearest)
        engine::FileLookup::instance().setSearchPaths(*nearest);
}

}  // namespace com::kolta
