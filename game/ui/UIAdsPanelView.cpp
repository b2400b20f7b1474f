/*
 * Shows the countdown of the continue offer and passes on its button presses. StartTimer runs a
 * tween sequence for the bar and the digits, then calls back its owner, while Update separately
 * waits to reveal the skip button. SetParts has to come first, since the sequence is built from
 * the parts it stored.
 */
#include "game/ui/UIAdsPanelView.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <cmath>
#include <string>

namespace Tessera::UI {

void UIAdsPanelView::SetParts(const Parts& parts) {
    // Old subscriptions go first, so wiring again does not raise ContinueClick twice for one
    // press.
    _clicks.Dispose();
    if (parts.ButtonSkip) {
        _buttonSkip = parts.ButtonSkip->GetHandle<Engine::Button>();
        SetCloseButton(parts.ButtonSkip->OnClick(), parts.ButtonSkip->GetGameObject());
    }
    if (parts.ButtonContinue) {
        _buttonContinue = parts.ButtonContinue->GetHandle<Engine::Button>();
        _clicks += parts.ButtonContinue->OnClick().Subscribe([this] { ContinueClick.Raise(); });
    }
    _bar = parts.Bar ? parts.Bar->GetHandle<Engine::Image>() : Engine::Handle<Engine::Image>();
    _textTime = parts.TextTime ? parts.TextTime->GetHandle<Engine::Label>() : Engine::Handle<Engine::Label>();
}

void UIAdsPanelView::StartTimer(std::function<void()> backFunction) {
    _backFunction = std::move(backFunction);
    ShowCloseButton(false);
    Show();
    _skipAt = GetTime().RealtimeSinceStartup() + SkipDelay;
    // Ends a sequence left from an earlier start, so two countdowns never run side by side.
    StopAnimations();
    _sequence = _tweens.CreateSequence();
    if (Engine::Image* bar = _bar.Get()) {
        bar->SetFillAmount(1.0F);
        _sequence.Append(_tweens.To([bar] { return bar->FillAmount(); }, [bar](float fill) { bar->SetFillAmount(fill); }, 0.0F, AdsTime)
                             .SetEase(Engine::Ease::Linear));
    }
    Engine::Handle<Engine::Label> text = _textTime;
    auto seconds = _tweens
                       .Value(CountFrom, 0.0F, CountFrom,
                              [text](float value) {
                                  if (Engine::Label* label = text.Get()) {
                                      // Rounds down and adds one, so the digits name the second in
                                      // progress: 9.4 shows 10 and 0.3 shows 1.
                                      label->SetText(std::to_string(static_cast<int>(std::floor(value)) + 1));
                                  }
                              })
                       .SetEase(Engine::Ease::Linear);
    // The digits run alongside the bar; without a bar they are appended and carry the countdown's
    // length alone.
    if (_bar) {
        _sequence.Join(seconds);
    } else {
        _sequence.Append(seconds);
    }
    _sequence.AppendCallback([this] {
        if (_backFunction) {
            _backFunction();
        }
    });
    _sequence.SetUnscaled().SetLink(*this);
}

void UIAdsPanelView::StopAnimations() {
    _sequence.Kill();
}

void UIAdsPanelView::SetContinueEnabled(bool isEnabled) {
    if (Engine::Button* button = _buttonContinue.Get()) {
        button->SetInteractable(isEnabled);
    }
}

void UIAdsPanelView::Update() {
    // Real time: a paused or slowed game does not hold the way out back.
    if (_skipAt >= 0.0 && GetTime().RealtimeSinceStartup() >= _skipAt) {
        // A negative time means nothing is pending, so the button is revealed once per start.
        _skipAt = -1.0;
        ShowCloseButton(true);
    }
}

}  // namespace Tessera::UI
