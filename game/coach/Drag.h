#pragma once

#include <array>
#include <cstddef>

namespace Tessera::Coach {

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

}  // namespace Tessera::Coach
