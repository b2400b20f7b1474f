/*
 * Turns the screen's safe rectangle into anchors and hands them to the areas, which are kept in a
 * map by uid. Awake publishes the registry in the scene's services and then gathers the areas that
 * already exist; later ones come in through AddSafeArea, and Update starts a new fitting when the
 * screen differs from the values stored last. The map holds weak pointers, so it keeps no area
 * alive, and ApplyAll drops the entries that have expired.
 */
#include "game/ui/SafeAreaRegistry.h"

#include "engine/core/Log.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/ui/SafeArea.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Tessera::UI {

void SafeAreaRegistry::Awake() {
    if (SafeAreaRegistry* existing = Of(GetScene()); existing && existing != this) {
        Engine::Log::Warning("A second safe area registry in the scene is ignored: " + GetGameObject().Name());
        return;
    }
    _provided = GetScene().Services().Provide(*this);
    // Areas that woke before the registry did are taken in now.
    std::vector<SafeArea*> existing;
    for (std::size_t i = 0; i < GetScene().RootCount(); ++i) {
        GetScene().Root(i).GetComponentsInChildren<SafeArea>(existing);
    }
    // An area may arrive here and through its own Awake as well; the uid check in AddSafeArea
    // makes the second arrival do nothing.
    for (SafeArea* area : existing) {
        AddSafeArea(std::static_pointer_cast<SafeArea>(area->shared_from_this()));
    }
}

void SafeAreaRegistry::OnDestroy() {
    _provided.Dispose();
    _areas.clear();
}

void SafeAreaRegistry::AddSafeArea(const std::shared_ptr<ISafeArea>& area) {
    if (!area) {
        return;
    }
    // try_emplace leaves an entry already under this uid as it is, so a repeated area is neither
    // replaced nor fitted again.
    const auto [found, isNew] = _areas.try_emplace(area->Uid(), area);
    if (!isNew) {
        return;
    }
    Apply(*area);
}

void SafeAreaRegistry::RemoveSafeArea(const std::string& uid) {
    _areas.erase(uid);
}

const Engine::Screen* SafeAreaRegistry::FindScreen() const {
    const Engine::RenderWorld* world = Engine::RenderWorld::Of(GetScene());
    return world ? &world->GetScreen() : nullptr;
}

Engine::Canvas* SafeAreaRegistry::FindCanvas() const {
    if (!_canvas) {
        // The nearest canvas going up from the registry's own object wins. When there is none the
        // handle stays empty, and the next call searches again.
        for (Engine::GameObject* object = &GetGameObject(); object; object = object->Parent()) {
            if (auto* canvas = object->GetComponent<Engine::Canvas>()) {
                _canvas = canvas->GetHandle<Engine::Canvas>();
                break;
            }
        }
    }
    return _canvas.Get();
}

void SafeAreaRegistry::GetAnchors(Engine::Vector2& anchorMin, Engine::Vector2& anchorMax) const {
    // Full stretch is set first because the early returns below leave it as the answer, also for a
    // rectangle with no width or height, which could not be divided by.
    anchorMin = {0.0F, 0.0F};
    anchorMax = {1.0F, 1.0F};
    const Engine::Screen* screen = FindScreen();
    if (!screen) {
        return;
    }
    const Engine::Rect r = screen->SafeArea();
    Engine::Rect p{0.0F, 0.0F, static_cast<float>(screen->Width()), static_cast<float>(screen->Height())};
    if (const Engine::Canvas* canvas = FindCanvas()) {
        p = canvas->PixelRect();
    }
    if (p.Width <= 0.0F || p.Height <= 0.0F) {
        return;
    }
    // In a rectangle of 1000 by 2000, a safe area at (0, 100) sized 1000 by 1800 gives the anchors
    // (0, 0.05) and (1, 0.95).
    anchorMin = {r.X / p.Width, r.Y / p.Height};
    anchorMax = {(r.X + r.Width) / p.Width, (r.Y + r.Height) / p.Height};
}

void SafeAreaRegistry::Apply(ISafeArea& area) const {
    Engine::Vector2 anchorMin;
    Engine::Vector2 anchorMax;
    GetAnchors(anchorMin, anchorMax);
    area.Apply(anchorMin, anchorMax);
}

void SafeAreaRegistry::ApplyAll() {
    // An area may leave the registry while it is being fitted: walk a copy.
    const auto areas = _areas;
    for (const auto& [uid, weak] : areas) {
        if (auto area = weak.lock()) {
            Apply(*area);
        } else {
            // Erases from _areas and not from the copy being walked, so the loop's iterator stays
            // valid.
            _areas.erase(uid);
        }
    }
}

void SafeAreaRegistry::Update() {
    const Engine::Screen* screen = FindScreen();
    if (!screen) {
        return;
    }
    const Engine::ScreenOrientation orientation = screen->Orientation();
    const Engine::Rect safeArea = screen->SafeArea();
    const Engine::Vector2 resolution{static_cast<float>(screen->Width()), static_cast<float>(screen->Height())};
    // The first look has nothing earlier to compare with: it stores the values and fits the areas,
    // but raises no event.
    if (!_screenChangeVarsInitialized) {
        _screenChangeVarsInitialized = true;
        _lastOrientation = orientation;
        _lastSafeArea = safeArea;
        _lastResolution = resolution;
        _isLandscape = orientation == Engine::ScreenOrientation::LandscapeLeft || orientation == Engine::ScreenOrientation::LandscapeRight;
        // The screen may have changed between an area's registration and this first look.
        ApplyAll();
        return;
    }
    const bool isTurned = orientation != _lastOrientation;
    const bool isResized = !(safeArea == _lastSafeArea) || !(resolution == _lastResolution);
    if (!isTurned && !isResized) {
        return;
    }
    _lastOrientation = orientation;
    _lastSafeArea = safeArea;
    _lastResolution = resolution;
    _layoutRect = safeArea;
    // The areas are fitted before either event is raised, so a listener finds their anchors
    // already set for the new screen. A turn that also changes the size raises both events, the
    // orientation first.
    ApplyAll();
    if (isTurned) {
        _isLandscape = orientation == Engine::ScreenOrientation::LandscapeLeft || orientation == Engine::ScreenOrientation::LandscapeRight;
        onOrientationChange.Raise(_isLandscape);
    }
    if (isResized) {
        onResolutionChange.Raise();
    }
}

}  // namespace Tessera::UI
