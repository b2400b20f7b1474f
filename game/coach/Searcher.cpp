/*
 * Finds the best drag by playing candidates on sandboxes and valuing the boards they leave, with
 * one sandbox and one list of tried drags per level of the look ahead. Best has Expand try and
 * sort the drags from the board, then follows the first Beam of them deeper with Through and
 * Value. A line that falls due on the way is averaged over several draws by AfterLine. Choose and
 * Judge call Best first, because they read the list it leaves at level 0.
 */
#include "game/coach/Searcher.h"

#include "game/coach/Evaluate.h"
#include "game/coach/EveryDrag.h"
#include "game/model/IField.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Tessera::Coach {

namespace {

// A drag must beat leaving the board alone by this much.
constexpr double Threshold = 0.01;
// The table is dropped whole when it grows past this; a game's boards rarely
// come back after a few lines anyway.
constexpr std::size_t TableLimit = 1U << 18U;

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    hash ^= value + 0x9E3779B97F4A7C15ULL + (hash << 6U) + (hash >> 2U);
    return hash;
}

// Pieces, values and which of them are linked to the right: all a settled
// board's value depends on.
std::uint64_t BoardKey(const Model::Field::IField& board, int depth) {
    // The depth starts the hash because one board can be worth different amounts with one drag
    // left and with two.
    std::uint64_t hash = static_cast<std::uint64_t>(depth);
    const auto& cells = board.GetField();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (const auto& piece = cells[i]) {
            const auto value = static_cast<std::uint64_t>(piece->Value());
            // The cell index takes the upper half, the value the bits from 1 up, the link bit 0:
            // value 5 linked to the right gives 11 in the lower half.
            hash = Mix(hash, (i << 32U) | (value << 1U) | (piece->HasLinkedCell(1) ? 1U : 0U));
        }
    }
    return hash;
}

// What a drag's merges and score are worth.
double GainOf(const BoardSandbox::Tried& played, const Weights& weights) {
    return weights[Weights::Merge] * played.Merges + weights[Weights::Score] * played.Score;
}

}  // namespace

Searcher::Searcher(World world, Options options) : _world(std::move(world)), _options(options) {
    // AfterLine divides by LineSamples, and without a Beam Best would follow no drag, so neither
    // may be zero.
    if (_options.Depth < 1 || _options.Depth > 3 || _options.Beam < 1 || _options.LineSamples < 1) {
        throw std::invalid_argument("the search looks 1 to 3 drags ahead, through at least one drag and one line");
    }
    // A level for every drag and the line looked ahead, made at once: the
    // lists of one level are held while the deeper ones are filled.
    const auto levels = static_cast<std::size_t>(2 * _options.Depth + 2);
    for (std::size_t level = 0; level < levels; ++level) {
        _sandboxes.push_back(std::make_unique<BoardSandbox>(_world));
    }
    _tried.resize(levels);
}

// The board handed to a level is often the live board of the sandbox one level before, so each
// level must work on its own sandbox or it would overwrite what it is reading.
BoardSandbox& Searcher::SandboxAt(std::size_t level) {
    return *_sandboxes.at(level);
}

std::optional<Searcher::Pick> Searcher::Best(const Model::Field::IField& board, const Situation& situation) {
    // The same lines for every drag compared at this look: they differ by
    // what they do, not by the luck of their draws.
    _lineSeed = Mix(_lineSeed, 0x51ED270B27ULL);
    Pick pick;
    const int depth = _options.Depth;
    pick.MaxValue = std::max(situation.MaxValue, HighestOnBoard(board));
    pick.DragsBeforeLine = std::max(situation.DragsBeforeLine, 1);
    pick.Standing = Standing(board, depth, 0, pick.DragsBeforeLine, pick.MaxValue);
    auto& tried = Expand(board, 0);
    if (tried.empty()) {
        return std::nullopt;
    }
    pick.Value = tried.front().Value;
    // With one drag to look at and no line due, the front of the sorted list already holds the
    // answer. Otherwise its one-drag value does not compare with deeper ones and is dropped.
    if (depth > 1 || pick.DragsBeforeLine <= depth) {
        pick.Value = LostValue * 2.0;
        for (std::size_t i = 0; i < std::min(_options.Beam, tried.size()); ++i) {
            bool isCaptured = false;
            const double value = Through(tried[i].Played, pick.DragsBeforeLine, pick.MaxValue, isCaptured);
            if (value > pick.Value) {
                pick.Value = value;
                pick.Index = i;
            }
        }
    }
    return pick;
}

std::optional<Drag> Searcher::Choose(const Model::Field::IField& board, const Situation& situation) {
    const auto pick = Best(board, situation);
    if (!pick || pick->Value <= pick->Standing + Threshold) {
        return std::nullopt;
    }
    return _tried[0][pick->Index].Played;
}

Searcher::Judgement Searcher::Judge(const Model::Field::IField& board, const Situation& situation, const Drag& played) {
    Judgement judgement;
    const auto pick = Best(board, situation);
    if (!pick || pick->Value <= pick->Standing + Threshold) {
        return judgement;
    }
    judgement.Best = _tried[0][pick->Index].Played;
    judgement.BestValue = pick->Value;
    // The played drag is valued with the same line seed, highest value and drags before the line
    // as the best one, which keeps the two figures comparable.
    judgement.PlayedValue = Through(played, pick->DragsBeforeLine, pick->MaxValue, judgement.IsPlayable);
    return judgement;
}

