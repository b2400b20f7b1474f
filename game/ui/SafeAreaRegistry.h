#pragma once

#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/core/Subscription.h"
#include "engine/core/Vector2.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "game/ui/ISafeArea.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {
class Canvas;
}  // namespace Engine

namespace Tessera::UI {

// Keeps every registered safe area fitted to the screen's safe part. It sits
// on the user-interface canvas, one per scene, found through the scene's
// services from its awakening to its destruction; each frame it compares the
// screen's orientation, safe area and size with what it saw last and re-fits
// every area on any change.
class SafeAreaRegistry final : public Engine::Component {
public:
    // The registry of the scene, or null when it has none (yet).
    static SafeAreaRegistry* Of(const Engine::Scene& scene) { return scene.Services().Find<SafeAreaRegistry>(); }

    // Fits the area at once and keeps it fitted; a second area under the same
    // uid is ignored.
    void AddSafeArea(const std::shared_ptr<ISafeArea>& area);
    void RemoveSafeArea(const std::string& uid);
    std::size_t AreaCount() const { return _areas.size(); }

    // Anchors (0..1 of the canvas's pixel rectangle, from its bottom left)
    // that span the screen's safe area; the whole screen when there is no
    // screen to ask.
    void GetAnchors(Engine::Vector2& anchorMin, Engine::Vector2& anchorMax) const;

    bool IsLandscape() const { return _isLandscape; }

    // Raised with the new landscape flag after the screen turned.
    Engine::Event<bool> onOrientationChange;
    // Raised after the screen's size or safe area changed.
    Engine::Event<> onResolutionChange;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    const Engine::Screen* FindScreen() const;
    Engine::Canvas* FindCanvas() const;
    void ApplyAll();
    void Apply(ISafeArea& area) const;

    bool _isLandscape = false;
    std::map<std::string, std::weak_ptr<ISafeArea>> _areas;
    bool _screenChangeVarsInitialized = false;
    Engine::ScreenOrientation _lastOrientation = Engine::ScreenOrientation::Portrait;
    Engine::Vector2 _lastResolution;
    Engine::Rect _lastSafeArea;
    mutable Engine::Handle<Engine::Canvas> _canvas;  // found on first use
    Engine::Rect _layoutRect;
    Engine::Subscription _provided;
};

}  // namespace Tessera::UI
