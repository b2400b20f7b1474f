/*
 * Builds new lines for the bottom of the grid, one complete line at a time. Generate first fills a
 * line with values from GetValue, then passes it to Grouping, which asks the line table for block
 * sizes and has SpawnLineConnectGroup link the pieces. The last drawn value is remembered across
 * lines and calls, so results depend on the draws made before as well as on the arguments.
 */
#include "game/model/BottomBlockGenerator.h"

#include "engine/core/IRandom.h"
#include "engine/core/Log.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/configs/LinesConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <numeric>

namespace Tessera::Model::Field {

BottomBlockGenerator::BottomBlockGenerator(IGameField& gameField, const Configs::IGamePlayConfig& gamePlayConfig,
                                           Engine::IMessagePublisher& messageBus, const Configs::LinesConfig& linesConfig,
                                           Engine::IRandom& random)
    : BaseBlockGenerator(gameField, gamePlayConfig, messageBus), _linesConfig(linesConfig), _random(random) {}

CellLines BottomBlockGenerator::Generate(int maxValue, int countLines) {
    CellLines lines;
    // Returning here makes no draw, so an empty request leaves the random sequence and the last
    // value as they were.
    if (countLines <= 0) {
        return lines;
    }
    const IFieldConfig& geometry = Geometry();
    const int columns = geometry.CountColumns();
    // With 8 rows and 2 lines this is row 6, so the lines take rows 6 and 7.
    const int firstRow = geometry.CountRows() - countLines;
    lines.reserve(static_cast<std::size_t>(countLines));
    for (int i = 0; i < countLines; ++i) {
        CellList line;
        line.reserve(static_cast<std::size_t>(columns));
        for (int x = 0; x < columns; ++x) {
            const int index = geometry.GetIndex(x, firstRow + i);
            line.push_back(std::make_shared<CellData>(index, GetValue(maxValue)));
        }
        // Linking needs both neighbours to exist, so it waits until the line is full.
        Grouping(line, maxValue);
        lines.push_back(std::move(line));
    }
    return lines;
}

int BottomBlockGenerator::GetValue(int maxValue) {
    if (maxValue != _lastMaxValue || _arrayCached.empty()) {
        // At least two candidates, so that one is left besides the last value
        // even with a floor of 1; and a bounded list whatever the maximum.
        const int top = std::clamp(std::max(maxValue - 1, _gamePlayConfig.MinNumberValue()), 2, MaxCandidateValue);
        _arrayCached.resize(static_cast<std::size_t>(top));
        std::iota(_arrayCached.begin(), _arrayCached.end(), 1);
        _lastMaxValue = maxValue;
    }
    // The candidates are the cache without the last value, in ascending order;
    // index into them without building the list.
    const int top = static_cast<int>(_arrayCached.size());
    // The last value can lie outside the cache: it is 0 before the first draw, and may exceed a
    // top that has since shrunk. Then nothing is left out.
    const bool isLastCandidate = _lastValue >= 1 && _lastValue <= top;
    const int count = top - (isLastCandidate ? 1 : 0);
    const int pick = _random.Random(0, count - 2);
    // Example: top 5 and last value 1 leave 2, 3, 4, 5, so count is 4 and skipAt is 0. A pick of 0
    // shifts to cache index 1 and yields 2.
    const int skipAt = isLastCandidate ? _lastValue - 1 : top;
    const int value = _arrayCached[static_cast<std::size_t>(pick < skipAt ? pick : pick + 1)];
    _lastValue = value;
    return value;
}

void BottomBlockGenerator::Grouping(const CellList& line, int maxValue) {
    const auto* row = _linesConfig.GetLineConfigure(maxValue);
    // Without a table row the line keeps its values but gets no blocks.
    if (row == nullptr) {
        Engine::Log::Info(fmt::format("lineConfigure == null {0}", maxValue));
        return;
    }
    for (const LineSet& set : row->GetLineSets(_random)) {
        for (int block = 0; block < set.Count; ++block) {
            SpawnLineConnectGroup(line, set.Number);
        }
    }
}

bool BottomBlockGenerator::SpawnLineConnectGroup(const CellList& line, int countInGroup) {
    // The number of possible starts: 5 pieces and a block of 3 give 3, the starts 0 to 2.
    const int span = static_cast<int>(line.size()) - countInGroup + 1;
    if (span <= 0) {
        return false;
    }
    const int start = _random.Random(0, span);
    // Blocks that overlap or touch an earlier one through a shared piece fuse with it.
    for (int k = start; k <= start + countInGroup - 2; ++k) {
        const auto& left = line[static_cast<std::size_t>(k)];
        const auto& right = line[static_cast<std::size_t>(k + 1)];
        // Each pair is linked from both ends, because a link can be followed in one direction
        // only.
        left->AddLink(right, 1);
        right->AddLink(left, 0);
    }
    return true;
}

}  // namespace Tessera::Model::Field
