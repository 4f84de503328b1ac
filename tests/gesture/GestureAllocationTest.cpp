// Counts every heap allocation of the process to show that matching allocates nothing per template.
#include "gesture/GestureRecognizer.h"
#include "gesture/StrokeSet.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

namespace {

// Constant-initialized, so allocations made during dynamic initialization find it ready. Only
// differences between two readings matter.
std::size_t allocationCount = 0;

}  // namespace

// Array new forwards here by default, so vectors and arrays both count. Zero bytes become one
// because malloc(0) may return null, which would be mistaken for exhaustion.
void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// The second reading is taken before the expectation, so that allocations by the test framework
// stay out of the difference.
std::size_t allocationsOfOneRecognition(com::kolta::GestureRecognizer& recognizer,
                                        const DollarRecognizer::Path2D& stroke) {
    const std::size_t before = allocationCount;
    const auto result = recognizer.recognize(stroke);
    const std::size_t after = allocationCount;
    EXPECT_NE(result.name, "Unknown");
    return after - before;
}

TEST(GestureAllocation, RecognitionAllocatesTheSameWithOneOrAllSymbolsActive) {
    com::kolta::GestureRecognizer recognizer(DEEPFIN_GESTURE_TEMPLATE_FILE);
    for (const auto& stroke : com::kolta::synthesizeStrokeSet(4000000, 3)) {
        SCOPED_TRACE(stroke.label);
        // Activation happens outside the measured span; only recognize is counted. An allocation
        // per template would make the second figure grow with the number of active symbols.
        recognizer.activateTemplates({stroke.label});
        const std::size_t fewTemplates = allocationsOfOneRecognition(recognizer, stroke.points);
        recognizer.activateTemplates(com::kolta::GESTURE_TEMPLATES);
        const std::size_t allTemplates = allocationsOfOneRecognition(recognizer, stroke.points);
        EXPECT_EQ(allTemplates, fewTemplates);
        // The candidate's copy and its resampled path; nothing else.
        EXPECT_LE(allTemplates, 3u);
    }
}

}  // namespace
