#pragma once

#include "engine/core/CompositeSubscription.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Handle.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {

class GameObject;
class Presentation;
class Scene;

// The engine's components on one screen, for looking at and poking: a board
// of numbered pieces with link marks (drag them), sprites rotating, tiled and
// nine-sliced, a particle burst, and a head-up display with texts, bars, a
// radial fill, a button and a toggle, fitted to the safe area. The pictures
// are drawn here as SVG text, so the gallery needs no asset.
//
// It logs "Gallery button at X Y W H" (window points from the top left) once
// laid out, and "Gallery button clicked N" on each click, so a script can click
// the button in a real window and see the click arrive.
class Gallery final {
public:
    Gallery(Presentation& presentation, Scene& scene);

    // Empty once the scene destroyed them.
    GameObject* Root() const;
    GameObject* Interface() const;
    int ButtonClicks() const { return _clicks; }
    // A picture of the gallery's own, by name ("piece_3", "tile", "panel", ...).
    std::shared_ptr<Sprite> Picture(const std::string& name) const;

    // SVG text of a numbered piece as the gallery draws it.
    static std::string PieceSvg(int value);

private:
    void MakePictures();
    void BuildWorld();
    void BuildInterface();

    Presentation& _presentation;
    Scene& _scene;
    Handle<GameObject> _root;
    Handle<GameObject> _interface;
    CompositeSubscription _subscriptions;
    std::map<std::string, std::shared_ptr<Sprite>> _pictures;
    int _clicks = 0;
};

}  // namespace Engine
