/*
 * Compares MD5 results with published test vectors and checks that hex text keeps byte order and
 * leading zeros.
 */
#include "platform/base/digest.hpp"

#include <gtest/gtest.h>

namespace brevink {
namespace {

TEST(Md5, MatchesTheTestSuiteOfItsStandard) {
  // RFC 1321, appendix A.5.
  const std::pair<std::string_view, std::string_view> suite[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  // MD5 appends a marker byte and an eight-byte length, so the 62- and 80-byte messages spill into
  // a second 64-byte block, while the shorter ones fit in one.
  for (const auto& [message, digest] : suite) {
    EXPECT_EQ(Md5Hex(ToBytes(message)), digest) << '"' << message << '"';
  }
  // The raw digest is stored in the order of its hex text, so 90 comes first and 72 last.
  Md5Digest abc = Md5(ToBytes("abc"));
  EXPECT_EQ(abc[0], 0x90);
  EXPECT_EQ(abc[15], 0x72);
}

TEST(Hex, WritesTwoLowerCaseDigitsPerByteFirstByteFirst) {
  EXPECT_EQ(ToHex(Bytes{0x00, 0x0f, 0xa0, 0xff}), "000fa0ff");
  EXPECT_EQ(ToHex({}), "");
}

}  // namespace
}  // namespace brevink
