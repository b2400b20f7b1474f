/*
 * Starts the particle systems under one object and schedules that object's removal, using a delay
 * that Awake measured beforehand from the same kind of search.
 */
#include "game/view/FxController.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <vector>

namespace Tessera::View {

void FxController::Awake() {
    std::vector<Engine::ParticleSystem*> systems;
    GetGameObject().GetComponentsInChildren<Engine::ParticleSystem>(systems, true);
    // The maximum starts from 0: durations 0.5, 2 and 1 give 2, and no systems give 0.
    for (const Engine::ParticleSystem* system : systems) {
        _duration = std::max(_duration, system->Main().Duration);
    }
}

void FxController::Play() {
    std::vector<Engine::ParticleSystem*> systems;
    GetGameObject().GetComponentsInChildren<Engine::ParticleSystem>(systems, true);
    for (Engine::ParticleSystem* system : systems) {
        system->Play(false);
    }
    GetScene().Destroy(GetGameObject(), _duration);
}

}  // namespace Tessera::View
