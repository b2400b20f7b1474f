#pragma once

#include "engine/core/Vector3.h"

#include <functional>

namespace Tessera::Model::Field {

// A piece's view as a held block moves it. The board's cell views implement
// it; the drag group keeps them weakly, since a view can be destroyed while
// a block is held (a merge effect ending, the board being torn down).
class IDraggableCellView {
public:
    virtual ~IDraggableCellView() = default;

    // True once the view is being destroyed; it then ignores moves.
    virtual bool IsDestroyed() const = 0;
    // The Index of the piece it shows.
    virtual int Index() const = 0;
    // World position.
    virtual Engine::Vector3 Position() const = 0;
    // The piece's captured flag: reading counts directly linked neighbours
    // too, writing sets the piece's own flag.
    virtual bool IsCaptured() const = 0;
    virtual void SetIsCaptured(bool isCaptured) = 0;
    // Only while the piece is captured: puts the view there at once.
    virtual void SetPosition(Engine::Vector3 position) = 0;
    // A linear glide to position over duration seconds, then completed (may
    // be empty). Glides requested while another runs start at once as well.
    virtual void Move(Engine::Vector3 position, float duration, std::function<void()> completed) = 0;
    // Runs callback once no glide is in flight: at once, inside the call,
    // when none is.
    virtual void Method(std::function<void()> callback) = 0;
    // Puts the view under parent's object keeping its world position, so it
    // travels with parent.
    virtual void AttachTo(IDraggableCellView& parent) = 0;
};

}  // namespace Tessera::Model::Field
