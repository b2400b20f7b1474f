#pragma once

#include "engine/core/Affine2.h"
#include "engine/core/Subscription.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Camera;
class ClipRect;
class GameObject;
class TextCache;
class Renderer;
class Screen;
class SpriteLibrary;

// Something drawn above the world as a whole, in its own order: a canvas.
class IDrawLayer {
public:
    virtual ~IDrawLayer() = default;

    // Layers draw in increasing order; equal orders in the order they were added.
    virtual int LayerOrder() const = 0;
    // Appends the layer's drawing. A renderer the layer draws itself is marked
    // with MarkDrawnByLayer so the world pass leaves it out.
    virtual void DrawLayer(DrawList& list, std::int64_t frame) = 0;
};

// What one scene shows: its cameras, its world renderers and its layers,
// registered by the components themselves while they are enabled. Components
// find the world of their scene with Of(scene), through the scene's services;
// a scene without one (rules tests) just draws nothing. The world must outlive no scene object's use of
// it: it forgets every component when it is destroyed.
class RenderWorld final {
public:
    RenderWorld(Scene& scene, Screen& screen);
    ~RenderWorld();
    RenderWorld(const RenderWorld&) = delete;
    RenderWorld& operator=(const RenderWorld&) = delete;

    static RenderWorld* Of(const Scene& scene) { return scene.Services().Find<RenderWorld>(); }

    Scene& GetScene() const { return _scene; }
    Screen& GetScreen() const { return _screen; }
    Camera* MainCamera() const;
    std::int64_t FrameNumber() const { return _frame; }

    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(IDrawLayer& layer);
    void Remove(IDrawLayer& layer);
    void Add(ClipRect& clip);
    void Remove(ClipRect& clip);
    std::size_t RendererCount() const { return _renderers.size(); }
    const std::vector<IDrawLayer*>& Layers() const { return _layers; }

    // Sprites by resource path for everything in the scene (templates build with it), or none.
    SpriteLibrary* Sprites() const { return _sprites; }
    void SetSprites(SpriteLibrary* sprites) { _sprites = sprites; }

    // Where text controls get their rendered texts (none: texts draw nothing),
    // and the language of texts that do not name their own.
    TextCache* Texts() const { return _texts; }
    void SetTexts(TextCache* texts) { _texts = texts; }
    const std::string& TextLanguage() const { return _textLanguage; }
    void SetTextLanguage(std::string language) { _textLanguage = std::move(language); }
    // The player's text size (1 = as designed): every text control's font
    // sizes grow by it; the layouts around them make the room.
    float TextScale() const { return _textScale; }
    void SetTextScale(float scale) { _textScale = scale; }

    // The frame as a list: the main camera's clear colour and world, then the layers.
    void BuildFrame(DrawList& out);

    static void MarkDrawnByLayer(const Renderer& renderer, std::int64_t frame);
    // Local to world of an object, composed through its parents.
    static Affine2 WorldMatrix(const GameObject& object);
    // The world matrix and the world z in one walk up the tree.
    static Affine2 WorldMatrix(const GameObject& object, float& worldZ);

private:
    struct Entry {
        Renderer* Target;
        Affine2 Matrix;
        float Z;
        std::optional<Rect> Clip;
    };
    struct ClipArea {
        const GameObject* Object;
        Rect Pixels;
    };

    void AdoptExisting(GameObject& object);
    // The pixel rectangle of the nearest clip at or above the object, if any.
    std::optional<Rect> ClipOf(const GameObject& object) const;

    Scene& _scene;
    Screen& _screen;
    std::vector<Camera*> _cameras;
    std::vector<Renderer*> _renderers;
    std::vector<IDrawLayer*> _layers;
    std::vector<ClipRect*> _clips;
    std::vector<ClipArea> _clipAreas;  // reused every frame
    std::vector<Entry> _entries;       // reused every frame
    DrawList _layerList;               // reused every frame
    std::int64_t _frame = 0;
    TextCache* _texts = nullptr;
    SpriteLibrary* _sprites = nullptr;
    std::string _textLanguage = "EN";
    float _textScale = 1.0F;
    Subscription _provided;  // declared last, so the scene forgets the world before its lists go
};

}  // namespace Engine
