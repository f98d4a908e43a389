#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/gl/GlRenderBackend.h"
#include "engine/window/WindowSystem.h"
#include "support/TestWorld.h"

namespace test {

constexpr int kGlWidth = 320;
constexpr int kGlHeight = 180;

struct Rgb {
    int r, g, b;
};

inline Rgb ToRgb(const engine::Color& c) {
    const auto unit = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {unit(c.r), unit(c.g), unit(c.b)};
}

#define EXPECT_RGB_NEAR(actual, expected, tolerance)      \
    do {                                                  \
        const ::test::Rgb a_ = (actual), e_ = (expected); \
        EXPECT_NEAR(a_.r, e_.r, tolerance) << "red";      \
        EXPECT_NEAR(a_.g, e_.g, tolerance) << "green";    \
        EXPECT_NEAR(a_.b, e_.b, tolerance) << "blue";     \
    } while (0)

// An offscreen window of 320 x 180 on a test world with the GL scene renderer behind it, and the
// picture of the last frame to read pixels from.
class GlFixture : public ::testing::Test {
protected:
    GlFixture() = default;
    // A world on a content folder.
    explicit GlFixture(TestWorld::Options options) : world(std::move(options)) {}

    void SetUp() override {
        engine::WindowOptions options;
        options.offscreen = true;
        options.width = kGlWidth;
        options.height = kGlHeight;
        std::string error;
        auto window = engine::Window::Open(options, error);
        ASSERT_NE(window, nullptr) << error;
        windows = &world.Runtime().GetOrCreateSystem<engine::WindowSystem>(1000);
        windows->Attach(std::move(window));
        backend = engine::GlRenderBackend::Install(*windows, error);
        ASSERT_NE(backend, nullptr) << error;
    }

    // Runs a frame and reads the window's picture (rows top to bottom).
    void Frame() {
        world.Step();
        int w = 0, h = 0;
        ASSERT_TRUE(windows->GetWindow()->ReadPixels(pixels, w, h));
        ASSERT_EQ(w, kGlWidth);
        ASSERT_EQ(h, kGlHeight);
    }
    // A pixel from the bottom-left, as screen points are.
    Rgb At(int x, int y) const {
        const size_t i = (static_cast<size_t>(kGlHeight - 1 - y) * kGlWidth + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    TestWorld world;
    engine::WindowSystem* windows = nullptr;
    engine::GlRenderBackend* backend = nullptr;
    std::vector<uint8_t> pixels;
};

}  // namespace test
