#pragma once

#include "engine/core/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace Engine {

// A sprite (or, without one, a plain colour) filling its rectangle. A filled
// image shows only part of itself, cut horizontally, vertically or by an
// angle around its centre: timer bars and cooldown masks.
class Image final : public Graphic {
public:
    // Sliced: the sprite's border (in its pixels, one per canvas unit) keeps its size, the middle stretches.
    enum class ImageType { Simple = 0, Sliced = 1, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    using FillOrigin = int;

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    FillMethod Method() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    FillOrigin Origin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
    bool IsFillClockwise() const { return _isFillClockwise; }
    void SetFillClockwise(bool clockwise) { _isFillClockwise = clockwise; }
    // 0..1 (values outside are clamped when drawn).
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount; }
    // Draws the sprite at its own proportions, centred in the rectangle.
    bool PreservesAspect() const { return _preservesAspect; }
    void SetPreserveAspect(bool preserve) { _preservesAspect = preserve; }

    // Sizes the rectangle to the sprite's own size in canvas units (its pixels); nothing without a sprite.
    void SetNativeSize();

    void Draw(const DrawContext& context) const override;

private:
    void DrawSliced(const DrawContext& context, const Rect& rect) const;
    void DrawRadial(const DrawContext& context, const Rect& rect, float amount) const;

    std::shared_ptr<Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    FillOrigin _fillOrigin = 0;
    bool _isFillClockwise = true;
    float _fillAmount = 1.0F;
    bool _preservesAspect = false;
};

}  // namespace Engine
