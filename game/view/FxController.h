#pragma once

#include "engine/scene/Component.h"

namespace Tessera::View {

// A one-shot effect made of several particle systems: Play starts them all
// and removes the object once the longest of them has run its course.
class FxController final : public Engine::Component {
public:
    void Play();
    // The longest main duration of the systems, taken when the object was created.
    float Duration() const { return _duration; }

protected:
    void Awake() override;

private:
    float _duration = 0.0F;
};

}  // namespace Tessera::View
