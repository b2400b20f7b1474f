#include "game/ui/UITheatreView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ScrubBar.h"
#include "game/ui/TwoStateButton.h"
#include "game/ui/WindowSkin.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Tessera::UI {

void UITheatreView::SetParts(const Parts& parts) {
    _clicks.Dispose();
    const auto wire = [this](Engine::Button* button, Engine::Event<>& raised) {
        if (button) {
            _clicks += button->OnClick().Subscribe([&raised] { raised.Raise(); });
        }
    };
    wire(parts.ButtonPlay, PlayClick);
    wire(parts.ButtonStepBack, StepBackClick);
    wire(parts.ButtonStepForward, StepForwardClick);
    wire(parts.ButtonPlayOn, PlayOnClick);
    for (int i = 0; i < SpeedCount; ++i) {
        if (Engine::Button* button = parts.ButtonSpeeds[static_cast<std::size_t>(i)]) {
            _clicks += button->OnClick().Subscribe([this, i] { SpeedClick.Raise(i); });
            _speeds[static_cast<std::size_t>(i)] = button->GetHandle<Engine::Button>();
        }
    }
    if (parts.Scrub) {
        _clicks += parts.Scrub->Moved.Subscribe([this](float fraction) { SeekMoved.Raise(fraction); });
        _clicks += parts.Scrub->Released.Subscribe([this](float fraction) { SeekChosen.Raise(fraction); });
    }
    if (parts.ButtonClose) {
        SetCloseButton(parts.ButtonClose->OnClick(), parts.ButtonClose->GetGameObject());
    }
    _playFace = Engine::HandleOf(parts.PlayFace);
    _progress = Engine::HandleOf(parts.Progress);
    _curve.clear();
    for (Engine::Image* column : parts.Curve) {
        _curve.push_back(Engine::HandleOf(column));
    }
    _curveHeight = parts.CurveHeight;
    _score = Engine::HandleOf(parts.TextScore);
    _time = Engine::HandleOf(parts.TextTime);
    _practice = Engine::HandleOf(parts.TextPractice);
    _controls = Engine::HandleOf(parts.Controls);
}

void UITheatreView::SetCurve(const std::vector<int>& scores) {
    const int highest = scores.empty() ? 0 : *std::max_element(scores.begin(), scores.end());
    for (std::size_t i = 0; i < _curve.size(); ++i) {
        Engine::Image* column = _curve[i].Get();
        auto* rect = column ? column->GetGameObject().GetComponent<Engine::RectTransform>() : nullptr;
        if (!rect) {
            continue;
        }
        // Each column shows the score at its middle moment; a game that never scored shows a flat line.
        const std::size_t sample = scores.empty() ? 0 : std::min(scores.size() - 1, (2 * i + 1) * scores.size() / (2 * _curve.size()));
        const float share = highest > 0 && !scores.empty() ? static_cast<float>(scores[sample]) / static_cast<float>(highest) : 0.0F;
        const float height = std::max(2.0F, share * _curveHeight);
        const Engine::Vector2 placed = rect->AnchoredPosition();
        rect->SetSize({rect->Size().X, height});
        // Standing on the track: the column's foot stays where the template put it.
        rect->SetAnchoredPosition({placed.X, -_curveHeight / 2.0F + height / 2.0F});
    }
}

void UITheatreView::Display(const Shown& shown) {
    if (Engine::Label* score = _score.Get()) {
        score->SetText(std::to_string(shown.Score));
    }
    if (Engine::Label* time = _time.Get()) {
        time->SetText(TimeText(shown.Seconds, shown.DurationSeconds));
        time->GetGameObject().SetActive(!shown.IsPractice);
    }
    if (Engine::Label* practice = _practice.Get()) {
        practice->GetGameObject().SetActive(shown.IsPractice);
    }
    if (Engine::GameObject* controls = _controls.Get()) {
        controls->SetActive(!shown.IsPractice);
    }
    if (Engine::Image* progress = _progress.Get()) {
        progress->SetFillAmount(
            shown.DurationSeconds > 0.0 ? static_cast<float>(std::clamp(shown.Seconds / shown.DurationSeconds, 0.0, 1.0)) : 0.0F);
    }
    if (TwoStateButton* face = _playFace.Get()) {
        // The button shows what a press does.
        face->Switch(!shown.IsPlaying);
    }
    for (int i = 0; i < SpeedCount; ++i) {
        Engine::Button* button = _speeds[static_cast<std::size_t>(i)].Get();
        if (Engine::Graphic* face = button ? button->TargetGraphic() : nullptr) {
            face->SetColor(i == shown.SpeedIndex ? Engine::Color::White() : Engine::Color::FromRgba8(0x70, 0x78, 0x88));
        }
    }
}

std::string UITheatreView::TimeText(double seconds, double durationSeconds) {
    const auto format = [hasHours = durationSeconds >= 3600.0](double at) {
        const auto whole = static_cast<long long>(std::floor(std::max(0.0, at)));
        if (hasHours) {
            return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
        }
        return fmt::format("{}:{:02}", whole / 60, whole % 60);
    };
    return format(seconds) + " / " + format(durationSeconds);
}

}  // namespace Tessera::UI
