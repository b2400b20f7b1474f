/*
 * Reads just enough of an SVG's root tag to restate its size, leaving the rest of the text
 * untouched. Parse locates the tag, sorts its attributes into those it replaces and those it
 * keeps, and settles a size and a viewBox. SizedText then splices a new root tag between the text
 * before and after the old one, using the offsets Parse stored. The helpers report unusable values
 * as empty, which Parse treats like a missing attribute.
 */
#include "engine/render/SvgDocument.h"

#include "engine/core/DecimalText.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

namespace Engine {

namespace {

// Stands in for each side separately when there is no usable viewBox: a lone width of 40 gives 40
// by 100.
constexpr float FallbackSize = 100.0F;
constexpr float MaxDeclaredSize = 16384.0F;

struct Attribute {
    std::string Name;
    std::string Value;
    std::string Raw;  // as written, for the attributes kept
};

// The cast matters: isalnum is undefined for negative char values, which bytes of non-ASCII text
// can be.
bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_' || c == ':' || c == '.';
}

// The attributes of a start tag's inside ("<svg" and ">" excluded). Stops at
// the first malformed piece: what was read so far is kept.
std::vector<Attribute> ReadAttributes(std::string_view inside) {
    std::vector<Attribute> result;
    std::size_t i = 0;
    while (i < inside.size()) {
        while (i < inside.size() && std::isspace(static_cast<unsigned char>(inside[i])) != 0) {
            ++i;
        }
        const std::size_t nameBegin = i;
        while (i < inside.size() && IsNameChar(inside[i])) {
            ++i;
        }
        // No name character here means the end of the tag or something that is not an attribute;
        // breaking also keeps the loop from spinning in place.
        if (i == nameBegin) {
            break;
        }
        Attribute attribute;
        attribute.Name = std::string(inside.substr(nameBegin, i - nameBegin));
        while (i < inside.size() && std::isspace(static_cast<unsigned char>(inside[i])) != 0) {
            ++i;
        }
        if (i >= inside.size() || inside[i] != '=') {
            break;
        }
        ++i;
        while (i < inside.size() && std::isspace(static_cast<unsigned char>(inside[i])) != 0) {
            ++i;
        }
        if (i >= inside.size() || (inside[i] != '"' && inside[i] != '\'')) {
            break;
        }
        const char quote = inside[i++];
        const std::size_t valueBegin = i;
        while (i < inside.size() && inside[i] != quote) {
            ++i;
        }
        // An unclosed quote drops this attribute, since it is only pushed once complete.
        if (i >= inside.size()) {
            break;
        }
        attribute.Value = std::string(inside.substr(valueBegin, i - valueBegin));
        ++i;
        // Runs from the name through the closing quote, so the original quote style and spacing
        // survive when SizedText writes it back.
        attribute.Raw = std::string(inside.substr(nameBegin, i - nameBegin));
        result.push_back(std::move(attribute));
    }
    return result;
}

// A length in pixels: a plain number or one in px; other units and percentages are not lengths we can use.
std::optional<float> ReadLength(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) {
        text.remove_prefix(1);
    }
    float value = 0.0F;
    const auto [end, error] = ReadDecimal(text.data(), text.data() + text.size(), value);
    if (error != std::errc()) {
        return std::nullopt;
    }
    // Whatever follows the number is the unit: "24px" leaves "px" and is accepted, "50%" leaves
    // "%" and is refused.
    std::string_view unit(end, static_cast<std::size_t>(text.data() + text.size() - end));
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back())) != 0) {
        unit.remove_suffix(1);
    }
    if (!unit.empty() && unit != "px") {
        return std::nullopt;
    }
    // Zero, negative, non-finite and oversized lengths count as undeclared, so Parse falls back to
    // the other side, the viewBox or the default.
    if (!std::isfinite(value) || value <= 0.0F || value > MaxDeclaredSize) {
        return std::nullopt;
    }
    return value;
}

struct ViewBox {
    float MinX, MinY, Width, Height;
};

// "minX minY width height", separated by spaces or commas.
std::optional<ViewBox> ReadViewBox(std::string_view text) {
    float numbers[4] = {};
    std::size_t i = 0;
    for (float& number : numbers) {
        while (i < text.size() && (std::isspace(static_cast<unsigned char>(text[i])) != 0 || text[i] == ',')) {
            ++i;
        }
        const auto [end, error] = ReadDecimal(text.data() + i, text.data() + text.size(), number);
        if (error != std::errc() || !std::isfinite(number)) {
            return std::nullopt;
        }
        // The next number is searched for from where this one ended; text after the fourth is
        // ignored.
        i = static_cast<std::size_t>(end - text.data());
    }
    // Parse divides by these sides when only one length is declared, so neither may be zero.
    if (numbers[2] <= 0.0F || numbers[3] <= 0.0F) {
        return std::nullopt;
    }
    return ViewBox{numbers[0], numbers[1], numbers[2], numbers[3]};
}

}  // namespace

