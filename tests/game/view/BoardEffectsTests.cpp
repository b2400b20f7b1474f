/*
 * Checks the small visual components of the board one at a time in a headless scene: piece
 * colours, particle effects, stretched meshes and sprites, scaling to the camera, rotation and
 * skin tinting. A test builds a bare object, adds the component, then calls it directly or lets
 * frames run, and compares the transform, mesh, colour or lifetime with values worked out by hand.
 * Several tests keep the object inactive while it is put together, because these components do
 * their work when they are enabled. The palette test needs no scene and compares code with the
 * sprite files on disk.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/view/AutoStretchSprite.h"
#include "game/view/FxController.h"
#include "game/view/InfinityRotations.h"
#include "game/view/PSAutoDesdroy.h"
#include "game/view/PSMerge.h"
#include "game/view/PiecePalette.h"
#include "game/view/PlaneScaler.h"
#include "game/view/RowEffect.h"
#include "game/view/SlicedMesh.h"
#include "game/view/StretchSprite.h"
#include "game/view/UISkinElement.h"
#include "tests/game/ui/UiScene.h"
#include "tests/support/AssetsFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace Tessera::Tests {
namespace {

using BoardEffectsTest = UiScene;

TEST(PiecePaletteTest, MatchesTheColourOfEveryPieceSprite) {
    const std::filesystem::path assets = Tessera::Tests::AssetsFolder();
    // The tile's fill is a gradient ending in the piece's colour.
    const std::string endStop = R"(<stop offset="1" stop-color="#)";
    // Runs up to the palette's own maximum, so raising it without adding the matching sprite file
    // fails here.
    for (int value = 1; value <= View::PiecePalette::MaxValue; ++value) {
        const std::filesystem::path file = assets / "Sprites" / "Pieces" / ("Piece_" + std::to_string(value) + ".svg");
        std::ifstream stream(file);
        ASSERT_TRUE(stream) << file;
        std::stringstream text;
        text << stream.rdbuf();
        const std::string svg = text.str();
        const std::size_t at = svg.find(endStop);
        ASSERT_NE(at, std::string::npos) << file;
        // Takes the six hex digits right after the marker and reads them in base 16: "FF8000"
        // becomes 255, 128, 0.
        const auto rgb = static_cast<std::uint32_t>(std::stoul(svg.substr(at + endStop.size(), 6), nullptr, 16));
        const Engine::Color expected = Engine::Color::FromRgba8((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
        EXPECT_EQ(View::PiecePalette::ColorOf(value), expected) << "value " << value;
    }
}

TEST_F(BoardEffectsTest, AMergeBurstTakesTheColourOfTheValueItMade) {
    Engine::GameObject& object = scene->CreateGameObject("Merge");
    auto& sparks = object.AddComponent<Engine::ParticleSystem>();
    // A single burst of ten at time zero, so the count right after Show is exactly ten without
    // running a frame.
    sparks.Emission().Bursts = {{0.0F, 10}};
    auto& merge = object.AddComponent<View::PSMerge>();
    const Engine::Color first = Engine::Color::FromRgba8(1, 2, 3);
    const Engine::Color second = Engine::Color::FromRgba8(4, 5, 6);
    // Value 1 is at index 0 and value 2 at index 1, so a value reads the entry one below it.
    merge.ListColor = {first, second};

    struct Case {
        int Value;
        Engine::Color Expected;
    };
    // Value 0 and value 1 share the first colour; a value beyond the list keeps the last one shown.
    for (const Case& c : {Case{1, first}, Case{2, second}, Case{0, first}, Case{7, first}, Case{-3, first}}) {
        // Removes the particles of the round before; without this the counts would add up to 20,
        // 30 and so on.
        sparks.Clear();
        merge.Show(c.Value);
        EXPECT_EQ(sparks.Main().StartColor, c.Expected) << c.Value;
        EXPECT_EQ(sparks.ParticleCount(), 10U) << c.Value;
    }
}

TEST_F(BoardEffectsTest, ARowBurstPlaysWhileShown) {
    Engine::GameObject& object = scene->CreateGameObject("Row");
    object.SetActive(false);
    auto& confetti = object.AddComponent<Engine::ParticleSystem>();
    // Looping keeps the system from ending by itself, so only hiding the object can explain the
    // stop checked below.
    confetti.Main().IsLooping = true;
    object.AddComponent<View::RowEffect>();
    object.SetActive(true);
    EXPECT_TRUE(confetti.IsPlaying());
    object.SetActive(false);
    EXPECT_FALSE(confetti.IsPlaying());
}

TEST_F(BoardEffectsTest, AnEffectRemovesItselfAfterItsGameTimeWhileEnabled) {
    Engine::GameObject& object = scene->CreateGameObject("Sparkle");
    object.AddComponent<View::PSAutoDesdroy>(0.5F);
    // The handle turns false once the object is destroyed. The plain reference would dangle by
    // then, so only the handle is used after the last run.
    const Engine::Handle<Engine::GameObject> handle = object.GetHandle();
    Run(0.3);
    object.SetActive(false);
    Run(1.0);
    EXPECT_TRUE(handle) << "a disabled effect waits";
    object.SetActive(true);
    // Had the wait gone on from before the pause, 0.3 + 0.4 seconds would already have passed the
    // limit of 0.5. Started over, it ends during the next 0.2 seconds, as 0.4 + 0.2 is 0.6.
    Run(0.4);
    EXPECT_TRUE(handle) << "enabling starts the wait over";
    Run(0.2);
    EXPECT_FALSE(handle);
}

TEST_F(BoardEffectsTest, AnEffectGroupLastsAsLongAsItsLongestSystem) {
    Engine::GameObject& object = scene->CreateGameObject("Fx");
    // Inactive until both systems and the controller are in place, so the controller is first
    // enabled with the child and both durations already set.
    object.SetActive(false);
    object.AddComponent<Engine::ParticleSystem>().Main().Duration = 0.4F;
    scene->CreateGameObject("Child", &object).AddComponent<Engine::ParticleSystem>().Main().Duration = 0.9F;
    auto& fx = object.AddComponent<View::FxController>();
    object.SetActive(true);
    // The longer of 0.4 on the object and 0.9 on its child, so systems further down the tree count
    // too.
    EXPECT_FLOAT_EQ(fx.Duration(), 0.9F);

    const Engine::Handle<Engine::GameObject> handle = object.GetHandle();
    fx.Play();
    // 0.8 seconds is still short of 0.9, and the 0.2 after it take the total to 1.0.
    Run(0.8);
    EXPECT_TRUE(handle);
    Run(0.2);
    EXPECT_FALSE(handle);
}

TEST_F(BoardEffectsTest, ASlicedMeshKeepsItsCornersAndStretchesItsMiddle) {
    Engine::GameObject& object = scene->CreateGameObject("Panel");
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    auto& sliced = object.AddComponent<View::SlicedMesh>();
    // One frame lets the component start and build its first mesh. The setters below change the
    // mesh without another frame, since it is read right after them.
    Frame();
    ASSERT_NE(renderer.GetMesh(), nullptr) << "built at start";
    sliced.SetWidth(3.0F);
    sliced.SetHeight(2.0F);
    sliced.SetBorder(0.25F);

    const Engine::Mesh& mesh = *renderer.GetMesh();
    // A grid of 4 × 4 points gives 16 vertices. Its 9 quads have two triangles each, and 9 × 2 × 3
    // makes 54 indices.
    ASSERT_EQ(mesh.Vertices().size(), 16U);
    ASSERT_EQ(mesh.Uv().size(), 16U);
    ASSERT_EQ(mesh.Triangles().size(), 54U);
    // The inner lines lie one border in from each side: with width 3 and border 0.25 that is 0.25
    // and 2.75. The texture is cut at 0.4 and 0.6, apart from the border set here.
    const float xs[4] = {0.0F, 0.25F, 2.75F, 3.0F};
    const float ys[4] = {0.0F, 0.25F, 1.75F, 2.0F};
    const float uvs[4] = {0.0F, 0.4F, 0.6F, 1.0F};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Vertices run row by row from y = 0, four to a row: row 2, column 1 is index 9.
            const auto i = static_cast<std::size_t>(row * 4 + column);
            EXPECT_FLOAT_EQ(mesh.Vertices()[i].X, xs[column]);
            EXPECT_FLOAT_EQ(mesh.Vertices()[i].Y, ys[row]);
            EXPECT_FLOAT_EQ(mesh.Uv()[i].X, uvs[column]);
            EXPECT_FLOAT_EQ(mesh.Uv()[i].Y, uvs[row]);
        }
    }
    // The nine quads cover the rectangle exactly once: their areas add up to width × height.
    float area = 0.0F;
    for (std::size_t t = 0; t < mesh.Triangles().size(); t += 3) {
        const auto& a = mesh.Vertices()[static_cast<std::size_t>(mesh.Triangles()[t])];
        const auto& b = mesh.Vertices()[static_cast<std::size_t>(mesh.Triangles()[t + 1])];
        const auto& c = mesh.Vertices()[static_cast<std::size_t>(mesh.Triangles()[t + 2])];
        // Half the cross product of two edges is a triangle's area. The absolute value makes the
        // sum independent of winding, so this does not test which way the triangles face.
        area += std::fabs((b.X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (b.Y - a.Y)) * 0.5F;
    }
    EXPECT_NEAR(area, 6.0F, 1e-4F);
}

TEST_F(BoardEffectsTest, AStretchedLineSpansItsTwoPointsWithARepeatedPicture) {
    Engine::GameObject& object = scene->CreateGameObject("Line");
    // Keeps the line asleep until its sprite is set, as the length of one repeat comes from that
    // sprite.
    object.SetActive(false);
    // 64 pixels at 100 per unit: one repeat is 0.64 units.
    object.AddComponent<Engine::SpriteRenderer>().SetSprite(Solid("dash", "#ffffff"));
    auto& line = object.AddComponent<View::StretchSprite>();
    object.SetActive(true);
    ASSERT_FLOAT_EQ(line.Coeff(), 0.64F);

    // The points are 1.28 apart, which is two repeats of 0.64 and so a scale of 2. The middle is
    // at (1 + 2.28) / 2 = 1.64, and straight up is 90 degrees.
    line.Strech({1.0F, 1.0F, 0.0F}, {1.0F, 2.28F, 0.0F}, false);
    EXPECT_NEAR(object.GetTransform().Position().X, 1.0F, 1e-5F);
    EXPECT_NEAR(object.GetTransform().Position().Y, 1.64F, 1e-5F);
    EXPECT_NEAR(object.GetTransform().LocalRotation(), 90.0F, 1e-3F);
    EXPECT_NEAR(object.GetTransform().LocalScale().X, 2.0F, 1e-4F);
    const auto* renderer = object.GetComponent<Engine::SpriteRenderer>();
    EXPECT_NEAR(renderer->TextureScale().X, 2.0F, 1e-4F);
    EXPECT_NEAR(renderer->TextureOffset().X, 4.0F, 1e-4F);

    line.Strech({1.0F, 1.0F, 0.0F}, {1.0F, 2.28F, 0.0F}, true);
    // The same two points as before, turned by another half turn: 90 + 180.
    EXPECT_NEAR(object.GetTransform().LocalRotation(), 270.0F, 1e-3F) << "a mirrored line points back";
}

TEST_F(BoardEffectsTest, ABackdropCoversTheViewKeepingItsProportions) {
    Engine::GameObject& object = scene->CreateGameObject("Backdrop");
    auto& backdrop = object.AddComponent<View::AutoStretchSprite>();
    struct Case {
        bool KeepAspect;
        float ScaleX;
        float ScaleY;
    };
    // A 2 × 1 sprite, a camera 5 units high each way, a 400 × 800 screen: 5 × 10 units to cover.
    for (const Case& c : {Case{false, 2.5F, 10.0F}, Case{true, 20.0F, 10.0F}}) {
        // Without the aspect ratio each axis is stretched on its own: 5 / 2 gives 2.5 across and
        // 10 / 1 gives 10 up.
        backdrop.KeepAspectRatio = c.KeepAspect;
        backdrop.Fit(2.0F, 1.0F, 5.0F, 400.0F, 800.0F);
        EXPECT_NEAR(object.GetTransform().LocalScale().X, c.ScaleX, 1e-4F);
        EXPECT_NEAR(object.GetTransform().LocalScale().Y, c.ScaleY, 1e-4F);
    }
    // A width of zero cannot be divided by. The case before left the scale at 20 by 10, so Fit has
    // to write 1 here, not merely return early.
    backdrop.Fit(0.0F, 1.0F, 5.0F, 400.0F, 800.0F);
    EXPECT_EQ(object.GetTransform().LocalScale(), (Engine::Vector2{1.0F, 1.0F})) << "a sprite without size is left at scale 1";
}

TEST_F(BoardEffectsTest, APlaneStaysInFrontOfTheCameraFillingItsView) {
    camera->SetNearClipPlane(0.3F);
    camera->SetFieldOfView(60.0F);
    Engine::GameObject& object = scene->CreateGameObject("Plane");
    auto& plane = object.AddComponent<View::PlaneScaler>(10.0F);
    plane.Fit(*camera);
    // The distance is the near plane's 0.3 plus the 10 given to the component. Half of the 60
    // degree view is 30, so the view is 2 × 10.3 × tan 30°, about 11.89, high there, and k comes
    // to about 1.19.
    const float k = 10.3F * std::tan(30.0F * 3.14159265F / 180.0F) * 2.0F / 10.0F;
    EXPECT_NEAR(object.GetTransform().Position().Z, camera->GetTransform().Position().Z + 10.3F, 1e-4F);
    // The width follows from the height through the camera's aspect, so the plane fits whatever
    // shape the screen has.
    EXPECT_NEAR(object.GetTransform().LocalScale().X, k * camera->Aspect(), 1e-4F);
    EXPECT_NEAR(object.GetTransform().LocalScale().Y, k, 1e-4F);
}

TEST_F(BoardEffectsTest, ARotatorTurnsAtItsSpeedInGameTime) {
    Engine::GameObject& object = scene->CreateGameObject("Rays");
    object.AddComponent<View::InfinityRotations>(90.0F);
    Run(1.0);
    // Time advances in whole frames and may pass the second slightly, hence the tolerance of two
    // degrees.
    EXPECT_NEAR(object.GetTransform().LocalRotation(), 90.0F, 2.0F);
    // 4.5 seconds in all at 90 degrees a second make 405, which wraps to 45.
    Run(3.5);
    EXPECT_NEAR(object.GetTransform().LocalRotation(), 45.0F, 2.0F) << "kept within one turn";
}

TEST_F(BoardEffectsTest, ASkinElementTintsItsImageAndTextWithTheSkinColour) {
    Engine::GameObject& object = Element("Title", {0.5F, 0.5F}, {100.0F, 40.0F});
    auto& image = object.AddComponent<Engine::Image>();
    // The caption is a child of the titled object, so it lies within reach of that object's skin
    // element.
    Engine::GameObject& textObject = Element("Caption", {0.5F, 0.5F}, {100.0F, 40.0F}, &object);
    auto& label = textObject.AddComponent<Engine::Label>();
    auto& skin = object.AddComponent<View::UISkinElement>("gold");
    // Added before the first update, because its presence is what keeps the parent's gold off the
    // text.
    textObject.AddComponent<View::UISkinElement>("ink");
    const auto colors = [](const std::string& uid) {
        return uid == "gold" ? Engine::Color::FromRgba8(250, 200, 10) : Engine::Color::Black();
    };

    skin.UpdateSkin(colors);
    EXPECT_EQ(image.GetColor(), Engine::Color::FromRgba8(250, 200, 10));
    EXPECT_EQ(label.GetColor(), Engine::Color::White()) << "the text has a skin element of its own";
    // Each element is updated by its own call; the parent's update did not pass the colours on to
    // this one.
    textObject.GetComponent<View::UISkinElement>()->UpdateSkin(colors);
    EXPECT_EQ(label.GetColor(), Engine::Color::Black());
}

}  // namespace
}  // namespace Tessera::Tests
