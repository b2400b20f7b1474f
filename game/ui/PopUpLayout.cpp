/*
 * Turns a PopUpLayout description into a window and enlarges finished panels for larger text.
 * Build creates the root, panel, header and buttons; the caller adds its own parts and then calls
 * Finish, which grows the panel and activates the root. Growth starts from the text scale, is
 * limited by the largest panel size, and then passes down the tree, where each kind of part
 * decides how much of it to take.
 */
#include "game/ui/PopUpLayout.h"

#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/PopIn.h"
#include "game/ui/TemplateParts.h"

#include <algorithm>
#include <cmath>

namespace Tessera::UI {

namespace {

// What a part does with its parent's growth: a picture (a simple image, so a
// round icon button as well) keeps its size; a framed part keeps its shape.
Engine::Vector2 OwnGrowth(const Engine::GameObject& part, Engine::Vector2 growth) {
    const auto* image = part.GetComponent<Engine::Image>();
    // Parts without an image, and labels, take the full growth, since text gains from room in both
    // directions.
    if (!image || part.GetComponent<Engine::Label>()) {
        return growth;
    }
    if (image->Type() == Engine::Image::ImageType::Simple) {
        return {1.0F, 1.0F};
    }
    if (part.GetComponent<Engine::Button>()) {
        return growth;
    }
    // With a growth of 1.1 by 1.3, a framed part such as a round disc grows by 1.1 both ways and
    // stays round.
    const float even = std::min(growth.X, growth.Y);
    return {even, even};
}

void GrowParts(Engine::GameObject& parent, Engine::Vector2 growth) {
    // Nothing changes below a part that keeps its size, so the walk ends here; this also leaves
    // the content of a simple image alone.
    if (growth == Engine::Vector2{1.0F, 1.0F}) {
        return;
    }
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        Engine::GameObject& part = parent.Child(i);
        const Engine::Vector2 own = OwnGrowth(part, growth);
        if (auto* rect = part.GetComponent<Engine::RectTransform>()) {
            const Engine::Vector2 at = rect->AnchoredPosition();
            // The position follows the parent's growth even when the part keeps its own size, so
            // the spacing widens with the panel. The children then get the part's own growth,
            // because that is how much their parent really changed.
            rect->SetAnchoredPosition({at.X * growth.X, at.Y * growth.Y});
            // A part stretched over its parent follows it already.
            if (rect->AnchorMin() == rect->AnchorMax()) {
                const Engine::Vector2 size = rect->Size();
                rect->SetSize({size.X * own.X, size.Y * own.Y});
            }
        }
        GrowParts(part, own);
    }
}

}  // namespace

Engine::GameObject& PopUpLayout::Built::Finish() const {
    // Growth multiplies the current sizes, so it must run once, after all parts are added.
    GrowWithText(Panel);
    View.Root.SetActive(true);
    return View.Root;
}

Engine::Vector2 PopUpLayout::GrowthFor(float textScale, Engine::Vector2 panelSize) {
    const float wanted = std::isfinite(textScale) ? std::max(textScale, 1.0F) : 1.0F;
    // Each side grows by the text scale at most. At a scale of 1.5, a side that has room for 1.2
    // grows by 1.2, and one already over the limit stays at 1 and is not shrunk.
    const auto each = [wanted](float size, float largest) { return size > 0.0F ? std::clamp(largest / size, 1.0F, wanted) : 1.0F; };
    return {each(panelSize.X, LargestPanel.X), each(panelSize.Y, LargestPanel.Y)};
}

void PopUpLayout::Grow(Engine::GameObject& panel, Engine::Vector2 growth) {
    if (auto* rect = panel.GetComponent<Engine::RectTransform>()) {
        const Engine::Vector2 size = rect->Size();
        rect->SetSize({size.X * growth.X, size.Y * growth.Y});
    }
    GrowParts(panel, growth);
}

void PopUpLayout::GrowWithText(Engine::GameObject& panel) {
    const Engine::RenderWorld* world = Engine::RenderWorld::Of(panel.GetScene());
    const auto* rect = panel.GetComponent<Engine::RectTransform>();
    // Without a render world or a rectangle the panel keeps its design size.
    if (world && rect) {
        Grow(panel, GrowthFor(world->TextScale(), rect->Size()));
    }
}

Engine::Label& PopUpLayout::Header(Engine::Scene& scene, WindowSkin& skin, Engine::GameObject& panel, float y, const std::string& textId,
                                   Engine::Color color) {
    return skin.TextById(scene, "Header", panel, {0.0F, y}, {PanelWidth - 100.0F, 80.0F}, textId, 58, color, true, 30);
}

PopUpLayout::Built PopUpLayout::Build(Engine::Scene& scene, WindowSkin& skin) const {
    WindowSkin::ViewRoot view = skin.BuildDimmedRoot(scene, ViewName.c_str());
    Engine::GameObject& panel = TemplateParts::Placed(scene, "Panel", view.Frame, WindowSkin::Centre, {}, {PanelWidth, Height});
    TemplateParts::AddImage(panel, skin.Panel(), Engine::Color::White(), Engine::Image::ImageType::Sliced);
    panel.AddComponent<PopIn>(skin.Tweens, 0.0);
    // The header stays null when the layout has none, and the buttons are added in list order,
    // which callers rely on for their indices.
    Built built{view, panel, nullptr, {}};
    if (HasHeader) {
        built.Header = &Header(scene, skin, panel, HeaderY, HeaderId, HeaderColor);
    }
    for (const CaptionButton& button : Buttons) {
        built.Buttons.push_back(&skin.CaptionButton(scene, button.Name, panel, button.Position, button.Size,
                                                    button.Look == Face::Green ? skin.GreenButton() : skin.OrangeButton(), button.CaptionId,
                                                    button.FontSize));
    }
    if (LinksCaptionSizes) {
        skin.LinkCaptionSizes(built.Buttons);
    }
    return built;
}

}  // namespace Tessera::UI
