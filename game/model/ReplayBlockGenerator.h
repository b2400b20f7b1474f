#pragma once

#include "game/model/BaseBlockGenerator.h"

#include <deque>
#include <memory>
#include <utility>

namespace Tessera::Model::Field {

// While a recorded game plays back, its lines come from the recording: each
// Generate hands back the next lines that entered the board when it was
// recorded, whatever it is asked for, so the board follows the recording
// exactly. With nothing left it makes none.
class ReplayBlockGenerator final : public BaseBlockGenerator {
public:
    // The recorded lines still to come, oldest first; fed by whoever plays the recording.
    using RecordedLines = std::deque<CellLines>;

    ReplayBlockGenerator(IGameField& gameField, const Configs::IGamePlayConfig& gamePlayConfig, Engine::IMessagePublisher& messageBus,
                         std::shared_ptr<RecordedLines> recorded)
        : BaseBlockGenerator(gameField, gamePlayConfig, messageBus), _recorded(std::move(recorded)) {}

    CellLines Generate(int /*maxValue*/, int /*countLines*/) override {
        if (!_recorded || _recorded->empty()) {
            return {};
        }
        CellLines lines = std::move(_recorded->front());
        _recorded->pop_front();
        return lines;
    }

private:
    std::shared_ptr<RecordedLines> _recorded;
};

}  // namespace Tessera::Model::Field
