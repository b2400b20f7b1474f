/*
 * Turns a board into the player's next drag, or into none when waiting is the choice. Idle returns
 * at once, and the strong and ceiling players hand the board to their own searchers. For greedy
 * and random, Snapshot first copies the board into flat arrays, then Explore walks the lifts and
 * slides of each block that can move and passes what it finds to Offer. Offer collects candidates
 * for random and keeps a single best for greedy, and MakeDrag turns the chosen one into a path.
 * The arrays are shared state, so Snapshot has to run before the others.
 */
#include "tools/sim/Bot.h"

#include "game/model/IField.h"

#include <algorithm>
#include <array>

namespace Tessera::Sim {

// Just one of the two searchers is built, and only for its own strategy; Choose tells by the null
// pointers which way to go.
Bot::Bot(Strategy strategy, std::uint64_t seed, const GamePlay::PlayRules& world, int maxLift, int depth,
         const Coach::Searcher::Options& search)
    : _strategy(strategy),
      _random(seed),
      _maxLift(maxLift),
      _strong(strategy == Strategy::Strong ? std::make_unique<StrongPlanner>(world, depth) : nullptr),
      _ceiling(strategy == Strategy::Ceiling ? std::make_unique<Coach::Searcher>(world, search) : nullptr) {}

std::optional<Strategy> ParseStrategy(std::string_view name) {
    // The list is matched through StrategyName, so a new strategy needs an entry here as well as a
    // case there. The match is exact, capitals included.
    for (const Strategy strategy : {Strategy::Greedy, Strategy::Random, Strategy::Idle, Strategy::Strong, Strategy::Ceiling}) {
        if (StrategyName(strategy) == name) {
            return strategy;
        }
    }
    return std::nullopt;
}

std::string_view StrategyName(Strategy strategy) {
    switch (strategy) {
    case Strategy::Greedy:
        return "greedy";
    case Strategy::Random:
        return "random";
    case Strategy::Idle:
        return "idle";
    case Strategy::Strong:
        return "strong";
    case Strategy::Ceiling:
        return "ceiling";
    }
    return "?";
}

void Bot::Snapshot(const Model::Field::IField& field) {
    // Taken before every look: one pass over the slots, in place, reads the
    // values, the column tops and the blocks, through locals the appends to
    // the block list cannot make stale.
    const int columns = field.Config().CountColumns();
    const int rows = field.Config().CountRows();
    _columns = columns;
    _rows = rows;
    const auto& cells = field.GetField();
    const std::shared_ptr<Model::Field::CellData>* slots = cells.data();
    _values.resize(cells.size());
    _blocks.clear();
    const int tracked = std::min(columns, static_cast<int>(_tops.size()));
    std::fill_n(_tops.begin(), tracked, rows);
    // The first row where a column holds a value is its top.
    const auto take = [this, rows, tracked](int x, int y, int value) {
        // Rows are scanned from 0, the top, downwards, so the first value met in a column is its
        // top, and a top still equal to rows means nothing was met yet.
        _values[static_cast<std::size_t>(x + y * _columns)] = value;
        if (value != 0 && x < tracked && _tops[static_cast<std::size_t>(x)] == rows) {
            _tops[static_cast<std::size_t>(x)] = y;
        }
    };
    for (int y = 0; y < rows; ++y) {
        const std::shared_ptr<Model::Field::CellData>* row = slots + static_cast<std::ptrdiff_t>(y) * columns;
        int x = 0;
        while (x < columns) {
            const Model::Field::CellData* piece = row[x].get();
            if (piece == nullptr) {
                take(x, y, 0);
                ++x;
                continue;
            }
            take(x, y, piece->Value());
            int width = 1;
            // A block grows to the right for as long as each piece is linked to the very next one;
            // neighbours that merely touch start a block of their own.
            while (x + width < columns) {
                const Model::Field::CellData* next = row[x + width].get();
                if (next == nullptr || row[x + width - 1]->PeekLinkedCell(1) != next) {
                    break;
                }
                take(x + width, y, next->Value());
                ++width;
            }
            _blocks.emplace_back(x + y * columns, width);
            x += width;
        }
    }
    _highestColumn = 0;
    for (int x = 0; x < tracked; ++x) {
        // Rows count downwards, so a height is rows minus top: with 10 rows, a top at row 7 is a
        // column 3 high, and an empty column is 0 high.
        _highestColumn = std::max(_highestColumn, _rows - _tops[static_cast<std::size_t>(x)]);
    }
}

bool Bot::IsBetter(const Candidate& a, const Candidate& b) const {
    // A merge first, the highest one; without a merge, only a drag that lowers
    // the tallest column counts at all.
    if (a.MergeValue != b.MergeValue) {
        return a.MergeValue > b.MergeValue;
    }
    if (a.MergeValue == 0 && a.HighestColumn != b.HighestColumn) {
        return a.HighestColumn < b.HighestColumn;
    }
    if (a.Steps() != b.Steps()) {
        return a.Steps() < b.Steps();
    }
    // Reached only by equal merges of equal length, or by drags already level on height, where it
    // changes nothing.
    return a.HighestColumn < b.HighestColumn;
}

inline void Bot::Offer(const Candidate& candidate) {
    if (_strategy == Strategy::Random) {
        _candidates.push_back(candidate);
        return;
    }
    // A drop without a merge must leave the tallest column lower than it is now; otherwise greedy
    // would shuffle blocks to no gain instead of waiting.
    if (candidate.MergeValue == 0 && candidate.HighestColumn >= _highestColumn) {
        return;
    }
    // IsBetter is strict, so of two equal candidates the one offered first stays. That makes
    // greedy's choice depend on the order of the scan: upper rows first, then left to right, low
    // lifts before high ones, left before right.
    if (!_hasBest || IsBetter(candidate, _best)) {
        _best = candidate;
        _hasBest = true;
    }
}

// Replays the candidate cell by cell, lifts before slides, as Explore planned it. On 6 columns,
// root 32 is x 2, y 5; lift 1 and slide 2 to the right add 26, 27 and 28.
Coach::Drag Bot::MakeDrag(const Candidate& candidate) const {
    Coach::Drag drag;
    drag.RootIndex = candidate.Root;
    int x = candidate.Root % _columns;
    int y = candidate.Root / _columns;
    for (int lift = 0; lift < candidate.Lift; ++lift) {
        drag.Add(x + --y * _columns);
    }
    for (int slide = 0; slide < candidate.Slide; ++slide) {
        x += candidate.Direction;
        drag.Add(x + y * _columns);
    }
    return drag;
}

std::optional<Coach::Drag> Bot::Choose(const Model::Field::IField& field, const Coach::Situation& situation) {
    if (_strategy == Strategy::Idle) {
        return std::nullopt;
    }
    if (_strong) {
        return _strong->Choose(field);
    }
    if (_ceiling) {
        return _ceiling->Choose(field, situation);
    }
    Snapshot(field);
    _candidates.clear();
    _hasBest = false;
    for (const auto& [left, width] : _blocks) {
        if (!IsBoxedIn(left, width)) {
            Explore(left, width);
        }
    }
    if (_strategy == Strategy::Random) {
        if (_candidates.empty()) {
            return std::nullopt;
        }
        return MakeDrag(_candidates[static_cast<std::size_t>(_random.Random(0, static_cast<int>(_candidates.size())))]);
    }
    if (!_hasBest) {
        return std::nullopt;
    }
    return MakeDrag(_best);
}

bool Bot::IsBoxedIn(int leftIndex, int width) const {
    // Boxed in on both sides by other values, and not to be lifted: no drag
    // moves it. Most blocks of a full board are, so this is asked before the
    // search is set up.
    if (_maxLift != 0) {
        return false;
    }
    const int x0 = leftIndex % _columns;
    const int y0 = leftIndex / _columns;
    // A side is open when its cell is empty or equals the block's piece at that end. For a block
    // 4, 5, a 5 on the right is open, but a 5 on the left is not.
    const auto isOpen = [this, y0](int x, int member) {
        if (x < 0 || x >= _columns) {
            return false;
        }
        const int value = _values[static_cast<std::size_t>(x + y0 * _columns)];
        return value == 0 || value == member;
    };
    return !isOpen(x0 - 1, _values[static_cast<std::size_t>(leftIndex)]) &&
           !isOpen(x0 + width, _values[static_cast<std::size_t>(leftIndex + width - 1)]);
}

// Offers what the block can do at each height it reaches. Its cells are blanked in _values
// meanwhile and restored at the end, so leaving early would corrupt the plan for the blocks that
// follow.
void Bot::Explore(int leftIndex, int width) {
    const int x0 = leftIndex % _columns;
    const int y0 = leftIndex / _columns;
    // The block's own cells are planned as empty: it leaves them as it moves.
    std::array<int, 64> members;
    const int count = std::min(width, static_cast<int>(members.size()));
    for (int i = 0; i < count; ++i) {
        members[static_cast<std::size_t>(i)] = _values[static_cast<std::size_t>(leftIndex + i)];
        _values[static_cast<std::size_t>(leftIndex + i)] = 0;
    }
    const auto at = [this](int x, int y) { return _values[static_cast<std::size_t>(x + y * _columns)]; };
    // Column tops with the block lifted off: only its own columns change.
    std::array<int, 64> tops;
    std::copy_n(_tops.begin(), std::min(_columns, static_cast<int>(tops.size())), tops.begin());
    for (int i = 0; i < count; ++i) {
        auto& top = tops[static_cast<std::size_t>(x0 + i)];
        // Only where the block itself was the top does the top move down to the next value below;
        // a column with something above the block keeps its top.
        if (top == y0) {
            top = _rows;
            for (int y = y0 + 1; y < _rows; ++y) {
                if (at(x0 + i, y) != 0) {
                    top = y;
                    break;
                }
            }
        }
    }
    int highestElsewhere = 0;
    for (int column = 0; column < _columns; ++column) {
        highestElsewhere = std::max(highestElsewhere, _rows - tops[static_cast<std::size_t>(column)]);
    }

    int row = y0;
    for (int lift = 0; lift <= _maxLift; ++lift) {
        if (lift > 0) {
            // One row straight up: every piece's cell above must be free, or
            // hold its equal (a merge, which ends the drag).
            if (row == 0) {
                break;
            }
            int merged = 0;
            bool isBlocked = false;
            // The scan goes on after a match, because one blocked piece stops the whole block even
            // if another would merge.
            for (int i = 0; i < count; ++i) {
                const int above = at(x0 + i, row - 1);
                if (above == 0) {
                    continue;
                }
                if (above == members[static_cast<std::size_t>(i)]) {
                    merged = std::max(merged, above + 1);
                } else {
                    isBlocked = true;
                }
            }
            if (isBlocked) {
                break;
            }
            --row;
            if (merged > 0) {
                // A merge is ranked without needing its height, so the present height is passed
                // on. A lift that neither merges nor slides is not offered, as the block would
                // just fall back.
                Offer(Candidate{leftIndex, lift, 0, 0, merged, _highestColumn});
                break;
            }
        }
        for (const int direction : {-1, 1}) {
            int x = x0;
            for (int step = 1; step < _columns; ++step) {
                // Only the leading cell needs a look: the block's own cells count as empty, and
                // the cells behind the front were passed already.
                const int front = direction < 0 ? x - 1 : x + count;
                if (front < 0 || front >= _columns) {
                    break;
                }
                const int frontValue = at(front, row);
                const int frontMember = members[static_cast<std::size_t>(direction < 0 ? 0 : count - 1)];
                if (frontValue != 0 && frontValue != frontMember) {
                    break;
                }
                // The step into an equal piece counts as part of the slide, so the path ends on
                // the cell where the two meet.
                x += direction;
                if (frontValue != 0) {
                    Offer(Candidate{leftIndex, lift, direction, step, frontValue + 1, _highestColumn});
                    break;
                }
                // Dropped here: where it lands, and whether it lands on its equal.
                int landing = _rows - 1;
                for (int i = 0; i < count; ++i) {
                    const int top = tops[static_cast<std::size_t>(x + i)];
                    // With the top below this row, the fall ends just above it. Otherwise the
                    // block is under an overhang, and the first value beneath it has to be
                    // searched for. The smallest row over all columns wins, as the block falls as
                    // one: tops at 9 and 7 stop it at row 6.
                    if (top > row) {
                        landing = std::min(landing, top - 1);
                        continue;
                    }
                    for (int y = row + 1; y < _rows; ++y) {
                        if (at(x + i, y) != 0) {
                            landing = std::min(landing, y - 1);
                            break;
                        }
                    }
                }
                int merged = 0;
                // On the floor there is no row beneath to merge with. Above it, each piece is
                // compared with the cell right under it, and the highest resulting value counts.
                for (int i = 0; i < count && landing + 1 < _rows; ++i) {
                    if (at(x + i, landing + 1) == members[static_cast<std::size_t>(i)]) {
                        merged = std::max(merged, members[static_cast<std::size_t>(i)] + 1);
                    }
                }
                Offer(Candidate{leftIndex, lift, direction, step, merged, std::max(_rows - landing, highestElsewhere)});
            }
        }
    }
    for (int i = 0; i < count; ++i) {
        _values[static_cast<std::size_t>(leftIndex + i)] = members[static_cast<std::size_t>(i)];
    }
}

}  // namespace Tessera::Sim
