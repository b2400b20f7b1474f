#pragma once

#include "game/flow/BaseGameFSMObject.h"
#include "game/gameplay/IGamePlayManager.h"
#include "game/model/CellData.h"
#include "game/model/IField.h"
#include "game/model/IFieldConfig.h"
#include "game/model/IGameField.h"
#include "game/view/IGameView.h"
#include "tests/game/flow/PlayWorld.h"

#include <optional>

namespace Tessera::Tests {

// A player that looks at the board and drags a block one cell sideways where
// that makes a merge: straight into an equal piece beside the block's end, or
// (for a single piece) over a column whose top piece it equals, to fall on it.
class MergeBot {
public:
    struct Move {
        int Root = -1;
        int Direction = 0;
    };

    static std::optional<Move> Find(const Model::Field::IField& field) {
        const auto& config = field.Config();
        const int columns = config.CountColumns();
        const int rows = config.CountRows();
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
            for (int direction : {1, -1}) {
                const auto& front = direction > 0 ? rightmost : leftmost;
                const auto at = config.GetIndices(front->Index());
                const int x = at.X + direction;
                if (x < 0 || x >= columns) {
                    continue;
                }
                const int beside = config.GetIndex(x, at.Y);
                if (!field.IsEmpty(beside)) {
                    if (field.GetCell(beside)->Value() == front->Value()) {
                        return Move{index, direction};
                    }
                    continue;
                }
                if (!isSingle) {
                    continue;
                }
                for (int y = at.Y + 1; y < rows; ++y) {
                    const int below = config.GetIndex(x, y);
                    if (!field.IsEmpty(below)) {
                        if (field.GetCell(below)->Value() == front->Value()) {
                            return Move{index, direction};
                        }
                        break;
                    }
                }
            }
        }
        return std::nullopt;
    }

    // Drags the move's block with the pointer and waits for the board to settle.
    static void Play(PlayWorld& world, View::IGameView& view, const Model::Field::IField& field, Move move) {
        const auto at = field.Config().GetIndices(move.Root);
        const Engine::Vector3 from = view.GetPos(at.Y, at.X);
        const Engine::Vector3 to = view.GetPos(at.Y, at.X + move.Direction);
        world.Drag(from, to);
        world.Frames(30);
    }
};

}  // namespace Tessera::Tests
