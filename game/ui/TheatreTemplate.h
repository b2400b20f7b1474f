#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Tessera::UI {

class WindowSkin;

// The replay theatre's controls around the board ("prefabs/UITheatreView").
Engine::GameObject& BuildTheatre(Engine::Scene& scene, WindowSkin& skin);

}  // namespace Tessera::UI
