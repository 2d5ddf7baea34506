/*
 * Checks how the channel builds, numbers, enciphers, decodes and logs its messages, without
 * opening a connection. PrepareMsg takes a session id from the server clock, ToJson writes the
 * envelope with that id as "p", and a reply must name it in "w" to release the request held in
 * `_wait_message`. Binary frames are deciphered with the session key, then inflated by the
 * configured method. Tests that compare ids set the clock first, since the ids derive from it.
 */
#include <gtest/gtest.h>

#include "game/player/data_control.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/game_config.hpp"
#include "game/server/log_mask.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "platform/base/base64.hpp"
#include "platform/base/cipher.hpp"
#include "platform/base/inflate.hpp"
#include "support/engine_fixture.hpp"
#include "support/fill.hpp"

namespace brevink {
namespace {

class CloudSaveChannelTest : public EngineFixture {
 protected:
  CloudSaveChannelTest() {
    GameConfig::SetInstance(MakeRef<GameConfig>());
    // The signature appears as "s" in each expected envelope, and the offset shifts the clock into
    // the server's zone before ids are formed.
    cloud._settings._signature = "abcdefg";
    cloud._settings._server_offset_hours = 8;
  }

  // Pairs the server's time with the present local time, so the clock starts at `unix_seconds` and
  // moves on as frames are stepped. Setting only one of the two would add or lose the time between
  // them.
  void SetNow(int64_t unix_seconds) {
    data->_account._remote_timestamp = UnixTimeStamp(unix_seconds);
    data->_account._local_time = engine.Time().UnscaledTime();
  }

