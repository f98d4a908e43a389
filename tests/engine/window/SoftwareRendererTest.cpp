#include <gtest/gtest.h>

#include <string>

#include "engine/window/Window.h"

namespace {

// The window's default multisampling is dropped on Mesa's software rasterisers, where it costs
// several times the frame; every hardware GL keeps it.
TEST(SoftwareRendererTest, MesasSoftwareRasterisersAreToldFromHardware) {
    const struct {
        std::string renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa Software Rasterizer", true},
        {"swrast", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::IsSoftwareRenderer(c.renderer), c.software) << c.renderer;
}

}  // namespace
