#include "game/coach/EveryDrag.h"

#include "game/model/IField.h"

#include <array>

namespace Tessera::Coach {

void TryEveryDrag(const Model::Field::IField& board, BoardSandbox& sandbox,
                  const std::function<void(const Drag&, const BoardSandbox::Tried&)>& onTried) {
    const auto& grid = board.Config();
    const int columns = grid.CountColumns();
    const auto& cells = board.GetField();
    const auto valueAt = [&grid, &cells](int x, int y) {
        const int index = grid.GetIndex(x, y);
        return index >= 0 && cells[static_cast<std::size_t>(index)] ? cells[static_cast<std::size_t>(index)]->Value() : 0;
    };
    // A cell a piece of this value could enter: free, or its equal.
    const auto isOpen = [&grid, &valueAt](int x, int y, int value) {
        if (!grid.IsValidIndices(x, y)) {
            return false;
        }
        const int there = valueAt(x, y);
        return there == 0 || there == value;
    };
    sandbox.Keep(board);
    const auto tryDrag = [&sandbox, &onTried](const Drag& drag) {
        sandbox.Reset();
        const auto played = sandbox.Try(drag);
        if (played.Drag.IsCaptured) {
            onTried(drag, played);
        }
        return played;
    };
    for (const auto& piece : cells) {
        if (!piece || piece->HasLinkedCell(0)) {
            continue;  // empty, or not a block's leftmost piece
        }
        const int root = piece->Index();
        const auto block = board.GetAllLinkedCells(root);
        const int width = static_cast<int>(block.size());
        const auto at = grid.GetIndices(root);
        const int rightValue = valueAt(at.X + width - 1, at.Y);
        bool canLift = at.Y > 0;
        for (int i = 0; i < width && canLift; ++i) {
            canLift = isOpen(at.X + i, at.Y - 1, valueAt(at.X + i, at.Y));
        }
        if (!canLift && !isOpen(at.X - 1, at.Y, piece->Value()) && !isOpen(at.X + width, at.Y, rightValue)) {
            continue;  // boxed in: no drag moves it
        }
        // How far the block went each way from the row below: lifted, it
        // lands where it would have without the lift, so only what lies
        // beyond is worth a try.
        std::array<int, 2> reached{at.X, at.X};
        for (int lift = 0; lift <= at.Y; ++lift) {
            const int row = at.Y - lift;
            Drag lifted;
            lifted.RootIndex = root;
            for (int y = at.Y - 1; y >= row; --y) {
                lifted.Add(grid.GetIndex(at.X, y));
            }
            if (lift > 0) {
                const auto played = tryDrag(lifted);
                if (played.Drag.IsMerged || played.Drag.ReleasedAt != grid.GetIndex(at.X, row)) {
                    break;  // merged on the way up, or no room to go higher
                }
            }
            for (const int direction : {-1, 1}) {
                auto& farthest = reached[direction < 0 ? 0 : 1];
                Drag slid = lifted;
                for (int x = at.X + direction; x >= 0 && x + width <= columns; x += direction) {
                    slid.Add(grid.GetIndex(x, row));
                    if ((x - farthest) * direction <= 0) {
                        continue;
                    }
                    const auto played = tryDrag(slid);
                    if (played.Drag.IsMerged || played.Drag.ReleasedAt != grid.GetIndex(x, row)) {
                        break;  // the drag ended in a merge, or the block went no further
                    }
                    farthest = x;
                }
            }
        }
    }
}

}  // namespace Tessera::Coach
