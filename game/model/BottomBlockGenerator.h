#pragma once

#include "game/model/BaseBlockGenerator.h"

#include <vector>

namespace Engine {
class IRandom;
}
namespace Tessera::Configs {
class LinesConfig;
}

namespace Tessera::Model::Field {

// The play generator: lines for the bottom rows, one random value per column
// and random blocks of two to four pieces from the line table. Every draw goes
// through the shared random generator, in a fixed order, so a seeded game
// replays exactly:
//   the CountColumns value draws from left to right, then count4, count3 (when
//   drawn) and count2 of the line's plan, then one start draw per placed block
//   in plan order; line after line.
class BottomBlockGenerator final : public BaseBlockGenerator {
public:
    // Candidate values stop here; no game comes near it, and it bounds the cache.
    static constexpr int MaxCandidateValue = 1024;

    // The line table and the random generator must outlive the generator.
    BottomBlockGenerator(IGameField& gameField, const Configs::IGamePlayConfig& gamePlayConfig, Engine::IMessagePublisher& messageBus,
                         const Configs::LinesConfig& linesConfig, Engine::IRandom& random);

    // countLines lines filling the bottom countLines rows, the last line in the
    // bottom row; none for countLines <= 0.
    CellLines Generate(int maxValue, int countLines) override;

private:
    // One piece value: never the value drawn last, and never one of the two
    // largest remaining candidates.
    int GetValue(int maxValue);
    void Grouping(const CellList& line, int maxValue);
    // Links countInGroup neighbours from a random start; false when the block
    // is wider than the line.
    bool SpawnLineConnectGroup(const CellList& line, int countInGroup);

    const Configs::LinesConfig& _linesConfig;
    Engine::IRandom& _random;
    // Candidate values 1 ... top for the maximum last asked for.
    std::vector<int> _arrayCached;
    int _lastMaxValue = 0;
    int _lastValue = 0;
};

}  // namespace Tessera::Model::Field
