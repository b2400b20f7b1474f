/*
 * Runs the choice between GPU and software rendering through two tables of cases. One function
 * recognises a software rasterizer by its GL renderer string; the other turns the requested choice
 * and what was found into a verdict and a line giving the reason. The input is plain strings, so
 * no window or renderer is needed.
 */
#include "engine/sdl/RendererSelection.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::RendererChoice;
using Engine::RendererSelection;

TEST(RendererSelection, SoftwareRasterizersAreToldFromRealGpusByTheirGlRendererString) {
    struct Case {
        const char* GlRenderer;
        bool IsSoftware;
    };
    for (const auto& c : {
             Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
             Case{"softpipe", true},
             Case{"Software Rasterizer", true},
             Case{"Mesa DRI swrast", true},
             Case{"D3D12 (Microsoft Basic Render Driver)", true},
             Case{"GDI Generic", true},
             Case{"Apple Software Renderer", true},
             // Real GPUs, some of whose drivers compile shaders with LLVM.
             Case{"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
             Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
             Case{"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
             Case{"SVGA3D; build: RELEASE;  LLVM;", false},
             Case{"", false},
         }) {
        // Looking for "LLVM" alone would not do: the Radeon string contains LLVM 15.0.6 and must
        // count as a GPU, while llvmpipe must not.
        EXPECT_EQ(RendererSelection::IsSoftwareRasterizer(c.GlRenderer), c.IsSoftware) << c.GlRenderer;
    }
}

TEST(RendererSelection, TheChoiceFollowsTheMachineUnlessForcedAndSaysWhy) {
    const std::string llvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";
    const std::string intel = "Mesa Intel(R) UHD Graphics 620 (KBL GT2)";
    struct Case {
        RendererChoice Choice;
        std::string Accelerated;  // empty: no GPU renderer could be made
        std::string GlRenderer;
        bool IsSoftware;
        std::string Reason;
    };
    // Automatic goes to software for a software rasterizer or when no GPU renderer was found. Gpu
    // overrides the first but not the second, and then gives the same reason as Automatic, without
    // "as asked". With no GL string, as for direct3d11, the reason leaves out the "on" part.
    for (const auto& c : {
             Case{RendererChoice::Automatic, "opengl", llvmpipe, true,
                  "Renderer: software, since the GPU renderer (opengl on " + llvmpipe + ") is a software rasterizer"},
             Case{RendererChoice::Automatic, "opengl", intel, false, "Renderer: GPU (opengl on " + intel + ")"},
             Case{RendererChoice::Automatic, "direct3d11", "", false, "Renderer: GPU (direct3d11)"},
             Case{RendererChoice::Automatic, "", "", true, "Renderer: software, since no GPU renderer could be made"},
             Case{RendererChoice::Gpu, "opengl", llvmpipe, false, "Renderer: GPU (opengl on " + llvmpipe + "), as asked"},
             Case{RendererChoice::Gpu, "", "", true, "Renderer: software, since no GPU renderer could be made"},
             Case{RendererChoice::Software, "", "", true, "Renderer: software, as asked"},
         }) {
        const RendererSelection selection = RendererSelection::Choose(c.Choice, c.Accelerated, c.GlRenderer);
        EXPECT_EQ(selection.IsSoftware, c.IsSoftware) << c.Reason;
        // The whole line is compared, so any change of wording has to be made here too.
        EXPECT_EQ(selection.Reason, c.Reason);
    }
}

}  // namespace
