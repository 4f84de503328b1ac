/*
 * Chooses between the plain and the double-density pictures by comparing the frame with the design
 * size, then passes the result to FileLookup as a scale limit.
 */
#include "app/PictureSets.h"

#include "engine/base/FileLookup.h"
#include "engine/platform/Director.h"

#include <algorithm>

namespace com::kolta {

float pictureScaleForFrame(engine::Size frame, engine::Size design) {
    const float designSide = std::max(design.width, design.height);
    // Guards the division when no design size is set.
    if (designSide <= 0)
        return 1;
    const float pixelsPerUnit = std::max(frame.width, frame.height) / designSide;
    // The cut is midway, at 1.5: with a design side of 1136, a frame side of 1704 or more gives 2.
    return pixelsPerUnit >= (1 + DOUBLE_DENSITY_SCALE) / 2 ? DOUBLE_DENSITY_SCALE : 1;
}

void choosePictureSet() {
    const engine::Director& director = engine::Director::instance();
    engine::FileLookup& lookup = engine::FileLookup::instance();
    lookup.setDirectoryScale(DOUBLE_DENSITY_DIRECTORY, DOUBLE_DENSITY_SCALE);
    lookup.setScaleLimit(pictureScaleForFrame(director.getFrameSize(), director.getDesignResolutionSize()));
}

}  // namespace com::kolta
