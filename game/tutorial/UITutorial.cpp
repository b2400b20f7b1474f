/*
 * Runs the tutorial's overlay: a balloon with a picture and words, a hand that loops along a path,
 * and the Next and Skip buttons. SetParts supplies the handles and the message list that the other
 * methods work from, so it comes first. SetMessage picks a message by index, and ShowWords, run
 * again on each Update, keeps its words matched to the input in use. Clicks leave as the NextClick
 * and SkipAllClick events.
 */
#include "game/tutorial/UITutorial.h"

#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/locale/LocalizedItem.h"

#include <fmt/format.h>

#include <utility>

namespace Tessera::Tutorial {

void UITutorial::SetParts(Parts parts) {
    _sprites = std::move(parts.Messages);
    _balloon = Engine::HandleOf(parts.Balloon);
    _balloonImage = Engine::HandleOf(parts.BalloonImage);
    _balloonText = Engine::HandleOf(parts.BalloonText);
    _image20 = Engine::HandleOf(parts.Image20);
    _handHolder = Engine::HandleOf(parts.HandHolder);
    _nextButton = parts.NextButton ? parts.NextButton->GetGameObject().GetHandle() : Engine::Handle<Engine::GameObject>();
    _skipButton = parts.SkipButton ? parts.SkipButton->GetGameObject().GetHandle() : Engine::Handle<Engine::GameObject>();
    // Old click subscriptions go first, or a second call with the same buttons would raise each
    // event twice per click.
    _clicks.Dispose();
    if (parts.NextButton) {
        _clicks += parts.NextButton->OnClick().Subscribe([this] { NextClick.Raise(); });
    }
    if (parts.SkipButton) {
        _clicks += parts.SkipButton->OnClick().Subscribe([this] { SkipAllClick.Raise(); });
    }
    // The Skip button is left as it was; only these four start hidden.
    ShowHand(false);
    ShowBalloon(false);
    ShowNextButton(false);
    ShowImage20(false);
}

void UITutorial::SetActive(const Engine::Handle<Engine::GameObject>& object, bool isActive) {
    if (Engine::GameObject* found = object.Get()) {
        found->SetActive(isActive);
    }
}

// A part that was not given or is gone counts as not shown.
bool UITutorial::IsActive(const Engine::Handle<Engine::GameObject>& object) {
    const Engine::GameObject* found = object.Get();
    return found && found->IsActiveSelf();
}

void UITutorial::ShowHand(bool isShown) {
    SetActive(_handHolder, isShown);
}
void UITutorial::ShowBalloon(bool isShown) {
    SetActive(_balloon, isShown);
}
void UITutorial::ShowImage20(bool isShown) {
    SetActive(_image20, isShown);
}
void UITutorial::ShowSkipButton(bool isShown) {
    SetActive(_skipButton, isShown);
}
void UITutorial::ShowNextButton(bool isShown) {
    SetActive(_nextButton, isShown);
}

bool UITutorial::IsHandShown() const {
    return IsActive(_handHolder);
}
bool UITutorial::IsBalloonShown() const {
    return IsActive(_balloon);
}
bool UITutorial::IsNextButtonShown() const {
    return IsActive(_nextButton);
}
bool UITutorial::IsImage20Shown() const {
    return IsActive(_image20);
}

void UITutorial::SetMessage(int id) {
    // With three messages, ids 0 to 2 pass; -1 and 3 are logged and change nothing.
    if (id < 0 || static_cast<std::size_t>(id) >= _sprites.size()) {
        Engine::Log::Error(fmt::format("Tutorial message {} does not exist; the balloon keeps its message", id));
        return;
    }
    _messageId = id;
    const Message& message = _sprites[static_cast<std::size_t>(id)];
    if (Engine::Image* image = _balloonImage.Get()) {
        image->SetSprite(message.Picture);
    }
    // Forgetting the shown id makes ShowWords write again even when the new message shares its
    // text id with the last one.
    _shownTextId.clear();
    ShowWords();
}

bool UITutorial::IsKeyboardInUse() const {
    const Engine::EventSystem* events = Engine::EventSystem::Of(GetScene());
    return events && events->GetInput().IsKeyboardInUse();
}

void UITutorial::ShowWords() {
    if (_messageId < 0) {
        return;
    }
    const Message& message = _sprites[static_cast<std::size_t>(_messageId)];
    // The keyboard wording is used only where the message has one. The choice is made anew each
    // frame, so the words follow a player who changes input mid-message.
    const std::string& id = IsKeyboardInUse() && !message.KeysTextId.empty() ? message.KeysTextId : message.TextId;
    if (id == _shownTextId) {
        return;
    }
    _shownTextId = id;
    if (Engine::Label* text = _balloonText.Get()) {
        if (Locale::LocalizedItem* item = Locale::LocalizedItem::Of(*text)) {
            item->SetKey(id);
        } else {
            text->SetText(id);  // a bare overlay, as in tests: the id is what there is to show
        }
    }
}

void UITutorial::Update() {
    ShowWords();
}

// The old loop ends first, so two never pull at the hand. An empty path therefore just stops it,
// leaving its visibility alone.
void UITutorial::MoveHandByPath(std::vector<Engine::Vector3> positions) {
    KillMoveHand();
    _path = std::move(positions);
    Engine::GameObject* hand = _handHolder.Get();
    if (!hand || _path.empty()) {
        return;
    }
    ShowHand(true);
    const Engine::Vector3 first = _path.front();
    _sequence = _tweens.CreateSequence();
    // Each round first puts the hand back on the first point. The callback holds a handle, not a
    // pointer, because it runs later, when the hand may be gone.
    _sequence
        .AppendCallback([handle = _handHolder, first] {
            if (Engine::GameObject* held = handle.Get()) {
                held->GetTransform().SetPosition(first);
            }
        })
        .Append(_tweens.Path(*hand, _path, HandPathSeconds).SetEase(Engine::Ease::Linear))
        .SetLoops(-1, Engine::LoopType::Restart)
        .SetLink(*hand);
}

// Stops the movement only; callers that want the hand hidden also call ShowHand(false).
void UITutorial::KillMoveHand() {
    _sequence.Kill();
    _sequence = {};
}

// The click callbacks capture this overlay, so they must not outlast it.
void UITutorial::OnDestroy() {
    KillMoveHand();
    _clicks.Dispose();
}

}  // namespace Tessera::Tutorial
