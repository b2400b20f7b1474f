#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
namespace Tessera::UI {
class WindowSkin;
}

namespace Tessera::Tutorial {

class TutorialTexts;
class UITutorial;

// The tutorial's overlay inside the game screen's design frame: the balloon
// over the board's empty top rows with the message picture, its words and
// the Next button; the skip button in the balloon's corner; the "20"
// picture; the hand. The
// message ids of the tutorial's script index its pictures:
// 0 a piece, 1 a drag merge, 2 a piece dropped onto an equal one, 3 a block,
// 4 the rising lines and their bar, 5 the top row, 6 the boosters, 7 play on.
// The skin and the texts must outlive the objects built.
UITutorial& BuildTutorialOverlay(Engine::Scene& scene, UI::WindowSkin& skin, const TutorialTexts& texts, Engine::GameObject& frame);

}  // namespace Tessera::Tutorial
