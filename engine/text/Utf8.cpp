/*
 * Converts between UTF-8 bytes and code points, writing U+FFFD for what is not valid instead of
 * failing. The decoder takes a length from the lead byte, gathers continuation bytes and only then
 * judges the code; the encoder runs AppendUtf8 over each code point. Valid text comes back
 * unchanged from a round trip.
 */
#include "engine/text/Utf8.h"

#include <cstdint>

namespace Engine {

namespace {

// Continuation bytes have the top bits 10, the range 0x80 to 0xBF.
bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0U) == 0x80U;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // Each code point uses at least one byte, so the byte count is an upper bound and the string
    // never regrows.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80U) {
            out.push_back(lead);
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t code = 0;
        // The smallest code that needs this length. It exposes overlong forms: C0 80 decodes to 0,
        // below 0x80.
        char32_t minimum = 0;
        if ((lead & 0xE0U) == 0xC0U) {
            length = 2;
            code = lead & 0x1FU;
            minimum = 0x80;
        } else if ((lead & 0xF0U) == 0xE0U) {
            length = 3;
            code = lead & 0x0FU;
            minimum = 0x800;
        } else if ((lead & 0xF8U) == 0xF0U) {
            length = 4;
            code = lead & 0x07U;
            minimum = 0x10000;
        } else {
            out.push_back(ReplacementCharacter);
            ++i;
            continue;
        }
        // A sequence cut short is replaced as a whole up to the first byte that
        // cannot continue it; that byte starts afresh.
        std::size_t taken = 1;
        // E2 82 AC builds 0x2, 0x82, then 0x20AC. In E2 82 41 the loop stops at 41, so one U+FFFD
        // is written and 'A' is read next.
        while (taken < length && i + taken < text.size() && IsContinuation(static_cast<unsigned char>(text[i + taken]))) {
            code = (code << 6U) | (static_cast<unsigned char>(text[i + taken]) & 0x3FU);
            ++taken;
        }
        // At least the lead byte is consumed even when the sequence is bad, so the outer loop
        // always advances.
        i += taken;
        if (taken < length || code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            out.push_back(ReplacementCharacter);
        } else {
            out.push_back(code);
        }
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t code) {
    // Replaced before the length is chosen, so a lone surrogate comes out as the three bytes EF BF
    // BD.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        code = ReplacementCharacter;
    }
    const auto value = static_cast<std::uint32_t>(code);
    if (value < 0x80U) {
        out.push_back(static_cast<char>(value));
    } else if (value < 0x800U) {
        out.push_back(static_cast<char>(0xC0U | (value >> 6U)));
        out.push_back(static_cast<char>(0x80U | (value & 0x3FU)));
    } else if (value < 0x10000U) {
        // U+20AC splits into 2, 2 and 0x2C, giving E2 82 AC.
        out.push_back(static_cast<char>(0xE0U | (value >> 12U)));
        out.push_back(static_cast<char>(0x80U | ((value >> 6U) & 0x3FU)));
        out.push_back(static_cast<char>(0x80U | (value & 0x3FU)));
    } else {
        out.push_back(static_cast<char>(0xF0U | (value >> 18U)));
        out.push_back(static_cast<char>(0x80U | ((value >> 12U) & 0x3FU)));
        out.push_back(static_cast<char>(0x80U | ((value >> 6U) & 0x3FU)));
        out.push_back(static_cast<char>(0x80U | (value & 0x3FU)));
    }
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    // Exact for ASCII only; longer forms make the string grow.
    out.reserve(text.size());
    for (const char32_t code : text) {
        AppendUtf8(out, code);
    }
    return out;
}

}  // namespace Engine
