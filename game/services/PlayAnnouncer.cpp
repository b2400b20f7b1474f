#include "game/services/PlayAnnouncer.h"

#include "engine/platform/IAnnouncer.h"
#include "game/locale/LocaleService.h"
#include "game/locale/LocalizedItem.h"

#include <cmath>

namespace Tessera::Services {

PlayAnnouncer::PlayAnnouncer(Engine::IAnnouncer& announcer, const Locale::LocaleService& locale) : _announcer(announcer), _locale(locale) {}

void PlayAnnouncer::Say(const char* textId, const std::vector<std::string>& values) {
    _announcer.Announce(Locale::LocalizedItem::Compose(_locale.GetString(textId), values));
}

void PlayAnnouncer::Merged(int value) {
    Say("a11y_merge", {std::to_string(value - 1), std::to_string(value)});
}

void PlayAnnouncer::ScoreAndLevel(int score, int level) {
    Say("a11y_score_level", {std::to_string(score), std::to_string(level)});
}

void PlayAnnouncer::LineIn(float secondsLeft) {
    if (secondsLeft > LineWarningSeconds) {
        _isLineWarned = false;  // a new line's countdown
        return;
    }
    if (_isLineWarned || secondsLeft <= 0.0F) {
        return;
    }
    _isLineWarned = true;
    Say("a11y_line_soon", {std::to_string(static_cast<int>(std::ceil(secondsLeft)))});
}

void PlayAnnouncer::TopRow(bool isTaken) {
    if (isTaken && !_isTopRowTaken) {
        Say("a11y_top_row", {});
    }
    _isTopRowTaken = isTaken;
}

void PlayAnnouncer::GameOver(int score) {
    Say("a11y_game_over", {std::to_string(score)});
}

}  // namespace Tessera::Services
