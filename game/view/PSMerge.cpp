/*
 * Gathers the live particle systems on its own object, recolours them for a value and starts them
 * through the first one. Enabling the object can trigger the same path with a drawn value.
 */
#include "game/view/PSMerge.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Tessera::View {

std::vector<Engine::ParticleSystem*> PSMerge::Systems() const {
    std::vector<Engine::ParticleSystem*> systems;
    for (std::size_t i = 0; i < GetGameObject().ComponentCount(); ++i) {
        Engine::Component& component = GetGameObject().ComponentAt(i);
        if (auto* system = dynamic_cast<Engine::ParticleSystem*>(&component); system && !component.IsDestroyed()) {
            systems.push_back(system);
        }
    }
    return systems;
}

void PSMerge::Show(int value) {
    const std::vector<Engine::ParticleSystem*> systems = Systems();
    if (!ListColor.empty()) {
        const auto i = static_cast<std::size_t>(std::max(0, value - 1));
        // A value past the list still plays, in the current colours: with three colours, value 4
        // gives i = 3 and skips the recolouring.
        if (i < ListColor.size()) {
            for (Engine::ParticleSystem* system : systems) {
                system->Main().StartColor = ListColor[i];
            }
        }
    }
    // Playing one system with its children starts every system of the object's subtree.
    if (!systems.empty()) {
        systems.front()->Play(true);
    }
}

// A xorshift step: the state must never be zero, or it would stay zero. count must be positive, as
// it is the divisor.
int PSMerge::NextRandom(int count) {
    _random ^= _random << 13;
    _random ^= _random >> 17;
    _random ^= _random << 5;
    return static_cast<int>(_random % static_cast<std::uint32_t>(count));
}

void PSMerge::OnEnable() {
    if (RandomColor && !ListColor.empty()) {
        Show(NextRandom(static_cast<int>(ListColor.size())));
    }
}

}  // namespace Tessera::View
