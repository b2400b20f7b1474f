/*
 * Turns events of play into spoken sentences: a text id is looked up in the locale, filled with
 * numbers and handed to the announcer. The caller may report the same state over and over, so
 * LineIn and TopRow compare each report with what they remember and speak on a change alone.
 * NewGame clears that memory, and GameOver calls it before speaking. Vibration is optional and
 * tested for null at each use.
 */
#include "game/services/PlayAnnouncer.h"

#include "engine/platform/IAnnouncer.h"
#include "game/locale/LocaleService.h"
#include "game/locale/LocalizedItem.h"
#include "game/model/IField.h"
#include "game/model/IFieldConfig.h"
#include "game/services/PlayVibration.h"

#include <cmath>

namespace Tessera::Services {

PlayAnnouncer::PlayAnnouncer(Engine::IAnnouncer& announcer, const Locale::LocaleService& locale, PlayVibration* vibration)
    : _announcer(announcer), _locale(locale), _vibration(vibration) {}

void PlayAnnouncer::Say(const char* textId, const std::vector<std::string>& values) {
    _announcer.Announce(Locale::LocalizedItem::Compose(_locale.GetString(textId), values));
}

void PlayAnnouncer::Merged(int value) {
    // The pieces that merged were one lower than the result, so Merged(6) passes "5" and "6".
    Say("a11y_merge", {std::to_string(value - 1), std::to_string(value)});
    if (_vibration) {
        _vibration->Merged();
    }
}

void PlayAnnouncer::ScoreAndLevel(int score, int level) {
    Say("a11y_score_level", {std::to_string(score), std::to_string(level)});
}

void PlayAnnouncer::LineIn(float secondsLeft) {
    // A rise in the countdown is read as a restart: 0.1 followed by 10.0 is an arrival. Without a
    // last value, as after NewGame, the first tick cannot count as one.
    const bool isLineArrived = _lastSecondsLeft && secondsLeft > *_lastSecondsLeft;
    _lastSecondsLeft = secondsLeft;
    if (isLineArrived && _vibration) {
        _vibration->LineArrived();
    }
    if (secondsLeft > LineWarningSeconds) {
        _isLineWarned = false;  // a new line's countdown
        return;
    }
    if (_isLineWarned || secondsLeft <= 0.0F) {
        return;
    }
    _isLineWarned = true;
    // Rounded up, so 2.4 seconds left is given as 3, and the last fraction of a second as 1 rather
    // than 0.
    Say("a11y_line_soon", {std::to_string(static_cast<int>(std::ceil(secondsLeft)))});
}

void PlayAnnouncer::TopRow(bool isTaken) {
    if (isTaken && !_isTopRowTaken) {
        Say("a11y_top_row", {});
    }
    _isTopRowTaken = isTaken;
}

void PlayAnnouncer::GameOver(int score) {
    NewGame();
    Say("a11y_game_over", {std::to_string(score)});
}

void PlayAnnouncer::NewGame() {
    _lastSecondsLeft.reset();
    _isLineWarned = false;
    _isTopRowTaken = false;
}

void PlayAnnouncer::Board(const Model::Field::IField& field, int cursor) {
    const Model::Field::IFieldConfig& grid = field.Config();
    Engine::AccessibleGrid described;
    described.Label = _locale.GetString("a11y_board");
    described.Rows = grid.CountRows();
    described.Columns = grid.CountColumns();
    described.Cursor = cursor;
    const std::string cellWords = _locale.GetString("a11y_cell");
    const std::string linkedWords = _locale.GetString("a11y_cell_linked");
    const std::string emptyWords = _locale.GetString("a11y_cell_empty");
    // Empty cells get an entry too, so the position in Cells stays equal to the field's index.
    for (int index = 0; index < grid.Dimensions(); ++index) {
        const Model::Field::CellCoords at = grid.GetIndices(index);
        const auto piece = field.GetCell(index);
        const std::string row = std::to_string(at.Y + 1);
        const std::string column = std::to_string(at.X + 1);
        if (!piece) {
            described.Cells.push_back(Locale::LocalizedItem::Compose(emptyWords, {row, column}));
        } else {
            const bool isLinked = field.GetAllLinkedCells(index).size() > 1;
            described.Cells.push_back(
                Locale::LocalizedItem::Compose(isLinked ? linkedWords : cellWords, {row, column, std::to_string(piece->Value())}));
        }
    }
    _announcer.DescribeGrid(described);
}

}  // namespace Tessera::Services
