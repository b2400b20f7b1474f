#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "game/ui/WindowSkin.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Label;
class Scene;
}  // namespace Engine

namespace Tessera::UI {

// A pop-up described once: its light panel (centred in the design's
// rectangle over a dimmed screen, popping in), a header and captioned buttons.
// Build makes them in that order; the window's own parts go on the panel after.
struct PopUpLayout {
    static constexpr float PanelWidth = 620.0F;
    // The buttons of a column: the first choice, and the lesser ones under it.
    static constexpr Engine::Vector2 WideButton{460.0F, 112.0F};
    static constexpr Engine::Vector2 SmallButton{360.0F, WindowSkin::TouchTarget};

    enum class Face { Green, Orange };

    struct CaptionButton {
        std::string Name;
        std::string CaptionId;
        Engine::Vector2 Position;
        Engine::Vector2 Size = WideButton;
        Face Look = Face::Orange;
        int FontSize = 44;
    };

    // What Build made, in the layout's order.
    struct Built {
        WindowSkin::ViewRoot View;
        Engine::GameObject& Panel;
        // Null when the layout has no header.
        Engine::Label* Header;
        std::vector<Engine::Button*> Buttons;

        // The root, awake, for the template to hand over once the view's parts are wired.
        Engine::GameObject& Finish() const;
    };

    std::string ViewName{};
    float Height = 0.0F;
    bool HasHeader = true;
    // An empty id leaves the header for the view to fill.
    std::string HeaderId{};
    float HeaderY = 0.0F;
    Engine::Color HeaderColor = Theme::Ink;
    std::vector<CaptionButton> Buttons{};
    // The captions share one size: the largest at which every one fits.
    bool LinksCaptionSizes = false;

    Built Build(Engine::Scene& scene, WindowSkin& skin) const;
    // The header of a panel, for the windows whose panel is not a pop-up's.
    static Engine::Label& Header(Engine::Scene& scene, WindowSkin& skin, Engine::GameObject& panel, float y, const std::string& textId,
                                 Engine::Color color = Theme::Ink);
};

}  // namespace Tessera::UI
