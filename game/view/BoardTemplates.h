#pragma once

#include <string_view>

namespace Engine {
class SpriteLibrary;
class TemplateRegistry;
class TweenManager;
}  // namespace Engine

namespace Tessera::Profile {
class IGameSettings;
}  // namespace Tessera::Profile

namespace Tessera::View {

// What the board's templates are built with. All must outlive every object
// the templates build (the engine's sprite library and tween manager do).
struct BoardTemplateServices {
    Engine::SpriteLibrary& Sprites;
    Engine::TweenManager& Tweens;
    // The board is drawn as these ask (marks, high contrast) and follows their changes; without them, plainly.
    Profile::IGameSettings* Settings = nullptr;
};

// Resource paths of the board's templates.
inline constexpr std::string_view FieldAreaViewTemplate = "prefabs/FieldAreaView";
inline constexpr std::string_view CellViewTemplate = "prefabs/CellView";
inline constexpr std::string_view BoardTileTemplate = "prefabs/BoardTile";
inline constexpr std::string_view BoardKeysTemplate = "prefabs/BoardKeys";

// Sorting orders of the board's drawing, back to front.
namespace BoardLayers {
inline constexpr int Tiles = -10;
inline constexpr int Pieces = 10;
inline constexpr int Links = 11;
inline constexpr int Flash = 12;
inline constexpr int Burst = 13;
inline constexpr int RowBurst = 14;
inline constexpr int KeyCursor = 15;
}  // namespace BoardLayers

// How large the board is drawn: the field area's scale, so that a board of
// eight columns leaves a margin on a screen 7.5 world units wide.
inline constexpr float FieldAreaScale = 0.85F;

// Registers the field area, the cell view and the background tile. The
// registry must outlive the objects built from it (the field area makes
// tiles and cells from it for as long as it lives).
void RegisterBoardTemplates(Engine::TemplateRegistry& registry, const BoardTemplateServices& services);

}  // namespace Tessera::View
