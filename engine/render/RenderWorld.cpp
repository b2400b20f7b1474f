/*
 * Keeps the lists of a scene's cameras, renderers, layers and clip rectangles, and turns them into
 * one draw list per frame. Components are added while they are enabled, and the constructor walks
 * the scene for those that already were. BuildFrame runs the layers first into a list of their
 * own, so they can mark the renderers they draw themselves. It then computes the clip areas, sorts
 * the remaining renderers and draws them through the main camera, and appends the layers' list
 * last so that it lands on top.
 */
#include "engine/render/RenderWorld.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipRect.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

namespace {

// Without a rotation the matrix is just scale and translation, so it is written out directly
// instead of going through FromTrs.
Affine2 LocalMatrix(const Transform& transform) {
    const Vector3 position = transform.LocalPosition();
    const Vector2 scale = transform.LocalScale();
    const float rotation = transform.LocalRotation();
    if (rotation == 0.0F) {
        return {scale.X, 0.0F, 0.0F, scale.Y, position.X, position.Y};
    }
    return Affine2::FromTrs(position.XY(), rotation, scale);
}

template <class T>
void AddOnce(std::vector<T*>& items, T& item) {
    if (std::find(items.begin(), items.end(), &item) == items.end()) {
        items.push_back(&item);
    }
}

}  // namespace

RenderWorld::RenderWorld(Scene& scene, Screen& screen) : _scene(scene), _screen(screen), _provided(scene.Services().Provide(*this)) {
    // Components enabled before the world existed register now.
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        AdoptExisting(scene.Root(i));
    }
}

// Renderers keep a pointer back to their world; clearing it makes a later OnDisable do nothing
// instead of calling into a destroyed world.
RenderWorld::~RenderWorld() {
    for (Renderer* renderer : _renderers) {
        renderer->_world = nullptr;
    }
}

// Each component is registered under the first type that matches, renderer before camera, layer
// and clip. Disabled ones are skipped, but the walk still goes on into the children.
void RenderWorld::AdoptExisting(GameObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (!component.IsActiveAndEnabled()) {
            continue;
        }
        if (auto* renderer = dynamic_cast<Renderer*>(&component)) {
            Add(*renderer);
        } else if (auto* camera = dynamic_cast<Camera*>(&component)) {
            Add(*camera);
        } else if (auto* layer = dynamic_cast<IDrawLayer*>(&component)) {
            Add(*layer);
        } else if (auto* clip = dynamic_cast<ClipRect*>(&component)) {
            Add(*clip);
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        AdoptExisting(object.Child(i));
    }
}

// The first camera flagged as main wins, in the order they were added; with none flagged the first
// one stands in, and without cameras the result is null.
Camera* RenderWorld::MainCamera() const {
    for (Camera* camera : _cameras) {
        if (camera->IsMain()) {
            return camera;
        }
    }
    return _cameras.empty() ? nullptr : _cameras.front();
}

void RenderWorld::Add(Camera& camera) {
    AddOnce(_cameras, camera);
}
void RenderWorld::Remove(Camera& camera) {
    std::erase(_cameras, &camera);
}

// The back pointer doubles as the membership test, so adding twice costs no search. A renderer
// still held by another world is taken out there first, which keeps it in one list at a time.
void RenderWorld::Add(Renderer& renderer) {
    if (renderer._world == this) {
        return;
    }
    if (renderer._world) {
        renderer._world->Remove(renderer);
    }
    renderer._world = this;
    _renderers.push_back(&renderer);
}

void RenderWorld::Remove(Renderer& renderer) {
    if (renderer._world != this) {
        return;
    }
    renderer._world = nullptr;
    std::erase(_renderers, &renderer);
}

void RenderWorld::Add(IDrawLayer& layer) {
    AddOnce(_layers, layer);
}
void RenderWorld::Remove(IDrawLayer& layer) {
    std::erase(_layers, &layer);
}

void RenderWorld::Add(ClipRect& clip) {
    AddOnce(_clips, clip);
}
void RenderWorld::Remove(ClipRect& clip) {
    std::erase(_clips, &clip);
}

// Walks from the object to the root, so its own clip comes before a parent's. The nearest one is
// used alone; nested clips are not intersected. It reads _clipAreas, which BuildFrame must have
// filled for this frame.
std::optional<Rect> RenderWorld::ClipOf(const GameObject& object) const {
    for (const GameObject* node = &object; node; node = node->Parent()) {
        for (const ClipArea& area : _clipAreas) {
            if (area.Object == node) {
                return area.Pixels;
            }
        }
    }
    return std::nullopt;
}

