#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>

namespace Engine {
class Label;
class RectTransform;
}  // namespace Engine

namespace Tessera::Ads {

// The house banner: a strip along the bottom of the safe area. Its root
// container follows the safe area; the strip inside is as tall as the
// layout leaves room for.
class HouseBannerView final : public Engine::Component {
public:
    // The template's parts; both belong to the view's object tree.
    void Setup(Engine::RectTransform& strip, Engine::Label& text, Engine::Label& note);
    // The strip's height and the text ids of what it says.
    void SetContent(float height, const std::string& textId, const std::string& noteId);

    // The strip's height in canvas units.
    float Height() const;

private:
    Engine::Handle<Engine::RectTransform> _strip;
    Engine::Handle<Engine::Label> _text;
    Engine::Handle<Engine::Label> _note;
};

}  // namespace Tessera::Ads