  CloudSave& cloud = CloudSave::Instance();
  Handle<DataControl> data = AddFilled<DataControl>(*engine.CreateObject("DataControl"));
  Handle<NetworkDataManager> replies = AddFilled<NetworkDataManager>(*engine.CreateObject("NetworkDataManager"));
};

TEST_F(CloudSaveChannelTest, TheEnvelopeIsCompactInKeyOrderAndLeavesOutAnEmptyBody) {
  // 1'640'966'401 + 28'800 - 1'640'995'200 is 1 second, and times 1000 that gives the first id,
  // 1000. The next message falls in the same second and gets 1001.
  SetNow(1'640'966'401);  // 2022-01-01 00:00:01 at UTC+8
  Ref<CloudSave::Message> empty = cloud.PrepareMsg("HeartBeat", 1, false, false);
  EXPECT_EQ(empty->ToJson(), R"({"v":1,"s":"abcdefg","t":1,"p":1000})");

  Ref<CloudSave::Message> sell = cloud.PrepareMsg("SellBagItems", 1102, false, false);
  sell->AddField("s", int32_t{3});
  sell->AddField("bl", std::string("0,2"));
  // 2^40 does not fit 32 bits and must be written out as a whole number.
  sell->AddField("big", int64_t{1} << 40);
  EXPECT_EQ(sell->ToJson(), R"({"v":1,"s":"abcdefg","t":1102,"p":1001,"d":{"s":3,"bl":"0,2","big":1099511627776}})");
  sell->AddField("late", int32_t{1});  // the text is cached once made
  EXPECT_EQ(sell->ToJson().find("late"), std::string::npos);
  // Clearing the body also discards the cached text, but the id stays 1001 because it was fixed
  // when the message was prepared.
  sell->ClearBody();
  EXPECT_EQ(sell->ToJson(), R"({"v":1,"s":"abcdefg","t":1102,"p":1001})");
}

TEST_F(CloudSaveChannelTest, SessionIdsCountUpWithinASecondAndJumpToTheNextSecond) {
  SetNow(1'700'000'000);
  // Here t is 59'033'600 seconds times 1000, which needs 64 bits. Each second thus has a range of
  // 1000 ids.
  const int64_t t = CloudSave::SessionBaseOf(1'700'000'000, 8);
  EXPECT_EQ(t, (1'700'000'000LL + 8 * 3600 - 1'640'995'200LL) * 1000);
  EXPECT_EQ(cloud.AllocateCallTimestamp(), t);
  EXPECT_EQ(cloud.AllocateCallTimestamp(), t + 1);
  EXPECT_EQ(cloud.AllocateCallTimestamp(), t + 2);
  StepSeconds(1.05f);
  // The new second's base, t + 1000, is above the last id + 1, t + 3, so the count jumps to it.
  EXPECT_EQ(cloud.AllocateCallTimestamp(), t + 1000);
  // The base is now 100'000 below t, so the count goes on from the last id instead.
  SetNow(1'700'000'000 - 100);  // a clock set back never repeats an id
  EXPECT_EQ(cloud.AllocateCallTimestamp(), t + 1001);
}

TEST_F(CloudSaveChannelTest, TheSessionKeyAddsTheTableBytewiseModulo256) {
  // The material is longer than the table, which shows that the table repeats and that the key
  // takes the material's length. 0xF0 + 17 is 257, which wraps to 1.
  Bytes material(24, 0xF0);
  material[0] = 1;
  Bytes table(16);
  for (int i = 0; i < 16; ++i) table[i] = static_cast<uint8_t>(i * 17);
  const Bytes key = CloudSave::GetRealSecKey(material, table);
  ASSERT_EQ(key.size(), 24u);
  EXPECT_EQ(key[0], 1);
  EXPECT_EQ(key[1], static_cast<uint8_t>(0xF0 + 17));
  EXPECT_EQ(key[16], 0xF0);  // the table starts again
  EXPECT_EQ(key[17], static_cast<uint8_t>(0xF0 + 17));
}

TEST_F(CloudSaveChannelTest, BinaryFramesDecipherInflateAndDecode) {
  cloud._sec_key = Bytes(16, 7);
  const std::string reply = R"({"c":0,"w":5})";
  // Builds a frame as the server would: the payload, compressed or not, is padded with zeros to
  // whole blocks and enciphered with the session key.
  const auto frame = [&](const Bytes& payload) {
    return *AesEncrypt(payload, *cloud._sec_key, {}, eCipherMode::Ecb, ePaddingMode::Zeros);
  };
  cloud._settings._compress_method = eCustomMessageCompressionMethod::Deflate;
  EXPECT_EQ(cloud.DecodeBinaryFrame(frame(DeflateRaw(ToBytes(reply)))), reply);
  cloud._settings._compress_method = eCustomMessageCompressionMethod::Gzip;
  EXPECT_EQ(cloud.DecodeBinaryFrame(frame(DeflateGzip(ToBytes(reply)))), reply);
  // With a value that is neither Deflate nor Gzip the deciphered bytes are taken as the text
  // itself. The reply has 13 bytes, so three padding zeros must be cut off.
  cloud._settings._compress_method = static_cast<eCustomMessageCompressionMethod>(7);
  EXPECT_EQ(cloud.DecodeBinaryFrame(frame(ToBytes(reply))), reply);  // the padding zeros are gone

  // Junk, a damaged stream and a stream that would inflate past the bound are dropped, logged.
  cloud._settings._compress_method = eCustomMessageCompressionMethod::Deflate;
  EXPECT_FALSE(cloud.DecodeBinaryFrame(ToBytes("not whole blocks")));
  EXPECT_FALSE(cloud.DecodeBinaryFrame(frame(ToBytes("no deflate stream"))));
  // A single byte over the bound is enough for the frame to be refused, however small its
  // compressed form is.
  const Bytes bomb = DeflateRaw(Bytes(CloudSave::kMaxInflatedFrameBytes + 1, 0));
  EXPECT_FALSE(cloud.DecodeBinaryFrame(frame(bomb)));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "decompress deflate data failed"));
  log.Clear();
}

TEST_F(CloudSaveChannelTest, TheSessionKeyAndFrameCipherMatchTheStandardAesBlock) {
  // Key material as the upgrade reply carries it; with a table of ones the key is 00 01 .. 0f, the
  // first byte wrapping round from ff.
  const std::optional<Bytes> material = Base64Decode("/wABAgMEBQYHCAkKCwwNDg==");
  ASSERT_TRUE(material);
  cloud._sec_key = CloudSave::GetRealSecKey(*material, Bytes(16, 1));
  Bytes expected_key(16);
  for (int i = 0; i < 16; ++i) expected_key[i] = static_cast<uint8_t>(i);
  ASSERT_EQ(*cloud._sec_key, expected_key);

  // The published AES-128 block: 00112233..ff enciphers to 69c4e0d8..c55a, with no IV, and a whole
  // block gets no padding block.
  Bytes plain(16);
  for (int i = 0; i < 16; ++i) plain[i] = static_cast<uint8_t>(i * 0x11);
  const Bytes cipher = {0x69, 0xc4, 0xe0, 0xd8, 0x6a, 0x7b, 0x04, 0x30, 0xd8, 0xcd, 0xb7, 0x80, 0x70, 0xb4, 0xc5, 0x5a};
  EXPECT_EQ(AesEncrypt(plain, *cloud._sec_key, {}, eCipherMode::Ecb, ePaddingMode::Zeros), cipher);
  cloud._settings._compress_method = static_cast<eCustomMessageCompressionMethod>(2);
  // The block starts with a zero byte, so the expected text is built from a range; a C string
  // would end there. Its last byte is 0xff, so removing padding takes nothing away.
  EXPECT_EQ(cloud.DecodeBinaryFrame(cipher), std::string(plain.begin(), plain.end()));
  // A text one byte past a block is padded with zeros to two blocks.
  Bytes longer(17, 'a');
  EXPECT_EQ(AesEncrypt(longer, *cloud._sec_key, {}, eCipherMode::Ecb, ePaddingMode::Zeros)->size(), 32u);
}

TEST_F(CloudSaveChannelTest, RepliesReleaseTheWaitingRequestOnlyWhenTheirSessionMatches) {
  SetNow(1'700'000'000);
  Ref<CloudSave::Message> msg = cloud.PrepareMsg("Sell", 1102, false, false);
  cloud._wait_message = msg;

  cloud.HandleReceivedMessage(R"({"c":0,"p":1000})");  // no "w": only the clock moves
  EXPECT_EQ(cloud._wait_message, msg);
  EXPECT_NE(data->_account._remote_timestamp.Value, 1'700'000'000);

  // An id that matches no request is logged as an error and must not release the one that waits.
  cloud.HandleReceivedMessage(R"({"c":0,"w":12345})");
  EXPECT_EQ(cloud._wait_message, msg);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "current waiting message not match server response"));

  // Empty text, bytes that are no JSON, an array, a code that is a string, a missing code and a
  // fractional id: each must leave the waiting request alone and must not throw.
  for (const char* junk : {"", "\x01\xff", "[1,2]", R"({"c":"x","w":1})", R"({"w":1})", "{\"c\":0,\"w\":1.5}"}) {
    cloud.HandleReceivedMessage(junk);
  }
  EXPECT_EQ(cloud._wait_message, msg);
  log.Clear();

  cloud.HandleReceivedMessage(R"({"c":0,"w":)" + std::to_string(msg->SessionId()) + "}");
  EXPECT_FALSE(cloud._wait_message);
}

TEST_F(CloudSaveChannelTest, LogCopiesMaskSecretsAtAnyDepth) {
  const std::string masked =
      MaskedText(R"({"username":"li","password":"p1","data":{"token":"T0K","list":[{"identityNum":"12345678"}]}})");
  EXPECT_EQ(masked, R"({"username":"li","password":"***","data":{"token":"***","list":[{"identityNum":"***"}]}})");
  // Text that cannot be parsed offers no keys to mask, so only its length is logged.
  EXPECT_EQ(MaskedText("password=p1"), "(11 bytes, not JSON)");
  // The envelope's own masking also hides the signature "s" and the "c" in this body, while
  // version, type and id stay readable.
  EXPECT_EQ(CloudSave::MaskForLog(R"({"v":1,"s":"abcdefg","t":5,"p":1,"d":{"c":"GIFT"}})"),
            R"({"v":1,"s":"***","t":5,"p":1,"d":{"c":"***"}})");
}

}  // namespace
}  // namespace brevink
