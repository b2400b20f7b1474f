#include "game/ui/SafeArea.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/SafeAreaRegistry.h"

#include <cstdint>
#include <memory>

namespace Tessera::UI {

// The component's identity as text: unique among the areas alive at once,
// which are all the registry ever holds.
SafeArea::SafeArea() : _uid(std::to_string(reinterpret_cast<std::uintptr_t>(this))) {}

Engine::Vector2 SafeArea::GetSize() const {
    const auto* rect = GetGameObject().GetComponent<Engine::RectTransform>();
    return rect ? rect->Size() : Engine::Vector2{};
}

void SafeArea::Apply(Engine::Vector2 anchorMin, Engine::Vector2 anchorMax) {
    if (auto* rect = GetGameObject().GetComponent<Engine::RectTransform>()) {
        rect->SetAnchors(anchorMin, anchorMax);
    }
}

void SafeArea::Awake() {
    // An area that wakes before the registry can skip this: the registry's own Awake collects the
    // areas already in the scene.
    if (SafeAreaRegistry* registry = SafeAreaRegistry::Of(GetScene())) {
        registry->AddSafeArea(std::static_pointer_cast<SafeArea>(shared_from_this()));
    }
}

void SafeArea::OnDestroy() {
    if (SafeAreaRegistry* registry = SafeAreaRegistry::Of(GetScene())) {
        registry->RemoveSafeArea(_uid);
    }
}

}  // namespace Tessera::UI
