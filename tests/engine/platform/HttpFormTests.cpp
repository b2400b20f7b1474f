/*
 * Checks the form encoding in both directions: fields keep their order, encoded text decodes to
 * the same fields, and malformed text is refused.
 */
#include "engine/platform/HttpForm.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HttpFormTests, EncodesFieldsInOrderByteByByte) {
    struct Case {
        const char* Value;
        const char* Encoded;
    };
    // A space becomes '+', the marks -._~ stay as they are, and other bytes become upper-case %XX:
    // ü is the two bytes C3 BC, hence %C3%BC. The last literal is split because an 'e' straight
    // after \x9F would be read as part of the hexadecimal escape.
    for (const auto c : {Case{"", ""}, Case{"Linux", "Linux"}, Case{"a b", "a+b"}, Case{"-._~", "-._~"},
                         Case{"a=b&c+d%", "a%3Db%26c%2Bd%25"}, Case{"#0 tessera+0x1f\n", "%230+tessera%2B0x1f%0A"},
                         Case{"Gr\xC3\xBC\xC3\x9F"
                              "e",
                              "Gr%C3%BC%C3%9Fe"}}) {
        Engine::HttpForm form;
        form.Add("condition", c.Value);
        // Names are encoded like values, so this one comes out as stack+Trace.
        form.Add("stack Trace", "x");
        EXPECT_EQ(form.Encode(), std::string("condition=") + c.Encoded + "&stack+Trace=x") << c.Value;

        const auto decoded = Engine::HttpForm::Decode(form.Encode());
        ASSERT_TRUE(decoded) << c.Value;
        ASSERT_EQ(decoded->Fields().size(), 2U) << c.Value;
        EXPECT_EQ(decoded->Fields()[0].Name, "condition");
        EXPECT_EQ(decoded->Fields()[0].Value, c.Value);
        EXPECT_EQ(decoded->Fields()[1].Name, "stack Trace");
    }
}

TEST(HttpFormTests, DecodingRefusesWhatIsNoForm) {
    // Refused are a part without '=', an escape that is cut short or not hexadecimal, in a name or
    // a value, and a doubled '&'.
    for (const char* body : {"condition", "a=1&b", "a=%2", "a=%zz", "a=1&&b=2", "%4=1"}) {
        EXPECT_FALSE(Engine::HttpForm::Decode(body)) << body;
    }
    const auto empty = Engine::HttpForm::Decode("");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->IsEmpty());
    // Lower-case hexadecimal and an empty value are a form.
    const auto lower = Engine::HttpForm::Decode("a=%c3%bc&b=");
    ASSERT_TRUE(lower);
    EXPECT_EQ(*lower->Find("a"), "\xC3\xBC");
    EXPECT_EQ(*lower->Find("b"), "");
    // An absent field gives null, while a field that is present without a value gives a pointer to
    // its string.
    EXPECT_EQ(lower->Find("c"), nullptr);
}

}  // namespace
