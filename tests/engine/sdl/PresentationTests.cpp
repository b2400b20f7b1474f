/*
 * Checks that a frame is drawn only when its picture changed, and that redrawing just the changed
 * part gives the same pixels as drawing the whole. Both fixtures build a scene on the headless
 * host in SetUp and run frames until the start-up redraws are over, so tests begin from a still
 * picture. From there changes are applied and frames run, and the result is read from the
 * presentation's counters, the backend's drawn pixels or the image itself. Within a table of
 * changes nothing is undone, so the order of the entries matters.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/sdl/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace {

using EngineTests::Near;

// A still scene with a sprite, a label and a camera. The members only point at components living
// in the scene, so a pointer goes stale once its object is destroyed.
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
        // Without this the redraws of the first frames would fall into the counts the tests take.
        Settle();
    }

    // Runs frames until one is skipped: stand-in textures make the first frames after a change draw twice.
    void Settle() {
        // Frame 0 runs unconditionally, because WasLastFrameDrawn still speaks of the frame before
        // this call. If frames 0 and 1 are drawn and frame 2 is skipped, the loop ends after
        // three. The limit of 8 keeps a picture that never comes to rest from hanging the test;
        // Settle reports nothing in that case, and the checks after it have to notice.
        for (int frame = 0; frame < 8 && (frame == 0 || presentation->WasLastFrameDrawn()); ++frame) {
            Frame();
        }
    }

    // Tests compare this with a value taken earlier, never with a fixed number, as SetUp has
    // already drawn frames.
    std::int64_t Drawn() const { return presentation->Stats().DrawnFrames; }

    Engine::Camera* camera = nullptr;
    Engine::SpriteRenderer* sprite = nullptr;
    Engine::Label* label = nullptr;
};

TEST_F(FrameSkipping, AnUnchangedFrameIsNeitherDrawnNorPresented) {
    const auto drawn = Drawn();
    const auto skipped = presentation->Stats().SkippedFrames;
    // The backend keeps a count of its own. Comparing both shows that a skipped frame did not
    // reach the renderer, whatever the presentation says about itself.
    const auto backendFrames = platform.Backend().Stats().DrawnFrames;
    for (int frame = 0; frame < 5; ++frame) {
        Frame();
    }
    EXPECT_EQ(Drawn(), drawn);
    EXPECT_EQ(platform.Backend().Stats().DrawnFrames, backendFrames);
    // All five frames must be counted as skipped, so a frame that is neither drawn nor counted
    // fails here too.
    EXPECT_EQ(presentation->Stats().SkippedFrames, skipped + 5);
    EXPECT_FALSE(presentation->WasLastFrameDrawn());
}

TEST_F(FrameSkipping, AnyChangeOfWhatIsDrawnDrawsTheNextFrame) {
    struct Change {
        const char* Name;
        std::function<void()> Apply;
        int FramesUntilShown = 1;  // a destruction happens at the end of its frame: the next frame shows it
    };
    // The entries run in this order on one scene. "shown again" needs the sprite hidden by the
    // entry before it, and "destroyed" comes last because the sprite pointer is stale afterwards.
    // A new entry must differ from the state the earlier ones leave behind, or there is no new
    // picture to draw.
    const Change changes[] = {
        {"sprite colour",
         [&] {
             sprite->SetColor({0.0F, 1.0F, 0.0F, 1.0F});
         }},
        {"sprite alpha", [&] { sprite->SetAlpha(0.5F); }},
        {"position",
         [&] {
             // Half a unit is 10 pixels: 200 pixels of height over 2 × 5 units make 20 pixels per
             // unit.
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
        // The destruction runs two frames, the first skipped and the second drawn, so the count
        // rises by one just as it does for changes shown at once.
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
    // The first frame uses the request up. The second has neither a change nor a request, so two
    // frames add one draw.
    presentation->RequestRedraw();
    Frame();
    Frame();
    EXPECT_EQ(Drawn(), before + 1);
}

TEST_F(FrameSkipping, AnUncoveredWindowIsDrawnWholeThoughNothingChanged) {
    const auto before = Drawn();
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    ASSERT_EQ(SDL_PushEvent(&exposed), 1);
    // The event waits in SDL's queue, so the frame goes through RunFrame and not through the
    // fixture's Frame, which calls Step.
    host.RunFrame();
    EXPECT_EQ(Drawn(), before + 1);
    // All 200 × 200 = 40000 pixels are needed. No part of the scene changed, so a redraw limited
    // to changed regions would leave the uncovered window stale.
    EXPECT_EQ(platform.Backend().Stats().LastDrawnPixels, 200 * 200);
    host.RunFrame();
    EXPECT_EQ(Drawn(), before + 1);
}

TEST_F(FrameSkipping, TheScreenshotIsThePngOfTheLastFrame) {
    const auto file = folder.Path() / "frame.png";
    // No frame is run here: the picture is the one SetUp left, whose last frame was skipped, so
    // saving must work without a fresh draw.
    ASSERT_TRUE(presentation->SaveScreenshot(file));
    ASSERT_TRUE(std::filesystem::exists(file));

    std::string bytes;
    {
        // Binary mode keeps the PNG's bytes as they are on platforms that translate line ends.
        std::FILE* stream = std::fopen(file.string().c_str(), "rb");
        ASSERT_NE(stream, nullptr);
        char buffer[4096];
        std::size_t count = 0;
        // fread gives a short count for the last block and 0 after it, so the remainder is
        // appended before the loop ends.
        while ((count = std::fread(buffer, 1, sizeof buffer, stream)) > 0) {
            bytes.append(buffer, count);
        }
        std::fclose(stream);
    }
    Engine::PixelImage decoded;
    ASSERT_TRUE(platform.Decoder().DecodeImage(bytes, decoded));
    EXPECT_EQ(decoded.Width, 200);
    EXPECT_EQ(decoded.Height, 200);
    // The mask drops the top byte and leaves 0xRRGGBB. The sprite sits at the world's origin,
    // which the camera shows at (100, 100). The point (5, 5) is 95 pixels, or 4.75 units, away on
    // both axes and shows the black background.
    EXPECT_TRUE(Near(decoded.At(100, 100) & 0xFFFFFFU, 0xFF0000));
    EXPECT_TRUE(Near(decoded.At(5, 5) & 0xFFFFFFU, 0x000000));
}

// A board of pieces with an effect over it, a turned piece, a mesh and a window
// that opens over the board: the changed-region redraw after each change must
// leave exactly the pixels that drawing the same frame whole gives.
class ChangedRegionRedraw : public EngineTests::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        camera = &AddCamera();
        camera->SetBackgroundColor({0.1F, 0.1F, 0.2F, 1.0F});
        // Round corners: the edges blend over what lies below them.
        const auto rounded = [&](const char* fill) {
            return Engine::Sprite::FromSvg(
                "rounded",
                std::string("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'><rect x='2' y='2' width='36' height='36' "
                            "rx='9' fill='") +
                    fill + "'/></svg>",
                platform.Decoder());
        };
        const char* fills[] = {"#e04040", "#40c060", "#4070e0", "#e0c040"};
        // Pieces are stored row by row, index = row × 5 + column. Index 12 is row 2, column 2 at
        // (0, 0); index 3 is row 0, column 3 at (1.5, -3). The test picks pieces by these numbers,
        // so changing the loops changes which ones it moves.
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 5; ++column) {
                auto& object = scene->CreateGameObject("piece");
                object.GetTransform().SetLocalPosition({(column - 2) * 1.5F, (row - 2) * 1.5F, 0.0F});
                object.GetTransform().SetLocalScale({1.4F, 1.4F});
                auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
                // Neighbours in a row or column differ by 1 in row + column and so never share a
                // fill: row 2, column 3 gives 5 % 4 = 1, the piece left of it 4 % 4 = 0. Pixels
                // left over from a neighbour therefore show up as a difference.
                renderer.SetSprite(rounded(fills[(row + column) % 4]));
                pieces.push_back(&renderer);
            }
        }
        auto& effectObject = scene->CreateGameObject("effect");
        // The midpoint between columns 1 and 2 and between rows 2 and 3, so the effect is centred
        // among four pieces.
        effectObject.GetTransform().SetLocalPosition({-0.75F, 0.75F, 0.0F});
        effectObject.GetTransform().SetLocalScale({2.0F, 1.0F});
        effect = &effectObject.AddComponent<Engine::SpriteRenderer>();
        effect->SetSprite(Solid("#ffffff"));
        effect->SetAlpha(0.9F);
        effect->SetSortingOrder(1);

        auto& meshObject = scene->CreateGameObject("mesh");
        meshObject.GetTransform().SetLocalPosition({2.0F, -2.0F, 0.0F});
        auto triangle = std::make_shared<Engine::Mesh>();
        triangle->SetVertices({{-1.0F, -1.0F, 0.0F}, {1.2F, -0.6F, 0.0F}, {0.1F, 1.3F, 0.0F}});
        triangle->SetUv({{0.0F, 0.0F}, {1.0F, 0.0F}, {0.5F, 1.0F}});
        triangle->SetTriangles({0, 1, 2});
        mesh = &meshObject.AddComponent<Engine::MeshRenderer>();
        mesh->SetMesh(triangle);
        // With an alpha below 1 the mesh blends. Drawing it again over its own old pixels, without
        // first restoring what lies below, would change the colour.
        mesh->SetColor({1.0F, 0.5F, 0.0F, 0.7F});
        mesh->SetSortingOrder(1);

        auto& canvasObject = scene->CreateGameObject("canvas");
        canvasObject.AddComponent<Engine::Canvas>();
        window = &scene->CreateGameObject("window", &canvasObject);
        auto& rect = window->AddComponent<Engine::RectTransform>();
        rect.SetSizeDelta({90.0F, 50.0F});
        rect.SetAnchoredPosition({-20.0F, 30.0F});
        auto& panel = window->AddComponent<Engine::Image>();
        panel.SetSprite(rounded("#202020"));
        panel.SetColor({1.0F, 1.0F, 1.0F, 0.85F});
        auto& labelObject = scene->CreateGameObject("title", window);
        labelObject.AddComponent<Engine::RectTransform>().SetSizeDelta({80.0F, 30.0F});
        title = &labelObject.AddComponent<Engine::Label>();
        title->SetText("Paused");
        title->SetFontSize(16);
        // The window starts closed, so the frames below settle the board alone and the test sees
        // the window appear for the first time.
        window->SetActive(false);
        for (int frame = 0; frame < 8; ++frame) {
            Frame();
        }
    }

    // The target's pixels now, and after drawing the same frame whole (no time passes in between).
    void ExpectSamePixelsAsAWholeRedraw() {
        // This read has to come before the request, since the whole redraw replaces the target's
        // content. Afterwards the target holds the whole redraw, and the next step starts from
        // there.
        const Engine::PixelImage changed = Pixels();
        presentation->RequestRedraw();
        Frame(0.0);
        const Engine::PixelImage whole = Pixels();
        // Equal sizes keep the At calls below inside both images. A failed ASSERT leaves only this
        // helper, not the test that called it.
        ASSERT_EQ(changed.Width, whole.Width);
        ASSERT_EQ(changed.Height, whole.Height);
        int differing = 0;
        for (int y = 0; y < whole.Height; ++y) {
            for (int x = 0; x < whole.Width; ++x) {
                // differing++ is reached only for unequal pixels, so it counts them all, while
                // only the one found at a count of 0 is reported. A broad mismatch would otherwise
                // print thousands of failures.
                if (changed.At(x, y) != whole.At(x, y) && differing++ == 0) {
                    ADD_FAILURE() << "first difference at " << x << ", " << y << ": " << std::hex << changed.At(x, y) << " instead of "
                                  << whole.At(x, y);
                }
            }
        }
        EXPECT_EQ(differing, 0);
    }

    std::int64_t Drawn() const { return presentation->Stats().DrawnFrames; }

    Engine::Camera* camera = nullptr;
    // In the order SetUp made them. The entry of a destroyed piece stays in the vector and must
    // not be used again.
    std::vector<Engine::SpriteRenderer*> pieces;
    Engine::SpriteRenderer* effect = nullptr;
    Engine::MeshRenderer* mesh = nullptr;
    Engine::GameObject* window = nullptr;
    Engine::Label* title = nullptr;
};

TEST_F(ChangedRegionRedraw, DrawingOnlyTheChangedRegionGivesThePixelsOfAWholeRedraw) {
    // Skipped: the list did not change (a destruction shows the frame after), so nothing is drawn or compared.
    enum class Redraw { Part, Whole, Either, Skipped };
    // One frame of a change: Apply runs just before it, and Expected says how much that frame may
    // draw. Either leaves the amount unchecked, for frames that may be drawn or skipped.
    struct Step {
        std::function<void()> Apply;
        Redraw Expected = Redraw::Part;
        // Not where the scene changes at the frame's end, nor between frames that must follow each other.
        bool IsCompared = true;
    };
    struct Change {
        const char* Name;
        std::vector<Step> Steps;
    };
    // The offset is added to the current position, so steps add up: piece 12 goes from (0, 0) to
    // (0.3, 0) and then to (0.6, 0.1).
    const auto move = [&](int piece, float dx, float dy) {
        auto& transform = pieces[static_cast<std::size_t>(piece)]->GetTransform();
        const Engine::Vector3 at = transform.LocalPosition();
        transform.SetLocalPosition({at.X + dx, at.Y + dy, at.Z});
    };
    // All entries share one scene. Once piece 13 is destroyed, later entries have to use other
    // indices, and those after the resize run at 180 × 200.
    const Change changes[] = {
        {"a piece gliding over its neighbour", {{[&] { move(12, 0.3F, 0.0F); }}, {[&] { move(12, 0.3F, 0.1F); }}}},
        {"two pieces apart moving at once", {{[&] {
             // Pieces 0 and 24 are opposite corners of the board, at (-3, -3) and (3, 3), yet the
             // frame must still draw less than half the target.
             move(0, 0.0F, 0.2F);
             move(24, -0.2F, 0.0F);
         }}}},
        {"a fading effect", {{[&] { effect->SetAlpha(0.6F); }}, {[&] { effect->SetAlpha(0.3F); }}, {[&] { effect->SetAlpha(0.0F); }}}},
        {"a piece turning",
         {{[&] { pieces[7]->GetTransform().SetLocalRotation(20.0F); }}, {[&] { pieces[7]->GetTransform().SetLocalRotation(45.0F); }}}},
        {"a mesh recoloured", {{[&] {
             mesh->SetColor({0.2F, 0.9F, 0.9F, 0.5F});
         }}}},
        {"a piece destroyed", {{[&] { scene->Destroy(pieces[13]->GetGameObject()); }, Redraw::Skipped, false}, {[] {}}}},
        {"a window opening over the board", {{[&] { window->SetActive(true); }}, {[&] { title->SetText("Go on"); }}}},
        {"the window closing", {{[&] { window->SetActive(false); }}}},
        // Stand-in textures while the size is new, then the sharp one drawn where they were.
        {"a piece growing",
         {{[&] {
               // A comparison runs an extra frame, which would use up one of those in which the
               // textures are exchanged. Only the fourth step is compared.
               pieces[18]->GetTransform().SetLocalScale({1.7F, 1.7F});
           },
           Redraw::Part, false},
          {[] {}, Redraw::Either, false},
          {[] {}, Redraw::Either, false},
          {[] {}, Redraw::Either}}},
        {"a resize", {{[&] { platform.GetScreen().SetSize(180, 200); }, Redraw::Whole}}},
        {"sharper textures after the resize, then a piece moving",
         {{[] {}, Redraw::Either}, {[] {}, Redraw::Either}, {[] {}, Redraw::Either}, {[&] { move(3, 0.0F, -0.3F); }}}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.Name);
        for (std::size_t step = 0; step < change.Steps.size(); ++step) {
            SCOPED_TRACE("step " + std::to_string(step + 1));
            // Read anew for each step, because the comparison after the step before draws a frame
            // as well.
            const auto drawnBefore = Drawn();
            change.Steps[step].Apply();
            Frame();
            const Redraw expected = change.Steps[step].Expected;
            if (expected == Redraw::Skipped) {
                EXPECT_EQ(Drawn(), drawnBefore);
            }
            const auto drawnPixels = platform.Backend().Stats().LastDrawnPixels;
            const Engine::PixelImage target = Pixels();
            const std::int64_t whole = static_cast<std::int64_t>(target.Width) * target.Height;
            if (expected == Redraw::Part) {
                EXPECT_EQ(Drawn(), drawnBefore + 1);
                EXPECT_GT(drawnPixels, 0);
                // The limit is 20000 pixels at 200 × 200 and 18000 at 180 × 200, so a full redraw
                // cannot pass as a partial one.
                EXPECT_LT(drawnPixels, whole / 2);
            } else if (expected == Redraw::Whole) {
                EXPECT_EQ(drawnPixels, whole);
            }
            if (change.Steps[step].IsCompared) {
                ExpectSamePixelsAsAWholeRedraw();
            }
        }
    }
}

}  // namespace
