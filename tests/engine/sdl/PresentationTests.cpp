#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/sdl/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using EngineTests::Near;

class FrameSkipping : public EngineTests::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        camera = &AddCamera();
        auto& object = scene->CreateGameObject("piece");
        sprite = &object.AddComponent<Engine::SpriteRenderer>();
        sprite->SetSprite(Solid("#ff0000"));
        auto& canvasObject = scene->CreateGameObject("canvas");
        canvasObject.AddComponent<Engine::Canvas>();
        auto& labelObject = scene->CreateGameObject("label", &canvasObject);
        labelObject.AddComponent<Engine::RectTransform>().SetSizeDelta({150.0F, 40.0F});
        label = &labelObject.AddComponent<Engine::Label>();
        label->SetText("Score 10");
        label->SetFontSize(20);
        Settle();
    }

    // Runs frames until one is skipped: stand-in textures make the first frames after a change draw twice.
    void Settle() {
        for (int frame = 0; frame < 8 && (frame == 0 || presentation->WasLastFrameDrawn()); ++frame) {
            Frame();
        }
    }

    std::int64_t Drawn() const { return presentation->Stats().DrawnFrames; }

    Engine::Camera* camera = nullptr;
    Engine::SpriteRenderer* sprite = nullptr;
    Engine::Label* label = nullptr;
};

TEST_F(FrameSkipping, AnUnchangedFrameIsNeitherDrawnNorPresented) {
    const auto drawn = Drawn();
    const auto skipped = presentation->Stats().SkippedFrames;
    const auto backendFrames = platform.Backend().Stats().DrawnFrames;
    for (int frame = 0; frame < 5; ++frame) {
        Frame();
    }
    EXPECT_EQ(Drawn(), drawn);
    EXPECT_EQ(platform.Backend().Stats().DrawnFrames, backendFrames);
    EXPECT_EQ(presentation->Stats().SkippedFrames, skipped + 5);
    EXPECT_FALSE(presentation->WasLastFrameDrawn());
}

TEST_F(FrameSkipping, AnyChangeOfWhatIsDrawnDrawsTheNextFrame) {
    struct Change {
        const char* Name;
        std::function<void()> Apply;
        int FramesUntilShown = 1;  // a destruction happens at the end of its frame: the next frame shows it
    };
    const Change changes[] = {
        {"sprite colour",
         [&] {
             sprite->SetColor({0.0F, 1.0F, 0.0F, 1.0F});
         }},
        {"sprite alpha", [&] { sprite->SetAlpha(0.5F); }},
        {"position",
         [&] {
             sprite->GetTransform().SetLocalPosition({0.5F, 0.0F, 0.0F});
         }},
        {"parent's scale",
         [&] {
             sprite->GetTransform().SetLocalScale({1.5F, 1.5F});
         }},
        {"rotation", [&] { sprite->GetTransform().SetLocalRotation(30.0F); }},
        {"sorting order over another",
         [&] {
             auto& other = scene->CreateGameObject("other");
             other.AddComponent<Engine::SpriteRenderer>().SetSprite(Solid("#0000ff"));
         }},
        {"hidden", [&] { sprite->GetGameObject().SetActive(false); }},
        {"shown again", [&] { sprite->GetGameObject().SetActive(true); }},
        {"camera moved",
         [&] {
             camera->GetTransform().SetLocalPosition({1.0F, 0.0F, -10.0F});
         }},
        {"camera zoomed", [&] { camera->SetOrthographicSize(4.0F); }},
        {"background",
         [&] {
             camera->SetBackgroundColor({0.2F, 0.2F, 0.2F, 1.0F});
         }},
        {"screen size", [&] { platform.GetScreen().SetSize(180, 200); }},
        {"text", [&] { label->SetText("Score 20"); }},
        {"text colour",
         [&] {
             label->SetColor({1.0F, 1.0F, 0.0F, 1.0F});
         }},
        {"destroyed", [&] { scene->Destroy(sprite->GetGameObject()); }, 2},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.Name);
        const auto before = Drawn();
        change.Apply();
        for (int frame = 0; frame < change.FramesUntilShown; ++frame) {
            Frame();
        }
        EXPECT_EQ(Drawn(), before + 1);
        Settle();
        const auto settled = Drawn();
        Frame();
        EXPECT_EQ(Drawn(), settled) << "the frame after the change settled must be skipped";
    }
}

TEST_F(FrameSkipping, ARequestedRedrawDrawsOnceEvenWhenNothingChanged) {
    const auto before = Drawn();
    presentation->RequestRedraw();
    Frame();
    Frame();
    EXPECT_EQ(Drawn(), before + 1);
}

TEST_F(FrameSkipping, TheScreenshotIsThePngOfTheLastFrame) {
    const auto file = folder.Path() / "frame.png";
    ASSERT_TRUE(presentation->SaveScreenshot(file));
    ASSERT_TRUE(std::filesystem::exists(file));

    std::string bytes;
    {
        std::FILE* stream = std::fopen(file.string().c_str(), "rb");
        ASSERT_NE(stream, nullptr);
        char buffer[4096];
        std::size_t count = 0;
        while ((count = std::fread(buffer, 1, sizeof buffer, stream)) > 0) {
            bytes.append(buffer, count);
        }
        std::fclose(stream);
    }
    Engine::PixelImage decoded;
    ASSERT_TRUE(platform.Decoder().DecodeImage(bytes, decoded));
    EXPECT_EQ(decoded.Width, 200);
    EXPECT_EQ(decoded.Height, 200);
    EXPECT_TRUE(Near(decoded.At(100, 100) & 0xFFFFFFU, 0xFF0000));
    EXPECT_TRUE(Near(decoded.At(5, 5) & 0xFFFFFFU, 0x000000));
}

}  // namespace
