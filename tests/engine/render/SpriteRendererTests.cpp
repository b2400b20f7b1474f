#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/sdl/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace {

using EngineTests::Near;

// 200 × 200 pixels, 20 pixels per world unit, the world origin at pixel (100, 100).
class SpriteDrawing : public EngineTests::HeadlessFixture {
protected:
    Engine::SpriteRenderer& AddSprite(const std::string& name, std::shared_ptr<Engine::Sprite> sprite, Engine::Vector3 position,
                                      Engine::GameObject* parent = nullptr) {
        auto& object = scene->CreateGameObject(name, parent);
        object.GetTransform().SetLocalPosition(position);
        auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
        renderer.SetSprite(std::move(sprite));
        return renderer;
    }
};

TEST_F(SpriteDrawing, ASpriteCoversItsWorldRectangleAndNothingElse) {
    AddCamera();
    AddSprite("red", Solid("#ff0000"), {1.0F, 0.0F, 0.0F});  // one unit right: pixels 110..130 × 90..110
    Frame();

    EXPECT_TRUE(Near(Rgb(120, 100), 0xFF0000));
    EXPECT_TRUE(Near(Rgb(110, 90), 0xFF0000));
    EXPECT_TRUE(Near(Rgb(129, 109), 0xFF0000));
    EXPECT_TRUE(Near(Rgb(108, 100), 0x000000));
    EXPECT_TRUE(Near(Rgb(131, 100), 0x000000));
    EXPECT_TRUE(Near(Rgb(120, 111), 0x000000));
}

TEST_F(SpriteDrawing, ColourTintsAndAlphaBlendsOverWhatIsBehind) {
    AddCamera();
    AddSprite("blue", Solid("#0000ff"), {0.0F, 0.0F, 0.0F}).SetSortingOrder(0);
    auto& tinted = AddSprite("white", Solid("#ffffff"), {0.0F, 0.0F, 0.0F});
    tinted.SetSortingOrder(1);
    tinted.SetColor({1.0F, 0.0F, 0.0F, 0.5F});
    Frame();

    // Half red over blue.
    EXPECT_TRUE(Near(Rgb(100, 100), 0x800080, 8)) << std::hex << Rgb(100, 100);
}

TEST_F(SpriteDrawing, SortingOrderThenDepthDecideWhatIsOnTop) {
    AddCamera();
    // Created first but sorted later: on top.
    AddSprite("front", Solid("#00ff00"), {0.0F, 0.0F, 0.0F}).SetSortingOrder(5);
    AddSprite("back", Solid("#ff0000"), {0.2F, 0.0F, 0.0F}).SetSortingOrder(0);
    // Same order: the nearer one (smaller z) is drawn last, whatever the creation order.
    AddSprite("near", Solid("#ffffff"), {0.0F, -2.0F, -1.0F});
    AddSprite("far", Solid("#0000ff"), {0.2F, -2.0F, 3.0F});
    Frame();

    EXPECT_TRUE(Near(Rgb(103, 100), 0x00FF00));
    EXPECT_TRUE(Near(Rgb(103, 140), 0xFFFFFF));
}

TEST_F(SpriteDrawing, PositionScaleAndRotationComeThroughTheParents) {
    AddCamera();
    auto& parent = scene->CreateGameObject("parent");
    parent.GetTransform().SetLocalPosition({-1.0F, 0.0F, 0.0F});
    parent.GetTransform().SetLocalScale({2.0F, 2.0F});
    parent.GetTransform().SetLocalRotation(90.0F);
    // One unit along the parent's x: after its rotation and scale, two units up from it.
    auto& child = AddSprite("child", Solid("#ffff00"), {1.0F, 0.0F, 0.0F}, &parent);
    child.GetTransform().SetLocalScale({0.5F, 0.5F});
    Frame();

    // World centre (-1, 2) is pixel (80, 60); the child is 1 × 1 unit after both scales.
    EXPECT_TRUE(Near(Rgb(80, 60), 0xFFFF00));
    EXPECT_TRUE(Near(Rgb(71, 51), 0xFFFF00));
    EXPECT_TRUE(Near(Rgb(80, 72), 0x000000));
    EXPECT_TRUE(Near(Rgb(100, 100), 0x000000));
}