// Storing the frame number instead of a flag lets the mark expire by itself: the next BuildFrame
// counts up and it no longer matches.
void RenderWorld::MarkDrawnByLayer(const Renderer& renderer, std::int64_t frame) {
    const_cast<Renderer&>(renderer)._drawnByLayerFrame = frame;
}

Affine2 RenderWorld::WorldMatrix(const GameObject& object) {
    float ignored = 0.0F;
    return WorldMatrix(object, ignored);
}

// Collects the chain from the object upwards, at most 64 nodes, then multiplies from the topmost
// down, so each parent's matrix stands left of its child's. Z is a plain sum, untouched by scale
// or rotation: a parent at 5 and a child at -2 give 3.
Affine2 RenderWorld::WorldMatrix(const GameObject& object, float& worldZ) {
    const GameObject* chain[64];
    int depth = 0;
    for (const GameObject* node = &object; node && depth < 64; node = node->Parent()) {
        chain[depth++] = node;
    }
    Affine2 matrix;
    float z = 0.0F;
    for (int i = depth - 1; i >= 0; --i) {
        const Transform& transform = chain[i]->GetTransform();
        matrix = i == depth - 1 ? LocalMatrix(transform) : matrix * LocalMatrix(transform);
        z += transform.LocalPosition().Z;
    }
    worldZ = z;
    return matrix;
}

void RenderWorld::BuildFrame(DrawList& out) {
    ++_frame;
    const Camera* camera = MainCamera();
    const Color clear = camera ? camera->BackgroundColor() : Color::Black();
    out.Reset(_screen.Width(), _screen.Height(), clear);
    _layerList.Reset(_screen.Width(), _screen.Height(), clear);

    // Layers first: they claim the renderers below them before the world pass.
    std::stable_sort(_layers.begin(), _layers.end(),
                     [](const IDrawLayer* a, const IDrawLayer* b) { return a->LayerOrder() < b->LayerOrder(); });
    // Stable sorting above keeps layers of equal order in the order they were added.
    const auto layers = _layers;  // a layer may add or remove layers while drawing
    for (IDrawLayer* layer : layers) {
        layer->DrawLayer(_layerList, _frame);
    }

    // Without a camera the world pass is skipped, but the layers still show, over black.
    if (camera) {
        const Affine2 toPixels = camera->WorldToPixels();
        _clipAreas.clear();
        for (const ClipRect* clip : _clips) {
            const Affine2 toClipPixels = toPixels * WorldMatrix(clip->GetGameObject());
            const Rect local = clip->LocalRect();
            // Two opposite corners are mapped, and min and abs put them in order whichever way the
            // axes point: (100, 300) and (260, 180) become x 100, y 180, 160 wide and 120 high.
            const Vector2 a = toClipPixels.Apply({local.X, local.Y});
            const Vector2 b = toClipPixels.Apply({local.X + local.Width, local.Y + local.Height});
            _clipAreas.push_back(
                {&clip->GetGameObject(), {std::min(a.X, b.X), std::min(a.Y, b.Y), std::abs(b.X - a.X), std::abs(b.Y - a.Y)}});
        }
        _entries.clear();
        for (Renderer* renderer : _renderers) {
            // Marks start at -1 and frames at 1, so a renderer that was never marked is not
            // skipped.
            if (renderer->_drawnByLayerFrame == _frame) {
                continue;
            }
            float z = 0.0F;
            const Affine2 world = WorldMatrix(renderer->GetGameObject(), z);
            _entries.push_back({renderer, toPixels * world, z, _clipAreas.empty() ? std::nullopt : ClipOf(renderer->GetGameObject())});
        }
        // Creation order settles ties, so overlapping renderers with equal order and z do not swap
        // places between frames.
        std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
            if (a.Target->SortingOrder() != b.Target->SortingOrder()) {
                return a.Target->SortingOrder() < b.Target->SortingOrder();
            }
            if (a.Z != b.Z) {
                return a.Z > b.Z;
            }
            return a.Target->CreationOrder() < b.Target->CreationOrder();
        });
        for (const Entry& entry : _entries) {
            DrawContext context{out, entry.Matrix, 1.0F, {}, entry.Clip};
            entry.Target->Draw(context);
        }
    }
    out.Append(_layerList);
}

}  // namespace Engine
