#include "engine/core/DecimalText.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>

namespace Engine {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether [first, last) starts with `word`, in any case.
bool StartsWithWord(const char* first, const char* last, const char* word) {
    for (; *word != '\0'; ++word, ++first) {
        if (first == last || std::tolower(static_cast<unsigned char>(*first)) != *word) {
            return false;
        }
    }
    return true;
}

template <class T>
std::from_chars_result Read(const char* first, const char* last, T& value) {
    const char* p = first;
    const bool isNegative = p != last && *p == '-';
    if (isNegative) {
        ++p;
    }
    if (StartsWithWord(p, last, "inf")) {
        const char* end = StartsWithWord(p, last, "infinity") ? p + 8 : p + 3;
        value = isNegative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
        return {end, std::errc()};
    }
    if (StartsWithWord(p, last, "nan")) {
        value = std::numeric_limits<T>::quiet_NaN();
        return {p + 3, std::errc()};
    }
    const char* digits = p;
    while (p != last && IsDigit(*p)) {
        ++p;
    }
    bool hasDigits = p != digits;
    if (p != last && *p == '.') {
        const char* fraction = ++p;
        while (p != last && IsDigit(*p)) {
            ++p;
        }
        hasDigits = hasDigits || p != fraction;
    }
    if (!hasDigits) {
        return {first, std::errc::invalid_argument};
    }
    // An exponent counts only when it has digits: "2e" reads as 2, leaving "e".
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* exponent = p + 1;
        if (exponent != last && (*exponent == '+' || *exponent == '-')) {
            ++exponent;
        }
        if (exponent != last && IsDigit(*exponent)) {
            p = exponent;
            while (p != last && IsDigit(*p)) {
                ++p;
            }
        }
    }
    // The grammar is checked above; strtod of exactly that text gives the rounding. Its only locale
    // dependence, the decimal point, is the C locale's: the program never sets another.
    const std::string text(first, p);
    errno = 0;
    char* end = nullptr;
    // strtof for floats: rounding through a double first could land one step off.
    T read{};
    if constexpr (std::is_same_v<T, float>) {
        read = std::strtof(text.c_str(), &end);
    } else {
        read = std::strtod(text.c_str(), &end);
    }
    // Too large, or so small it reads as zero: out of range, as the desktop's from_chars has it. A
    // subnormal is a value.
    if (errno == ERANGE && (std::isinf(read) || read == T(0))) {
        return {p, std::errc::result_out_of_range};
    }
    value = read;
    return {p, std::errc()};
}

}  // namespace

std::from_chars_result ReadDecimal(const char* first, const char* last, double& value) {
    return Read(first, last, value);
}

std::from_chars_result ReadDecimal(const char* first, const char* last, float& value) {
    return Read(first, last, value);
}

}  // namespace Engine
