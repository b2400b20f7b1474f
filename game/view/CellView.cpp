/*
 * Shows one piece on the board and carries its input, glides and effects. SetParts comes before
 * Awake; Setup then binds the data, and SetValue and SetLinked draw it. Whether the piece is held
 * is kept in the shared data, not in the view. Pointer input is passed on as drag events. Glides
 * are counted so that callbacks given to Method can wait for them, and Update releases those
 * callbacks and lifts or lowers the piece. Hiding or destroying the view ends the press and the
 * waits.
 */
#include "game/view/CellView.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "game/view/PSMerge.h"
#include "game/view/PiecePalette.h"

#include <cmath>
#include <utility>

namespace Tessera::View {

using Engine::HandleOf;

namespace {

// Scales are multiples of the resting scale. The piece goes 1.4, 0.9, 1 in 0.3 s, while the flash
// lasts 0.15 + 0.4 = 0.55 s and so is what ends a merge.
constexpr float MergeStartScale = 1.4F;
constexpr float MergeDipScale = 0.9F;
constexpr double MergeStepSeconds = 0.15;
constexpr float FlashStartScale = 0.25F;
constexpr float FlashPeakScale = 1.1F;
constexpr float FlashPeakAlpha = 0.8F;
constexpr float FlashEndScale = 1.3F;
constexpr float FlashWhiteShare = 0.7F;
constexpr double FlashRiseSeconds = 0.15;
constexpr double FlashFadeSeconds = 0.4;
constexpr float RemoveStretch = 1.1F;
constexpr double RemoveStretchSeconds = 0.15;
constexpr double RemoveVanishSeconds = 0.25;
constexpr float RemoveSlideX = 1.0F;

// A callback that runs at most once, whichever of several ends reaches it first.
std::function<void()> Once(std::function<void()> callback) {
    // The callback sits in shared storage, so copies of the returned function, one for OnComplete
    // and one for OnKill, use up the same one. It is taken out before it runs, so a call from
    // inside it finds nothing left.
    auto pending = std::make_shared<std::function<void()>>(std::move(callback));
    return [pending] {
        if (auto run = std::exchange(*pending, nullptr)) {
            run();
        }
    };
}

// The view behind a weak reference while the scene has not destroyed it.
// Unlike a handle this ignores DebugDestroy: bookkeeping must go on for a view being torn down.
CellView* Alive(const std::weak_ptr<Engine::Component>& weak) {
    auto component = weak.lock();
    // The cast relies on the weak reference having come from a CellView. The pointer returned is
    // for use at once, since the shared hold ends on return.
    if (!component || component->Component::IsDestroyed()) {
        return nullptr;
    }
    return static_cast<CellView*>(component.get());
}

int DirectionOf(float component) {
    return component > 0.0F ? 1 : (component < 0.0F ? -1 : 0);
}

}  // namespace

CellView::~CellView() = default;

// Takes the present scales and sorting orders as the resting ones, so it has to be called while
// the piece is neither lifted nor in an effect. Null parts are allowed for: clasps and overlays
// then get order 0, and later uses test the handle first.
void CellView::SetParts(const Parts& parts) {
    _spritesByValue = parts.SpritesByValue;
    _backgroundImage = HandleOf(parts.BackgroundImage);
    _light = HandleOf(parts.Light);
    for (std::size_t side = 0; side < parts.Linked.size(); ++side) {
        _linked[side] = HandleOf(parts.Linked[side]);
    }
    _psMerge = HandleOf(parts.Merge);
    if (const Engine::SpriteRenderer* body = parts.BackgroundImage) {
        _bodyScale = body->GetTransform().LocalScale();
        _bodyOrder = body->SortingOrder();
    }
    for (std::size_t side = 0; side < parts.Linked.size(); ++side) {
        _linkOrders[side] = parts.Linked[side] ? parts.Linked[side]->SortingOrder() : 0;
    }
    if (const Engine::SpriteRenderer* light = parts.Light) {
        _lightScale = light->GetTransform().LocalScale();
    }
    _marksByValue = parts.MarksByValue;
    // The order here must match the MarkOverlay and OutlineOverlay indices used to read the array.
    const std::array<Engine::SpriteRenderer*, OverlayCount> overlays{parts.Mark, parts.Outline};
    for (std::size_t i = 0; i < overlays.size(); ++i) {
        _overlays[i] = HandleOf(overlays[i]);
        _overlayOrders[i] = overlays[i] ? overlays[i]->SortingOrder() : 0;
    }
}

void CellView::SetLook(bool isMarked, bool isHighContrast) {
    _isMarked = isMarked;
    _isHighContrast = isHighContrast;
    if (Engine::SpriteRenderer* outline = _overlays[OutlineOverlay].Get()) {
        outline->SetEnabled(isHighContrast);
    }
    // Draws the value again so the mark appears or goes at once. Without data it asks for value 0,
    // which SetValue ignores when that slot has no sprite.
    SetValue(_data ? _data->Value() : 0);
}

void CellView::Awake() {
    // Its scene's creation number: the same board built in two games is named alike.
    _uid = std::to_string(CreationOrder());
    GetGameObject().SetName("cell_" + _uid);
    if (Engine::GameObject* light = LightObject()) {
        light->SetActive(false);
    }
    _renderer = _backgroundImage;
}

// Only binds the data and drops the subscription to the previous piece; picture and clasps wait
// for SetValue and SetLinked. With null, Index is -1 and the view cannot be captured.
void CellView::Setup(const std::shared_ptr<Model::Field::CellData>& data) {
    _data = data;
    _indexChanged.Dispose();
    if (_data) {
        // Nothing to do when the piece moves: the game view moves the view.
        _indexChanged = _data->IndexChanged.Subscribe([] {});
    }
}

int CellView::Index() const {
    return _data ? _data->Index() : -1;
}

Engine::Vector3 CellView::Position() const {
    return GetTransform().Position();
}

bool CellView::IsCaptured() const {
    return _data && _data->IsCaptured();
}

void CellView::SetIsCaptured(bool isCaptured) {
    if (_data) {
        _data->SetIsCaptured(isCaptured);
    }
}

// Moves only a held piece and ignores the call otherwise; glides go through Move.
void CellView::SetPosition(Engine::Vector3 position) {
    if (IsCaptured()) {
        GetTransform().SetPosition(position);
    }
}

void CellView::SetValue(int value) {
    // A value below 0, past the list or without a sprite leaves picture and mark as they were.
    // With sprites for 1 to 40, both 0 (empty slot) and 41 (past the end) are ignored.
    if (value < 0 || static_cast<std::size_t>(value) >= _spritesByValue.size() || !_spritesByValue[value]) {
        return;
    }
    if (Engine::SpriteRenderer* image = _backgroundImage.Get()) {
        image->SetSprite(_spritesByValue[value]);
    }
    if (Engine::SpriteRenderer* mark = _overlays[MarkOverlay].Get()) {
        const auto index = static_cast<std::size_t>(value);
        std::shared_ptr<Engine::Sprite> sprite = index < _marksByValue.size() ? _marksByValue[index] : nullptr;
        mark->SetSprite(sprite);
        mark->SetEnabled(_isMarked && sprite);
    }
}

void CellView::SetLinked() {
    if (!_data) {
        Engine::Log::Warning("DATA NULL");
        return;
    }
    _arrayLinked = _data->GetLinkedCells();
    // All clasps go off first, so a side whose link has gone since the last call is cleared. This
    // is a snapshot, to be taken again when the links change.
    for (auto& mark : _linked) {
        if (Engine::SpriteRenderer* renderer = mark.Get()) {
            renderer->SetEnabled(false);
        }
    }
    for (std::size_t side = 0; side < _arrayLinked.size(); ++side) {
        if (Engine::SpriteRenderer* renderer = _linked[side].Get(); renderer && _arrayLinked[side]) {
            renderer->SetEnabled(true);
        }
    }
}

std::shared_ptr<Engine::Sprite> CellView::ShownSprite() const {
    const Engine::SpriteRenderer* image = _backgroundImage.Get();
    return image ? image->GetSprite() : nullptr;
}

bool CellView::IsLinkShown(int side) const {
    if (side < 0 || side >= static_cast<int>(_linked.size())) {
        return false;
    }
    const Engine::SpriteRenderer* renderer = _linked[side].Get();
    return renderer && renderer->IsActiveAndEnabled();
}

std::shared_ptr<Engine::Sprite> CellView::ShownMark() const {
    const Engine::SpriteRenderer* mark = _overlays[MarkOverlay].Get();
    return mark && mark->IsActiveAndEnabled() ? mark->GetSprite() : nullptr;
}

bool CellView::IsOutlineShown() const {
    const Engine::SpriteRenderer* outline = _overlays[OutlineOverlay].Get();
    return outline && outline->IsActiveAndEnabled();
}

bool CellView::IsFlashShown() const {
    const Engine::GameObject* light = LightObject();
    return light && light->IsActiveInHierarchy();
}

Engine::GameObject* CellView::Body() const {
    const Engine::SpriteRenderer* renderer = _renderer ? _renderer.Get() : _backgroundImage.Get();
    return renderer ? &renderer->GetGameObject() : nullptr;
}

Engine::GameObject* CellView::LightObject() const {
    const Engine::SpriteRenderer* light = _light.Get();
    return light ? &light->GetGameObject() : nullptr;
}

// Moves -----------------------------------------------------------------------

void CellView::Move(Engine::Vector3 position, float duration, std::function<void()> completed) {
    // A destroyed view drops the move without running its callback, unlike the merge and removal
    // effects, which call theirs at once.
    if (IsDestroyed()) {
        return;
    }
    moveDatas.push_back({std::move(completed), position, duration});
    StartNextMove();
}

void CellView::StartNextMove() {
    if (moveDatas.empty()) {
        return;
    }
    // Taken off the queue before the glide starts, so a callback that adds a move finds the queue
    // in order. A glide already under way is not waited for, so a count is kept rather than a
    // flag.
    DoMoveData move = std::move(moveDatas.front());
    moveDatas.pop_front();
    ++_movingCounter;
    const std::weak_ptr<Engine::Component> weak = weak_from_this();
    // A glide either completes or is cut short (a kill, the object destroyed);
    // the counter must come down either way, or a wait for the glides would never end.
    auto isCounted = std::make_shared<bool>(true);
    // Completion and kill share one flag, so together they take off 1 at most: after a completion
    // the flag is false and a later kill returns early.
    auto uncount = [weak, isCounted] {
        if (!std::exchange(*isCounted, false)) {
            return;
        }
        if (CellView* self = Alive(weak)) {
            --self->_movingCounter;
        }
    };
    _tweens.Move(GetGameObject(), move.Position, move.Duration)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([weak, uncount, completed = std::move(move.Completed)] {
            // Counted down before the callback, so one that calls Method no longer finds this
            // glide pending. The view is looked up again afterwards, because the callback may have
            // destroyed it. A killed glide only counts down, and its callback is dropped.
            uncount();
            if (completed) {
                completed();
            }
            if (CellView* self = Alive(weak)) {
                self->StartNextMove();
            }
        })
        .OnKill(uncount);
}

// Runs the callback once no glide is under way: immediately when the count is 0 or the view is
// inactive, otherwise from Update in the first frame that finds the count down.
void CellView::Method(std::function<void()> callback) {
    if (!callback) {
        return;
    }
    if (!GetGameObject().IsActiveInHierarchy()) {
        _movingCounter = 0;
        callback();
        return;
    }
    if (_movingCounter <= 0) {
        callback();
        return;
    }
    _waiters.push_back(std::move(callback));
}

void CellView::ReleaseWaiters() {
    // A waiter may ask to wait again: it goes to the fresh list.
    auto waiters = std::exchange(_waiters, {});
    for (auto& waiter : waiters) {
        waiter();
    }
}

void CellView::Update() {
    if (!_waiters.empty() && _movingCounter <= 0) {
        ReleaseWaiters();
    }
    UpdateLift();
}

void CellView::UpdateLift() {
    // Attached to the held piece's view, it travels with the block; re-parented since, it is back on the board.
    const CellView* carrier = _carrier.Get();
    const bool isCarried = carrier && GetGameObject().Parent() == &carrier->GetGameObject();
    const bool isLifted = IsCaptured() || isCarried;
    // The held state is polled, as it lives in the data and the parent link; the rest runs only
    // when it changes.
    if (isLifted == _isLifted) {
        return;
    }
    _isLifted = isLifted;
    // Added to the recorded orders, not the current ones, so repeated lifts do not pile up. Body,
    // clasps and overlays rise by the same amount, so layers at 10 and 11 stay one apart.
    const int order = isLifted ? LiftOrder : 0;
    if (Engine::SpriteRenderer* body = _backgroundImage.Get()) {
        body->SetSortingOrder(_bodyOrder + order);
    }
    for (std::size_t side = 0; side < _linked.size(); ++side) {
        if (Engine::SpriteRenderer* mark = _linked[side].Get()) {
            mark->SetSortingOrder(_linkOrders[side] + order);
        }
    }
    for (std::size_t i = 0; i < _overlays.size(); ++i) {
        if (Engine::SpriteRenderer* overlay = _overlays[i].Get()) {
            overlay->SetSortingOrder(_overlayOrders[i] + order);
        }
    }
    // An effect owns the body's scale while it plays; the lift only eases between rest and held.
    const bool isEffectPlaying = _mergeScaleSequence.IsActive() || _removeSequence.IsActive();
    if (Engine::GameObject* body = Body(); body && !isEffectPlaying) {
        _tweens.KillTweensOf(*body);
        _tweens.Scale(*body, isLifted ? _bodyScale * LiftScale : _bodyScale, LiftSeconds).SetLink(*body);
    }
}

void CellView::AttachTo(ICellView& parent) {
    // Another kind of view, this view itself or a destroyed one is ignored. UpdateLift compares
    // the carrier with the actual parent, so it needs no clearing when the piece is moved
    // elsewhere.
    if (auto* view = dynamic_cast<CellView*>(&parent); view && view != this && !view->Component::IsDestroyed()) {
        GetGameObject().SetParent(&view->GetGameObject(), true);
        _carrier = view->GetHandle<CellView>();
    }
}

// Pointer ---------------------------------------------------------------------

void CellView::OnPointerDown(const Engine::PointerEventData& data) {
    // A press does not capture the piece here; OnPointerDrag stays silent until the data says it
    // is captured.
    _isMouseDown = true;
    _lastMousePosition = data.WorldPosition;
    _beginDrag->Raise(*this, data.WorldPosition);
}

void CellView::OnPointerDrag(const Engine::PointerEventData& data) {
    if (!_isMouseDown || !IsCaptured()) {
        return;
    }
    // The step since the last event becomes a unit vector, so the threshold judges its slant and
    // not its length. A step of (0.3, -0.4) gives (0.6, -0.8); if both pass the threshold, the
    // direction is one column right and one row down. No movement gives 0, 0 and the event is
    // still raised.
    const Engine::Vector2 delta = data.WorldPosition.XY() - _lastMousePosition.XY();
    const float length = delta.Length();
    Engine::Vector2 unit = length > 0.0F ? delta / length : Engine::Vector2{};
    if (std::fabs(unit.X) < DirectionThreshold) {
        unit.X = 0.0F;
    }
    if (std::fabs(unit.Y) < DirectionThreshold) {
        unit.Y = 0.0F;
    }
    // Up the screen is toward row 0.
    const DragDirection direction{DirectionOf(unit.X), -DirectionOf(unit.Y)};
    _lastMousePosition = data.WorldPosition;
    _drag->Raise(*this, data.WorldPosition, direction);
}

void CellView::OnPointerUp(const Engine::PointerEventData& data) {
    if (data.IsCanceled) {
        CancelPress();
        return;
    }
    _isMouseDown = false;
    _endDrag->Raise(*this, data.WorldPosition);
}

void CellView::CancelPress() {
    _isMouseDown = false;
    _cancelDrag->Raise(*this);
}

// Effects ---------------------------------------------------------------------

Engine::TweenHandle CellView::FadeBody(float alpha, double duration) {
    // The tween holds copies of the handles, so a part destroyed during the fade is passed over.
    // Clasps and overlays start from the body's alpha, or from 1 without a body.
    std::vector<Engine::Handle<Engine::SpriteRenderer>> parts{_backgroundImage};
    parts.insert(parts.end(), _linked.begin(), _linked.end());
    parts.insert(parts.end(), _overlays.begin(), _overlays.end());
    const Engine::SpriteRenderer* body = _backgroundImage.Get();
    const float from = body ? body->Alpha() : 1.0F;
    return _tweens
        .Value(from, alpha, duration,
               [parts](float value) {
                   for (const auto& part : parts) {
                       if (Engine::SpriteRenderer* renderer = part.Get()) {
                           renderer->SetAlpha(value);
                       }
                   }
               })
        .SetLink(*this);
}

// The callback runs when the flash ends or is killed, and at once on a destroyed view or one
// without a light.
void CellView::EffectMerge(std::function<void()> callback) {
    if (IsDestroyed()) {
        if (callback) {
            callback();
        }
        return;
    }
    // A merge cut short by the next one still hands its piece on (its callback runs on the kill).
    _flashSequence.Kill();
    _mergeScaleSequence.Kill();
    Engine::GameObject* body = Body();
    Engine::GameObject* light = LightObject();
    if (light) {
        _tweens.KillTweensOf(*light);
    }
    // Reduced motion leaves out the bounce and the sparks but keeps the flash, so the callback's
    // timing does not change.
    if (body && _isReducedMotion) {
        _tweens.KillTweensOf(*body);
        body->GetTransform().SetLocalScale(_bodyScale);
    } else if (body) {
        _tweens.KillTweensOf(*body);
        body->GetTransform().SetLocalScale(_bodyScale * MergeStartScale);
        _mergeScaleSequence = _tweens.CreateSequence()
                                  .Append(_tweens.Scale(*body, _bodyScale * MergeDipScale, MergeStepSeconds))
                                  .Append(_tweens.Scale(*body, _bodyScale, MergeStepSeconds))
                                  .SetLink(*body);
    }

    const int value = _data ? _data->Value() : 0;
    auto done = Once(std::move(callback));
    Engine::SpriteRenderer* flash = _light.Get();
    if (!light || !flash) {
        done();
    } else {
        light->SetActive(true);
        light->GetTransform().SetLocalScale(_lightScale * FlashStartScale);
        // Mostly white, so it reads as light on any piece, with a tint of the new piece's colour in its halo.
        flash->SetColor(PiecePalette::LightOf(value, FlashWhiteShare).WithAlpha(0.0F));
        // The accessors hold the bare renderer pointer, so the link to the renderer is what ends
        // the fade if it is destroyed.
        auto fade = [this, flash](float alpha, double seconds) {
            return _tweens.Fade([flash] { return flash->GetColor(); }, [flash](Engine::Color c) { flash->SetColor(c); }, alpha, seconds)
                .SetLink(*flash);
        };
        const Engine::Handle<Engine::GameObject> lightHandle = light->GetHandle();
        // Join runs a tween beside the one appended before it: size and alpha rise until 0.15 s,
        // then alpha falls while the size still grows until 0.55 s. The light is switched off
        // through a handle, as it may be gone by then.
        _flashSequence = _tweens.CreateSequence()
                             .Append(_tweens.Scale(*light, _lightScale * FlashPeakScale, FlashRiseSeconds))
                             .Join(fade(FlashPeakAlpha, FlashRiseSeconds))
                             .Append(fade(0.0F, FlashFadeSeconds))
                             .Join(_tweens.Scale(*light, _lightScale * FlashEndScale, FlashFadeSeconds))
                             .AppendCallback([lightHandle] {
                                 if (Engine::GameObject* object = lightHandle.Get()) {
                                     object->SetActive(false);
                                 }
                             })
                             .SetLink(*light)
                             .OnComplete(done)
                             .OnKill(done);
    }

    if (PSMerge* burst = _psMerge.Get(); burst && !_isReducedMotion) {
        burst->Show(value);
    }
}

void CellView::RemoveEffect(std::function<void()> callback) {
    if (IsDestroyed()) {
        if (callback) {
            callback();
        }
        return;
    }
    auto done = Once(std::move(callback));
    Engine::GameObject* body = Body();
    if (!body) {
        done();
        return;
    }
    // Killing an earlier removal runs that one's callback before the new one starts.
    _removeSequence.Kill();
    _mergeScaleSequence.Kill();
    _tweens.KillTweensOf(*body);
    // Stretches for 0.15 s, then flattens, slides and fades together for 0.25 s. Nothing here puts
    // scale, place or alpha back afterwards.
    _removeSequence = _tweens.CreateSequence()
                          .Append(_tweens.Scale(*body, {_bodyScale.X, _bodyScale.Y * RemoveStretch}, RemoveStretchSeconds))
                          .Append(_tweens.Scale(*body, {_bodyScale.X, 0.0F}, RemoveVanishSeconds))
                          .Join(_tweens.LocalMoveX(*body, RemoveSlideX, RemoveVanishSeconds).SetEase(Engine::Ease::InSine))
                          .Join(FadeBody(0.0F, RemoveVanishSeconds))
                          .SetLink(*body)
                          .OnComplete(done)
                          .OnKill(done);
}

void CellView::StopEffects() {
    // Killing the flash and the removal runs their callbacks, so whoever waits on them goes on.
    // The body keeps the scale it had at that moment.
    _mergeScaleSequence.Kill();
    _flashSequence.Kill();
    _removeSequence.Kill();
}

void CellView::CompleteTweens() {
    // Glides act on the view's own object, scaling on the body and the flash on the light, so each
    // is completed in turn. Body and light are looked up late because a completion callback may
    // have destroyed them.
    _tweens.CompleteTweensOf(GetGameObject());
    if (Engine::GameObject* body = Body()) {
        _tweens.CompleteTweensOf(*body);
    }
    if (Engine::GameObject* light = LightObject()) {
        _tweens.CompleteTweensOf(*light);
    }
}

void CellView::KillTweens() {
    // Sequences go first, through their handles, then the tweens left on each object.
    StopEffects();
    if (Engine::GameObject* light = LightObject()) {
        _tweens.KillTweensOf(*light);
    }
    if (Engine::GameObject* body = Body()) {
        _tweens.KillTweensOf(*body);
    }
    _tweens.KillTweensOf(GetGameObject());
}

void CellView::SetVisible(bool isVisible) {
    GetGameObject().SetActive(isVisible);
}

void CellView::Destroy() {
    if (!Component::IsDestroyed()) {
        GetScene().Destroy(GetGameObject());
    }
}

void CellView::Dispose() {
    // Fresh events drop the subscribers yet leave the pointers non-null, so a later press or
    // cancel still has something to raise.
    _beginDrag = std::make_unique<BeginDragEvent>();
    _drag = std::make_unique<DragEvent>();
    _endDrag = std::make_unique<EndDragEvent>();
    _cancelDrag = std::make_unique<CancelDragEvent>();
}

// Lifecycle -------------------------------------------------------------------

void CellView::OnDisable() {
    // A hidden or destroyed view gets no release: the press on it ends now,
    // and whoever drags its piece must let go.
    if (_isMouseDown || IsCaptured()) {
        CancelPress();
    }
    // Waiting needs frames, and a hidden view gets none: whoever waits would wait for ever.
    if (!_waiters.empty()) {
        _movingCounter = 0;
        ReleaseWaiters();
    }
}

// The order matters. The events are replaced first, so what follows reaches no drag listener. The
// shared data can outlive the view, so its captured flag is cleared, or the piece would stay held
// with no view. Killing the tweens then runs the effects' callbacks, and the waiters go last, as
// no further frame will release them.
void CellView::OnDestroy() {
    // The press on it was cancelled as it was disabled, just before.
    Dispose();
    if (_data && _data->IsCaptured()) {
        _data->SetIsCaptured(false);
    }
    KillTweens();
    _debugDestroy = true;
    _movingCounter = 0;
    ReleaseWaiters();
}

}  // namespace Tessera::View
