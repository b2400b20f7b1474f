#pragma once

#include "engine/core/Vector3.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "game/model/CellData.h"
#include "game/view/ICellView.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class SpriteRenderer;
class TweenManager;
}  // namespace Engine

namespace Tessera::View {

class PSMerge;

// One piece on the board (see ICellView). Its object carries the collider
// that takes the pointer; the picture lives on a child ("the body") so the
// effects can squash and slide it without moving the collider.
class CellView final : public Engine::Component,
                       public ICellView,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerDragHandler,
                       public Engine::IPointerUpHandler {
public:
    // A drag step's movement component below this share of the whole is no movement.
    static constexpr float DirectionThreshold = 0.2F;
    // A held block is drawn a little larger and above every other piece, so the finger feels it pick the block up.
    static constexpr float LiftScale = 1.08F;
    static constexpr double LiftSeconds = 0.08;
    static constexpr int LiftOrder = 20;

    // What the template wires in.
    struct Parts {
        // Sprite for each value, indexed by the value (entry 0: the empty cell, none).
        std::vector<std::shared_ptr<Engine::Sprite>> SpritesByValue;
        // Shows the value; its object is the one the effects animate.
        Engine::SpriteRenderer* BackgroundImage = nullptr;
        // The merge flash, hidden when idle.
        Engine::SpriteRenderer* Light = nullptr;
        // One mark per side of the piece's links; sides without a mark stay empty.
        std::array<Engine::SpriteRenderer*, Model::Field::CellData::CountLinkedCells> Linked{};
        PSMerge* Merge = nullptr;
        // The shape mark of each value, indexed like SpritesByValue, and where it is drawn (over the body, off until asked for).
        std::vector<std::shared_ptr<Engine::Sprite>> MarksByValue;
        Engine::SpriteRenderer* Mark = nullptr;
        // The bold outline of the high-contrast board, over the body's edge, off until asked for.
        Engine::SpriteRenderer* Outline = nullptr;
    };

    // A requested glide.
    struct DoMoveData {
        std::function<void()> Completed;
        Engine::Vector3 Position;
        float Duration = 0.0F;
    };

    explicit CellView(Engine::TweenManager& tweens) : _tweens(tweens) {}
    ~CellView() override;

    void SetParts(const Parts& parts);
    // With reduced motion a merge shows only its flash: no burst, no dip of the piece.
    void SetReducedMotion(bool isReduced) { _isReducedMotion = isReduced; }
    // Shows the value's shape mark, and the bold outline, or hides them.
    void SetLook(bool isMarked, bool isHighContrast);

    // Binds the piece.
    void Setup(const std::shared_ptr<Model::Field::CellData>& data);
    const std::shared_ptr<Model::Field::CellData>& Data() const { return _data; }

    bool IsDestroyed() const override { return Component::IsDestroyed() || _debugDestroy; }
    int Index() const override;
    Engine::Vector3 Position() const override;
    bool IsCaptured() const override;
    void SetIsCaptured(bool isCaptured) override;
    void SetPosition(Engine::Vector3 position) override;
    void Move(Engine::Vector3 position, float duration, std::function<void()> completed) override;
    void Method(std::function<void()> callback) override;
    void AttachTo(ICellView& parent) override;

    // ICellView
    BeginDragEvent& BeginDrag() override { return *_beginDrag; }
    DragEvent& Drag() override { return *_drag; }
    EndDragEvent& EndDrag() override { return *_endDrag; }
    CancelDragEvent& CancelDrag() override { return *_cancelDrag; }
    const std::string& Uid() const override { return _uid; }
    void SetValue(int value) override;
    void SetLinked() override;
    void EffectMerge(std::function<void()> callback) override;
    void RemoveEffect(std::function<void()> callback) override;
    void CompleteTweens() override;
    void KillTweens() override;
    void SetVisible(bool isVisible) override;
    void Destroy() override;

    // Drops every listener of the drag events.
    void Dispose();
    // Marks the view as being destroyed: later moves and effects are ignored.
    void DebugDestroy() { _debugDestroy = true; }
    void SetSkin(std::string uid) { _currentSkin = std::move(uid); }
    const std::string& Skin() const { return _currentSkin; }

    // Glides in flight.
    int MovingCounter() const { return _movingCounter; }
    // The sprite the value shows now.
    std::shared_ptr<Engine::Sprite> ShownSprite() const;
    // Whether the link mark of a side is shown.
    bool IsLinkShown(int side) const;
    // The shape mark shown over the value, or null when none is.
    std::shared_ptr<Engine::Sprite> ShownMark() const;
    // Whether the bold outline is shown.
    bool IsOutlineShown() const;
    // Whether the merge flash is shown.
    bool IsFlashShown() const;
    // Whether the view is drawn as held (its piece captured, or it travels with the held piece).
    bool IsLifted() const { return _isLifted; }
    Engine::GameObject* Body() const;

    // Pointer input, delivered by the event system.
    void OnPointerDown(const Engine::PointerEventData& data) override;
    void OnPointerDrag(const Engine::PointerEventData& data) override;
    void OnPointerUp(const Engine::PointerEventData& data) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartNextMove();
    void UpdateLift();
    // Runs the callbacks waiting for the glides to end, now.
    void ReleaseWaiters();
    void StopEffects();
    // Ends a press that no release will reach: the hold is cancelled.
    void CancelPress();
    // Fades the body's picture and its link marks together.
    Engine::TweenHandle FadeBody(float alpha, double duration);
    Engine::GameObject* LightObject() const;

    Engine::TweenManager& _tweens;
    std::string _uid;
    std::shared_ptr<Model::Field::CellData> _data;
    Engine::Subscription _indexChanged;
    std::vector<std::shared_ptr<Engine::Sprite>> _spritesByValue;
    Engine::Handle<Engine::SpriteRenderer> _backgroundImage;
    Engine::Handle<Engine::SpriteRenderer> _renderer;
    Engine::Handle<Engine::SpriteRenderer> _light;
    std::array<Engine::Handle<Engine::SpriteRenderer>, Model::Field::CellData::CountLinkedCells> _linked;
    Model::Field::CellData::LinkedCells _arrayLinked{};
    Engine::Handle<PSMerge> _psMerge;
    std::string _currentSkin;
    // The body's and the flash's scales as the template made them: the effects scale relative to them.
    Engine::Vector2 _bodyScale{1.0F, 1.0F};
    Engine::Vector2 _lightScale{1.0F, 1.0F};
    int _bodyOrder = 0;
    std::array<int, Model::Field::CellData::CountLinkedCells> _linkOrders{};
    std::vector<std::shared_ptr<Engine::Sprite>> _marksByValue;
    // The shape mark and the outline, with their sorting orders as the template made them.
    enum Overlay : std::size_t { MarkOverlay, OutlineOverlay, OverlayCount };
    std::array<Engine::Handle<Engine::SpriteRenderer>, OverlayCount> _overlays;
    std::array<int, OverlayCount> _overlayOrders{};
    bool _isMarked = false;
    bool _isHighContrast = false;
    Engine::Vector3 _lastMousePosition;
    bool _isMouseDown = false;
    bool _isLifted = false;
    bool _isReducedMotion = false;
    // The view this one was attached to for a hold.
    Engine::Handle<CellView> _carrier;
    int _movingCounter = 0;
    std::deque<DoMoveData> moveDatas;
    std::vector<std::function<void()>> _waiters;
    Engine::SequenceHandle _mergeScaleSequence;
    Engine::SequenceHandle _flashSequence;
    Engine::SequenceHandle _removeSequence;
    bool _debugDestroy = false;
    // Replaced wholesale to drop every listener at once (their subscriptions go inert).
    std::unique_ptr<BeginDragEvent> _beginDrag = std::make_unique<BeginDragEvent>();
    std::unique_ptr<DragEvent> _drag = std::make_unique<DragEvent>();
    std::unique_ptr<EndDragEvent> _endDrag = std::make_unique<EndDragEvent>();
    std::unique_ptr<CancelDragEvent> _cancelDrag = std::make_unique<CancelDragEvent>();
};

}  // namespace Tessera::View