// Returns empty only when no complete svg start tag is found; bad attribute values merely lead to
// fallbacks. The stored offsets index into the text, so they stay valid after it is moved into the
// document at the end.
std::optional<SvgDocument> SvgDocument::Parse(std::string text) {
    // The root is the first element named svg, whatever comments or a prolog come before it.
    std::size_t begin = 0;
    while (true) {
        begin = text.find("<svg", begin);
        if (begin == std::string::npos) {
            return std::nullopt;
        }
        const std::size_t after = begin + 4;
        // Checks the character after the name so that a longer element name beginning with svg is
        // passed over.
        if (after < text.size() &&
            (std::isspace(static_cast<unsigned char>(text[after])) != 0 || text[after] == '>' || text[after] == '/')) {
            break;
        }
        begin = after;
    }
    const std::size_t close = text.find('>', begin);
    if (close == std::string::npos) {
        return std::nullopt;
    }
    std::size_t insideEnd = close;
    if (insideEnd > begin + 4 && text[insideEnd - 1] == '/') {
        --insideEnd;  // an empty <svg/> draws nothing but is still a document
    }

    SvgDocument document;
    document._rootBegin = begin;
    // Index just past the closing bracket: SizedText resumes copying here and looks two characters
    // back for the slash of an empty element.
    document._rootEnd = close + 1;
    std::optional<float> width;
    std::optional<float> height;
    std::optional<Vector2> viewBoxSize;
    std::optional<ViewBox> viewBox;
    for (const auto& attribute : ReadAttributes(std::string_view(text).substr(begin + 4, insideEnd - begin - 4))) {
        if (attribute.Name == "width") {
            width = ReadLength(attribute.Value);
        } else if (attribute.Name == "height") {
            height = ReadLength(attribute.Value);
        } else if (attribute.Name == "viewBox") {
            // Written back from the numbers read, so nothing else of the attribute reaches the rewritten text.
            if ((viewBox = ReadViewBox(attribute.Value))) {
                viewBoxSize = Vector2{viewBox->Width, viewBox->Height};
                document._viewBox = fmt::format("{} {} {} {}", viewBox->MinX, viewBox->MinY, viewBox->Width, viewBox->Height);
            }
        } else if (attribute.Name != "preserveAspectRatio") {
            document._keptAttributes += ' ';
            document._keptAttributes += attribute.Raw;
        }
    }
    // Two usable lengths win over the viewBox, even when their proportions differ from it.
    if (width && height) {
        document._size = {*width, *height};
    } else if (viewBoxSize) {
        // One declared side keeps the viewBox's proportions.
        if (width) {
            // With a viewBox of 200 by 100, a width of 50 gives 50 by 25; a height of 50 alone
            // gives 100 by 50.
            document._size = {*width, *width * viewBoxSize->Y / viewBoxSize->X};
        } else if (height) {
            document._size = {*height * viewBoxSize->X / viewBoxSize->Y, *height};
        } else {
            document._size = *viewBoxSize;
        }
    } else {
        document._size = {width.value_or(FallbackSize), height.value_or(FallbackSize)};
    }
    if (document._viewBox.empty()) {
        // Without a viewBox the rasterizer would not scale the picture to the new size.
        document._viewBox = fmt::format("0 0 {} {}", document._size.X, document._size.Y);
    }
    document._text = std::move(text);
    return document;
}

// The viewBox stays the same whatever size is asked for, so only the scale changes: a 24 by 24
// document without a viewBox, asked for at 48 by 48, declares 48 by 48 over "0 0 24 24".
std::string SvgDocument::SizedText(int width, int height) const {
    std::string result;
    result.reserve(_text.size() + 96);
    result.append(_text, 0, _rootBegin);
    result += "<svg";
    result += _keptAttributes;
    result += fmt::format(" width=\"{}\" height=\"{}\" viewBox=\"{}\" preserveAspectRatio=\"none\"", width, height, _viewBox);
    // The slash was left out of the attributes in Parse, so it has to be put back here, or the
    // element would be left open.
    const bool isEmptyElement = _rootEnd >= 2 && _text[_rootEnd - 2] == '/';
    result += isEmptyElement ? "/>" : ">";
    result.append(_text, _rootEnd, std::string::npos);
    return result;
}

}  // namespace Engine
