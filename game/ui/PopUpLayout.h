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
// With a larger text size the panel grows when finished, and everything on it
// spreads with it: the texts get the room their larger size needs.
struct PopUpLayout {
    static constexpr float PanelWidth = 620.0F;
    // The buttons of a column: the first choice, and the lesser ones under it.
    static constexpr Engine::Vector2 WideButton{460.0F, 112.0F};
    static constexpr Engine::Vector2 SmallButton{360.0F, WindowSkin::TouchTarget};
    // The most a panel may take of the design's rectangle (750 × 1334): clear
    // of its sides, and of the banner along the bottom on every screen's shape.
    static constexpr Engine::Vector2 LargestPanel{710.0F, 1134.0F};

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

        // The root, awake, for the template to hand over once the view's parts
        // are wired; the panel and its parts grown first.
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
    // How much a panel of that size grows each way for the scene's text
    // scale: as much as the text, as far as LargestPanel allows; never shrinks.
    static Engine::Vector2 GrowthFor(float textScale, Engine::Vector2 panelSize);
    // Grows a panel by growth, and its parts with it: every place spreads, and
    // texts, buttons with captions and groups grow each way; framed parts
    // (insets, discs, bars) grow by the lesser of the two, keeping their shape;
    // pictures and round icon buttons keep their size.
    static void Grow(Engine::GameObject& panel, Engine::Vector2 growth);
    // Grows a panel as far as its scene's text scale asks: what Finish does,
    // for the windows that frame their panel by hand.
    static void GrowWithText(Engine::GameObject& panel);
    // The header of a panel, for the windows whose panel is not a pop-up's.
    static Engine::Label& Header(Engine::Scene& scene, WindowSkin& skin, Engine::GameObject& panel, float y, const std::string& textId,
                                 Engine::Color color = Theme::Ink);
};

}  // namespace Tessera::UI
