/*
 * Checks the ciphers and digests against outside references: the openssl command, a published AES
 * vector and known MD5 values. The fixture sets the asset key before each test, and the asset
 * calls use the key of the current engine. The AES calls report failure by an empty optional and
 * an error in the log, while the DES and RSA calls raise CipherError. An empty optional is thus
 * distinct from an empty plain text, and the tests keep the two apart.
 */
#include "game/core/my_encrpt.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "game/core/utils.hpp"
#include "platform/base/digest.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

// The values that the sample configuration holds for the asset files.
constexpr std::string_view kAssetKey = "5a0c3e91d7b2f4086e1a9c53b7d20e4f";
// Key and IV are 32 hexadecimal digits each, 16 bytes, as AES-128 in CBC mode requires.
constexpr std::string_view kAssetIv = "c81f6b3a09e57d24a6f0318b5e9c27d1";

class MyEncrptTest : public EngineFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(MyEncrpt::SetAssetKey(kAssetKey, kAssetIv)); }

  Bytes ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  void WriteAll(const std::filesystem::path& path, ByteSpan bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // the openssl command opens the file.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // Returns the status of the shell, 0 on success. The command takes key and IV in hexadecimal and
  // pads by PKCS#7 by default, as the asset files do.
  int Openssl(std::string_view direction, const std::filesystem::path& in, const std::filesystem::path& out) {
    std::string command = "openssl enc " + std::string(direction) + " -aes-128-cbc -K " + std::string(kAssetKey) +
                          " -iv " + std::string(kAssetIv) + " -in '" + in.string() + "' -out '" + out.string() + "'";
    return std::system(command.c_str());
  }
};

TEST_F(MyEncrptTest, AnAssetFileDeciphersWithTheOpensslCommandAndBack) {
  if (std::system("command -v openssl > /dev/null 2>&1") != 0) GTEST_SKIP() << "the openssl command is not installed";
  TempFolder folder;
  // Mixed line ends, quotes and multi-byte characters would reveal a translation of the bytes on
  // the way.
  Bytes table = ToBytes("id,name,desc\n1,青云剑,\"a sword, sharp\"\r\n2,玄铁,\n");
  std::optional<Bytes> cipher = MyEncrpt::EncryptAssetData(table);
  ASSERT_TRUE(cipher);
  EXPECT_EQ(cipher->size() % 16, 0u);
  WriteAll(folder.Path() / "table.csv", *cipher);
  ASSERT_EQ(Openssl("-d", folder.Path() / "table.csv", folder.Path() / "plain.csv"), 0);
  EXPECT_EQ(ReadAll(folder.Path() / "plain.csv"), table);

  // And what the command enciphers, the client reads.
  ASSERT_EQ(Openssl("-e", folder.Path() / "plain.csv", folder.Path() / "again.csv"), 0);
  EXPECT_EQ(MyEncrpt::DecryptAssetData(ReadAll(folder.Path() / "again.csv")), table);
}

TEST_F(MyEncrptTest, EmptyPlainTextIsOneBlockAndDeciphersToEmptyNotNothing) {
  std::optional<Bytes> cipher = MyEncrpt::EncryptAssetData({});
  ASSERT_TRUE(cipher);
  // PKCS#7 adds 1 to 16 bytes, so 0 bytes of text become a full block of padding.
  EXPECT_EQ(cipher->size(), 16u);
  std::optional<Bytes> plain = MyEncrpt::DecryptAssetData(*cipher);
  ASSERT_TRUE(plain);
  EXPECT_TRUE(plain->empty());
}

TEST_F(MyEncrptTest, BadCipherTextsGiveNothingAndLogWhy) {
  std::optional<Bytes> good = MyEncrpt::EncryptAssetData(ToBytes("0123456789abcdef0123"));
  ASSERT_TRUE(good);
  // The good cipher is 32 bytes: 20 of text and 12 of padding. Cut to 16 it is still whole blocks,
  // but the last deciphered byte is 'f', 0x66, which is no valid padding length. The plain file is
  // 12 bytes, less than a block.
  const Bytes cases[] = {
      ToBytes("id,name\n1,a\n"),               // a plain file where an enciphered one is expected
      Bytes(15, 0),                            // not whole blocks
      Bytes(good->begin(), good->end() - 16),  // cut at a block
  };
  for (const Bytes& cipher : cases) {
    log.Clear();
    EXPECT_FALSE(MyEncrpt::DecryptAssetData(cipher)) << cipher.size();
    EXPECT_EQ(log.Count(eLogLevel::Error), 1) << cipher.size();
  }
  log.Clear();
}

