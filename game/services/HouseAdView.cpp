/*
 * Runs a full-screen advertisement card whose wording arrives as text ids. Setup must come first,
 * since it stores the handles the other methods look up; Play then starts a count that Update
 * lowers until it raises Finished. Button clicks and the back key are passed on as events, and
 * taking the card down is left to their subscribers.
 */
#include "game/services/HouseAdView.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/locale/LocalizedItem.h"

#include <cmath>
#include <type_traits>
#include <utility>

namespace Tessera::Ads {

void HouseAdView::Setup(const Parts& parts) {
    auto handle = [](auto* component) {
        using T = std::remove_pointer_t<decltype(component)>;
        // A missing part becomes an empty handle, which the later methods check for and skip.
        return component ? component->template GetHandle<T>() : Engine::Handle<T>();
    };
    _title = handle(parts.Title);
    _text = handle(parts.Text);
    _note = handle(parts.Note);
    _countdown = handle(parts.Countdown);
    _closeCaption = handle(parts.CloseCaption);
    _close = handle(parts.Close);
    if (parts.Close) {
        _closeClicked = parts.Close->OnClick().Subscribe([this] { CloseClicked.Raise(); });
    }
    if (parts.Card) {
        _cardClicked = parts.Card->OnClick().Subscribe([this] { CardClicked.Raise(); });
    }
}

void HouseAdView::SetContent(const std::string& titleId, const std::string& textId, const std::string& noteId,
                             const std::string& closeCaptionId) {
    const std::pair<Engine::Label*, const std::string*> texts[] = {
        {_title.Get(), &titleId}, {_text.Get(), &textId}, {_note.Get(), &noteId}, {_closeCaption.Get(), &closeCaptionId}};
    for (const auto& [label, id] : texts) {
        if (auto* item = label ? Locale::LocalizedItem::Of(*label) : nullptr) {
            item->SetKey(*id);
        }
    }
}

void HouseAdView::Play(double seconds, std::string countdownId, std::string finishedId, bool isCloseShownAtOnce) {
    _secondsLeft = seconds;
    _countdownId = std::move(countdownId);
    _finishedId = std::move(finishedId);
    _isPlaying = true;
    // Clearing this lets a view that has already finished count again.
    _isFinished = false;
    if (Engine::Button* close = _close.Get()) {
        close->GetGameObject().SetActive(isCloseShownAtOnce);
    }
    ShowCountdown();
}

bool HouseAdView::IsCloseShown() const {
    const Engine::Button* close = _close.Get();
    return close && close->GetGameObject().IsActiveInHierarchy();
}

bool HouseAdView::EscapeClick() {
    if (IsCloseShown()) {
        CloseClicked.Raise();
    }
    return true;
}

const std::string& HouseAdView::CountdownText() const {
    // Being static, the empty string outlives the call, so the returned reference stays valid.
    static const std::string none;
    const Engine::Label* label = _countdown.Get();
    return label && label->GetGameObject().IsActiveInHierarchy() ? label->Text() : none;
}

void HouseAdView::Update() {
    if (!_isPlaying || _isFinished) {
        return;
    }
    _secondsLeft -= GetTime().UnscaledDeltaTime();
    // A rounding remainder left by repeated subtraction counts as zero, so the end does not slip
    // to another frame.
    if (_secondsLeft > 1e-9) {
        ShowCountdown();
        return;
    }
    // Set before ShowCountdown, which picks the final text by it, and before Finished is raised,
    // so subscribers already see the ended state and the close button.
    _isFinished = true;
    if (Engine::Button* close = _close.Get()) {
        close->GetGameObject().SetActive(true);
    }
    ShowCountdown();
    Finished.Raise();
}

void HouseAdView::ShowCountdown() {
    Engine::Label* label = _countdown.Get();
    auto* item = label ? Locale::LocalizedItem::Of(*label) : nullptr;
    if (!item) {
        return;
    }
    // An advertisement with nothing to say once its count is over (an
    // interstitial, whose close button now speaks for itself) drops the line.
    label->GetGameObject().SetActive(!_isFinished || !_finishedId.empty());
    if (_isFinished) {
        if (!_finishedId.empty()) {
            item->SetKey(_finishedId, {});
        }
    } else {
        // Rounds up, so 2.3 seconds left shows 3, and 1 stays until the end; the tiny subtraction
        // keeps 2.0000000001 at 2 instead of 3.
        item->SetKey(_countdownId, {std::to_string(static_cast<int>(std::ceil(_secondsLeft - 1e-9)))});
    }
}

}  // namespace Tessera::Ads
