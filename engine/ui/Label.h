#pragma once

#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextSource.h"

#include <optional>
#include <string>

namespace Engine {

class RenderWorld;

// A text control: the text laid out in its rectangle (wrapping, alignment,
// rich-text tags, auto-size between a smallest and a largest font size),
// drawn at the pixel size it has on screen so it is sharp at any density. The
// font follows the text's language, or the scene's text language when the
// label names none; the Asian faces load only when such a language is shown.
// Sizes are canvas units (pixels of the design resolution). The scene's text
// scale enlarges the font size and the auto-size's largest; the smallest
// stays, so a box too small for the larger text shrinks it as before and
// nothing is cut that was whole.
class Label final : public Graphic {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }
    bool IsAutoSize() const { return _isAutoSize; }
    void SetAutoSize(bool autoSize) { _isAutoSize = autoSize; }
    int MinFontSize() const { return _minFontSize; }
    void SetMinFontSize(int size) { _minFontSize = size; }
    int MaxFontSize() const { return _maxFontSize; }
    void SetMaxFontSize(int size) { _maxFontSize = size; }
    bool IsBold() const { return _isBold; }
    void SetBold(bool bold) { _isBold = bold; }
    HorizontalAlignment Horizontal() const { return _horizontal; }
    VerticalAlignment Vertical() const { return _vertical; }
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
        _horizontal = horizontal;
        _vertical = vertical;
    }
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { _lineSpacing = spacing; }
    bool IsWrapping() const { return _isWrapping; }
    void SetWrapping(bool wrapping) { _isWrapping = wrapping; }
    TextOverflow Overflow() const { return _overflow; }
    void SetOverflow(TextOverflow overflow) { _overflow = overflow; }
    bool IsRichText() const { return _isRichText; }
    void SetRichText(bool richText) { _isRichText = richText; }
    // Empty: the scene's text language.
    const std::string& Language() const { return _language; }
    void SetLanguage(std::string language) { _language = std::move(language); }

    // The font size the last drawing used, in canvas units (the auto-size choice when auto-sizing; 0 before any).
    float ShownFontSize() const { return _shownFontSize; }
    // The text laid out in its rectangle now, in canvas units whatever the
    // label's scale on screen: the size auto-size picks (FontSize) and whether
    // it fits. None when there is nothing to measure (no text, no rectangle,
    // or a scene that draws no texts).
    std::optional<TextLayout> Measure() const;

    void Draw(const DrawContext& context) const override;

private:
    // The style at a scale from canvas units to pixels, with the scene's text scale.
    TextStyle StyleAt(float scale, const RenderWorld& world) const;

    std::string _text;
    int _fontSize = 30;
    bool _isAutoSize = false;
    int _minFontSize = 10;
    int _maxFontSize = 40;
    bool _isBold = false;
    HorizontalAlignment _horizontal = HorizontalAlignment::Center;
    VerticalAlignment _vertical = VerticalAlignment::Middle;
    float _lineSpacing = 1.0F;
    bool _isWrapping = true;
    TextOverflow _overflow = TextOverflow::Ellipsis;
    bool _isRichText = true;
    std::string _language;

    // Drawing state: the text on screen and the scale it was set at.
    mutable TextSource _source;
    mutable float _lastScale = 0.0F;
    mutable float _shownFontSize = 0.0F;
};

}  // namespace Engine
