/*
 * Ties the object's particle system to its enabled state: enabling plays it with its children,
 * disabling stops them, and an object without a system is left alone.
 */
#include "game/view/RowEffect.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace Tessera::View {

namespace {

Engine::ParticleSystem* FirstSystem(const Engine::GameObject& object) {
    return object.GetComponent<Engine::ParticleSystem>();
}

}  // namespace

void RowEffect::OnEnable() {
    if (Engine::ParticleSystem* system = FirstSystem(GetGameObject())) {
        system->Play(true);
    }
}

void RowEffect::OnDisable() {
    if (Engine::ParticleSystem* system = FirstSystem(GetGameObject())) {
        system->Stop(true);
    }
}

}  // namespace Tessera::View
