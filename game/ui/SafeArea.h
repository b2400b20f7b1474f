#pragma once

#include "engine/scene/Component.h"
#include "game/ui/ISafeArea.h"

#include <string>

namespace Tessera::UI {

// Put on a full-screen container of a view: it registers with the scene's
// SafeAreaRegistry when created, which fits it to the safe area at once and
// again whenever the screen turns or changes size, and leaves it when
// destroyed. Its object needs a RectTransform laid out with no size
// difference and no offset from its anchors.
class SafeArea final : public Engine::Component, public ISafeArea {
public:
    SafeArea();

    const std::string& Uid() const override { return _uid; }
    Engine::Vector2 GetSize() const override;
    void Apply(Engine::Vector2 anchorMin, Engine::Vector2 anchorMax) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string _uid;
};

}  // namespace Tessera::UI
