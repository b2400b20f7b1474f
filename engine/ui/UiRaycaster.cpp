/*
 * Finds the object under a screen position by asking the active canvases among the world's layers,
 * topmost first, and stopping at the first hit.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/render/RenderWorld.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <vector>

namespace Engine {

GameObject* UiRaycaster::Raycast(Vector2 screenPosition) const {
    std::vector<Canvas*> canvases;
    for (IDrawLayer* layer : _world.Layers()) {
        if (auto* canvas = dynamic_cast<Canvas*>(layer); canvas && canvas->IsActiveAndEnabled()) {
            canvases.push_back(canvas);
        }
    }
    // Drawn in increasing order (equal orders as added): asked in the reverse.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    // Canvases added with orders 5, 0, 5 are sorted to 0, 5, 5, so the later-added 5 is asked
    // first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (GameObject* hit = (*it)->Raycast(screenPosition)) {
            return hit;
        }
    }
    return nullptr;
}

}  // namespace Engine