TEST_F(SpriteDrawing, TextureScaleRepeatsThePictureAcrossAStretchedSprite) {
    AddCamera();
    // Left half red, right half blue.
    auto halves = Engine::Sprite::FromSvg(
        "halves",
        "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'><rect width='50' height='100' fill='#ff0000'/>"
        "<rect x='50' width='50' height='100' fill='#0000ff'/></svg>",
        platform.Decoder());
    auto& line = AddSprite("line", halves, {0.0F, 0.0F, 0.0F});
    line.GetTransform().SetLocalScale({4.0F, 1.0F});  // 80 pixels wide, from 60 to 140
    line.SetTextureScale({2.0F, 1.0F});               // two repeats of 40 pixels
    Frame();

    EXPECT_TRUE(Near(Rgb(70, 100), 0xFF0000));
    EXPECT_TRUE(Near(Rgb(90, 100), 0x0000FF));
    EXPECT_TRUE(Near(Rgb(110, 100), 0xFF0000));
    EXPECT_TRUE(Near(Rgb(130, 100), 0x0000FF));

    // An offset of a quarter repeat shifts the pattern by ten pixels.
    line.SetTextureOffset({0.25F, 0.0F});
    Frame();
    EXPECT_TRUE(Near(Rgb(62, 100), 0xFF0000));
    EXPECT_TRUE(Near(Rgb(78, 100), 0x0000FF));
    EXPECT_TRUE(Near(Rgb(92, 100), 0xFF0000));
}

TEST_F(SpriteDrawing, VectorSpritesAreRasterizedAtTheSizeTheyAreDrawn) {
    AddCamera();
    auto sprite = Solid("#ff00ff");
    auto& renderer = AddSprite("piece", sprite, {0.0F, 0.0F, 0.0F});
    auto& backend = platform.Backend();
    Frame();
    EXPECT_EQ(backend.TextureSizes(sprite->TextureKey()), (std::vector<std::pair<int, int>>{{20, 20}}));

    // A new scale that holds still gets its own texture after a few frames (a stand-in meanwhile).
    renderer.GetTransform().SetLocalScale({3.0F, 2.0F});
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
    }
    const auto sizes = backend.TextureSizes(sprite->TextureKey());
    EXPECT_NE(std::find(sizes.begin(), sizes.end(), std::pair<int, int>{60, 40}), sizes.end());
    EXPECT_TRUE(Near(Rgb(71, 81), 0xFF00FF));
    EXPECT_TRUE(Near(Rgb(129, 119), 0xFF00FF));
}

TEST_F(SpriteDrawing, AnAnimatedScaleReusesAFewTexturesInsteadOfOnePerFrame) {
    AddCamera();
    auto sprite = Solid("#ff00ff");
    auto& renderer = AddSprite("piece", sprite, {0.0F, 0.0F, 0.0F});
    Frame();
    const auto before = platform.Backend().Stats().Rasterizations;
    for (int frame = 1; frame <= 30; ++frame) {
        const float scale = 1.0F + 0.03F * static_cast<float>(frame);  // 20 to 38 pixels, a new size every frame
        renderer.GetTransform().SetLocalScale({scale, scale});
        Frame();
    }
    const auto made = platform.Backend().Stats().Rasterizations - before;
    EXPECT_GT(made, 0);
    EXPECT_LE(made, 6);
}

TEST_F(SpriteDrawing, MeshesDrawTheirTrianglesInTheObjectsSpace) {
    AddCamera();
    auto& object = scene->CreateGameObject("mesh");
    object.GetTransform().SetLocalPosition({0.0F, 0.0F, 0.0F});
    auto mesh = std::make_shared<Engine::Mesh>();
    // A right triangle over the lower left of the unit square around the origin... scaled to 2 units.
    mesh->SetVertices({{-1.0F, -1.0F, 0.0F}, {1.0F, -1.0F, 0.0F}, {-1.0F, 1.0F, 0.0F}});
    mesh->SetUv({{0.0F, 0.0F}, {1.0F, 0.0F}, {0.0F, 1.0F}});
    mesh->SetTriangles({0, 1, 2, 0, 1, 7});  // the second triangle names a missing vertex: dropped
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.SetColor({0.0F, 1.0F, 1.0F, 1.0F});
    Frame();

    EXPECT_TRUE(Near(Rgb(85, 115), 0x00FFFF));  // inside, near the right angle
    EXPECT_TRUE(Near(Rgb(115, 85), 0x000000));  // beyond the hypotenuse
}

}  // namespace
