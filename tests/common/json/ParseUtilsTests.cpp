/*
 * Checks how ParseUtils turns members of a decoded JSON map into C++ values, and where its
 * throwing and its Try forms differ. Both return the caller's default when the key is absent. When
 * a member is there but cannot be converted, Parse and ParseList log an error and throw
 * std::invalid_argument, while the Try forms quietly return an empty optional. Integers beyond 32
 * bits divide them too: Parse<int> keeps the low 32 bits, the list and Try forms refuse.
 */
#include "common/json/Json.h"
#include "common/json/ParseUtils.h"
#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using Common::Json;
using Common::JsonValue;
using Common::ParseUtils;

namespace {

// Uses EXPECT because gtest's ASSERT macros only work in functions that return void. A text that
// does not decode fails the test and yields an empty map, so the null result is not dereferenced.
JsonValue Map(const std::string& text) {
    auto decoded = Json::Decode(text);
    EXPECT_TRUE(decoded) << text;
    return decoded ? *decoded : JsonValue::object();
}

}  // namespace

TEST(ParseUtilsTests, ParseIntReadsIntegersDecimalStringsAndKeepsTheLow32Bits) {
    struct Case {
        std::string Text;
        int Expected;
    };
    // The last case is 2^31: its low 32 bits have only the top bit set, which reads as -2147483648
    // in a signed int.
    const std::vector<Case> cases{
        {R"({"k":7})", 7},
        {R"({"k":-1})", -1},
        {R"({"k":"12"})", 12},
        {R"({"k":"-40"})", -40},
        {R"({"other":7})", -5},      // missing: the default
        {R"({"k":4294967303})", 7},  // 2^32 + 7
        {R"({"k":2147483648})", -2147483648},
    };
    for (const auto& c : cases) {
        // The default -5 is expected by the missing key alone, so no other case can pass by
        // falling back to it.
        EXPECT_EQ(ParseUtils::Parse<int>("k", Map(c.Text), -5), c.Expected) << c.Text;
    }
    EXPECT_EQ(ParseUtils::Parse<int>("k", JsonValue::array({1, 2}), 3), 3);  // no map, no member
}

TEST(ParseUtilsTests, UnconvertibleMembersAreLoggedAndFail) {
    struct Case {
        std::string Text;
        std::string Kind;
    };
    // A number written as text is not cut to 32 bits: "99999999999" fails, although a JSON number
    // that large would be accepted. A null member counts as present, so it fails too instead of
    // giving the default.
    const std::vector<Case> cases{
        {R"({"k":"abc"})", "string"}, {R"({"k":"12x"})", "string"}, {R"({"k":"99999999999"})", "string"},
        {R"({"k":1.5})", "number"},   {R"({"k":true})", "boolean"}, {R"({"k":null})", "null"},
        {R"({"k":[1]})", "array"},    {R"({"k":{}})", "object"},
    };
    for (const auto& c : cases) {
        Engine::LogCapture log;
        EXPECT_THROW(ParseUtils::Parse<int>("k", Map(c.Text), 0), std::invalid_argument) << c.Text;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Key [k] Cannot cast from " + c.Kind + " to int")) << c.Text;
    }
}

TEST(ParseUtilsTests, OtherTypesFollowTheSameRules) {
    // big is 2^53 + 1, the first whole number a double cannot hold. Reading it by way of a double
    // would give 9007199254740992.
    const auto map = Map(R"({"i":3,"f":2.5,"s":"x","b":true,"n":"7","big":9007199254740993})");
    EXPECT_DOUBLE_EQ(ParseUtils::Parse<double>("i", map, 0.0), 3.0);
    EXPECT_FLOAT_EQ(ParseUtils::Parse<float>("f", map, 0.0F), 2.5F);
    EXPECT_DOUBLE_EQ(ParseUtils::Parse<double>("n", map, 0.0), 7.0);
    EXPECT_EQ(ParseUtils::Parse<std::string>("s", map, ""), "x");
    EXPECT_EQ(ParseUtils::Parse<std::string>("i", map, ""), "3");
    EXPECT_TRUE(ParseUtils::Parse<bool>("b", map, false));
    EXPECT_EQ(ParseUtils::Parse<std::int64_t>("big", map, 0), 9007199254740993LL);
    Engine::LogCapture log;
    EXPECT_THROW(ParseUtils::Parse<bool>("f", map, false), std::invalid_argument);
    EXPECT_THROW(ParseUtils::Parse<std::string>("f", map, ""), std::invalid_argument);
}

TEST(ParseUtilsTests, ParseListTakesListsOnlyAndConvertsElementsWithinRange) {
    const std::vector<int> fallback{-1, -1, -1, -1};
    struct Case {
        std::string Text;
        std::vector<int> Expected;
    };
    // 62.0 is accepted because its value is whole, and "5" because text is converted as in Parse.
    // An empty list is a real value and does not give the fallback.
    const std::vector<Case> cases{
        {R"({"k":[1,2,3]})", {1, 2, 3}}, {R"({"k":[]})", {}},        {R"({"k":[62.0,"5",-1]})", {62, 5, -1}},
        {R"({"k":7})", fallback},  // a number, not a list
        {R"({"k":"[1]"})", fallback},    {R"({"x":[1]})", fallback},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseUtils::ParseList<int>("k", Map(c.Text), fallback), c.Expected) << c.Text;
    }
    // 4294967296 would become 0 if cut as Parse<int> does it; inside a list it is an error, and
    // one bad element fails the whole list.
    for (const std::string bad : {R"({"k":[1,4294967296]})", R"({"k":[1.5]})", R"({"k":[true]})", R"({"k":[[1]]})"}) {
        Engine::LogCapture log;
        EXPECT_THROW(ParseUtils::ParseList<int>("k", Map(bad), fallback), std::invalid_argument) << bad;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Key [k] Cannot cast from ")) << bad;
    }
}

TEST(ParseUtilsTests, TryFormsRefuseOutOfRangeAndNeverLogOrThrow) {
    Engine::LogCapture log;
    const auto map = Map(R"({"wide":4294967303,"word":"abc","ok":9,"list":[1,2.5],"good":[4,5]})");
    // wide is 2^32 + 7, the same number that Parse<int> turns into 7.
    EXPECT_EQ(ParseUtils::TryParse<int>("wide", map, 0), std::nullopt);
    EXPECT_EQ(ParseUtils::TryParse<int>("word", map, 0), std::nullopt);
    EXPECT_EQ(ParseUtils::TryParse<int>("ok", map, 0), 9);
    // A missing key gives the default, not an empty optional, so nullopt means that the member is
    // there but unusable.
    EXPECT_EQ(ParseUtils::TryParse<int>("missing", map, -1), -1);
    EXPECT_EQ(ParseUtils::TryParseList<int>("list", map, {}), std::nullopt);
    EXPECT_EQ(ParseUtils::TryParseList<int>("good", map, {}), (std::vector<int>{4, 5}));
    EXPECT_EQ(ParseUtils::TryParseList<int>("ok", map, {0}), (std::vector<int>{0}));
    EXPECT_TRUE(log.Lines().empty());
}
