/*
 * Holds the engine's decimal reader against the standard library's from_chars, which serves as the
 * reference instead of hand-written results. One list of texts is run through both for double and
 * for float, comparing the end position, the error code and the value's bits. A last test checks
 * that reading stops at the end pointer it is given.
 */
#include "engine/core/DecimalText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The desktop's libstdc++ has the floating-point from_chars the browser's libc++ lacks: ours must
// read every text exactly as it does, to the bit and to the character.
template <class T>
void ExpectSameAsFromChars(const std::string& text) {
    // Both start from the same unlikely value because from_chars leaves its target alone on
    // failure. For "abc" both must still hold -7, which shows that ours does not write either.
    T ours = T(-7);
    T theirs = T(-7);
    const auto mine = Engine::ReadDecimal(text.data(), text.data() + text.size(), ours);
    const auto standard = std::from_chars(text.data(), text.data() + text.size(), theirs);
    // Offsets show how much was consumed: "12px" stops at 2, and "7e+" stops at 1 because the
    // unfinished exponent is not part of the number.
    EXPECT_EQ(mine.ptr - text.data(), standard.ptr - text.data()) << '"' << text << '"';
    EXPECT_EQ(mine.ec, standard.ec) << '"' << text << '"';
    // NaN has many bit patterns, so only being NaN is compared.
    if (std::isnan(theirs)) {
        EXPECT_TRUE(std::isnan(ours)) << '"' << text << '"';
    } else {
        // Stricter than ==, which would let 0.0 pass for -0.0.
        EXPECT_EQ(std::memcmp(&ours, &theirs, sizeof(T)), 0) << '"' << text << "\": " << ours << " against " << theirs;
    }
}

// Besides plain numbers, these cover broken exponents, trailing text, refused starts such as "+1"
// and " 1", and the edges of both types. "1e39" fits a double but overflows a float, and
// "3.4028236e38" lies just beyond what still rounds to the largest float.
const std::vector<std::string> Texts = {"0",
                                        "128",
                                        "12.5",
                                        "-3.25",
                                        "0.1",
                                        ".5",
                                        "5.",
                                        "-.5",
                                        "1e3",
                                        "1E-3",
                                        "2.5e+2",
                                        "7e",
                                        "7e+",
                                        "7e-x",
                                        "12px",
                                        "0 0 128 128",
                                        "1,2",
                                        "3.14159265358979323846",
                                        "0.30000000000000004",
                                        "1e39",
                                        "-1e39",
                                        "1e-50",
                                        "1e400",
                                        "1e-400",
                                        "inf",
                                        "-Infinity",
                                        "INFx",
                                        "nan",
                                        "NaN7",
                                        "",
                                        "-",
                                        ".",
                                        "+1",
                                        " 1",
                                        "abc",
                                        "-e5",
                                        "00012",
                                        "4.9406564584124654e-324",
                                        "1.7976931348623157e308",
                                        "3.4028235e38",
                                        "3.4028236e38"};

}  // namespace

TEST(DecimalTextTests, DoublesReadAsFromCharsReadsThem) {
    for (const auto& text : Texts) {
        ExpectSameAsFromChars<double>(text);
    }
}

TEST(DecimalTextTests, FloatsReadAsFromCharsReadsThem) {
    for (const auto& text : Texts) {
        ExpectSameAsFromChars<float>(text);
    }
}

TEST(DecimalTextTests, ReadsOnlyWithinTheGivenRange) {
    const std::string text = "12.75";
    double value = 0.0;
    // Only "12." is in range. The point is consumed, but the digits behind it in memory must not
    // turn 12 into 12.75.
    const auto read = Engine::ReadDecimal(text.data(), text.data() + 3, value);
    EXPECT_EQ(read.ptr, text.data() + 3);
    EXPECT_EQ(value, 12.0);
}
