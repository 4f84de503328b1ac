/*
 * Keeps the known screen sizes and aspect ratios in two arrays of ranked constants and names the
 * elements through references. ConstantRef keys made from those names sort by rank and compare by
 * address, so table lookups depend on both the ranks and the single storage of each constant.
 * Sizes are written short side first but ratios long side over short, which works because matching
 * accepts either orientation.
 */
#pragma once

#include "app/Fraction.h"
#include "app/RankedConstant.h"
#include "engine/base/Geometry.h"

namespace com::kolta {

// The screen sizes (portrait pixels, width < height) and aspect ratios the design-resolution tables are
// keyed by. A constant's rank is its position here, starting at 1.
struct DesignConstants {
    // Members of this struct because RankedConstant's private constructor admits only
    // DesignConstants.
    static const RankedConstant<engine::Size> SIZES[14];
    static const RankedConstant<Fraction> RATIOS[7];
};

// Inline gives the whole program one array, so a constant has the same address in every source
// file. Ranks must stay distinct: std::map would take two sizes of equal rank for one key and drop
// the later entry.
inline const RankedConstant<engine::Size> DesignConstants::SIZES[14] = {
    {1, {480, 800}},  {2, {480, 853}},   {3, {540, 960}},   {4, {800, 1280}},   {5, {768, 1280}},
    {6, {720, 1280}}, {7, {1080, 1920}}, {8, {1536, 2048}}, {9, {768, 1024}},   {10, {320, 480}},
    {11, {640, 960}}, {12, {640, 1136}}, {13, {750, 1334}}, {14, {1242, 2208}},
};

// Stored unreduced as named (16/10, not 8/5); 5/3 and 15/9 are equal in value but distinct constants.
inline const RankedConstant<Fraction> DesignConstants::RATIOS[7] = {
    {1, {5, 3}}, {2, {15, 9}}, {3, {16, 9}}, {4, {17, 10}}, {5, {16, 10}}, {6, {3, 2}}, {7, {4, 3}},
};

// References, since the constants cannot be copied; the index is the rank less one.
inline constexpr const RankedConstant<engine::Size>& RESOLUTION_SIZE_WP8_WVGA = DesignConstants::SIZES[0];
inline constexpr const RankedConstant<engine::Size>& RESOLUTION_SIZE_WP8_FWVGA = DesignConstants::SIZES[1];
inline constexpr const RankedConstant<engine::Size>& RESOLUTION_SIZE_WP8_qHD = DesignConstants::SIZES[2];
inline constexpr const RankedConstant<engine::Size>& RESOLUTION_SIZE_WP8_WXGA_2 = DesignConstants::SIZES[3];
inline constexpr const RankedConstant<engine::Size>& RESOLUTION_SIZE_WP8_WXGA_1 = DesignConstants::SIZES[4];
inline constexpr const RankedConstant<engine::Size>& RESOLUTION_SIZE_WP8_HD = DesignConstants::SIZES[5];
inline constexpr const RankedConstant<engine::Size>& RESOLUTION_SIZE_WP8_FHD = DesignConstants::SIZES[6];
inline constexpr const RankedConstant<engine::Size>& RESOLUTION_SIZE_IPAD_RETINA = DesignConstants::SIZES[7];
inline constexpr const RankedConstant<engine::Size>& RESOLUTION_SIZE_IPAD = DesignConstants::SIZES[8];
inline constexpr const RankedConstant<engine::Size>& RESOLUTION_SIZE_IPHONE_3GS = DesignConstants::SIZES[9];
inline constexpr const RankedConstant<engine::Size>& RESOLUTION_SIZE_IPHONE_4 = DesignConstants::SIZES[10];
// Near 16:9 but not equal to it: 1136 x 9 = 10224 while 640 x 16 = 10240, so a screen of this size
// goes by the nearest ratio.
inline constexpr const RankedConstant<engine::Size>& RESOLUTION_SIZE_IPHONE_5 = DesignConstants::SIZES[11];
inline constexpr const RankedConstant<engine::Size>& RESOLUTION_SIZE_IPHONE_6 = DesignConstants::SIZES[12];
inline constexpr const RankedConstant<engine::Size>& RESOLUTION_SIZE_IPHONE_6PLUS =
    DesignConstants::SIZES[13];

inline constexpr const RankedConstant<Fraction>& ASPECT_RATIO_5_3 = DesignConstants::RATIOS[0];
inline constexpr const RankedConstant<Fraction>& ASPECT_RATIO_15_9 = DesignConstants::RATIOS[1];
inline constexpr const RankedConstant<Fraction>& ASPECT_RATIO_16_9 = DesignConstants::RATIOS[2];
inline constexpr const RankedConstant<Fraction>& ASPECT_RATIO_17_10 = DesignConstants::RATIOS[3];
inline constexpr const RankedConstant<Fraction>& ASPECT_RATIO_16_10 = DesignConstants::RATIOS[4];
inline constexpr const RankedConstant<Fraction>& ASPECT_RATIO_3_2 = DesignConstants::RATIOS[5];
inline constexpr const RankedConstant<Fraction>& ASPECT_RATIO_4_3 = DesignConstants::RATIOS[6];

}  // namespace com::kolta
