#include "engine/core/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/sdl/Gallery.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/sdl/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>

namespace {

// The gallery at a phone's size, a tall phone's with a notch, and a wide window.
struct ScreenCase {
    int Width;
    int Height;
    bool IsNotched;
    const char* Name;
};

void PrintTo(const ScreenCase& screen, std::ostream* out) {
    *out << screen.Name;
}

class GalleryShots : public EngineTests::HeadlessFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    GalleryShots() : HeadlessFixture(GetParam().Width, GetParam().Height) {}

    // Where the pictures go: TESSERA_GALLERY_DIR when set (to look at them), else the test's own folder.
    std::filesystem::path Shots() const {
        const char* wanted = std::getenv("TESSERA_GALLERY_DIR");
        const std::filesystem::path folderPath = wanted && *wanted ? std::filesystem::path(wanted) : folder.Path();
        std::filesystem::create_directories(folderPath);
        return folderPath;
    }
};

TEST_P(GalleryShots, TheGalleryDrawsEveryComponentAndItsButtonTakesAClick) {
    platform.GetScreen().SimulateNotch(GetParam().IsNotched);
    Engine::LogCapture log;
    Engine::Gallery gallery(*presentation, *scene);
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
    }
    const auto shot = Shots() / (std::string("gallery-") + GetParam().Name + ".png");
    ASSERT_TRUE(presentation->SaveScreenshot(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 1000U);

    // The button tells where it is; a click there reaches it.
    float left = 0, top = 0, width = 0, height = 0;
    bool isFound = false;
    for (const auto& line : log.Lines()) {
        isFound = std::sscanf(line.Text.c_str(), "Gallery button at %f %f %f %f", &left, &top, &width, &height) == 4 || isFound;
    }
    ASSERT_TRUE(isFound);
    const float x = left + width * 0.5F;
    const float yFromTop = top + height * 0.5F;
    const Engine::Vector2 centre{x, static_cast<float>(GetParam().Height) - yFromTop};  // points are pixels here
    presentation->GetInput().PushPointerDown(centre);
    presentation->GetInput().PushPointerUp(centre);
    Frame();
    EXPECT_EQ(gallery.ButtonClicks(), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Gallery button clicked 1"));

    // The board is behind the display: a press on a piece reaches the piece, not a user-interface element.
    const Engine::Camera* camera = Engine::Camera::Main(*scene);
    const Engine::Vector3 piece = camera->WorldToScreenPoint({-2.5F, 1.3F - 2.0F, 0.0F});  // the piece in the bottom left cell
    presentation->GetInput().PushPointerDown({piece.X, piece.Y});
    presentation->GetInput().PushPointerUp({piece.X, piece.Y});
    Frame();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Gallery piece pressed: Piece_0_4"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0U);
}

INSTANTIATE_TEST_SUITE_P(Screens, GalleryShots,
                         ::testing::Values(ScreenCase{450, 800, false, "phone"}, ScreenCase{1080, 2340, true, "notched"},
                                           ScreenCase{1200, 800, false, "wide"}),
                         [](const auto& screen) { return std::string(screen.param.Name); });

}  // namespace
