#include "engine/ui/Label.h"

#include "engine/render/DrawList.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextCache.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// While a label's scale changes (a pulse, a pop-in) its text is set at scales
// rounded to steps of about 9 %, so an animation renders a few texts, not one
// per frame; once the scale holds still the text is set at its exact size.
float RoundedScale(float scale) {
    // Eight steps to each doubling: 1.5 has a logarithm of about 0.585, which rounds to 5 / 8 and
    // gives about 1.54. The scale must be positive.
    return std::exp2(std::round(std::log2(scale) * 8.0F) / 8.0F);
}

int ScaledSize(int size, float scale) {
    // At least 1, so a very small scale cannot ask for a font size of 0.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
}

}  // namespace

TextStyle Label::StyleAt(float scale, const RenderWorld& world) const {
    const float textScale = std::isfinite(world.TextScale()) && world.TextScale() > 0.0F ? world.TextScale() : 1.0F;
    TextStyle style;
    style.Language = _language.empty() ? world.TextLanguage() : _language;
    style.FontSize = ScaledSize(_fontSize, scale * textScale);
    style.IsAutoSize = _isAutoSize;
    style.MinFontSize = ScaledSize(std::min(_minFontSize, _maxFontSize), scale);
    style.MaxFontSize = ScaledSize(std::max(_minFontSize, _maxFontSize), scale * textScale);
    if (!_isAutoSize && textScale != 1.0F) {
        // A text of one size grows as far as its box allows, and never below the size it was made at.
        style.IsAutoSize = true;
        style.MinFontSize = ScaledSize(_fontSize, scale);
        style.MaxFontSize = style.FontSize;
    }
    style.IsBold = _isBold;
    // Opacity is applied when drawing, so a fade does not set the text again.
    const Color color = GetColor();
    style.TextColor = {color.R, color.G, color.B, 1.0F};
    style.Horizontal = _horizontal;
    style.Vertical = _vertical;
    style.LineSpacing = _lineSpacing;
    style.IsWrapping = _isWrapping;
    style.Overflow = _overflow;
    style.IsRichText = _isRichText;
    return style;
}

std::optional<TextLayout> Label::Measure() const {
    const RenderWorld* world = RenderWorld::Of(GetScene());
    const TextCache* texts = world ? world->Texts() : nullptr;
    const auto* rectTransform = GetGameObject().GetComponent<RectTransform>();
    if (!texts || _text.empty() || !rectTransform) {
        return std::nullopt;
    }
    const Rect rect = rectTransform->LocalRect();
    if (rect.Width <= 0.0F && rect.Height <= 0.0F) {
        return std::nullopt;
    }
    const TextBox box{rect.Width > 0.0F ? static_cast<int>(std::lround(rect.Width)) : 0,
                      rect.Height > 0.0F ? static_cast<int>(std::lround(rect.Height)) : 0};
    return texts->Renderer().Layout(_text, StyleAt(1.0F, *world), box);
}

void Label::Draw(const DrawContext& context) const {
    const RenderWorld* world = RenderWorld::Of(GetScene());
    TextCache* texts = world ? world->Texts() : nullptr;
    if (!texts || _text.empty()) {
        return;
    }
    const Rect rect = context.LocalRect;
    const float pixelsPerUnit = context.ToPixels.ApplyVector({1.0F, 0.0F}).Length();
    if (!std::isfinite(pixelsPerUnit) || pixelsPerUnit < 1e-3F) {
        return;
    }
    const bool isSteady = pixelsPerUnit == _lastScale;
    _lastScale = pixelsPerUnit;
    const float scale = isSteady ? pixelsPerUnit : RoundedScale(pixelsPerUnit);

    const TextStyle style = StyleAt(scale, *world);
    const TextBox box{rect.Width > 0.0F ? static_cast<int>(std::lround(rect.Width * scale)) : 0,
                      rect.Height > 0.0F ? static_cast<int>(std::lround(rect.Height * scale)) : 0};

    auto rendered = texts->Get(_text, style, box);
    if (!rendered || !rendered->Surface || rendered->Layout.Width <= 0 || rendered->Layout.Height <= 0) {
        return;
    }
    _shownFontSize = static_cast<float>(rendered->Layout.FontSize) / scale;
    if (rendered.get() != _source.Current()) {
        _source.Set(std::move(rendered));
    }
    const RenderedText& shown = *_source.Current();
    const float width = static_cast<float>(shown.Layout.Width) / scale;
    const float height = static_cast<float>(shown.Layout.Height) / scale;
    // The surface's top left goes to the box's; a side without a limit is placed by the alignment.
    float left = rect.X;
    if (box.Width <= 0) {
        const float share = _horizontal == HorizontalAlignment::Left ? 0.0F : _horizontal == HorizontalAlignment::Center ? 0.5F : 1.0F;
        left = rect.X + (rect.Width - width) * share;
    }
    float top = rect.Y + rect.Height;
    if (box.Height <= 0) {
        const float share = _vertical == VerticalAlignment::Top ? 0.0F : _vertical == VerticalAlignment::Middle ? 0.5F : 1.0F;
        top = rect.Y + rect.Height - (rect.Height - height) * share;
    }
    const Color tint = Tint();
    const float opacity = GetColor().A;
    context.DrawQuad(&_source, {left, top - height, width, height}, {0.0F, 0.0F, 1.0F, 1.0F}, {tint.R, tint.G, tint.B, tint.A * opacity});
}

}  // namespace Engine
