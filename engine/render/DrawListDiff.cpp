/*
 * Finds which parts of the screen differ between two draw lists. Each list is split into draws,
 * one per quad or per triangle command, with a hash of look and geometry. Compare strips the equal
 * draws at both ends, matches the rest in order, and adds the bounds of whatever found no partner
 * to the region. The draws point into the lists, so both lists must stay unchanged while they are
 * compared.
 */
#include "engine/render/DrawListDiff.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string_view>

namespace Engine {

namespace {

std::uint64_t HashBytes(const void* data, std::size_t size) {
    return std::hash<std::string_view>{}(std::string_view(static_cast<const char*>(data), size));
}

std::uint64_t Combine(std::uint64_t hash, std::uint64_t more) {
    return hash ^ (more + 0x9E3779B97F4A7C15ULL + (hash << 6) + (hash >> 2));
}

// What a command draws with, apart from where its geometry lies in the list.
bool SameLook(const DrawCommand& a, const DrawCommand& b) {
    return a.Source == b.Source && a.TextureKey == b.TextureKey && a.RasterWidth == b.RasterWidth && a.RasterHeight == b.RasterHeight &&
           a.Flags == b.Flags && a.IsQuads() == b.IsQuads();
}

}  // namespace

void DrawListDiff::Collect(const DrawList& list, std::vector<Draw>& out) {
    out.clear();
    const auto& vertices = list.Vertices();
    const auto& indices = list.Indices();
    for (const DrawCommand& command : list.Commands()) {
        if (command.FirstVertex + command.VertexCount > vertices.size() ||
            (!command.IsQuads() && command.FirstIndex + command.IndexCount > indices.size())) {
            continue;  // the backends skip it too
        }
        std::uint64_t look = HashBytes(&command.TextureKey, sizeof command.TextureKey);
        look = Combine(look, std::hash<const void*>{}(command.Source));
        // Width and height fill separate halves of one 64-bit value, so 64 × 128 and 128 × 64 hash
        // differently.
        look = Combine(look, (static_cast<std::uint64_t>(static_cast<std::uint32_t>(command.RasterWidth)) << 32) |
                                 static_cast<std::uint32_t>(command.RasterHeight));
        look = Combine(look, command.Flags);
        const DrawVertex* first = vertices.data() + command.FirstVertex;
        if (command.IsQuads()) {
            for (std::uint32_t i = 0; i + 3 < command.VertexCount; i += 4) {
                // Quads are hashed one by one, so a change to one quad of a batch, or a batch
                // split differently, does not mark the others.
                out.push_back({Combine(look, HashBytes(first + i, 4 * sizeof(DrawVertex))), &command, first + i, 4, nullptr, 0});
            }
            continue;
        }
        const int* firstIndex = indices.data() + command.FirstIndex;
        // Offsets into the list are left out of the hash: a command whose geometry merely moved
        // along the arrays still matches. Its indices are relative to its own vertices and do not
        // change either.
        std::uint64_t hash = Combine(look, HashBytes(first, command.VertexCount * sizeof(DrawVertex)));
        hash = Combine(hash, HashBytes(firstIndex, command.IndexCount * sizeof(int)));
        out.push_back({hash, &command, first, command.VertexCount, firstIndex, command.IndexCount});
    }
}

bool DrawListDiff::IsSame(const Draw& a, const Draw& b) {
    // The hash rejects most differing draws cheaply. The byte comparison then decides, so a hash
    // collision cannot hide a change.
    return a.Hash == b.Hash && a.VertexCount == b.VertexCount && a.IndexCount == b.IndexCount && SameLook(*a.Command, *b.Command) &&
           std::memcmp(a.Vertices, b.Vertices, a.VertexCount * sizeof(DrawVertex)) == 0 &&
           (a.IndexCount == 0 || std::memcmp(a.Indices, b.Indices, a.IndexCount * sizeof(int)) == 0);
}

PixelRect DrawListDiff::BoundsOf(const DrawVertex* vertices, std::size_t count, int width, int height) {
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (std::size_t i = 0; i < count; ++i) {
        minX = std::min(minX, vertices[i].X);
        maxX = std::max(maxX, vertices[i].X);
        minY = std::min(minY, vertices[i].Y);
        maxY = std::max(maxY, vertices[i].Y);
    }
    const PixelRect screen{0, 0, width, height};
    if (!std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX) || !std::isfinite(maxY)) {
        return count == 0 ? PixelRect{} : screen;  // where a backend puts a vertex that is not a number is its own business
    }
    // A pixel of margin: the backends round edges to whole pixels each their own way.
    const auto pixel = [](float value, int most) { return static_cast<int>(std::clamp(value, -1.0F, static_cast<float>(most) + 1.0F)); };
    // Edges from 10.4 to 20.2 give 9 and 22. The clamp comes before the cast to int, which is
    // undefined for values out of range, and the one pixel it allows outside the screen is cut off
    // by the intersection.
    const int left = pixel(std::floor(minX) - 1.0F, width);
    const int top = pixel(std::floor(minY) - 1.0F, height);
    const int right = pixel(std::ceil(maxX) + 1.0F, width);
    const int bottom = pixel(std::ceil(maxY) + 1.0F, height);
    return PixelRect{left, top, right - left, bottom - top}.Intersection(screen);
}

