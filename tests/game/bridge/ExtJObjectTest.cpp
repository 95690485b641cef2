// The tolerant readers and the two JSON value types the bridge parses with.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "game/bridge/ExtJObject.h"
#include "game/bridge/JArray.h"
#include "game/bridge/JObject.h"

namespace gg::Veltra {
namespace {

using nlohmann::json;

// Checks the functions that read loosely typed members out of a message and the helpers that
// create, fill and parse JSON values. It works on JSON values directly, without a runtime or a
// bridge. The readers keep two situations apart: an absent member gives the caller's default,
// while a present one is converted from its text form, with 0 for an integer that cannot be read.
// Parsing has two outcomes as well, an empty object for text that does not start with a brace and
// an exception for a broken object.
struct IntCase {
    const char* member;  // JSON text of the "Height" member; null: no such member
    int expected;
};

class OptIntTest : public testing::TestWithParam<IntCase> {};

TEST_P(OptIntTest, ReadsTheMembersTextAsA32BitInteger) {
    const IntCase& c = GetParam();
    // The case text is pasted in unquoted, so "300" with its own quotes becomes a JSON string and
    // 300 without them a number.
    json m = c.member ? json::parse(std::string("{\"Height\":") + c.member + "}") : json::object();
    // The default 77 differs from 0, so a result shows whether the member was taken as absent or
    // as unreadable.
    EXPECT_EQ(ExtJObject::OptInt(m, "Height", 77), c.expected) << (c.member ? c.member : "absent");
}

// Blanks around the number are skipped, so " -7 " gives -7, but a blank after the sign gives 0. A
// decimal point spoils the text even in 300.0. One step past either 32-bit end, such as
// 2147483648, gives 0 and does not wrap around.
INSTANTIATE_TEST_SUITE_P(
    Values, OptIntTest,
    testing::Values(IntCase{nullptr, 77}, IntCase{"\"300\"", 300}, IntCase{"300", 300},
                    IntCase{"300.5", 0}, IntCase{"300.0", 0}, IntCase{"\" -7 \"", -7},
                    IntCase{"\"+5\"", 5}, IntCase{"\"\"", 0}, IntCase{"\"12a\"", 0},
                    IntCase{"\"1 2\"", 0}, IntCase{"\"- 5\"", 0}, IntCase{"true", 0},
                    IntCase{"null", 0}, IntCase{"[1]", 0}, IntCase{"{\"a\":1}", 0},
                    IntCase{"2147483647", INT_MAX}, IntCase{"-2147483648", INT_MIN},
                    IntCase{"2147483648", 0}, IntCase{"\"-2147483649\"", 0},
                    IntCase{"99999999999999999999", 0}));

TEST(ExtJObjectTest, OptStringGivesTheTextFormOrTheDefault) {
    json m = json::parse(R"({"s":"Quest","n":12,"f":0.5,"b":false,"o":{"k":[1]}})");
    EXPECT_EQ(ExtJObject::OptString(m, "s", "dv"), "Quest");
    EXPECT_EQ(ExtJObject::OptString(m, "n", "dv"), "12");
    EXPECT_EQ(ExtJObject::OptString(m, "f", "dv"), "0.5");
    EXPECT_EQ(ExtJObject::OptString(m, "b", "dv"), "false");
    EXPECT_EQ(ExtJObject::OptString(m, "o", "dv"), R"({"k":[1]})");
    EXPECT_EQ(ExtJObject::OptString(m, "missing", "dv"), "dv");
    // A value that is not an object has no members, so the default comes back and nothing is
    // thrown.
    EXPECT_EQ(ExtJObject::OptString(json::array({1}), "s", "dv"), "dv");
}

TEST(ExtJObjectTest, OptJArrayGivesTheValueOfAnyTypeOrANewEmptyArray) {
    json m = json::parse(R"({"a":[1,"x"],"o":{"k":1},"n":3})");
    EXPECT_EQ(ExtJObject::OptJArray(m, "a"), json::parse(R"([1,"x"])"));
    EXPECT_EQ(ExtJObject::OptJArray(m, "o"), json::parse(R"({"k":1})"));
    // The value is handed over as it is, so a caller that needs an array must check the type
    // itself.
    EXPECT_EQ(ExtJObject::OptJArray(m, "n"), json(3));
    json none = ExtJObject::OptJArray(m, "missing");
    EXPECT_TRUE(none.is_array());
    EXPECT_TRUE(none.empty());
}

TEST(ExtJObjectTest, PutAddsOrReplacesAKey) {
    json o = JObject::New();
    ExtJObject::Put(o, "Scene", "Quest");
    ExtJObject::Put(o, "Width", 720);
    ExtJObject::Put(o, "Scene", "Market");
    EXPECT_EQ(o.dump(), R"({"Scene":"Market","Width":720})");
}

TEST(JObjectTest, NewValuesPrintAsCompactEmptyJson) {
    EXPECT_EQ(JObject::New().dump(), "{}");
    EXPECT_EQ(JArray::New().dump(), "[]");
    json list = JArray::New();
    list.push_back("a");
    list.push_back(nullptr);
    EXPECT_EQ(list.dump(), R"(["a",null])");
}

TEST(JObjectTest, ParseReadsTextNotBeginningWithABraceAsAnEmptyObject) {
    // The first character alone decides: " {" is broken JSON and " {...}" is valid, yet both give
    // an empty object because a blank comes first.
    for (const char* text :
         {"", " {", " {\"Method\":\"CbAdRewardNoFill\"}", "[1,2]", "null", "\"{}\"", "7"}) {
        json parsed = JObject::Parse(text);
        EXPECT_TRUE(parsed.is_object()) << '"' << text << '"';
        EXPECT_TRUE(parsed.empty()) << '"' << text << '"';
    }
}

TEST(JObjectTest, ParseParsesObjectsAndThrowsOnBrokenOnes) {
    EXPECT_EQ(JObject::Parse(R"({"Sequence":"3","Method":"X"})")["Sequence"], "3");
    EXPECT_EQ(JObject::Parse("{}\n"), json::object());
    // A newline after the object is accepted, a second object is not. In the last text, C3 opens a
    // two-byte UTF-8 sequence but a quote follows it, so the encoding is invalid.
    for (const char* text :
         {"{", "{\"a\":}", "{}{}", "{\"a\":1,}", "{'a':1}", "{\"a\":\"\xC3\"}"}) {
        EXPECT_ANY_THROW(JObject::Parse(text)) << text;
    }
}

TEST(JObjectTest, ParseRefusesNestingDeeperThanItsLimit) {
    // The outer object counts as the first level, so the loops add depth - 1 brackets: nested(3)
    // gives {"a":[[0]]}.
    auto nested = [](int depth) {
        std::string text = "{\"a\":";
        for (int i = 1; i < depth; ++i) text += "[";
        text += "0";
        for (int i = 1; i < depth; ++i) text += "]";
        return text + "}";
    };
    EXPECT_NO_THROW(JObject::Parse(nested(JObject::kMaxDepth)));
    EXPECT_ANY_THROW(JObject::Parse(nested(JObject::kMaxDepth + 1)));
    EXPECT_ANY_THROW(JObject::Parse(nested(100000)));
}

}  // namespace
}  // namespace gg::Veltra
