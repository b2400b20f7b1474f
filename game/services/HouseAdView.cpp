#include "game/services/HouseAdView.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <cmath>
#include <type_traits>
#include <utility>

namespace Tessera::Ads {

void HouseAdView::Setup(const Parts& parts) {
    auto handle = [](auto* component) {
        using T = std::remove_pointer_t<decltype(component)>;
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

void HouseAdView::SetContent(const std::string& title, const std::string& text, const std::string& note, const std::string& closeCaption) {
    const std::pair<Engine::Label*, const std::string*> texts[] = {
        {_title.Get(), &title}, {_text.Get(), &text}, {_note.Get(), &note}, {_closeCaption.Get(), &closeCaption}};
    for (const auto& [label, value] : texts) {
        if (label) {
            label->SetText(*value);
        }
    }
}

void HouseAdView::Play(double seconds, std::string countdown, std::string finished, bool isCloseShownAtOnce) {
    _secondsLeft = seconds;
    _countdownText = std::move(countdown);
    _finishedText = std::move(finished);
    _isPlaying = true;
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

const std::string& HouseAdView::CountdownText() const {
    static const std::string none;
    const Engine::Label* label = _countdown.Get();
    return label ? label->Text() : none;
}

std::string HouseAdView::Format(const std::string& text, int value) {
    std::string result = text;
    if (const auto at = result.find("{0}"); at != std::string::npos) {
        result.replace(at, 3, std::to_string(value));
    }
    return result;
}

void HouseAdView::Update() {
    if (!_isPlaying || _isFinished) {
        return;
    }
    _secondsLeft -= GetTime().UnscaledDeltaTime();
    if (_secondsLeft > 1e-9) {
        ShowCountdown();
        return;
    }
    _isFinished = true;
    if (Engine::Button* close = _close.Get()) {
        close->GetGameObject().SetActive(true);
    }
    ShowCountdown();
    Finished.Raise();
}

void HouseAdView::ShowCountdown() {
    if (Engine::Label* label = _countdown.Get()) {
        label->SetText(_isFinished ? _finishedText : Format(_countdownText, static_cast<int>(std::ceil(_secondsLeft - 1e-9))));
    }
}

}  // namespace Tessera::Ads
