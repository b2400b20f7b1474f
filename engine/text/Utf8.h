#pragma once

#include <string>
#include <string_view>

namespace Engine {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

// Decodes UTF-8 text for layout. Every malformed sequence (stray continuation
// bytes, truncated or overlong forms, surrogates, values past U+10FFFF) becomes
// one U+FFFD, so broken text from a file still shows and never stops the game.
std::u32string DecodeUtf8(std::string_view text);

// Appends the UTF-8 form of a code point; anything that is not a Unicode scalar
// value is written as U+FFFD.
void AppendUtf8(std::string& out, char32_t code);

std::string EncodeUtf8(std::u32string_view text);

}  // namespace Engine
