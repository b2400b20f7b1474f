#pragma once

#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneServices.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// Owns every scene object. Destruction is deferred to the end of the frame
// (optionally later, in scaled seconds), so nothing disappears mid-iteration.
class Scene final {
public:
    explicit Scene(Application& application);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Application& GetApplication() const { return _application; }
    const Time& GetTime() const { return _time; }
    Time& GetMutableTime() { return _time; }
    // The render world, the event system and whatever else the scene's objects look up by type.
    SceneServices& Services() { return _services; }
    const SceneServices& Services() const { return _services; }

    GameObject& CreateGameObject(std::string name, GameObject* parent = nullptr);
    void Destroy(GameObject& object, double delaySeconds = 0.0);
    void Destroy(Component& component);
    // Roots only: such an object survives UnloadScene.
    void KeepAcrossScenes(GameObject& object);
    // A scene change: destroys every root not kept, at the end of this frame.
    void UnloadScene();

    std::size_t RootCount() const { return _roots.size(); }
    GameObject& Root(std::size_t index) const { return *_roots[index]; }

    // The first active (or any, when asked) component of type T, roots in creation order.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& root : _roots) {
            if (auto* found = root->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    // Frame phases, driven by the FrameDriver.
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    // Carries out the destructions that are due, then raises FrameEnded.
    void EndFrame();

    // After every frame's destructions: "wait for the end of the frame" resumes here.
    Event<> FrameEnded;

private:
    friend class GameObject;
    friend class Component;

    enum class Phase { Fixed, Frame, Late };
    struct PendingDestroy {
        std::weak_ptr<GameObject> Object;
        std::weak_ptr<Component> Target;
        double DueTime;
    };

    void Register(Component& component);
    // Runs one lifecycle callback; an escaping exception is logged, never propagated.
    void Call(Component& component, void (Component::*method)(), const char* phase);
    void RunPhase(Phase phase);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void Detach(GameObject& object);

    Application& _application;
    Time _time;
    // Before the roots: the objects still find their services while they are torn down.
    SceneServices _services;
    std::vector<std::shared_ptr<GameObject>> _roots;
    std::vector<Component*> _components;  // call order; null once destroyed
    std::vector<PendingDestroy> _pending;
    std::uint64_t _createdComponents = 0;
    bool _hasDestroyedComponents = false;
    bool _tearingDown = false;
};

}  // namespace Engine
