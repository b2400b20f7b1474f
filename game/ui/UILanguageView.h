#pragma once

#include "common/windows/BaseView.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Handle.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Tessera::UI {

// The language choice: one button per language, each captioned in its own
// language, the one in effect marked, and a close button (the back key too).
class UILanguageView final : public Common::BaseView {
public:
    struct Choice {
        Engine::Button* Button = nullptr;
        Engine::Image* Face = nullptr;
    };
    // What the template wires in; the choices in the order of the supported languages.
    struct Parts {
        std::vector<Choice> Choices;
        Engine::Button* ButtonClose = nullptr;
        std::shared_ptr<Engine::Sprite> ChosenFace;
        std::shared_ptr<Engine::Sprite> OtherFace;
    };

    // Wires the buttons; the template calls it once.
    void SetParts(Parts parts);
    // Marks the language in effect by its place among the choices.
    void MarkChosen(std::size_t index);

    // The place of the language picked.
    Engine::Event<std::size_t> LanguageClick;

private:
    std::vector<Engine::Handle<Engine::Image>> _faces;
    std::shared_ptr<Engine::Sprite> _chosenFace;
    std::shared_ptr<Engine::Sprite> _otherFace;
    Engine::CompositeSubscription _clicks;
};

}  // namespace Tessera::UI
