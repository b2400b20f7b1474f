#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
class Label;
class Scene;
}  // namespace Engine

// Building blocks of the interface templates: placed rectangles, texts and images.
namespace Tessera::UI::TemplateParts {

// A child that fills its parent.
Engine::GameObject& Stretched(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent);
// A child of the given size (canvas units) whose centre sits at position from
// the parent's point anchor (0..1 of the parent, from its bottom left).
Engine::GameObject& Placed(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent, Engine::Vector2 anchor,
                           Engine::Vector2 position, Engine::Vector2 size);
// A text on the object that does not take the pointer. A text that auto-sizes
// shrinks from size down to minSize to fit its rectangle.
Engine::Label& AddText(Engine::GameObject& object, std::string text, int size, Engine::Color color, bool isBold = false, int minSize = 0);
// An image on the object; without a sprite a plain colour.
Engine::Image& AddImage(Engine::GameObject& object, std::shared_ptr<Engine::Sprite> sprite, Engine::Color color = Engine::Color::White(),
                        Engine::Image::ImageType type = Engine::Image::ImageType::Simple);

}  // namespace Tessera::UI::TemplateParts
