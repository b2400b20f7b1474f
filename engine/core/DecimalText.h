#pragma once

#include <charconv>

namespace Engine {

// Reads a decimal number as std::from_chars does in its general format: an optional '-', digits
// with an optional fraction and exponent, or inf, infinity or nan (any case); no '+', no leading
// space, no hexadecimal. The value is the correctly rounded nearest one. On every standard library:
// the browser build's libc++ has from_chars for integers only.
//
// As from_chars: `ec` is invalid_argument when nothing could be read and result_out_of_range when
// the value overflows or underflows (either way `value` is untouched); `ptr` is the first character not read.
std::from_chars_result ReadDecimal(const char* first, const char* last, double& value);
std::from_chars_result ReadDecimal(const char* first, const char* last, float& value);

}  // namespace Engine
