/*
 * SetParts turns the raw part pointers into handles, and each of the two Show methods fills one
 * group and hides the other. It has to run before them, or they find nothing to fill. A missing
 * part is skipped, and the rest of the screen is still set.
 */
#include "game/ui/UIGameOverView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/locale/LocalizedItem.h"

#include <algorithm>
#include <string>

namespace Tessera::UI {

using Engine::HandleOf;

namespace {

void SetText(const Engine::Handle<Engine::Label>& label, std::string text) {
    if (Engine::Label* found = label.Get()) {
        found->SetText(std::move(text));
    }
}

void SetActive(const Engine::Handle<Engine::GameObject>& object, bool isActive) {
    if (Engine::GameObject* found = object.Get()) {
        found->SetActive(isActive);
    }
}

}  // namespace

void UIGameOverView::SetParts(const Parts& parts) {
    // Drops the earlier restart subscription, so a repeated call does not raise RestartClick twice
    // for one click.
    _clicks.Dispose();
    if (parts.ButtonHome) {
        // Home gets no event of its own: it is registered as the base view's close button, and the
        // game-over controller listens to Close.
        SetCloseButton(parts.ButtonHome->OnClick(), parts.ButtonHome->GetGameObject());
    }
    if (parts.ButtonRestart) {
        _clicks += parts.ButtonRestart->OnClick().Subscribe([this] { RestartClick.Raise(); });
    }
    _stageGroup = HandleOf(parts.StageGroup);
    _bar = HandleOf(parts.Bar);
    _textLevel = HandleOf(parts.TextLevel);
    _textNextLevel = HandleOf(parts.TextNextLevel);
    _textProgress = HandleOf(parts.TextProgress);
    _endlessGroup = HandleOf(parts.EndlessGroup);
    _textScore = HandleOf(parts.TextScore);
    _textBest = HandleOf(parts.TextBest);
}

void UIGameOverView::ShowGameOver(std::int32_t maxLevel, std::int32_t score, std::int32_t scoreLevel) {
    Show();
    SetActive(_stageGroup, true);
    SetActive(_endlessGroup, false);
    SetText(_textLevel, std::to_string(maxLevel));
    SetText(_textNextLevel, std::to_string(maxLevel + 1));
    SetText(_textProgress, std::to_string(score) + "/" + std::to_string(scoreLevel));
    if (Engine::Image* bar = _bar.Get()) {
        // The target is tested first, so there is no division by zero. A score of 150 against 200
        // fills 0.75, 250 against 200 is clamped to 1, and a target of 0 leaves the bar empty.
        bar->SetFillAmount(scoreLevel > 0 ? std::clamp(static_cast<float>(score) / static_cast<float>(scoreLevel), 0.0F, 1.0F) : 0.0F);
    }
}

void UIGameOverView::ShowEndless(std::int32_t score, std::int32_t best) {
    Show();
    SetActive(_stageGroup, false);
    SetActive(_endlessGroup, true);
    SetText(_textScore, std::to_string(score));
    // The best score goes in as a value of the localized text, so the wording stays with the
    // translation. A label without a LocalizedItem is left as it is.
    if (Engine::Label* label = _textBest.Get(); auto* item = label ? Locale::LocalizedItem::Of(*label) : nullptr) {
        item->SetValues({std::to_string(best)});
    }
}

}  // namespace Tessera::UI