// Relies on Expand having kept the root board in the level 0 sandbox, which Reset brings back.
double Searcher::Through(const Drag& drag, int dragsBeforeLine, int maxValue, bool& isCaptured) {
    BoardSandbox& sandbox = SandboxAt(0);
    sandbox.Reset();
    const auto played = sandbox.Try(drag);
    ++_dragsTried;
    isCaptured = played.Drag.IsCaptured;
    const double gain = GainOf(played, _options.Weighting);
    const auto& after = sandbox.Board();
    return gain + Value(after, _options.Depth - 1, 1, dragsBeforeLine - 1, std::max(maxValue, HighestOnBoard(after)));
}

double Searcher::Standing(const Model::Field::IField& board, int depth, std::size_t level, int dragsBeforeLine, int maxValue) {
    // A line that comes up within the look ahead comes whether the player drags or not.
    return dragsBeforeLine <= depth ? AfterLine(board, 0, level, maxValue) : Evaluate(board, _options.Weighting);
}

double Searcher::Value(const Model::Field::IField& board, int depth, std::size_t level, int dragsBeforeLine, int maxValue) {
    if (dragsBeforeLine <= 0) {
        return AfterLine(board, depth, level, maxValue);
    }
    if (depth <= 0) {
        return Evaluate(board, _options.Weighting);
    }
    // Only values with no line in reach are stored, since the line seed changes with each look: at
    // depth 2 a line after 3 drags is out of reach, one after 2 is not. This is also why the key
    // needs neither the highest value nor the drags before the line.
    const bool isTabled = dragsBeforeLine > depth;
    std::uint64_t key = 0;
    if (isTabled) {
        key = BoardKey(board, depth);
        if (const auto it = _table.find(key); it != _table.end()) {
            return it->second;
        }
    }
    // Starting from the standing value makes leaving the board alone one of the choices.
    double best = Standing(board, depth, level, dragsBeforeLine, maxValue);
    auto& tried = Expand(board, level);
    // Expand already valued each drag as its gain plus Evaluate, which is all a last drag needs,
    // so nothing is replayed.
    if (depth == 1 && isTabled) {
        best = std::max(best, tried.empty() ? best : tried.front().Value);
    } else {
        BoardSandbox& sandbox = SandboxAt(level);
        for (std::size_t i = 0; i < std::min(_options.Beam, tried.size()); ++i) {
            // Expand leaves the sandbox as the last tried drag left it; the board it kept is still
            // this level's.
            sandbox.Reset();
            sandbox.Try(tried[i].Played);
            ++_dragsTried;
            const auto& after = sandbox.Board();
            best = std::max(
                best, tried[i].Gain + Value(after, depth - 1, level + 1, dragsBeforeLine - 1, std::max(maxValue, HighestOnBoard(after))));
        }
    }
    if (isTabled) {
        if (_table.size() >= TableLimit) {
            _table.clear();
        }
        _table.emplace(key, best);
    }
    return best;
}

double Searcher::AfterLine(const Model::Field::IField& board, int depth, std::size_t level, int maxValue) {
    BoardSandbox& sandbox = SandboxAt(level);
    sandbox.Keep(board, maxValue);
    double sum = 0.0;
    for (int sample = 0; sample < _options.LineSamples; ++sample) {
        // The seed depends on the look and the sample number alone, so the boards compared start
        // from the same seeds. A lost sample enters the average as LostValue: one loss in four
        // weighs a quarter.
        if (!sandbox.TryLine(Mix(_lineSeed, static_cast<std::uint64_t>(sample)))) {
            sum += LostValue;
            continue;
        }
        const auto& pushed = sandbox.Board();
        sum += Value(pushed, depth, level + 1, Situation::NoLine, std::max(maxValue, HighestOnBoard(pushed)));
    }
    return sum / static_cast<double>(_options.LineSamples);
}

std::vector<Searcher::Tried>& Searcher::Expand(const Model::Field::IField& board, std::size_t level) {
    BoardSandbox& sandbox = SandboxAt(level);
    auto& tried = _tried[level];
    tried.clear();
    const Weights& weights = _options.Weighting;
    TryEveryDrag(board, sandbox, [this, &sandbox, &tried, &weights](const Drag& drag, const BoardSandbox::Tried& played) {
        ++_dragsTried;
        const double gain = GainOf(played, weights);
        // The board has to be valued here, inside the callback, because the next drag resets the
        // sandbox.
        tried.push_back(Tried{drag, gain, Evaluate(sandbox.Board(), weights) + gain});
    });
    // A stable sort keeps drags of equal value in the order they were tried, so ties at the Beam
    // cut do not fall at random.
    std::stable_sort(tried.begin(), tried.end(), [](const Tried& a, const Tried& b) { return a.Value > b.Value; });
    return tried;
}

}  // namespace Tessera::Coach
