/*
 * Builds the board's game objects in code and registers a builder for each under its resource
 * path. RegisterBoardTemplates only stores the builders; objects come into being when one is run
 * on a scene. The field area's builder holds the registry itself, because the area goes on making
 * tiles and cells from it by path. Builders make the root first and hang its children below it;
 * all but the tile keep the root inactive until the wiring is complete.
 */
#include "game/view/BoardTemplates.h"

#include "common/resources/ObjectTemplate.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/view/Board.h"
#include "game/view/BoardKeys.h"
#include "game/view/CellView.h"
#include "game/view/FieldAreaView.h"
#include "game/view/PSMerge.h"
#include "game/view/PiecePalette.h"
#include "game/view/RowEffect.h"

#include <string>

namespace Tessera::View {

namespace {

// A sprite drawn one world unit wide at scale 1 of its object: the scale that gives.
Engine::Vector2 UnitScale(const std::shared_ptr<Engine::Sprite>& sprite) {
    // A missing sprite, or one without extent on an axis, gives 1 there, so nothing is divided by
    // zero. A picture 2 units wide and 0.5 high gives {0.5, 2}: the axes are scaled apart and
    // proportions are not kept.
    if (!sprite) {
        return {1.0F, 1.0F};
    }
    const Engine::Vector2 size = sprite->WorldSize();
    return {size.X > 0.0F ? 1.0F / size.X : 1.0F, size.Y > 0.0F ? 1.0F / size.Y : 1.0F};
}

// Sets the object's local scale outright, so a scale wanted on top has to be multiplied in
// afterwards, and children inherit the fitted scale.
Engine::SpriteRenderer& AddPicture(Engine::GameObject& object, const std::shared_ptr<Engine::Sprite>& sprite, int order) {
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSortingOrder(order);
    object.GetTransform().SetLocalScale(UnitScale(sprite));
    return renderer;
}

// The burst of a merge: sparks thrown out of the piece, falling a little as they fade.
void BuildMergeBurst(Engine::GameObject& object, const std::shared_ptr<Engine::Sprite>& spark) {
    auto& burst = object.AddComponent<Engine::ParticleSystem>();
    burst.SetSprite(spark);
    burst.SetSortingOrder(BoardLayers::Burst);
    auto& main = burst.Main();
    main.Duration = 0.5F;
    main.StartLifetime = {0.3F, 0.55F};
    main.StartSpeed = {1.6F, 3.6F};
    main.StartSize = {0.22F, 0.4F};
    main.StartRotation = {0.0F, 90.0F};
    main.GravityModifier = 0.2F;
    main.MaxParticles = 40;
    burst.Emission().Bursts = {{0.0F, 24}};
    burst.Shape().Radius = 0.3F;
    burst.OverLifetime().SizeEnd = 0.35F;
    burst.OverLifetime().AlphaEnd = 0.0F;

    auto& merge = object.AddComponent<PSMerge>();
    // Colours are appended from value 1, so value 1 comes first here, whereas the cell view's
    // sprite lists are indexed by the value itself.
    for (int value = 1; value <= PiecePalette::MaxValue; ++value) {
        merge.ListColor.push_back(PiecePalette::ColorOf(value));
    }
}

// Confetti along the bottom of the board: a few fountains in the pieces' colours.
void BuildRowBurst(Engine::Scene& scene, Engine::GameObject& root, const std::shared_ptr<Engine::Sprite>& spark) {
    constexpr int Fountains = 5;
    constexpr float Spread = 3.2F;
    const auto colors = PiecePalette::Colors();
    for (int i = 0; i < Fountains; ++i) {
        Engine::GameObject& fountain = scene.CreateGameObject("Confetti_" + std::to_string(i), &root);
        // Spaces the fountains evenly at -3.2, -1.6, 0, 1.6 and 3.2 local units. Dividing by
        // Fountains - 1 needs at least two of them.
        const float x = -Spread + 2.0F * Spread * static_cast<float>(i) / static_cast<float>(Fountains - 1);
        fountain.GetTransform().SetLocalPosition({x, 0.0F, 0.0F});
        auto& system = fountain.AddComponent<Engine::ParticleSystem>();
        system.SetSprite(spark);
        system.SetSortingOrder(BoardLayers::RowBurst);
        auto& main = system.Main();
        main.Duration = 0.5F;
        main.StartLifetime = {0.8F, 1.3F};
        main.StartSpeed = {3.5F, 7.0F};
        main.StartSize = {0.15F, 0.3F};
        main.StartRotation = {0.0F, 180.0F};
        // Steps of three set neighbours apart in colour: with ten colours the indices are 0, 3, 6,
        // 9 and 2.
        main.StartColor = colors[static_cast<std::size_t>((i * 3) % PiecePalette::Size)];
        main.GravityModifier = 0.9F;
        main.MaxParticles = 60;
        system.Emission().Bursts = {{0.0F, 24}, {0.15F, 12}};
        system.Shape().Radius = 0.2F;
        system.Shape().ArcDegrees = 70.0F;
        system.Shape().RotationDegrees = 55.0F;
        system.OverLifetime().SizeEnd = 0.6F;
        system.OverLifetime().AlphaEnd = 0.0F;
    }
}

Engine::GameObject& BuildCellView(Engine::Scene& scene, const BoardTemplateServices& services) {
    Engine::SpriteLibrary& sprites = services.Sprites;
    Engine::GameObject& root = scene.CreateGameObject("cell");
    // Wired before it wakes, as a template instance is.
    root.SetActive(false);
    // On the root rather than the body, so the touch area stays one cell while effects scale the
    // body.
    root.AddComponent<Engine::BoxCollider>().SetSize({1.0F, 1.0F});

    CellView::Parts parts;
    // One slot more than there are values, so a value is its own index. Slot 0 stays empty, and
    // CellView::SetValue leaves the picture alone when it meets an empty slot.
    parts.SpritesByValue.resize(PiecePalette::MaxValue + 1);
    for (int value = 1; value <= PiecePalette::MaxValue; ++value) {
        parts.SpritesByValue[static_cast<std::size_t>(value)] = sprites.Load("Sprites/Pieces/Piece_" + std::to_string(value));
    }

    Engine::GameObject& body = scene.CreateGameObject("Body", &root);
    // The scale is fitted to the picture of value 1 and not again when SetValue swaps the sprite,
    // so the piece pictures need one common world size to fill the cell alike.
    parts.BackgroundImage = &AddPicture(body, parts.SpritesByValue[1], BoardLayers::Pieces);
    // The clasps are drawn over the piece at its size, so they sit under the body at scale 1.
    const char* const linkNames[2] = {"LinkLeft", "LinkRight"};
    // Side 0 is left and side 1 right; CellView::SetLinked uses the same index to turn the clasps
    // on.
    for (int side = 0; side < 2; ++side) {
        Engine::GameObject& link = scene.CreateGameObject(linkNames[side], &body);
        auto& mark = link.AddComponent<Engine::SpriteRenderer>();
        mark.SetSprite(sprites.Load(std::string("Sprites/Pieces/") + linkNames[side]));
        mark.SetSortingOrder(BoardLayers::Links);
        mark.SetEnabled(false);
        parts.Linked[static_cast<std::size_t>(side)] = &mark;
    }
    // A value's shape repeats every ten values; the decade's marker is in the piece itself.
    parts.MarksByValue.resize(parts.SpritesByValue.size());
    for (int value = 1; value <= PiecePalette::MaxValue; ++value) {
        // Taking 1 off before the remainder keeps the last shape from becoming 0: with ten shapes,
        // 10 gives 10 and 11 gives 1.
        const int shape = (value - 1) % PiecePalette::Size + 1;
        parts.MarksByValue[static_cast<std::size_t>(value)] = sprites.Load("Sprites/Pieces/Mark_" + std::to_string(shape));
    }
    // The overlays hang under the body, which already carries the fitted scale, so AddPicture
    // would apply it twice.
    const auto addOverlay = [&](const char* name, std::shared_ptr<Engine::Sprite> sprite) {
        Engine::GameObject& object = scene.CreateGameObject(name, &body);
        auto& overlay = object.AddComponent<Engine::SpriteRenderer>();
        overlay.SetSprite(std::move(sprite));
        overlay.SetSortingOrder(BoardLayers::Links);
        overlay.SetEnabled(false);
        return &overlay;
    };
    parts.Mark = addOverlay("Mark", parts.MarksByValue[1]);
    parts.Outline = addOverlay("Outline", sprites.Load("Sprites/Pieces/Outline"));

    Engine::GameObject& light = scene.CreateGameObject("Light", &root);
    parts.Light = &AddPicture(light, sprites.Load("Sprites/Effects/Glow"), BoardLayers::Flash);

    Engine::GameObject& burst = scene.CreateGameObject("Merge", &root);
    BuildMergeBurst(burst, sprites.Load("Sprites/Effects/Spark"));
    parts.Merge = burst.GetComponent<PSMerge>();

    // The parts go in before the root is activated, because CellView::Awake turns the light off
    // through them. SetParts also takes the present scales and sorting orders as those at rest.
    auto& view = root.AddComponent<CellView>(services.Tweens);
    view.SetParts(parts);
    root.SetActive(true);
    return root;
}

Engine::GameObject& BuildBoardTile(Engine::Scene& scene, const BoardTemplateServices& services) {
    // The field area lays tiles out at scale 1: the picture's own size goes on a child.
    Engine::GameObject& tile = scene.CreateGameObject("Board");
    Engine::GameObject& picture = scene.CreateGameObject("Picture", &tile);
    AddPicture(picture, services.Sprites.Load("Sprites/Board/CellLight"), BoardLayers::Tiles);
    auto& board = tile.AddComponent<Board>();
    board.AlternateSprite = services.Sprites.Load("Sprites/Board/CellDark");
    board.ContrastSprite = services.Sprites.Load("Sprites/Board/CellLightContrast");
    board.ContrastAlternateSprite = services.Sprites.Load("Sprites/Board/CellDarkContrast");
    return tile;
}

Engine::GameObject& BuildFieldArea(Engine::Scene& scene, const Engine::TemplateRegistry& registry, const BoardTemplateServices& services) {
    Engine::GameObject& root = scene.CreateGameObject("FieldAreaView");
    root.SetActive(false);
    // Scales all that hangs below: a cell is drawn 0.85 wide, so eight columns take 6.8 of the 7.5
    // units across.
    root.GetTransform().SetLocalScale({FieldAreaScale, FieldAreaScale});
    Engine::GameObject& tiles = scene.CreateGameObject("BackCells", &root);
    Engine::GameObject& cells = scene.CreateGameObject("Cells", &root);
    Engine::GameObject& deleteEffect = scene.CreateGameObject("DeleteSFX", &root);
    // Switched off by itself, so activating the root at the end does not set the confetti off.
    deleteEffect.SetActive(false);
    deleteEffect.AddComponent<RowEffect>();
    BuildRowBurst(scene, deleteEffect, services.Sprites.Load("Sprites/Effects/Spark"));

    auto& area = root.AddComponent<FieldAreaView>(services.Tweens);
    FieldAreaView::Parts parts;
    parts.TemplateBackground.emplace(registry, std::string(BoardTileTemplate));
    parts.TemplateCellView.emplace(registry, std::string(CellViewTemplate));
    parts.ParentForBackCell = &tiles;
    parts.ParentForCells = &cells;
    parts.DeleteSFXRoot = &deleteEffect;
    area.SetParts(std::move(parts));
    if (services.Settings) {
        area.FollowSettings(*services.Settings);
    }
    root.SetActive(true);
    return root;
}

// The keys' cursor: a ring around a piece, over everything on the board.
Engine::GameObject& BuildBoardKeys(Engine::Scene& scene, const BoardTemplateServices& services) {
    Engine::GameObject& root = scene.CreateGameObject("BoardKeys");
    root.SetActive(false);
    Engine::GameObject& ring = scene.CreateGameObject(BoardKeys::RingName, &root);
    AddPicture(ring, services.Sprites.Load("Sprites/Board/Cursor"), BoardLayers::KeyCursor);
    // A little larger than a piece, so it rings the piece rather than covering its edge.
    constexpr float AroundPiece = 1.1F;
    // Multiplies onto the scale AddPicture fitted instead of replacing it. The ring is not below
    // the field area, so that scale is applied here: 0.85 * 1.1 makes it 0.935 world units wide
    // around a piece of 0.85.
    ring.GetTransform().SetLocalScale(ring.GetTransform().LocalScale() * (FieldAreaScale * AroundPiece));
    root.AddComponent<BoardKeys>();
    root.SetActive(true);
    return root;
}

}  // namespace

// Each builder copies the services struct, so the struct passed in may go after this call, but its
// references still name the same objects. The registry is captured by reference.
void RegisterBoardTemplates(Engine::TemplateRegistry& registry, const BoardTemplateServices& services) {
    registry.Register(CellViewTemplate, [services](Engine::Scene& scene) -> Engine::GameObject& { return BuildCellView(scene, services); });
    registry.Register(BoardTileTemplate,
                      [services](Engine::Scene& scene) -> Engine::GameObject& { return BuildBoardTile(scene, services); });
    registry.Register(BoardKeysTemplate,
                      [services](Engine::Scene& scene) -> Engine::GameObject& { return BuildBoardKeys(scene, services); });
    registry.Register(FieldAreaViewTemplate, [&registry, services](Engine::Scene& scene) -> Engine::GameObject& {
        return BuildFieldArea(scene, registry, services);
    });
}

}  // namespace Tessera::View
