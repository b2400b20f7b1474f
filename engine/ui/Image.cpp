/*
 * Turns an image's settings into textured quads or triangles in the rectangle the draw context
 * hands over. Drawing first settles the target rectangle, then branches on the type: one quad for
 * a simple image, nine for a sliced one, a cut quad or a triangle fan for a filled one. Positions
 * and texture coordinates are cut by the same share, so a partly filled sprite is cropped and not
 * squeezed. Drawing leaves the image's own fields unchanged.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Engine {

namespace {

constexpr float Degrees = std::numbers::pi_v<float> / 180.0F;

// A point of the rectangle's edge in the direction of the angle, measured in
// the rectangle's own normalised square (so 45° always meets a corner).
Vector2 EdgePoint(float degrees) {
    // Scaling by the larger component puts the point on the square from -1 to 1: 0° gives (1, 0),
    // 30° about (1, 0.58) and 45° (1, 1). Sine and cosine are not both zero at one angle, so the
    // division holds.
    const float dx = std::cos(degrees * Degrees);
    const float dy = std::sin(degrees * Degrees);
    const float reach = 1.0F / std::max(std::abs(dx), std::abs(dy));
    return {dx * reach, dy * reach};
}

}  // namespace

void Image::Draw(const DrawContext& context) const {
    Rect rect = context.LocalRect;
    if (_preservesAspect && _sprite && rect.Width > 0.0F && rect.Height > 0.0F) {
        const Vector2 size = _sprite->PixelSize();
        if (size.X > 0.0F && size.Y > 0.0F) {
            // The smaller ratio keeps the whole sprite inside: a 50 × 50 sprite in a 200 × 100
            // rectangle gets scale 2 and becomes 100 × 100, with 50 units left free on either
            // side.
            const float scale = std::min(rect.Width / size.X, rect.Height / size.Y);
            const Vector2 fitted = size * scale;
            rect = {rect.X + (rect.Width - fitted.X) * 0.5F, rect.Y + (rect.Height - fitted.Y) * 0.5F, fitted.X, fitted.Y};
        }
    }
    const Color color = DrawColor();
    // A sliced image without a sprite or without a border has nothing to slice and falls through
    // to the plain quad below.
    if (_type == ImageType::Sliced && _sprite && !_sprite->Border().IsEmpty()) {
        DrawSliced(context, rect);
        return;
    }
    if (_type != ImageType::Filled) {
        context.DrawQuad(_sprite.get(), rect, {0.0F, 0.0F, 1.0F, 1.0F}, color);
        return;
    }
    // A fill amount that is not finite counts as 0, so nothing is drawn.
    const float amount = std::isfinite(_fillAmount) ? std::clamp(_fillAmount, 0.0F, 1.0F) : 0.0F;
    if (amount <= 0.0F) {
        return;
    }
    switch (_fillMethod) {
    case FillMethod::Horizontal: {
        const bool fromRight = _fillOrigin == 1;
        const float width = rect.Width * amount;
        // With amount 0.25 from the right, a 200 wide rectangle draws its last 50 units, from X +
        // 150, and samples the sprite from 0.75 to 1.
        const Rect part{fromRight ? rect.X + rect.Width - width : rect.X, rect.Y, width, rect.Height};
        context.DrawQuad(_sprite.get(), part, {fromRight ? 1.0F - amount : 0.0F, 0.0F, amount, 1.0F}, color);
        break;
    }
    case FillMethod::Vertical: {
        const bool fromTop = _fillOrigin == 1;
        const float height = rect.Height * amount;
        const Rect part{rect.X, fromTop ? rect.Y + rect.Height - height : rect.Y, rect.Width, height};
        context.DrawQuad(_sprite.get(), part, {0.0F, fromTop ? 1.0F - amount : 0.0F, 1.0F, amount}, color);
        break;
    }
    case FillMethod::Radial360:
    default:
        DrawRadial(context, rect, amount);
        break;
    }
}

// Goes through RectTransform::SetSize, so the anchors stay and only the size delta changes.
void Image::SetNativeSize() {
    auto* rect = GetGameObject().GetComponent<RectTransform>();
    if (_sprite && rect) {
        rect->SetSize(_sprite->PixelSize());
    }
}

// Needs a sprite, which Draw checks before the call; the rectangle may already be the
// aspect-fitted one.
void Image::DrawSliced(const DrawContext& context, const Rect& rect) const {
    const Vector2 size = _sprite->PixelSize();
    const SpriteBorder& border = _sprite->Border();
    if (size.X <= 0.0F || size.Y <= 0.0F) {
        return;
    }
    // Borders wider than the rectangle shrink together, as they would on a small button.
    const float across = border.Left + border.Right;
    const float down = border.Bottom + border.Top;
    // Borders of 30 and 30 in a 40 wide rectangle shrink by 40 / 60 to 20 each, which leaves the
    // middle column no width and keeps the pieces from overlapping.
    const float shrinkX = across > rect.Width && across > 0.0F ? rect.Width / across : 1.0F;
    const float shrinkY = down > rect.Height && down > 0.0F ? rect.Height / down : 1.0F;
    const float xs[4] = {rect.X, rect.X + border.Left * shrinkX, rect.X + rect.Width - border.Right * shrinkX, rect.X + rect.Width};
    const float ys[4] = {rect.Y, rect.Y + border.Bottom * shrinkY, rect.Y + rect.Height - border.Top * shrinkY, rect.Y + rect.Height};
    // Texture cuts use the unshrunk border, so a shrunken corner still shows its whole artwork.
    const float us[4] = {0.0F, border.Left / size.X, 1.0F - border.Right / size.X, 1.0F};
    const float vs[4] = {0.0F, border.Bottom / size.Y, 1.0F - border.Top / size.Y, 1.0F};
    // One texture for all nine pieces: the sprite at the size its (unstretched) corners have on screen.
    const float pixelsAcross = context.ToPixels.ApplyVector({1.0F, 0.0F}).Length() * std::min(shrinkX, 1.0F);
    const float pixelsDown = context.ToPixels.ApplyVector({0.0F, 1.0F}).Length() * std::min(shrinkY, 1.0F);
    const int rasterWidth = static_cast<int>(std::lround(size.X * pixelsAcross));
    const int rasterHeight = static_cast<int>(std::lround(size.Y * pixelsDown));
    const Color color = DrawColor();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect piece{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            const Rect uv{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
            context.DrawQuad(_sprite.get(), piece, uv, color, rasterWidth, rasterHeight);
        }
    }
}

// Expects an amount above 0 and at most 1, as Draw passes it. The shape is a fan around the centre
// whose rim follows the rectangle's edge.
void Image::DrawRadial(const DrawContext& context, const Rect& rect, float amount) const {
    static constexpr float OriginAngles[4] = {270.0F, 0.0F, 90.0F, 180.0F};  // bottom, right, top, left
    static constexpr float CornerAngles[4] = {45.0F, 135.0F, 225.0F, 315.0F};
    const float start = OriginAngles[std::clamp(_fillOrigin, 0, 3)];
    const float direction = _isFillClockwise ? -1.0F : 1.0F;
    const float sweep = amount * 360.0F;

    // Points of the swept part of the edge, in order: the start, the corners passed, the end.
    std::vector<std::pair<float, Vector2>> edge;
    edge.push_back({0.0F, EdgePoint(start)});
    for (const float corner : CornerAngles) {
        // How far the sweep travels before it meets this corner. From the top (90°) clockwise, the
        // corner at 45° is 45 along and the one at 315° is 135 along. Adding 720 keeps the value
        // positive, because fmod keeps the sign of its first argument.
        float along = std::fmod((corner - start) * direction + 720.0F, 360.0F);
        if (along > 0.0F && along < sweep) {
            edge.push_back({along, EdgePoint(corner)});
        }
    }
    edge.push_back({sweep, EdgePoint(start + direction * sweep)});
    // The corners were visited in a fixed order that ignores start and direction, so they are
    // sorted by distance travelled. The start and end points stay outside the sort; with no corner
    // passed the sorted range is empty.
    std::sort(edge.begin() + 1, edge.end() - 1, [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<Vector2> positions;
    std::vector<Vector2> uvs;
    std::vector<int> indices;
    const Vector2 centre = rect.Center();
    const Vector2 half{rect.Width * 0.5F, rect.Height * 0.5F};
    positions.push_back(centre);
    uvs.push_back({0.5F, 0.5F});
    for (const auto& [along, point] : edge) {
        positions.push_back({centre.X + point.X * half.X, centre.Y + point.Y * half.Y});
        uvs.push_back({0.5F + point.X * 0.5F, 0.5F + point.Y * 0.5F});
    }
    // Vertex 0 is the centre. A quarter from the top clockwise has three rim points (top middle,
    // top right corner, right middle) and so two triangles: 0, 1, 2 and 0, 2, 3.
    for (int i = 1; i + 1 < static_cast<int>(positions.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    context.DrawTriangles(_sprite.get(), positions, uvs, {}, indices, DrawColor());
}

}  // namespace Engine
