/*
 * Checks Base64 both ways: published vectors, the complete range of byte values, blanks that
 * decoding skips and malformed texts that it refuses with an empty result.
 */
#include "platform/base/base64.hpp"

#include <gtest/gtest.h>

namespace brevink {
namespace {

TEST(Base64, EncodesAndDecodesTheVectorsOfItsStandard) {
  // RFC 4648, section 10.
  const std::pair<std::string_view, std::string_view> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, text] : vectors) {
    EXPECT_EQ(Base64Encode(ToBytes(plain)), text);
    EXPECT_EQ(Base64Decode(text), ToBytes(plain)) << text;
  }
}

TEST(Base64, UsesTheWholeAlphabetAndKeepsEveryByte) {
  Bytes every_byte;
  for (int i = 0; i < 256; ++i) every_byte.push_back(static_cast<std::uint8_t>(i));
  EXPECT_EQ(Base64Decode(Base64Encode(every_byte)), every_byte);
  // Bits 111110 111111 111100 are the values 62, 63 and 60, so the two bytes reach the alphabet's
  // last two signs.
  EXPECT_EQ(Base64Encode(Bytes{0xfb, 0xff}), "+/8=");
  EXPECT_EQ(Base64Decode("+/8="), (Bytes{0xfb, 0xff}));
}

TEST(Base64, SkipsBlanksAndLineBreaks) {
  EXPECT_EQ(Base64Decode(" Zm9v\r\nYmFy\n"), ToBytes("foobar"));
  EXPECT_EQ(Base64Decode("Zm8 =\t"), ToBytes("fo"));
}

TEST(Base64, RejectsWhatIsNotBase64) {
  // Among these are missing or surplus padding, the URL alphabet's - and _, and text after the
  // padding, which must not be read as two joined texts.
  for (std::string_view text :
       {"Zg", "Zg=", "Z===", "====", "=", "Zm9vY", "Zm9v!", "Zm-v", "Zm_v", "Zg=a", "Zg==Zg==", "Zm9v\x80"}) {
    EXPECT_FALSE(Base64Decode(text)) << text;
  }
}

}  // namespace
}  // namespace brevink
