#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "game/view/DragDirection.h"

#include <functional>
#include <string>

namespace Tessera::View {

// One piece on the board: its value sprite, link marks and merge effects,
// and the pointer on it turned into drag events. Created and registered per
// cell by the field area; moved only by the glides the game view asks for. Handed out as std::shared_ptr; keep std::weak_ptr
// across frames and skip a view that IsDestroyed.
class ICellView {
public:
    using BeginDragEvent = Engine::Event<ICellView&, Engine::Vector3>;
    using DragEvent = Engine::Event<ICellView&, Engine::Vector3, DragDirection>;
    using EndDragEvent = Engine::Event<ICellView&, Engine::Vector3>;
    using CancelDragEvent = Engine::Event<ICellView&>;

    virtual ~ICellView() = default;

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
    // travels with parent (the views of a held block travel with its root's).
    virtual void AttachTo(ICellView& parent) = 0;

    // The pointer went down on the view (world position, z = 0).
    virtual BeginDragEvent& BeginDrag() = 0;
    // Every frame while held and the piece is captured, also with direction (0, 0).
    virtual DragEvent& Drag() = 0;
    // The pointer was released, wherever it is.
    virtual EndDragEvent& EndDrag() = 0;
    // The press ended without a release of the player's: the system took the
    // pointer back (a cancelled touch), or the view was hidden or destroyed
    // while its piece was captured, so no release will ever reach it.
    virtual CancelDragEvent& CancelDrag() = 0;

    // This view's creation number as text.
    virtual const std::string& Uid() const = 0;
    // Shows the value's sprite; a value without a sprite keeps the current one.
    virtual void SetValue(int value) = 0;
    // Shows a link mark toward every side the piece is linked on now.
    virtual void SetLinked() = 0;
    // The merge effect on the piece that grew; callback at its end (at once
    // once the view is destroyed).
    virtual void EffectMerge(std::function<void()> callback) = 0;
    // The removal effect of a removed line's piece; callback at its end (at
    // once once the view is destroyed).
    virtual void RemoveEffect(std::function<void()> callback) = 0;
    // Jumps the view's running tweens to their ends, their callbacks included.
    virtual void CompleteTweens() = 0;
    // Stops the view's running tweens where they are.
    virtual void KillTweens() = 0;
    // Shows or hides the view's scene object.
    virtual void SetVisible(bool isVisible) = 0;
    // Destroys the view's scene object (at the end of the frame).
    virtual void Destroy() = 0;
};

}  // namespace Tessera::View
