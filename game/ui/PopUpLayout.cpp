#include "game/ui/PopUpLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/PopIn.h"
#include "game/ui/TemplateParts.h"

namespace Tessera::UI {

Engine::GameObject& PopUpLayout::Built::Finish() const {
    View.Root.SetActive(true);
    return View.Root;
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
