/*
 * Covers the JSON tokens and the mapping between JSON and described objects. Parsed text becomes a
 * tree of JToken handles, which is read through strict, optional or defaulting accessors and
 * written back as text. JsonUtil adds reformatting of plain text and the conversion of types that
 * list their fields in Describe(). Most cases fix exact output, so a change in number formatting,
 * escaping or spacing shows up here.
 */
#include "framework/data/json/json.h"

#include <gmock/gmock.h>

#include "framework/data/json/json_util.h"

namespace Zanvo {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

TEST(Json, WritesBackWhatItReads) {
    // Fractions are written with seven significant digits and 1e-50 becomes 0.0, yet 1e300 does
    // not turn into infinity. Text beyond ASCII is escaped, with a surrogate pair for the emoji.
    // Comments, single quotes and trailing text are accepted on reading. A repeated key keeps its
    // first place but takes the last value.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"a":1,"b":1.5,"c":"x","d":true,"e":null,"f":[1,2]})",
         R"({"a":1,"b":1.5,"c":"x","d":true,"e":null,"f":[1,2]})"},
        {"[1.0, 3.14159265358979, 1e-50, 1e7, 1e300, 2147483648]", "[1.0,3.141593,0.0,1E+07,1E+300,2147483648]"},
        {R"(["é😀\t\"\\\/\u007f"])", R"(["\u00E9\uD83D\uDE00\t\"\\/\u007F"])"},
        {"// it's\n{'a': 'say \"it\\'s\"', /* \" */ \"b\": \"'//\"} and more", R"({"a":"say \"it's\"","b":"'//"})"},
        {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
    };
    for (const auto& [read, written] : cases) {
        EXPECT_EQ(JToken::Parse(read)->ToString(), written);
    }
    // JSON has no notation for NaN, so it is written as null.
    EXPECT_EQ(JArray(std::vector{NAN}).ToString(), "[null]");
}

TEST(Json, RefusesBadTextsAndBareValues) {
    // The list holds a bare value, texts that end early (one of them inside an escape), a trailing
    // comma, and nesting so deep that it must be refused before recursion exhausts the stack.
    for (const std::string& bad : std::vector<std::string>{"5", "{\"a\":", "['a\\", "[1,]", std::string(100000, '[')}) {
        EXPECT_THROW(JToken::Parse(bad), JsonException);
        EXPECT_EQ(JObject::OptParse(bad).Count(), 0);
    }
    // Blank text gives no value, not even the supplied default; well-formed text of another kind
    // gives no JObject and does not throw.
    EXPECT_FALSE(JToken::OptParse(" \n", JArray()).has_value());
    EXPECT_FALSE(JObject::Parse("[1]").has_value());
}

TEST(Json, NumbersKeepTheirTypes) {
    const JArray numbers = *JArray::Parse("[1, 4294967297, 1.0, -1e300, 18446744073709551615]");
    EXPECT_EQ(numbers.IndexOf(JInt(1)), 0);
    EXPECT_EQ(numbers.IndexOf(JFloat(1)), 2);
    EXPECT_FALSE(numbers.Contains(JLong(1)));
    // 4294967297 is 2^32 + 1, and the conversion keeps the low 32 bits. The fraction -1e300 below
    // is clamped to the smallest int instead.
    EXPECT_EQ(numbers[1].AsInt(), 1);
    EXPECT_EQ(numbers[3].AsInt(), INT_MIN);
    // 2^64 - 1 does not fit a signed 64-bit integer, and the nearest double is 2^64.
    EXPECT_EQ(numbers[4].AsDouble(), 0x1p64);
    EXPECT_EQ(JDouble(-2.7).AsInt(), -2);
}

TEST(Json, OnlyOptConvertsTexts) {
    const JToken text = "42";
    // As throws on a wrong type, Get returns nullopt, and Opt tries to convert text before it
    // falls back to the default. A bool is not converted to a number.
    EXPECT_THROW(text.AsInt(), JInvalidTypeException);
    EXPECT_EQ(text.GetInt(), std::nullopt);
    EXPECT_EQ(text.OptInt(7), 42);
    EXPECT_EQ(JString("x").OptInt(7), 7);
    EXPECT_EQ(JBool(true).OptInt(7), 7);
    EXPECT_EQ(JBool(true).OptString(), "True");
    EXPECT_EQ(JInt(7).GetString(), std::nullopt);
    EXPECT_EQ(JNull().OptString("none"), "none");
}

