/*
 * Draws the daily calendar: SetParts keeps handles to the template's labels and cells, and
 * ShowDays later writes the days into them by position. Handles are looked up at each use, and a
 * part whose handle comes back empty is skipped.
 */
#include "game/ui/UIDailyCalendarView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/locale/LocalizedItem.h"
#include "game/ui/WindowSkin.h"

namespace Tessera::UI {

using Engine::HandleOf;

namespace {

// Changes only the values of the label's localized text and leaves its key alone; does nothing
// without a label or a LocalizedItem on it.
void SetValues(const Engine::Handle<Engine::Label>& label, std::vector<std::string> values) {
    if (Engine::Label* found = label.Get(); auto* item = found ? Locale::LocalizedItem::Of(*found) : nullptr) {
        item->SetValues(std::move(values));
    }
}

}  // namespace

void UIDailyCalendarView::SetParts(const Parts& parts) {
    if (parts.ButtonClose) {
        SetCloseButton(parts.ButtonClose->OnClick(), parts.ButtonClose->GetGameObject());
    }
    _textBest = HandleOf(parts.TextBest);
    _textStreak = HandleOf(parts.TextStreak);
    _cells.clear();
    for (const Cell& cell : parts.Cells) {
        _cells.push_back({HandleOf(cell.Face), HandleOf(cell.Date), HandleOf(cell.Score)});
    }
}

void UIDailyCalendarView::ShowDays(const std::vector<Day>& days, int best, int streak) {
    Show();
    SetValues(_textBest, {std::to_string(best)});
    SetValues(_textStreak, {std::to_string(streak)});
    for (std::size_t index = 0; index < _cells.size(); ++index) {
        const CellHandles& cell = _cells[index];
        // With 30 cells and 28 days, the last two cells get a default Day: white face, empty date
        // and "-" for the score.
        const Day shown = index < days.size() ? days[index] : Day{};
        if (Engine::Image* face = cell.Face.Get()) {
            // Played wins over today, so the muted colour marks a today that is still unplayed.
            face->SetColor(shown.IsPlayed ? Theme::Accent : shown.IsToday ? Theme::Muted : Engine::Color::White());
        }
        if (Engine::Label* date = cell.Date.Get()) {
            date->SetText(shown.Date);
        }
        if (Engine::Label* score = cell.Score.Get()) {
            score->SetText(shown.IsPlayed ? std::to_string(shown.Score) : "-");
        }
    }
}

}  // namespace Tessera::UI
