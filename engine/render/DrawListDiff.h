#pragma once

#include "engine/render/ChangedRegion.h"
#include "engine/render/DrawList.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {

// Finds what two frames' lists draw differently. Each quad, and each run of
// indexed triangles, is one draw; draws found in both lists in the same order
// are unchanged, and the old and the new bounds of every other draw are the
// changed region. A pixel outside it is covered by the same unchanged draws,
// in the same order, in both frames, so it keeps its colour: drawing only the
// region gives the pixels of a full redraw. Keeps its working memory between
// frames.
class DrawListDiff final {
public:
    // How far ahead in the new list an old draw is looked for: a draw that moved further than this
    // in the order counts as changed (correct, if larger), which keeps the comparison linear.
    static constexpr std::size_t Lookahead = 64;

    // The region where after differs from before (the list on screen). A change of size or clear colour is full.
    void Compare(const DrawList& before, const DrawList& after, ChangedRegion& out);

    // The pixels a draw's vertices may touch on a screen of this size, rounding outwards.
    static PixelRect BoundsOf(const DrawVertex* vertices, std::size_t count, int width, int height);

private:
    struct Draw {
        std::uint64_t Hash;
        const DrawCommand* Command;
        const DrawVertex* Vertices;
        std::uint32_t VertexCount;
        const int* Indices;
        std::uint32_t IndexCount;
    };

    static void Collect(const DrawList& list, std::vector<Draw>& out);
    static bool IsSame(const Draw& a, const Draw& b);
    PixelRect BoundsOf(const Draw& draw) const;

    std::vector<Draw> _before;
    std::vector<Draw> _after;
    std::vector<std::pair<std::uint64_t, std::size_t>> _byHash;  // the new middle's draws by hash, then position
    int _width = 0;
    int _height = 0;
};

}  // namespace Engine
