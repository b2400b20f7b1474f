#pragma once

#include "engine/core/Vector2.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// An SVG file's text with its root element understood well enough to draw it
// at any size: the rasterizer draws a document at the width and height its
// root declares, so drawing at another size rewrites those (keeping the
// picture's coordinate system in a viewBox, stretched to fill).
class SvgDocument final {
public:
    // None when the text has no <svg> root element. A root without a usable
    // width, height or viewBox is drawn at 100 × 100.
    static std::optional<SvgDocument> Parse(std::string text);

    // The size the document declares, in pixels (1/96 inch).
    Vector2 Size() const { return _size; }
    const std::string& Text() const { return _text; }
    // The document drawn at exactly width × height pixels.
    std::string SizedText(int width, int height) const;

private:
    SvgDocument() = default;

    std::string _text;
    std::size_t _rootBegin = 0;   // the '<' of "<svg"
    std::size_t _rootEnd = 0;     // one past the root tag's '>'
    std::string _keptAttributes;  // the root's attributes other than the ones rewritten
    std::string _viewBox;
    Vector2 _size;
};

}  // namespace Engine
