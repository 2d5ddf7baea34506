/*
 * Checks the JSON layer over boost::json in both directions: WriteJson must give compact, valid
 * UTF-8 with fields in insertion order, and ParseJson must give either a value or an error text
 * with a position. The typed getters then read fields from a parsed value and return a fallback
 * instead of raising. Integers have to pass through all of this without becoming doubles.
 */
#include "platform/base/json.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace brevink {
namespace {

namespace json = boost::json;

TEST(Json, WriterIsCompactKeepsInsertionOrderAndExactIntegers) {
  json::object envelope;
  envelope["v"] = 1;
  envelope["s"] = "abc";
  envelope["t"] = 1201;
  envelope["p"] = std::int64_t{9007199254740993};  // not representable as a double
  json::object body;
  // These two limits need separate signed and unsigned storage, as no single 64-bit type holds
  // both.
  body["z"] = std::numeric_limits<std::int64_t>::min();
  body["a"] = std::numeric_limits<std::uint64_t>::max();
  body["list"] = json::array{1, "two", nullptr, true};
  envelope["d"] = std::move(body);
  envelope["v"] = 2;  // replacing keeps the place
  EXPECT_EQ(WriteJson(envelope),
            R"({"v":2,"s":"abc","t":1201,"p":9007199254740993,)"
            R"("d":{"z":-9223372036854775808,"a":18446744073709551615,"list":[1,"two",null,true]}})");
  EXPECT_EQ(WriteJson(json::value()), "null");
  EXPECT_EQ(WriteJson(json::object()), "{}");
}

TEST(Json, WriterEscapesControlsAndAlwaysGivesUtf8) {
  json::object text;
  text["k"] = "line\nquote\" \xe4\xbf\xae";
  // The newline and the quote are escaped, while the non-ASCII character stays as raw UTF-8.
  EXPECT_EQ(WriteJson(text), "{\"k\":\"line\\nquote\\\" \xe4\xbf\xae\"}");
  json::object broken;
  broken["a\xff"] = "b\xc3";  // a stray byte and a sequence cut short
  EXPECT_EQ(WriteJson(broken), "{\"a\xef\xbf\xbd\":\"b\xef\xbf\xbd\"}");
  // The parser refuses invalid UTF-8, so this holds only because the writer replaced the bad bytes
  // in the key as well as in the value.
  EXPECT_TRUE(ParseJson(WriteJson(broken)));
}

TEST(Json, ParseKeepsOrderAndIntegersThroughARoundTrip) {
  std::string_view text = R"({"w":9223372036854775807,"c":0,"u":18446744073709551615,"n":-1,"f":0.5})";
  JsonParseResult parsed = ParseJson(text);
  ASSERT_TRUE(parsed) << parsed.error;
  EXPECT_TRUE(parsed.error.empty());
  EXPECT_EQ(parsed.value->at("w").as_int64(), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(parsed.value->at("u").as_uint64(), std::numeric_limits<std::uint64_t>::max());
  // Doubles come back equal in value but not in spelling: 0.5 is written as 5E-1.
  EXPECT_EQ(WriteJson(*parsed.value), R"({"w":9223372036854775807,"c":0,"u":18446744073709551615,"n":-1,"f":5E-1})");
}

TEST(Json, ParseFailureSaysWhatAndWhere) {
  JsonParseResult parsed = ParseJson("{\n  \"a\": 1,\n  \"b\" 2\n}");
  EXPECT_FALSE(parsed);
  EXPECT_NE(parsed.error.find("line 3, column 7"), std::string::npos) << parsed.error;

  // The parser keeps to strict JSON: trailing commas, comments, leading zeros, single quotes and
  // text after the value all fail, each with an error text.
  for (std::string_view bad :
       {"", "   ", "{", "{\"a\":1,}", "[1 2]", "{} x", "// note\n{}", "nul", "\"\xff\"", "{\"a\":01}", "'a'"}) {
    JsonParseResult result = ParseJson(bad);
    EXPECT_FALSE(result) << bad;
    EXPECT_FALSE(result.error.empty()) << bad;
  }
  EXPECT_TRUE(ParseJson(" \n{}\n "));
}

TEST(Json, DeepNestingFailsCleanlyPastTheLimit) {
  std::string within(200, '[');
  within += std::string(200, ']');
  EXPECT_TRUE(ParseJson(within));
  // One level past the limit must fail even though the brackets balance.
  std::string beyond(kJsonMaxDepth + 1, '[');
  beyond += std::string(kJsonMaxDepth + 1, ']');
  EXPECT_FALSE(ParseJson(beyond));
  // Input this deep could exhaust the call stack of a recursive parser, so it has to end as an
  // ordinary failure.
  EXPECT_FALSE(ParseJson(std::string(100000, '[')));
}

TEST(Json, TypedReadsGiveTheFallbackForMissingOrMistypedFields) {
  json::value reply = ParseJson(R"({"c":3,"big":12345678901234,"whole":4.0,"half":4.5,"text":"7","huge":1e300,)"
                                R"("m":"busy","d":{"x":1},"al":[1,2],"no":null})")
                          .value.value();
  EXPECT_EQ(GetInt(reply, "c"), 3);
  EXPECT_EQ(GetInt(reply, "big"), 12345678901234);
  // A double is accepted as an integer when it has no fraction and fits: 4.0 gives 4, while 4.5
  // and 1e300 give the fallback. Text such as "7" is not converted.
  EXPECT_EQ(GetInt(reply, "whole"), 4);
  EXPECT_EQ(GetInt(reply, "half", -1), -1);
  EXPECT_EQ(GetInt(reply, "text", -1), -1);
  EXPECT_EQ(GetInt(reply, "huge", -1), -1);
  EXPECT_EQ(GetInt(reply, "none", -1), -1);
  EXPECT_EQ(GetNumber(reply, "half"), 4.5);
  EXPECT_EQ(GetNumber(reply, "c"), 3.0);
  EXPECT_EQ(GetNumber(reply, "m", -2), -2);
  EXPECT_EQ(GetString(reply, "m"), "busy");
  EXPECT_EQ(GetString(reply, "c", "none"), "none");
  EXPECT_EQ(GetString(reply, "missing"), "");
  // A missing or mistyped field gives a result that tests false, so it is checked before it is
  // dereferenced.
  ASSERT_TRUE(GetObject(reply, "d"));
  EXPECT_EQ(GetObject(reply, "d")->at("x").as_int64(), 1);
  EXPECT_FALSE(GetObject(reply, "al"));
  ASSERT_TRUE(GetArray(reply, "al"));
  EXPECT_EQ(GetArray(reply, "al")->size(), 2u);
  EXPECT_FALSE(GetArray(reply, "d"));

  EXPECT_TRUE(HasField(reply, "no"));  // present, though null
  EXPECT_FALSE(HasField(reply, "w"));
  ASSERT_TRUE(FindField(reply, "m"));
  EXPECT_TRUE(FindField(reply, "m")->is_string());

  json::value not_an_object = json::array{1};
  EXPECT_FALSE(HasField(not_an_object, "c"));
  // Reading a field from an array or from null also gives the fallback.
  EXPECT_EQ(GetInt(not_an_object, "c", 9), 9);
  EXPECT_EQ(GetString(json::value(), "c", "x"), "x");
}

TEST(Json, RemovingAFieldKeepsTheOthersInOrder) {
  json::object header = ParseJson(R"({"v":1,"d":{},"s":"x","t":2,"p":3})").value->as_object();
  EXPECT_TRUE(RemoveField(header, "d"));
  EXPECT_FALSE(RemoveField(header, "d"));
  // The plain erase of boost::json moves the last field into the gap, which would give v, p, s, t
  // here; the order must stay as it was.
  EXPECT_EQ(WriteJson(header), R"({"v":1,"s":"x","t":2,"p":3})");
}

}  // namespace
}  // namespace brevink
