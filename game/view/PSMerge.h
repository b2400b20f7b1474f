#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace Engine {
class ParticleSystem;
}

namespace Tessera::View {

// The particle burst of a merge, in the colour of the piece it made.
class PSMerge final : public Engine::Component {
public:
    // A burst in a random colour of the list every time the object is enabled.
    bool RandomColor = false;
    // The colour of value v is ListColor[v - 1] (values 0 and 1 share the first).
    std::vector<Engine::Color> ListColor;

    // Sets the start colour of the object's particle systems for the value,
    // when the list has one, and plays them with their children.
    void Show(int value);

protected:
    void OnEnable() override;

private:
    std::vector<Engine::ParticleSystem*> Systems() const;
    int NextRandom(int count);

    // The effects' own random stream: a cosmetic draw must never shift the game's.
    std::uint32_t _random = 0x9E3779B9U;
};

}  // namespace Tessera::View
