/*
 * Displays the state of play: level, score, spawn timer, booster tools and the count for 20. The
 * window controller pushes values in through the setters, and the clicks of the tools and the
 * pause button go out again as this view's own events. SetParts has to come first, as it fills the
 * handles the other methods work on; a part whose handle is empty is skipped. The timer alone also
 * moves between calls, as Update eases its bar towards the last value given.
 */
#include "game/ui/UIHudView.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/locale/LocalizedItem.h"
#include "game/ui/IToolsBase.h"

#include <fmt/format.h>

namespace Tessera::UI {

using Engine::HandleOf;

namespace {

void SetActive(const Engine::Handle<Engine::GameObject>& object, bool isActive) {
    if (Engine::GameObject* found = object.Get()) {
        found->SetActive(isActive);
    }
}

}  // namespace

// Drops the old subscriptions and tools first, so a second call would not raise clicks twice. Null
// tools are skipped.
void UIHudView::SetParts(const Parts& parts) {
    _clicks.Dispose();
    _tools.clear();
    for (IToolsBase* tool : parts.Tools) {
        if (!tool) {
            continue;
        }
        _tools.push_back(tool->GetHandle<IToolsBase>());
        // Copied so that the click handlers own the id and need not ask the tool for it.
        const std::string uid = tool->Uid();
        _clicks += tool->UseClick.Subscribe([this, uid] { UseClick.Raise(uid); });
        _clicks += tool->AddClick.Subscribe([this, uid] { AddClick.Raise(uid); });
    }
    if (parts.PauseButton) {
        _clicks += parts.PauseButton->OnClick().Subscribe([this] { PauseButtonClick.Raise(); });
    }
    _frozenTimerPanel = HandleOf(parts.FrozenTimerPanel);
    _frozenTimerBar = HandleOf(parts.FrozenTimerBar);
    _timerPanel = HandleOf(parts.TimerPanel);
    _timerBar = HandleOf(parts.TimerBar);
    _stagePanel = HandleOf(parts.StagePanel);
    _endlessPanel = HandleOf(parts.EndlessPanel);
    _endlessBestRow = HandleOf(parts.EndlessBestRow);
    _note = HandleOf(parts.Note);
    _currentLevel = HandleOf(parts.CurrentLevel);
    _nextLevel = HandleOf(parts.NextLevel);
    _textScore = HandleOf(parts.TextScore);
    _scoreBar = HandleOf(parts.ScoreBar);
    _endlessBestScore = HandleOf(parts.EndlessBestScore);
    _endlessScore = HandleOf(parts.EndlessScore);
    _20Score = HandleOf(parts.Score20);
}

// Only ever sets changed to true and never clears it, so the caller must start it at false. An
// equal text is not written again.
void UIHudView::SetText(const Engine::Handle<Engine::Label>& label, const std::string& text, bool& changed) {
    if (Engine::Label* found = label.Get(); found && found->Text() != text) {
        found->SetText(text);
        changed = true;
    }
}

void UIHudView::SetLevel(const std::string& level, const std::string& nextLevel) {
    bool changed = false;
    SetText(_currentLevel, level, changed);
    SetText(_nextLevel, nextLevel, changed);
}

void UIHudView::SetScore(std::int32_t score, std::int32_t maxScore) {
    // A target of 0 would divide by zero below, so the old text and bar stay. Otherwise 30 of 120
    // reads "30/120" and fills the bar to 0.25.
    if (maxScore == 0) {
        return;
    }
    bool changed = false;
    SetText(_textScore, fmt::format("{0}/{1}", score, maxScore), changed);
    if (Engine::Image* bar = _scoreBar.Get()) {
        bar->SetFillAmount(static_cast<float>(score) / static_cast<float>(maxScore));
    }
    // Refreshes come with every inventory change; only a new score pulses.
    if (Engine::Label* text = _textScore.Get(); text && changed) {
        Pulse(*text);
    }
}

void UIHudView::SetScoreEndless(std::int32_t score, std::int32_t best) {
    bool changed = false;
    SetText(_endlessScore, fmt::format("{0}", score), changed);
    // Held in a flag of its own, so a new best alone does not make the score pulse.
    bool bestChanged = false;
    SetText(_endlessBestScore, fmt::format("{0}", best), bestChanged);
    if (Engine::Label* text = _endlessScore.Get(); text && changed) {
        Pulse(*text);
    }
}

void UIHudView::Pulse(Engine::Label& text) {
    if (_isReducedMotion) {
        return;
    }
    Engine::GameObject& object = text.GetGameObject();
    // A pulse may still be running when the next score comes. It is stopped and the scale put back
    // to 1, or the new pulse would start from a half-grown label.
    _tweens.KillTweensOf(object);
    object.GetTransform().SetLocalScale({1.0F, 1.0F});
    _tweens.CreateSequence()
        .Append(_tweens.Scale(object, PulseUpScale, PulseUpSeconds).SetEase(Engine::Ease::InOutSine))
        .Append(_tweens.Scale(object, PulseDownScale, PulseDownSeconds).SetEase(Engine::Ease::InOutSine))
        .Append(_tweens.Scale(object, 1.0F, PulseBackSeconds).SetEase(Engine::Ease::InOutSine))
        .SetLink(object);
}

void UIHudView::SetTimer(float value, float maxValue) {
    if (maxValue == 0.0F) {
        return;
    }
    const float fill = value / maxValue;
    _fillAmount = fill;
    Engine::Image* bar = _timerBar.Get();
    if (bar && fill > bar->FillAmount()) {
        bar->SetFillAmount(fill);
        if (Engine::Image* frozen = _frozenTimerBar.Get()) {
            frozen->SetFillAmount(fill);
        }
    }
}

void UIHudView::Update() {
    Engine::Image* bar = _timerBar.Get();
    if (!bar) {
        return;
    }
    const float fill = bar->FillAmount();
    // Covers a share of the remaining gap equal to the frame time in seconds: from 0.8 towards 0.6
    // with a frame of 0.02 the bar goes to 0.796. The steps shrink as the gap closes.
    bar->SetFillAmount(fill + (_fillAmount - fill) * static_cast<float>(GetTime().DeltaTime()));
    if (Engine::Image* frozen = _frozenTimerBar.Get()) {
        frozen->SetFillAmount(bar->FillAmount());
    }
}

// Exactly one of the two panels is meant to show. Their bars are kept at the same fill, so the
// swap causes no jump.
void UIHudView::ShowFrozenBar(bool isVisible) {
    SetActive(_frozenTimerPanel, isVisible);
    SetActive(_timerPanel, !isVisible);
}

void UIHudView::ShowEndlessMode() {
    SetActive(_stagePanel, false);
    SetActive(_endlessPanel, true);
}

void UIHudView::ShowStageMode() {
    SetActive(_endlessPanel, false);
    SetActive(_stagePanel, true);
}

// The note and the best score take turns: a text id shows the note and hides the best row, an
// empty id does the reverse. Without a note label or its localized item neither is changed.
void UIHudView::ShowNote(const std::string& textId, std::vector<std::string> values) {
    Engine::Label* note = _note.Get();
    Locale::LocalizedItem* item = note ? Locale::LocalizedItem::Of(*note) : nullptr;
    if (!item) {
        return;
    }
    item->SetKey(textId, std::move(values));
    note->GetGameObject().SetActive(!textId.empty());
    SetActive(_endlessBestRow, textId.empty());
}

// Goes through the whole list without stopping at a match, so several tools with the same id are
// all updated; an unknown id does nothing. StartFrozeTimer and EnabledTool search the same way.
void UIHudView::UpdateTools(const std::string& uid, std::int32_t count) {
    for (const auto& handle : _tools) {
        if (IToolsBase* tool = handle.Get(); tool && tool->Uid() == uid) {
            tool->UpdateTools(uid, count);
        }
    }
}

void UIHudView::StartFrozeTimer(float timeFroze, const std::string& uid) {
    for (const auto& handle : _tools) {
        if (IToolsBase* tool = handle.Get(); tool && tool->Uid() == uid) {
            tool->StartFrozeTimer(timeFroze);
        }
    }
}

void UIHudView::EnabledTool(const std::string& uid, bool isEnabled) {
    for (const auto& handle : _tools) {
        if (IToolsBase* tool = handle.Get(); tool && tool->Uid() == uid) {
            tool->EnableTool(isEnabled);
        }
    }
}

void UIHudView::SetCountValue20(const std::string& text) {
    bool changed = false;
    SetText(_20Score, text, changed);
}

}  // namespace Tessera::UI
