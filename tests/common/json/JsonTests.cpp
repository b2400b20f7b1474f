/*
 * Pins down the JSON codec: Decode turns text into a value or nothing, and Encode turns a value
 * into compact text. Round trips show that member order, escapes and the 64-bit limits survive.
 * Other tests fix which texts are refused, including nesting beyond Json::MaxDepth, and what
 * Encode writes for values JSON cannot hold, such as broken UTF-8 or infinity. One test holds the
 * preferences reader to the same nesting limit.
 */
#include "common/json/Json.h"
#include "engine/storage/FilePreferences.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using Common::Json;
using Common::JsonValue;

TEST(JsonTests, CompactTextSurvivesDecodeAndEncodeByteForByte) {
    // These texts are already in Encode's own form, without spaces and with short escapes where
    // JSON has them. The members z, a, m would come back in another order if the codec sorted
    // them.
    const std::vector<std::string> texts{
        R"({"field":[{"Index":62,"Value":3,"Linked":[-1,63,-1,-1]},{"Index":63,"Value":5,"Linked":[62,-1,-1,-1]}]})",
        R"({"z":1,"a":2,"m":{"y":[],"b":{}}})",
        R"([true,false,null,"",0,-1,2.5,-0.125])",
        R"({"big":9223372036854775807,"small":-9223372036854775808})",
        R"({"quote":"say \"hi\"","slash":"a\\b","ctl":"\n\t\r\b\f\u0001\u001f","utf8":"Größe 𝄞"})",
        R"("just a string")",
        R"(42)",
    };
    for (const auto& text : texts) {
        const auto decoded = Json::Decode(text);
        ASSERT_TRUE(decoded) << text;
        EXPECT_EQ(Json::Encode(*decoded), text);
    }
}

TEST(JsonTests, IntegersAreSigned64BitAndLargerNumbersAreFloatingPoint) {
    const auto seven = Json::Decode("7");
    ASSERT_TRUE(seven);
    EXPECT_TRUE(seven->is_number_integer());
    EXPECT_FALSE(seven->is_number_unsigned());
    EXPECT_EQ(seven->get<std::int64_t>(), 7);

    const auto inList = Json::Decode(R"({"a":[1,{"b":2}]})");
    ASSERT_TRUE(inList);
    EXPECT_FALSE((*inList)["a"][0].is_number_unsigned());
    EXPECT_FALSE((*inList)["a"][1]["b"].is_number_unsigned());

    // This is 2^64 - 1, above the signed limit 9223372036854775807, so it becomes floating point
    // and not an unsigned integer.
    const auto beyond = Json::Decode("18446744073709551615");
    ASSERT_TRUE(beyond);
    EXPECT_TRUE(beyond->is_number_float());

    const auto fraction = Json::Decode("1.0");
    ASSERT_TRUE(fraction);
    EXPECT_TRUE(fraction->is_number_float());
}

TEST(JsonTests, InvalidTextDecodesToNone) {
    // The text with a NUL byte is built with an explicit length of 3, since a plain literal would
    // end at the NUL. The last text is well formed but one list deeper than the limit.
    const std::vector<std::string> texts{
        "",
        "   ",
        "{",
        R"({"a":})",
        "[1,]",
        "{} trailing",
        "nul",
        "{'a':1}",
        "01",
        "NaN",
        R"({"a":1,})",
        "\"\xff\xfe\"",          // not UTF-8
        "\"\xc3\"",              // cut UTF-8 sequence
        std::string("[\0]", 3),  // NUL inside the text
        "\"unterminated",
        std::string(Json::MaxDepth + 1, '[') + std::string(Json::MaxDepth + 1, ']'),
    };
    for (const auto& text : texts) {
        EXPECT_FALSE(Json::Decode(text)) << text;
    }
}

TEST(JsonTests, NestingUpToTheLimitIsAccepted) {
    const std::string deepest = std::string(Json::MaxDepth, '[') + std::string(Json::MaxDepth, ']');
    const auto decoded = Json::Decode(deepest);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(Json::Encode(*decoded), deepest);

    // Objects count towards the depth as lists do: MaxDepth + 1 of them around the 1 are refused.
    std::string objects;
    for (int i = 0; i < Json::MaxDepth + 1; ++i) {
        objects += R"({"a":)";
    }
    objects += "1" + std::string(Json::MaxDepth + 1, '}');
    EXPECT_FALSE(Json::Decode(objects));
}

TEST(JsonTests, ThePreferencesReaderDrawsTheSameNestingLine) {
    for (const int depth : {Json::MaxDepth, Json::MaxDepth + 1}) {
        std::string text;
        for (int i = 0; i < depth; ++i) {
            text += R"({"a":)";
        }
        text += "1" + std::string(static_cast<std::size_t>(depth), '}');
        std::string problem;
        // Compares the two readers with each other and not with a fixed answer, so moving the
        // limit of one alone fails at one of the two depths.
        EXPECT_EQ(Engine::FilePreferences::Parse(text, problem).has_value(), Json::Decode(text).has_value()) << depth << ": " << problem;
    }
}

TEST(JsonTests, StringsWithQuotesAndControlCharactersComeBackUnchanged) {
    const std::string tricky = std::string("he said \"no\" \\ then\n\ttab ") + '\x01' + '\x7f' + " end";
    JsonValue map = JsonValue::object();
    map["text"] = tricky;
    const std::string text = Json::Encode(map);
    EXPECT_NE(text.find(R"(\"no\")"), std::string::npos);
    EXPECT_NE(text.find(R"(\u0001)"), std::string::npos);
    // The newline has to be written as an escape, which keeps encoded text on one line.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const auto decoded = Json::Decode(text);
    ASSERT_TRUE(decoded);
    EXPECT_EQ((*decoded)["text"].get<std::string>(), tricky);
}

TEST(JsonTests, InvalidUtf8IsReplacedOnEncodeInsteadOfThrowing) {
    JsonValue map = JsonValue::object();
    map["name"] = std::string("ab\xff\xc3");
    map["after"] = 1;
    std::string text;
    EXPECT_NO_THROW(text = Json::Encode(map));
    // The two bad bytes, \xff and the cut-off \xc3, are replaced separately, each by U+FFFD, which
    // is EF BF BD in UTF-8.
    EXPECT_EQ(text, "{\"name\":\"ab\xef\xbf\xbd\xef\xbf\xbd\",\"after\":1}");
    EXPECT_TRUE(Json::Decode(text));
}

TEST(JsonTests, NonFiniteNumbersAndNoneEncodeAsNull) {
    JsonValue list = JsonValue::array();
    list.push_back(nullptr);
    list.push_back(std::numeric_limits<double>::infinity());
    list.push_back(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(Json::Encode(list), "[null,null,null]");
}
