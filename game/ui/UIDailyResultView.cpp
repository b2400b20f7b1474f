/*
 * Shows a daily game's figures and passes its button clicks on. SetParts links the buttons and
 * keeps handles, ShowFigures shows the view and fills the labels, and ShowShareButton hides or
 * reveals the share button.
 */
#include "game/ui/UIDailyResultView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/locale/LocalizedItem.h"

namespace Tessera::UI {

using Engine::HandleOf;

namespace {

// Sets key and values together, so one label can switch between texts, as the rank line does;
// without a label or its LocalizedItem nothing happens.
void Localize(const Engine::Handle<Engine::Label>& label, std::string id, std::vector<std::string> values) {
    if (Engine::Label* found = label.Get(); auto* item = found ? Locale::LocalizedItem::Of(*found) : nullptr) {
        item->SetKey(std::move(id), std::move(values));
    }
}

}  // namespace

void UIDailyResultView::SetParts(const Parts& parts) {
    // Drops the earlier click subscriptions first, so a repeated call does not raise each event
    // twice per press.
    _clicks.Dispose();
    if (parts.ButtonMenu) {
        SetCloseButton(parts.ButtonMenu->OnClick(), parts.ButtonMenu->GetGameObject());
    }
    if (parts.ButtonShare) {
        _clicks += parts.ButtonShare->OnClick().Subscribe([this] { ShareClick.Raise(); });
        _buttonShare = HandleOf(&parts.ButtonShare->GetGameObject());
    }
    if (parts.ButtonCalendar) {
        _clicks += parts.ButtonCalendar->OnClick().Subscribe([this] { CalendarClick.Raise(); });
    }
    _textKind = HandleOf(parts.TextKind);
    _textScore = HandleOf(parts.TextScore);
    _textRank = HandleOf(parts.TextRank);
    _textBest = HandleOf(parts.TextBest);
    _textStreak = HandleOf(parts.TextStreak);
}

void UIDailyResultView::ShowFigures(const Figures& figures) {
    Show();
    Localize(_textKind, figures.KindId, {figures.Day});
    if (Engine::Label* score = _textScore.Get()) {
        score->SetText(std::to_string(figures.Score));
    }
    // Rank 3 of 12 ranked days fills the text with "3" and "12"; 0 means no rank and picks a text
    // without values.
    if (figures.Rank > 0) {
        Localize(_textRank, "daily_result_rank", {std::to_string(figures.Rank), std::to_string(figures.RankedDays)});
    } else {
        Localize(_textRank, "daily_result_unranked", {});
    }
    Localize(_textBest, "daily_result_best", {std::to_string(figures.Best)});
    Localize(_textStreak, "daily_streak", {std::to_string(figures.Streak)});
}

void UIDailyResultView::ShowShareButton(bool isShown) {
    if (Engine::GameObject* button = _buttonShare.Get()) {
        button->SetActive(isShown);
    }
}

}  // namespace Tessera::UI
