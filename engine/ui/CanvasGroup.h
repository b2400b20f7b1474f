#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// Fades, locks or hides from the pointer a whole user-interface subtree.
class CanvasGroup final : public Component {
public:
    // Multiplies the opacity of everything below (this object included).
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    // Off: the buttons and toggles below do not react (they still take the pointer).
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable) { _isInteractable = interactable; }
    // Off: the pointer passes through everything below.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    float _alpha = 1.0F;
    bool _isInteractable = true;
    bool _blocksRaycasts = true;
};

}  // namespace Engine
