#pragma once

#include "game/flow/BaseGameFSMObject.h"
#include "game/gameplay/IGamePlayManager.h"
#include "game/model/CellData.h"
#include "game/model/IField.h"
#include "game/model/IFieldConfig.h"
#include "game/model/IGameField.h"
#include "game/view/IFieldAreaView.h"
#include "game/view/IGameView.h"
#include "tests/game/flow/PlayWorld.h"

#include <optional>

namespace Tessera::Tests {

// A player that looks at the board and drags a block one cell sideways where
// that makes a merge: straight into an equal piece beside the block's end, or
// (for a single piece) over a column whose top piece it equals, to fall on it.
class MergeBot {
public:
    // A drag through these cells, (column, row) each, from the block's own cell.
    struct Move {
        std::vector<Model::Field::CellCoords> Path;
    };

    static std::optional<Move> Find(const Model::Field::IField& field) {
        if (auto move = FindBeside(field)) {
            return move;
        }
        return FindOverColumn(field);
    }

    // Drags the move's block with the pointer and waits for the board to settle.
    // World is any test world with Drag(path, stepsPerLeg) and Frames(count).
    template <class World>
    static void Play(World& world, View::IGameView& view, const Move& move) {
        std::vector<Engine::Vector3> points;
        for (const auto& cell : move.Path) {
            points.push_back(view.FieldAreaView()->GetPos(cell.Y, cell.X));
        }
        world.Drag(points, 6);
        world.Frames(30);
    }

private:
    static bool IsFree(const Model::Field::IField& field, int x, int y) { return field.IsEmpty(field.Config().GetIndex(x, y)); }
    static int ValueAt(const Model::Field::IField& field, int x, int y) {
        const auto cell = field.GetCell(field.Config().GetIndex(x, y));
        return cell ? cell->Value() : 0;
    }

    // A block's end beside an equal piece of its row, or a single piece beside
    // a free cell above an equal column top: one cell sideways merges.
    static std::optional<Move> FindBeside(const Model::Field::IField& field) {
        const auto& config = field.Config();
        for (int index = 0; index < config.Dimensions(); ++index) {
            const auto cell = field.GetCell(index);
            if (!cell || field.IsEmpty(index)) {
                continue;
            }
            auto leftmost = cell;
            while (auto left = leftmost->GetLinkedCell(0)) {
                leftmost = left;
            }
            auto rightmost = cell;
            while (auto right = rightmost->GetLinkedCell(1)) {
                rightmost = right;
            }
            const bool isSingle = leftmost == rightmost;
            const auto at = config.GetIndices(index);
            for (int direction : {1, -1}) {
                const auto& front = direction > 0 ? rightmost : leftmost;
                const auto frontAt = config.GetIndices(front->Index());
                const int x = frontAt.X + direction;
                if (x < 0 || x >= config.CountColumns()) {
                    continue;
                }
                const Move move{{at, {at.X + direction, at.Y}}};
                if (!IsFree(field, x, frontAt.Y)) {
                    if (ValueAt(field, x, frontAt.Y) == front->Value()) {
                        return move;
                    }
                    continue;
                }
                if (!isSingle) {
                    continue;
                }
                for (int y = frontAt.Y + 1; y < config.CountRows(); ++y) {
                    if (!IsFree(field, x, y)) {
                        if (ValueAt(field, x, y) == front->Value()) {
                            return move;
                        }
                        break;
                    }
                }
            }
        }
        return std::nullopt;
    }

    // A single piece on top of its column, lifted to the top row, carried over
    // a column whose top piece it equals and let go to fall on it.
    static std::optional<Move> FindOverColumn(const Model::Field::IField& field) {
        const auto& config = field.Config();
        const int columns = config.CountColumns();
        const int rows = config.CountRows();
        for (int index = 0; index < config.Dimensions(); ++index) {
            const auto cell = field.GetCell(index);
            if (!cell || field.IsEmpty(index) || cell->GetLinkedCell(0) || cell->GetLinkedCell(1)) {
                continue;
            }
            const auto at = config.GetIndices(index);
            bool isTop = true;
            for (int y = 0; y < at.Y; ++y) {
                isTop = isTop && IsFree(field, at.X, y);
            }
            if (!isTop) {
                continue;
            }
            for (int x = 0; x < columns; ++x) {
                if (x == at.X) {
                    continue;
                }
                int top = rows;
                for (int y = 0; y < rows; ++y) {
                    if (!IsFree(field, x, y)) {
                        top = y;
                        break;
                    }
                }
                if (top == rows || top < 1 || ValueAt(field, x, top) != cell->Value()) {
                    continue;
                }
                bool isRowFree = true;
                for (int step = std::min(x, at.X); step <= std::max(x, at.X); ++step) {
                    isRowFree = isRowFree && (step == at.X || IsFree(field, step, 0));
                }
                if (!isRowFree) {
                    continue;
                }
                Move move{{at}};
                for (int y = at.Y - 1; y >= 0; --y) {
                    move.Path.push_back({at.X, y});
                }
                const int direction = x > at.X ? 1 : -1;
                for (int step = at.X + direction; step != x + direction; step += direction) {
                    move.Path.push_back({step, 0});
                }
                return move;
            }
        }
        return std::nullopt;
    }
};

}  // namespace Tessera::Tests
