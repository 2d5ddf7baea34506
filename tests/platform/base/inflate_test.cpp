/*
 * Checks decompression first against bytes built by hand, so that a mistake shared by the
 * compressor and the decompressor can't hide, and then by round trips. The damaged inputs are made
 * by changing or cutting those same bytes. A failed call gives a result that tests false, which
 * differs from a successful empty Bytes.
 */
#include "platform/base/inflate.hpp"

#include <gtest/gtest.h>

namespace brevink {
namespace {

// "hello" as one stored deflate block (RFC 1951, 3.2.4): final bit and type 00, then LEN 5, NLEN ~5.
const Bytes kStoredHello = {0x01, 0x05, 0x00, 0xfa, 0xff, 'h', 'e', 'l', 'l', 'o'};

// The same block as a gzip member (RFC 1952): magic, deflate, no flags, no time, no extra flags,
// unknown system; then the block, CRC-32 of "hello" (0x3610a686) and its length, both little-endian.
Bytes GzipHello() {
  Bytes member = {0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff};
  member.insert(member.end(), kStoredHello.begin(), kStoredHello.end());
  member.insert(member.end(), {0x86, 0xa6, 0x10, 0x36, 0x05, 0x00, 0x00, 0x00});
  return member;
}

// Takes its bytes by value, so the shared kStoredHello stays unchanged.
Bytes Concat(Bytes bytes, std::initializer_list<std::uint8_t> more) {
  bytes.insert(bytes.end(), more);
  return bytes;
}

TEST(Inflate, ReadsHandMadeStreamsAndIgnoresWhatFollowsThem) {
  EXPECT_EQ(InflateRaw(kStoredHello), ToBytes("hello"));
  EXPECT_EQ(InflateRaw(Concat(kStoredHello, {0xde, 0xad, 0xbe, 0xef})), ToBytes("hello"));
  // The low bits of 0x03 are the final flag and type 01; the seven zero bits that follow are the
  // end-of-block code.
  EXPECT_EQ(InflateRaw(Bytes{0x03, 0x00}), Bytes{});  // one empty block of fixed codes
  EXPECT_EQ(InflateGzip(GzipHello()), ToBytes("hello"));
  EXPECT_EQ(InflateGzip(Concat(GzipHello(), {0x00, 0x00, 0x01})), ToBytes("hello"));
  Bytes two_members = GzipHello();
  Bytes second = GzipHello();
  two_members.insert(two_members.end(), second.begin(), second.end());
  // Reading stops after the first member, so the second counts as trailing data and "hello" comes
  // out once.
  EXPECT_EQ(InflateGzip(two_members), ToBytes("hello"));
}

TEST(Inflate, DamagedOrTruncatedStreamsGiveNothing) {
  Bytes gzip = GzipHello();
  Bytes bad_crc = gzip;
  // Ten header bytes and ten block bytes put the CRC at offsets 20 to 23 and the length at 24 to
  // 27.
  bad_crc[20] ^= 1;
  Bytes bad_length = gzip;
  bad_length[24] = 6;
  Bytes bad_nlen = kStoredHello;
  // Offset 3 is the low byte of NLEN, which must be the complement of LEN.
  bad_nlen[3] = 0;
  // In 0x07 the final flag is set and the type is 11, which deflate reserves. A gzip member fails
  // in the same way, since 0x1f has the same low three bits.
  const std::pair<const char*, Bytes> raw_cases[] = {
      {"empty", {}},
      {"truncated", Bytes(kStoredHello.begin(), kStoredHello.end() - 1)},
      {"length check", bad_nlen},
      {"reserved block type", {0x07, 0x00}},
      {"a gzip member", gzip},
  };
  for (const auto& [name, bytes] : raw_cases) EXPECT_FALSE(InflateRaw(bytes)) << name;
  const std::pair<const char*, Bytes> gzip_cases[] = {
      {"empty", {}},
      {"truncated trailer", Bytes(gzip.begin(), gzip.end() - 1)},
      {"header only", Bytes(gzip.begin(), gzip.begin() + 10)},
      {"wrong CRC", bad_crc},
      {"wrong length", bad_length},
      {"raw deflate", kStoredHello},
      {"junk", ToBytes("not compressed at all")},
  };
  for (const auto& [name, bytes] : gzip_cases) EXPECT_FALSE(InflateGzip(bytes)) << name;
}

TEST(Inflate, CompressionRoundTripsLongInputs) {
  Bytes plain;
  for (int i = 0; i < 300000; ++i) plain.push_back(static_cast<std::uint8_t>((i * i) >> 7));
  Bytes raw = DeflateRaw(plain);
  Bytes gzip = DeflateGzip(plain);
  EXPECT_LT(raw.size(), plain.size());
  EXPECT_EQ(gzip[0], 0x1f);
  EXPECT_EQ(gzip[1], 0x8b);
  EXPECT_EQ(InflateRaw(raw), plain);
  EXPECT_EQ(InflateGzip(gzip), plain);
  EXPECT_EQ(InflateRaw(Concat(raw, {1, 2, 3})), plain);
  EXPECT_EQ(InflateGzip(Concat(gzip, {1, 2, 3})), plain);
  // Compressing nothing still gives a complete stream, so the result is an empty Bytes and not a
  // failure.
  EXPECT_EQ(InflateRaw(DeflateRaw({})), Bytes{});
  EXPECT_EQ(InflateGzip(DeflateGzip({})), Bytes{});
}

}  // namespace
}  // namespace brevink
