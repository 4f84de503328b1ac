#pragma once

#include "engine/base/Geometry.h"

namespace com::kolta {

// The two picture sets: "iphonehd" draws every picture at one pixel per design unit, "iphone6plus" the
// same pictures at two (rendered from the same vector art).
inline constexpr const char* DOUBLE_DENSITY_DIRECTORY = "iphone6plus";
inline constexpr float DOUBLE_DENSITY_SCALE = 2;

// The picture scale that fits a frame: the set whose density is nearest to the frame's pixels per design
// unit (its longer side over the design's longer side), so a 1280 x 720 window keeps the plain set and a
// 1920 x 1080 one or a phone at pixel ratio 3 (2532 x 1170) takes the double-density set.
float pictureScaleForFrame(engine::Size frame, engine::Size design);

// Registers the double-density directory with FileLookup and lets lookups reach it when the Director's
// frame is dense enough. Run after the design resolution and the search paths are set.
void choosePictureSet();

}  // namespace com::kolta
