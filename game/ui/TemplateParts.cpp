/*
 * Creates the objects and graphics that interface templates are assembled from. Stretched and
 * Placed make a child with a rectangle, and AddText and AddImage put a graphic on such an object;
 * each returns a reference so the caller can go on configuring it.
 */
#include "game/ui/TemplateParts.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Tessera::UI::TemplateParts {

Engine::GameObject& Stretched(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent) {
    Engine::GameObject& object = scene.CreateGameObject(name, &parent);
    object.AddComponent<Engine::RectTransform>().Stretch();
    return object;
}

Engine::GameObject& Placed(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent, Engine::Vector2 anchor,
                           Engine::Vector2 position, Engine::Vector2 size) {
    Engine::GameObject& object = scene.CreateGameObject(name, &parent);
    auto& rect = object.AddComponent<Engine::RectTransform>();
    // Both anchors share one point, so the rectangle does not stretch with its parent and the size
    // delta is its full size.
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

Engine::Label& AddText(Engine::GameObject& object, std::string text, int size, Engine::Color color, bool isBold, int minSize) {
    auto& label = object.AddComponent<Engine::Label>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetBold(isBold);
    label.SetRaycastTarget(false);
    // A minSize of 0 leaves auto-sizing off. With size 40 and minSize 20, the font may range from
    // 20 to 40 on unwrapped lines.
    if (minSize > 0) {
        label.SetAutoSize(true);
        label.SetMinFontSize(minSize);
        label.SetMaxFontSize(size);
        label.SetWrapping(false);
    }
    return label;
}

Engine::Image& AddImage(Engine::GameObject& object, std::shared_ptr<Engine::Sprite> sprite, Engine::Color color,
                        Engine::Image::ImageType type) {
    auto& image = object.AddComponent<Engine::Image>();
    image.SetSprite(std::move(sprite));
    image.SetColor(color);
    image.SetType(type);
    return image;
}

}  // namespace Tessera::UI::TemplateParts
