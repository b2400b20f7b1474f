#pragma once

#include "common/windows/BaseWindowModel.h"
#include "game/gameplay/DailyDate.h"
#include "game/profile/DailyTryKind.h"
#include "game/replay/ActionRecording.h"
#include "game/ui/WindowTypes.h"

#include <optional>
#include <utility>

namespace UI::Model {

// A daily game has ended: the day, what the try counted for, its score and
// its recording (for sharing; none when it was not recorded).
class DailyResultUIModel final : public Common::BaseWindowModel {
public:
    DailyResultUIModel(Tessera::GamePlay::DailyDate day, Tessera::Profile::DailyTryKind kind, int score,
                       std::optional<Tessera::Replay::ActionRecording> recording)
        : BaseWindowModel(Tessera::UI::WindowTypes::DailyResult(), 0, true),
          _day(day),
          _kind(kind),
          _score(score),
          _recording(std::move(recording)) {}

    Tessera::GamePlay::DailyDate Day() const { return _day; }
    Tessera::Profile::DailyTryKind Kind() const { return _kind; }
    int Score() const { return _score; }
    const std::optional<Tessera::Replay::ActionRecording>& Recording() const { return _recording; }

private:
    Tessera::GamePlay::DailyDate _day;
    Tessera::Profile::DailyTryKind _kind;
    int _score;
    std::optional<Tessera::Replay::ActionRecording> _recording;
};

}  // namespace UI::Model
