#pragma once

#include <array>
#include <cstddef>
#include <functional>

namespace Tessera::GamePlay {
class DragSession;
}
namespace Tessera::Model::Field {
class IFieldConfig;
}

namespace Tessera::Sim {

// A drag as a finger makes it: touch the piece at RootIndex, then move
// through the centre of each cell of the path in turn.
struct Drag {
    static constexpr std::size_t MaxSteps = 40;

    int RootIndex = -1;
    std::array<int, MaxSteps> Path{};
    std::size_t Steps = 0;

    void Add(int index) {
        if (Steps < MaxSteps) {
            Path[Steps++] = index;
        }
    }
};

struct DragOutcome {
    bool IsCaptured = false;  // the session let the piece be picked up
    bool IsMerged = false;    // a piece ran into an equal one; the drag ended there
    // The root's cell when the finger let go, before the drop settles; -1 after a merge.
    int ReleasedAt = -1;
};

struct DragHooks {
    // Where the play screen reports the drop, which lets a spawn held back
    // during the drag happen (the session's RunHeldBackSpawn).
    std::function<void()> Dropped;
};

// Plays a drag through the drag session the way the play screen feeds it,
// with nothing drawn, so nothing glides: the touch, every step of the path,
// and the release where the path ends.
DragOutcome PlayDrag(GamePlay::DragSession& session, const Model::Field::IFieldConfig& grid, const Drag& drag, const DragHooks& hooks);

}  // namespace Tessera::Sim
