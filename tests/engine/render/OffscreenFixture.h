#pragma once

#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>
#include <memory>

namespace engine {

// A small software frame whose pixels equal design units (y up in design, rows down in pixels).
class OffscreenFixture : public ::testing::Test {
protected:
    static constexpr int SIZE = 200;

    void SetUp() override {
        target_ = OffscreenTarget::create(SIZE, SIZE);
        ASSERT_TRUE(target_);
    }

    // Clears to black and draws `root` with no parent transform.
    void render(Node& root) {
        target_->renderer().clear({0, 0, 0, 255});
        root.visit(target_->renderer(), AffineTransform::identity(), DrawState{});
    }

    // The pixel whose centre is nearest to the design point (x, y).
    Color4B at(float x, float y) const {
        return target_->pixel(static_cast<int>(x), SIZE - 1 - static_cast<int>(y));
    }

    std::unique_ptr<OffscreenTarget> target_;
};

}  // namespace engine