TEST_F(MyEncrptTest, BadKeysAreRefusedAndAssetFilesNeedAKey) {
  const std::pair<std::string_view, std::string_view> bad[] = {
      {"5a0c3e91d7b2f4086e1a9c53b7d20e4", kAssetIv},      // 31 digits
      {kAssetKey, "c81f6b3a09e57d24a6f0318b5e9c27d1ff"},  // 17 bytes
      {"5a0c3e91d7b2f4086e1a9c53b7d20e4g", kAssetIv},     // not hexadecimal
      {"", ""},
  };
  for (auto [key, iv] : bad) {
    EXPECT_FALSE(MyEncrpt::SetAssetKey(key, iv)) << key << " " << iv;
  }
  log.Clear();
  // The good key stayed.
  std::optional<Bytes> cipher = MyEncrpt::EncryptAssetData(ToBytes("kept"));
  ASSERT_TRUE(cipher);
  EXPECT_EQ(MyEncrpt::DecryptAssetData(*cipher), ToBytes("kept"));

  // The newly made engine becomes the current one, and the key belongs to the engine, so the
  // static calls now find none.
  Engine other;
  CapturedLog other_log(other.Log());
  EXPECT_FALSE(MyEncrpt::HasAssetKey());
  EXPECT_FALSE(MyEncrpt::DecryptAssetData(*cipher));
  EXPECT_FALSE(MyEncrpt::EncryptAssetData(ToBytes("x")));
  EXPECT_TRUE(other_log.Contains(eLogLevel::Error, "the asset key is not set"));
}

TEST_F(MyEncrptTest, TheGameChannelsEcbWithZeroPaddingNeedsNoIv) {
  // FIPS-197, appendix C.1: one whole block, to which zero padding adds nothing.
  Bytes key = Utils::GetBytesFromHexString("000102030405060708090a0b0c0d0e0f");
  Bytes plain = Utils::GetBytesFromHexString("00112233445566778899aabbccddeeff");
  std::optional<Bytes> cipher = MyEncrpt::AesEncrypt(plain, key, {}, eCipherMode::Ecb, ePaddingMode::Zeros);
  ASSERT_TRUE(cipher);
  EXPECT_EQ(ToHex(*cipher), "69c4e0d86a7b0430d8cdb78070b4c55a");
  EXPECT_EQ(MyEncrpt::AesDecrypt(*cipher, key, {}, eCipherMode::Ecb, ePaddingMode::Zeros), plain);

  // A short message comes back with its zeros, which cannot be told from its own.
  std::optional<Bytes> short_cipher =
      MyEncrpt::AesEncrypt(ToBytes("hi"), key, {}, eCipherMode::Ecb, ePaddingMode::Zeros);
  ASSERT_TRUE(short_cipher);
  Bytes expected = ToBytes("hi");
  // Zero padding stores no length: 2 bytes plus 14 zeros make the block, and 16 bytes come back.
  expected.resize(16, 0);
  EXPECT_EQ(MyEncrpt::AesDecrypt(*short_cipher, key, {}, eCipherMode::Ecb, ePaddingMode::Zeros), expected);

  // CBC without an IV, or a key of a wrong length, gives nothing.
  EXPECT_FALSE(MyEncrpt::AesEncrypt(plain, key, {}, eCipherMode::Cbc, ePaddingMode::Pkcs7));
  EXPECT_FALSE(MyEncrpt::AesEncrypt(plain, Bytes(15, 1), {}, eCipherMode::Ecb, ePaddingMode::Pkcs7));
  // One error for each of the two refusals; the successful calls above logged none.
  EXPECT_EQ(log.Count(eLogLevel::Error), 2);
  log.Clear();
}

TEST_F(MyEncrptTest, DigestsAreLowerCaseAndDesAndRsaRaiseOnBadInput) {
  EXPECT_EQ(MyEncrpt::GenerateMD5(ToBytes("abc")), "900150983cd24fb0d6963f7d28e17f72");  // RFC 1321
  EXPECT_EQ(MyEncrpt::GenerateMD5({}), "d41d8cd98f00b204e9800998ecf8427e");

  Bytes key = ToBytes("8bytekey");
  Bytes iv = ToBytes("initvect");
  Bytes cipher = MyEncrpt::DESEncrypt(ToBytes("secret"), key, iv);
  EXPECT_EQ(MyEncrpt::DESDecrypt(cipher, key, iv), ToBytes("secret"));
  EXPECT_THROW(MyEncrpt::DESEncrypt(ToBytes("x"), ToBytes("short"), iv), CipherError);
  // DES works in blocks of 8 bytes, so 7 cannot be a cipher text; its key is 8 bytes too, which
  // rules out the 5 above.
  EXPECT_THROW(MyEncrpt::DESDecrypt(Bytes(7, 0), key, iv), CipherError);
  EXPECT_THROW(MyEncrpt::RSAEncrypt(ToBytes("x"), "<RSAKeyValue>broken"), CipherError);
}

}  // namespace
}  // namespace brevink