TEST(Json, LookupsNameWhatIsMissing) {
    const JObject root = JObject::OptParse(R"({"a":{"0":"zero","list":[4,5]}})");
    EXPECT_EQ(root.Get("a.list.1").AsInt(), 5);
    // An integer index on an object looks up the key with that spelling, here "0".
    EXPECT_EQ(root["a"][0].AsString(), "zero");
    // A missing step yields a none token that carries the last name asked for, so that a later
    // error can say what was absent.
    EXPECT_EQ(root.Get("a.x.c").Name(), "c");
    EXPECT_THAT([&] { root["code"].AsString(); },
                ThrowsMessage<JInvalidTypeException>(R"(Try to do AsString() on None token! (name="code"))"));
    EXPECT_THAT([&] { root.Get("a.list.2"); },
                ThrowsMessage<JIndexOutOfRangeException>(R"(Index 2 out of array range! (count=2,name="list"))"));
    EXPECT_THROW(root.Get("a.list.x"), JInvalidTypeException);
}

TEST(Json, ASharedNodeIsWrittenUnderEachOfItsKeys) {
    JArray shared;
    JObject root;
    root.Set("first", shared);
    root.Set("gone", 0);
    root.Add("second", shared);
    // Filled only after it was placed under both keys: the copies share one node, so the change
    // appears in both places. The outer vector adds a single element, the array [1,null].
    shared.AddRange(std::vector<std::vector<std::optional<int>>>{{1, std::nullopt}});
    shared.Insert(0, "a");
    EXPECT_TRUE(root.Remove("gone"));
    EXPECT_EQ(root.ToString(), R"({"first":["a",[1,null]],"second":["a",[1,null]]})");
    EXPECT_TRUE(root["first"] == shared && shared != JArray());
    EXPECT_THROW(shared.RemoveAt(2), std::out_of_range);
    EXPECT_THROW(JToken::Create(Color()), JInvalidTypeException);
}

TEST(Json, IndentedTextAlignsTheColons) {
    // Keys are padded to the longest one in their object: "a" is three characters shorter than
    // "long" and gets three more spaces.
    EXPECT_EQ(JObject::OptParse(R"({"long":[1],"a":2})").ToFormatString(),
              "{\n\t\"long\" : [\n\t\t1\n\t],\n\t\"a\"    : 2\n}");
}

TEST(JsonUtil, FormatBreaksLinesThatMergeOneLineRemoves) {
    // Commas between strings break the line even inside an array, while those between numbers do
    // not. Braces and commas within a string are left alone, which requires recognising that the
    // quote after an escaped backslash closes the string.
    const std::pair<std::string, std::string> cases[] = {
        {"{}", "{}"},
        {R"({"a":{"b":[1,2]},"c":["x","y"]})", "{\n\t\"a\":{\n\t\t\"b\":[1,2]\n\t},\n\t\"c\":[\"x\",\n\t\"y\"]\n}"},
        {R"({"a":{}})", "{\n\t\"a\":{\n}}"},
        {R"({"a":"c:\\","b":"{ \"x\", }"})",
         "{\n\t"
         R"("a":"c:\\",)"
         "\n\t"
         R"("b":"{ \"x\", }")"
         "\n}"},
    };
    for (const auto& [compact, formatted] : cases) {
        EXPECT_EQ(JsonUtil::Format(compact), formatted);
        EXPECT_EQ(JsonUtil::MergeOneLine(formatted), compact);
    }
}

// A described type with one member for each kind of mapping: number, enum, map with integer keys,
// optional and pointer to its own type.
struct Order : Object {
    NAMED_MEMBER_ENUM(Size, Small, Large = 5);

    static void Describe(Type<Order>& type) {
        type.Field("price", &Order::price).Field("size", &Order::size).Field("extras", &Order::extras);
        type.Field("note", &Order::note).Saved("next", &Order::next);
    }

    double price = 1;
    Size size = Size::Small;
    std::map<int, std::vector<std::string>> extras;
    std::optional<bool> note;
    std::shared_ptr<Order> next;
};

TEST(JsonUtil, MapsDescribedObjects) {
    // The enum is written as its number, map keys become strings, and an empty optional or pointer
    // becomes null. Unlike token output, the price keeps all its digits.
    const std::string json = R"({"price":1234567.891,"size":5,"extras":{"2":["jam"]},"note":true,)"
                             R"("next":{"price":1,"size":0,"extras":{},"note":null,"next":null}})";
    const auto order = JsonUtil::ToObject<Order>(json);
    EXPECT_EQ(order.price, 1234567.891);
    EXPECT_THAT(order.extras.at(2), ElementsAre("jam"));
    EXPECT_EQ(JsonUtil::ToJson(order), json);

    // Unknown keys are ignored, and a field that the text lacks keeps its initial value.
    EXPECT_EQ(JsonUtil::ToObject<Order>(R"({"unknown":2})").price, 1);
    EXPECT_THROW(JsonUtil::ToObject<Order>(R"({"price":"dear"})"), JsonException);
    order.next->next = order.next;
    EXPECT_THROW(JsonUtil::ToJson(order), JsonException);
    // Breaks the cycle made above; otherwise the shared pointer would own itself and never be
    // freed.
    order.next->next = nullptr;
}

}  // namespace
}  // namespace Zanvo