PixelRect DrawListDiff::BoundsOf(const Draw& draw) const {
    return BoundsOf(draw.Vertices, draw.VertexCount, _width, _height);
}

void DrawListDiff::Compare(const DrawList& before, const DrawList& after, ChangedRegion& out) {
    _width = after.Width();
    _height = after.Height();
    out = ChangedRegion(_width, _height);
    // After a change of size or clear colour, pixels no draw covers may differ too, so comparing
    // draws would not be enough.
    if (before.Width() != after.Width() || before.Height() != after.Height() || !(before.ClearColor() == after.ClearColor())) {
        out.SetFull();
        return;
    }
    Collect(before, _before);
    Collect(after, _after);
    const std::size_t shorter = std::min(_before.size(), _after.size());
    std::size_t prefix = 0;
    while (prefix < shorter && IsSame(_before[prefix], _after[prefix])) {
        ++prefix;
    }
    std::size_t suffix = 0;
    // The limit keeps the suffix from reusing draws of the prefix. For A A before and A after, the
    // prefix takes the one pair and the second old A stays as a change.
    while (suffix < shorter - prefix && IsSame(_before[_before.size() - 1 - suffix], _after[_after.size() - 1 - suffix])) {
        ++suffix;
    }
    const std::size_t beforeEnd = _before.size() - suffix;
    const std::size_t afterEnd = _after.size() - suffix;

    // In between, an order-keeping match: each old draw takes the first equal new draw after the
    // last one taken; whatever is left unmatched on either side changed.
    _byHash.clear();
    for (std::size_t j = prefix; j < afterEnd; ++j) {
        _byHash.emplace_back(_after[j].Hash, j);
    }
    // Sorted by hash, then by position, so lower_bound on (hash, cursor) lands on the first
    // candidate not yet passed. Lookahead bounds how far a match may jump.
    std::sort(_byHash.begin(), _byHash.end());
    std::size_t cursor = prefix;
    for (std::size_t i = prefix; i < beforeEnd && !out.IsFull(); ++i) {
        const Draw& draw = _before[i];
        std::size_t match = afterEnd;
        for (auto it = std::lower_bound(_byHash.begin(), _byHash.end(), std::make_pair(draw.Hash, cursor));
             it != _byHash.end() && it->first == draw.Hash && it->second - cursor <= Lookahead; ++it) {
            if (IsSame(draw, _after[it->second])) {
                match = it->second;
                break;
            }
        }
        // afterEnd serves as "no match", since the positions in _byHash are all below it. An old
        // draw without a partner leaves its area to be redrawn.
        if (match == afterEnd) {
            out.Add(BoundsOf(draw));
            continue;
        }
        // New draws jumped over by the match can no longer be matched, so they count as changed.
        // If A B becomes B A and Lookahead permits the step, A matches at the second place, the
        // new B is added here, and the old B then finds no partner: only B's areas are redrawn.
        for (; cursor < match; ++cursor) {
            out.Add(BoundsOf(_after[cursor]));
        }
        cursor = match + 1;
    }
    // New draws after the last match have no old partner left.
    for (; cursor < afterEnd && !out.IsFull(); ++cursor) {
        out.Add(BoundsOf(_after[cursor]));
    }
}

}  // namespace Engine
