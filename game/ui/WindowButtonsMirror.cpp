/*
 * Keeps a list of captions with the announcer that matches the buttons reachable in the scene, and
 * carries presses back. Each LateUpdate first answers a press by its index in _buttons, then looks
 * for the first active WindowFocus that reaches any button, turns its buttons into words and sends
 * them on if they differ from the last ones.
 */
#include "game/ui/WindowButtonsMirror.h"

#include "engine/platform/IAnnouncer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/locale/LocaleService.h"
#include "game/ui/WindowFocus.h"

#include <cctype>

namespace Tessera::UI {

std::string WindowButtonsMirror::TextIdOf(const std::string& buttonName) {
    std::string name = buttonName;
    for (const std::string prefix : {"Button", "Setting_"}) {
        // The prefixes come off in this order, and only if something is left: "Setting_Music" ends
        // as "a11y_button_music", while a plain "Button" stays whole and ends as
        // "a11y_button_button".
        if (name.size() > prefix.size() && name.starts_with(prefix)) {
            name.erase(0, prefix.size());
        }
    }
    std::string id = "a11y_button";
    for (const char letter : name) {
        // The casts matter: a negative char passed to isupper or tolower is undefined behaviour.
        if (std::isupper(static_cast<unsigned char>(letter))) {
            id += '_';
        }
        id += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return id;
}

std::string WindowButtonsMirror::Words(const Engine::Button& button) const {
    const Engine::GameObject& object = button.GetGameObject();
    if (const Engine::GameObject* text = object.FindChild("Text")) {
        if (const auto* caption = text->GetComponent<Engine::Label>(); caption && !caption->Text().empty()) {
            return caption->Text();
        }
    }
    return _locale.GetString(TextIdOf(object.Name()));
}

void WindowButtonsMirror::LateUpdate() {
    if (!_announcer.IsMirroringButtons()) {
        return;
    }
    // A press made on the buttons the page shows, so by the last described.
    const int pressed = _announcer.TakePressedButton();
    // Done before the lists are rebuilt, because the index counts in the old one. The handle may
    // have lost its button since, hence the null check.
    if (pressed >= 0 && static_cast<std::size_t>(pressed) < _buttons.size()) {
        if (Engine::Button* button = _buttons[static_cast<std::size_t>(pressed)].Get()) {
            button->Click();
        }
    }

    std::vector<Engine::Button*> buttons;
    std::vector<WindowFocus*> focuses;
    for (std::size_t i = 0; i < GetScene().RootCount(); ++i) {
        GetScene().Root(i).GetComponentsInChildren<WindowFocus>(focuses);
    }
    for (const WindowFocus* focus : focuses) {
        if (focus->IsActiveAndEnabled()) {
            buttons = focus->Reachable();
            if (!buttons.empty()) {
                break;
            }
        }
    }
    std::vector<std::string> names;
    names.reserve(buttons.size());
    for (const Engine::Button* button : buttons) {
        names.push_back(Words(*button));
    }
    if (names == _described) {
        return;
    }
    _described = std::move(names);
    // Replaced together with _described, so that one index means the same button in both.
    _buttons.clear();
    for (Engine::Button* button : buttons) {
        _buttons.push_back(button->GetHandle<Engine::Button>());
    }
    _announcer.DescribeButtons(_described);
}

}  // namespace Tessera::UI
