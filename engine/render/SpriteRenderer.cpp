/*
 * Draws a sprite as one quad, or as a grid of quads when its texture is scaled or offset. Draw
 * takes the rectangle from LocalBounds, folds any flip into the transform, then asks Split to cut
 * each axis at the texture's repeat boundaries and draws one quad for each row and column pair.
 * Pieces carry shares of the sprite rather than lengths, so Split needs no knowledge of the
 * bounds.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"

#include <cmath>
#include <vector>

namespace Engine {

namespace {

// One piece of a repeated texture along an axis: the share [From, To) of the
// sprite it covers and the texture range [UvFrom, UvTo) within one repeat.
struct Piece {
    float From, To, UvFrom, UvTo;
};

// Walks from the offset's fractional part over scale's length, cutting at each whole number.
// Offset 0.25 with scale 2 runs from 0.25 to 2.25 and gives shares 0 to 0.375, 0.375 to 0.875 and
// 0.875 to 1, with texture ranges 0.25 to 1, 0 to 1 and 0 to 0.25. A zero or non-finite input
// leaves out empty, so Draw draws nothing.
void Split(float offset, float scale, std::vector<Piece>& out) {
    out.clear();
    if (!std::isfinite(offset) || !std::isfinite(scale) || scale == 0.0F) {
        return;
    }
    const bool isMirrored = scale < 0.0F;
    float length = std::abs(scale);
    if (length > static_cast<float>(SpriteRenderer::MaxRepeats)) {
        length = static_cast<float>(SpriteRenderer::MaxRepeats);
    }
    const float start = offset - std::floor(offset);
    float at = start;
    const float end = start + length;
    // The small tolerance stops rounding from adding a sliver at the end; the size limit bounds
    // the loop whatever the floats do.
    while (at < end - 1e-6F && out.size() < static_cast<std::size_t>(SpriteRenderer::MaxRepeats) + 2) {
        const float boundary = std::floor(at) + 1.0F;
        const float next = std::min(boundary, end);
        const float base = std::floor(at);
        out.push_back({(at - start) / length, (next - start) / length, at - base, next - base});
        at = next;
    }
    if (isMirrored) {
        for (Piece& piece : out) {
            // Reverses the piece's place and swaps its texture ends; UvTo below UvFrom is how Draw
            // recognises a mirrored piece.
            piece = {1.0F - piece.To, 1.0F - piece.From, piece.UvTo, piece.UvFrom};
        }
    }
}

}  // namespace

Rect SpriteRenderer::LocalBounds() const {
    if (!_sprite) {
        return {};
    }
    const Vector2 size = _sprite->WorldSize();
    const Vector2 pivot = _sprite->Pivot();
    // Places the pivot at the origin: size 2 by 1 with pivot 0.5, 0.5 gives a corner at -1, -0.5.
    return {-pivot.X * size.X, -pivot.Y * size.Y, size.X, size.Y};
}

void SpriteRenderer::Draw(const DrawContext& context) const {
    if (!_sprite) {
        return;
    }
    const Rect bounds = LocalBounds();
    DrawContext local = context;
    if (_flipX || _flipY) {
        // Mirror about the pivot: the object's origin.
        local.ToPixels = context.ToPixels * Affine2{_flipX ? -1.0F : 1.0F, 0.0F, 0.0F, _flipY ? -1.0F : 1.0F, 0.0F, 0.0F};
    }
    if (_textureScale == Vector2{1.0F, 1.0F} && _textureOffset == Vector2{0.0F, 0.0F}) {
        local.DrawQuad(_sprite.get(), bounds, {0.0F, 0.0F, 1.0F, 1.0F}, _color);
        return;
    }
    // Kept between calls to reuse their capacity; Split clears them first.
    thread_local std::vector<Piece> across;
    thread_local std::vector<Piece> down;
    Split(_textureOffset.X, _textureScale.X, across);
    Split(_textureOffset.Y, _textureScale.Y, down);
    for (const Piece& row : down) {
        for (const Piece& column : across) {
            const Rect part{bounds.X + bounds.Width * column.From, bounds.Y + bounds.Height * row.From,
                            bounds.Width * (column.To - column.From), bounds.Height * (row.To - row.From)};
            if (column.UvTo >= column.UvFrom && row.UvTo >= row.UvFrom) {
                local.DrawQuad(_sprite.get(), part, {column.UvFrom, row.UvFrom, column.UvTo - column.UvFrom, row.UvTo - row.UvFrom},
                               _color);
            } else {
                // A mirrored repeat: the piece shows its texture range backwards.
                DrawContext mirrored = local;
                const float sx = column.UvTo < column.UvFrom ? -1.0F : 1.0F;
                const float sy = row.UvTo < row.UvFrom ? -1.0F : 1.0F;
                const Vector2 centre = part.Center();
                // The translation keeps the part's centre fixed: with sx -1 and centre 3 it is 6,
                // so x 2 lands on 4.
                mirrored.ToPixels = local.ToPixels * Affine2{sx, 0.0F, 0.0F, sy, centre.X - sx * centre.X, centre.Y - sy * centre.Y};
                const float u0 = std::min(column.UvFrom, column.UvTo);
                const float v0 = std::min(row.UvFrom, row.UvTo);
                mirrored.DrawQuad(_sprite.get(), part, {u0, v0, std::abs(column.UvTo - column.UvFrom), std::abs(row.UvTo - row.UvFrom)},
                                  _color);
            }
        }
    }
}

}  // namespace Engine
