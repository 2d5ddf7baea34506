/*
 * Checks AES, DES and RSA against numbers that come from elsewhere: published vectors, the OpenSSL
 * command-line tool and keys made directly with the OpenSSL library. The AES functions report bad
 * input by an empty optional and one logged error, while DES and RSA raise CipherError, so the
 * failure tests differ in shape. ErrorCapture listens to the log for the AES cases, and two of the
 * RSA tests share one key that is made on first use.
 */
#include "platform/base/cipher.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/base/base64.hpp"
#include "platform/base/digest.hpp"
#include "platform/base/log.hpp"

namespace brevink {
namespace {

// Reads two digits at a time; the condition i + 1 < size leaves out an odd last digit. The input
// has to be hexadecimal, since stoi throws on a pair that does not start as a number.
Bytes FromHex(std::string_view hex) {
  Bytes bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return bytes;
}

/// Collects the errors written to the current log while it lives.
class ErrorCapture {
 public:
  // The sink holds a pointer to this object, so the capture has to stay where it was built and
  // must not be copied.
  ErrorCapture() {
    _sink = CurrentLog().AddSink([this](const LogEntry& entry) {
      if (entry.level == eLogLevel::Error) _errors.push_back(entry.text);
    });
  }
  // Runs before the members are destroyed, so the log no longer writes to _errors once the list
  // goes away.
  ~ErrorCapture() { CurrentLog().RemoveSink(_sink); }
  const std::vector<std::string>& Errors() const { return _errors; }

 private:
  int _sink = 0;
  std::vector<std::string> _errors;
};

// NIST SP 800-38A, appendix F: the same four plain blocks under each key size and mode.
constexpr std::string_view kSp80038aPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
constexpr std::string_view kSp80038aIv = "000102030405060708090a0b0c0d0e0f";

// The key's length picks the variant: 32, 48 or 64 hex digits are 16, 24 or 32 bytes, for AES-128,
// AES-192 and AES-256.
struct AesVector {
  const char* name;
  eCipherMode mode;
  std::string_view key;
  std::string_view cipher;
};

const AesVector kAesVectors[] = {
    {"ECB-AES128 (F.1.1)", eCipherMode::Ecb, "2b7e151628aed2a6abf7158809cf4f3c",
     "3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"
     "43b1cd7f598ece23881b00e3ed0306887b0c785e27e8ad3f8223207104725dd4"},
    {"ECB-AES192 (F.1.3)", eCipherMode::Ecb, "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
     "bd334f1d6e45f25ff712a214571fa5cc974104846d0ad3ad7734ecb3ecee4eef"
     "ef7afd2270e2e60adce0ba2face6444e9a4b41ba738d6c72fb16691603c18e0e"},
    {"ECB-AES256 (F.1.5)", eCipherMode::Ecb, "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"
     "b6ed21b99ca6f4f9f153e7b1beafed1d23304b7a39f9f3ff067d8d8f9e24ecc7"},
    {"CBC-AES128 (F.2.1)", eCipherMode::Cbc, "2b7e151628aed2a6abf7158809cf4f3c",
     "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
     "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
    {"CBC-AES192 (F.2.3)", eCipherMode::Cbc, "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
     "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
     "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd"},
    {"CBC-AES256 (F.2.5)", eCipherMode::Cbc, "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
     "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
};

// The IV is passed in ECB mode too, where it has no effect. The four plain blocks are 64 bytes, so
// the zero-padded output stays at 64 and the PKCS #7 output grows to 80.
TEST(Aes, MatchesThePublishedVectorsInBothDirections) {
  Bytes plain = FromHex(kSp80038aPlain);
  Bytes iv = FromHex(kSp80038aIv);
  for (const AesVector& vector : kAesVectors) {
    SCOPED_TRACE(vector.name);
    Bytes key = FromHex(vector.key);
    Bytes cipher = FromHex(vector.cipher);
    // Whole blocks take no zero padding, so the output is the bare cipher text.
    EXPECT_EQ(AesEncrypt(plain, key, iv, vector.mode, ePaddingMode::Zeros), cipher);
    EXPECT_EQ(AesDecrypt(cipher, key, iv, vector.mode, ePaddingMode::Zeros), plain);
    // PKCS #7 adds a whole block after whole blocks; what comes before is unchanged.
    std::optional<Bytes> padded = AesEncrypt(plain, key, iv, vector.mode, ePaddingMode::Pkcs7);
    ASSERT_TRUE(padded);
    ASSERT_EQ(padded->size(), cipher.size() + kAesBlockSize);
    EXPECT_TRUE(std::equal(cipher.begin(), cipher.end(), padded->begin()));
    EXPECT_EQ(AesDecrypt(*padded, key, iv, vector.mode, ePaddingMode::Pkcs7), plain);
  }
}

TEST(Aes, MatchesTheSingleBlockExamplesForEachKeySize) {
  // FIPS-197, appendix C.
  Bytes plain = FromHex("00112233445566778899aabbccddeeff");
  const std::pair<std::string_view, std::string_view> examples[] = {
      {"000102030405060708090a0b0c0d0e0f", "69c4e0d86a7b0430d8cdb78070b4c55a"},
      {"000102030405060708090a0b0c0d0e0f1011121314151617", "dda97ca4864cdfe06eaf70a0ec0d7191"},
      {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "8ea2b7ca516745bfeafc49904b496089"},
  };
  for (const auto& [key, cipher] : examples) {
    EXPECT_EQ(AesEncrypt(plain, FromHex(key), {}, eCipherMode::Ecb, ePaddingMode::Zeros), FromHex(cipher)) << key;
  }
}

TEST(Aes, Pkcs7PadsEveryLengthAndEmptyGivesOneBlock) {
  Bytes key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
  Bytes iv = FromHex(kSp80038aIv);
  std::optional<Bytes> empty = AesEncrypt({}, key, iv, eCipherMode::Cbc, ePaddingMode::Pkcs7);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->size(), kAesBlockSize);
  EXPECT_EQ(AesDecrypt(*empty, key, iv, eCipherMode::Cbc, ePaddingMode::Pkcs7), Bytes{});
  // The padding block of an empty text is sixteen bytes of 16.
  EXPECT_EQ(AesDecrypt(*empty, key, iv, eCipherMode::Cbc, ePaddingMode::Zeros), Bytes(16, 0x10));

  // The sizes sit around the block limits. A full last block gets another block of padding: 15
  // bytes give 16, while 16 and 17 both give 32, and 100 give 112.
  for (std::size_t size : {1u, 15u, 16u, 17u, 31u, 100u}) {
    Bytes plain(size, 0xa5);
    std::optional<Bytes> cipher = AesEncrypt(plain, key, iv, eCipherMode::Cbc, ePaddingMode::Pkcs7);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(cipher->size(), (size / kAesBlockSize + 1) * kAesBlockSize) << size;
    EXPECT_EQ(AesDecrypt(*cipher, key, iv, eCipherMode::Cbc, ePaddingMode::Pkcs7), plain) << size;
  }
}

TEST(Aes, ZeroPaddingFillsTheLastBlockAndDecipheringKeepsTheZeros) {
  Bytes key(32, 7);
  Bytes plain = ToBytes("{\"c\":0,\"w\":12}x");  // 15 bytes
  std::optional<Bytes> cipher = AesEncrypt(plain, key, {}, eCipherMode::Ecb, ePaddingMode::Zeros);
  ASSERT_TRUE(cipher);
  EXPECT_EQ(cipher->size(), 16u);
  // Zero padding carries no length, so deciphering cannot tell a fill byte from data and returns
  // 16 bytes for the 15 that went in. Whoever reads the text has to deal with the trailing zero.
  Bytes expected = plain;
  expected.push_back(0);
  EXPECT_EQ(AesDecrypt(*cipher, key, {}, eCipherMode::Ecb, ePaddingMode::Zeros), expected);

  // Nothing to fill means no block, so empty text gives an empty result that still counts as
  // success. Under PKCS #7 the same text gives a block of 16 bytes.
  EXPECT_EQ(AesEncrypt({}, key, {}, eCipherMode::Ecb, ePaddingMode::Zeros), Bytes{});
  EXPECT_EQ(AesDecrypt({}, key, {}, eCipherMode::Ecb, ePaddingMode::Zeros), Bytes{});
  Bytes two_blocks(32, 1);
  EXPECT_EQ(AesEncrypt(two_blocks, key, {}, eCipherMode::Ecb, ePaddingMode::Zeros).value().size(), 32u);
}

// ECB enciphers each block by itself, so there is no chain for an IV to start.
TEST(Aes, EcbIgnoresTheIv) {
  Bytes key(16, 3);
  Bytes plain(20, 9);
  EXPECT_EQ(AesEncrypt(plain, key, Bytes(16, 1), eCipherMode::Ecb, ePaddingMode::Pkcs7),
            AesEncrypt(plain, key, {}, eCipherMode::Ecb, ePaddingMode::Pkcs7));
}

TEST(Aes, BadInputGivesNothingAndLogsWhy) {
  Bytes key(16, 3);
  Bytes iv(16, 4);
  // A last block that ends in 0 or 17, or whose pad bytes disagree, is not PKCS #7.
  Bytes ends_in_zero = AesEncrypt(Bytes(16, 0), key, iv, eCipherMode::Cbc, ePaddingMode::Zeros).value();
  // Enciphering with zero padding leaves a full block as it is, so a chosen last byte reaches the
  // PKCS #7 check when the text is deciphered. 17 is one more than the block size, which is the
  // largest valid pad.
  Bytes ends_in_17 = AesEncrypt(Bytes(16, 17), key, iv, eCipherMode::Cbc, ePaddingMode::Zeros).value();
  // The last byte 02 asks for two bytes of 02, but the one before it is 03.
  Bytes mixed_pad = FromHex("000102030405060708090a0b0c0d0302");
  Bytes mixed_pad_cipher = AesEncrypt(mixed_pad, key, iv, eCipherMode::Cbc, ePaddingMode::Zeros).value();

  struct Case {
    const char* name;
    bool encrypt;
    Bytes input;
    Bytes key;
    Bytes iv;
    eCipherMode mode;
    ePaddingMode padding;
  };
  // The misaligned lengths 17 and 31 are one past 16 and one short of 32. Empty cipher text is an
  // error with PKCS #7, whose output has at least one block; with zero padding it is valid.
  const Case cases[] = {
      {"empty key", true, Bytes(16, 1), {}, iv, eCipherMode::Cbc, ePaddingMode::Pkcs7},
      {"15-byte key", true, Bytes(16, 1), Bytes(15, 1), iv, eCipherMode::Cbc, ePaddingMode::Pkcs7},
      {"17-byte key", false, Bytes(16, 1), Bytes(17, 1), iv, eCipherMode::Ecb, ePaddingMode::Zeros},
      {"33-byte key", true, Bytes(16, 1), Bytes(33, 1), {}, eCipherMode::Ecb, ePaddingMode::Zeros},
      {"CBC without IV", true, Bytes(16, 1), key, {}, eCipherMode::Cbc, ePaddingMode::Pkcs7},
      {"short IV", false, Bytes(16, 1), key, Bytes(8, 1), eCipherMode::Cbc, ePaddingMode::Pkcs7},
      {"misaligned cipher text", false, Bytes(17, 1), key, iv, eCipherMode::Cbc, ePaddingMode::Pkcs7},
      {"misaligned cipher text, zeros", false, Bytes(31, 1), key, {}, eCipherMode::Ecb, ePaddingMode::Zeros},
      {"empty cipher text with PKCS #7", false, {}, key, iv, eCipherMode::Cbc, ePaddingMode::Pkcs7},
      {"pad byte 0", false, ends_in_zero, key, iv, eCipherMode::Cbc, ePaddingMode::Pkcs7},
      {"pad byte 17", false, ends_in_17, key, iv, eCipherMode::Cbc, ePaddingMode::Pkcs7},
      {"pad bytes differ", false, mixed_pad_cipher, key, iv, eCipherMode::Cbc, ePaddingMode::Pkcs7},
      {"unknown mode", true, Bytes(16, 1), key, iv, static_cast<eCipherMode>(7), ePaddingMode::Pkcs7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case starts with an empty list, so the count of 1 belongs to this
    // call alone.
    ErrorCapture capture;
    std::optional<Bytes> result = c.encrypt ? AesEncrypt(c.input, c.key, c.iv, c.mode, c.padding)
                                            : AesDecrypt(c.input, c.key, c.iv, c.mode, c.padding);
    EXPECT_FALSE(result);
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("AES"), std::string::npos) << capture.Errors()[0];
  }
}

TEST(Aes, CommandLineToolDeciphersWhatWeEncipher) {
  if (std::system("command -v openssl > /dev/null 2>&1") != 0) GTEST_SKIP() << "the openssl command is not installed";
  Bytes key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  Bytes iv = FromHex("f0e1d2c3b4a5968778695a4b3c2d1e0f");
  Bytes plain;
  // The cast keeps the low eight bits, which gives a varied pattern. 1000 bytes are 62 blocks and
  // 8 bytes, so the last block is padded with 8.
  for (int i = 0; i < 1000; ++i) plain.push_back(static_cast<std::uint8_t>(i * 37 + 11));
  std::optional<Bytes> cipher = AesEncrypt(plain, key, iv, eCipherMode::Cbc, ePaddingMode::Pkcs7);
  ASSERT_TRUE(cipher);

  std::filesystem::path folder = std::filesystem::temp_directory_path();
  // The process id keeps test processes that run at the same time from sharing files.
  std::string stem = "brevink_aes_" + std::to_string(::getpid());
  std::filesystem::path cipher_file = folder / (stem + ".enc");
  std::filesystem::path plain_file = folder / (stem + ".dec");
  // The stream is a temporary that closes at the end of this statement, so the bytes are in the
  // file before the command reads it.
  std::ofstream(cipher_file, std::ios::binary)
      .write(reinterpret_cast<const char*>(cipher->data()), static_cast<std::streamsize>(cipher->size()));
  // -K and -iv give the raw key and IV in hex, so the tool derives nothing from a password and
  // expects no salt header. It removes PKCS #7 padding by default.
  std::string command = "openssl enc -d -aes-256-cbc -K " + ToHex(key) + " -iv " + ToHex(iv) + " -in '" +
                        cipher_file.string() + "' -out '" + plain_file.string() + "'";
  int status = std::system(command.c_str());
  std::ifstream in(plain_file, std::ios::binary);
  Bytes deciphered((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The files are removed before the assertions, because a failed ASSERT returns at once and would
  // leave them behind.
  std::filesystem::remove(cipher_file);
  std::filesystem::remove(plain_file);
  ASSERT_EQ(status, 0) << command;
  EXPECT_EQ(deciphered, plain);
}

TEST(Des, MatchesTheClassicVectors) {
  // The worked example of the algorithm: one block under key 133457799BBCDFF1. In CBC with a zero
  // IV the first block is the bare block cipher.
  Bytes cipher = DesEncrypt(FromHex("0123456789abcdef"), FromHex("133457799bbcdff1"), Bytes(8, 0));
  // Eight plain bytes fill one DES block, and the padding adds a second: 8 + 8 = 16.
  ASSERT_EQ(cipher.size(), 16u);
  EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 8), FromHex("85e813540f0ab405"));

  // FIPS 81, CBC example: "Now is the time for all " under key 0123456789abcdef, IV 1234567890abcdef.
  Bytes key = FromHex("0123456789abcdef");
  Bytes iv = FromHex("1234567890abcdef");
  Bytes plain = ToBytes("Now is the time for all ");
  Bytes fips = DesEncrypt(plain, key, iv);
  ASSERT_EQ(fips.size(), 32u);  // three blocks and a block of padding
  EXPECT_EQ(Bytes(fips.begin(), fips.begin() + 24), FromHex("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6"));
  EXPECT_EQ(DesDecrypt(fips, key, iv), plain);
  EXPECT_EQ(DesDecrypt(DesEncrypt({}, key, iv), key, iv), Bytes{});
}

TEST(Des, BadInputRaises) {
  Bytes key = FromHex("0123456789abcdef");
  Bytes iv(8, 0);
  Bytes cipher = DesEncrypt(ToBytes("abc"), key, iv);
  Bytes wrong_pad = DesEncrypt(Bytes(8, 0), key, iv);  // first block deciphers to a zero pad byte
  // Enciphering eight zeros gives a block for them and a padding block. Cutting the second away
  // leaves a text whose last deciphered byte is 0, which is no valid pad length.
  wrong_pad.resize(8);
  // The key must be exactly 8 bytes; 16, the size of a two-key triple DES key, is refused too.
  EXPECT_THROW(DesEncrypt(ToBytes("abc"), Bytes(7, 1), iv), CipherError);
  EXPECT_THROW(DesEncrypt(ToBytes("abc"), Bytes(16, 1), iv), CipherError);
  EXPECT_THROW(DesEncrypt(ToBytes("abc"), key, {}), CipherError);
  EXPECT_THROW(DesDecrypt({}, key, iv), CipherError);
  EXPECT_THROW(DesDecrypt(Bytes(cipher.begin(), cipher.end() - 1), key, iv), CipherError);
  EXPECT_THROW(DesDecrypt(wrong_pad, key, iv), CipherError);
}

// RSA keys are made here with the library directly, so that our reading of the key text is checked
// against numbers that it did not write.
struct TestKey {
  std::string public_text;
  std::string private_text;       // with the factors
  std::string private_text_bare;  // Modulus, Exponent and D only
  std::shared_ptr<EVP_PKEY> key;
};

// Reads one number of the key through the library and wraps it as an element of the key text. The
// library allocates the BIGNUM, so it is freed here. BN_bn2bin writes big-endian bytes without
// leading zeros.
std::string NumberField(EVP_PKEY* key, const char* param, const char* name) {
  BIGNUM* number = nullptr;
  EXPECT_EQ(EVP_PKEY_get_bn_param(key, param, &number), 1);
  Bytes bytes(static_cast<std::size_t>(BN_num_bytes(number)));
  BN_bn2bin(number, bytes.data());
  BN_free(number);
  return fmt::format("<{0}>{1}</{0}>", name, Base64Encode(bytes));
}

// The key is generated on the first call and kept for the rest of the run, as making one is slow.
// Later calls return the same object.
const TestKey& SharedTestKey() {
  static const TestKey made = [] {
    TestKey test_key;
    EVP_PKEY* key = EVP_RSA_gen(1024);
    test_key.key.reset(key, EVP_PKEY_free);
    std::string n = NumberField(key, OSSL_PKEY_PARAM_RSA_N, "Modulus");
    std::string e = NumberField(key, OSSL_PKEY_PARAM_RSA_E, "Exponent");
    std::string d = NumberField(key, OSSL_PKEY_PARAM_RSA_D, "D");
    test_key.public_text = "<RSAKeyValue>" + n + e + "</RSAKeyValue>";
    test_key.private_text =
        "<RSAKeyValue>\n  " + n + "\n  " + e + "\n  " + NumberField(key, OSSL_PKEY_PARAM_RSA_FACTOR1, "P") +
        NumberField(key, OSSL_PKEY_PARAM_RSA_FACTOR2, "Q") + NumberField(key, OSSL_PKEY_PARAM_RSA_EXPONENT1, "DP") +
        NumberField(key, OSSL_PKEY_PARAM_RSA_EXPONENT2, "DQ") +
        NumberField(key, OSSL_PKEY_PARAM_RSA_COEFFICIENT1, "InverseQ") + d + "\n</RSAKeyValue>";
    test_key.private_text_bare = "<RSAKeyValue>" + n + e + d + "</RSAKeyValue>";
    return test_key;
  }();
  return made;
}

// Deciphers with the library alone, to check our enciphering without our deciphering. Failure
// gives empty bytes, so the result cannot tell it from an empty text, and a caller has to compare
// with a text that is not empty.
Bytes LibraryDecrypt(EVP_PKEY* key, ByteSpan cipher) {
  EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr);
  Bytes plain(256);
  // size goes in as the capacity and comes back as the length written, so the buffer is cut to it
  // after success.
  std::size_t size = plain.size();
  bool done = EVP_PKEY_decrypt_init(context) == 1 && EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_PADDING) == 1 &&
              EVP_PKEY_decrypt(context, plain.data(), &size, cipher.data(), cipher.size()) == 1;
  EVP_PKEY_CTX_free(context);
  if (!done) return {};
  plain.resize(size);
  return plain;
}

TEST(Rsa, EncipheringUnderAKeyTextDeciphersWithTheLibraryAndWithUs) {
  const TestKey& key = SharedTestKey();
  Bytes plain = ToBytes("session material");
  Bytes cipher = RsaEncrypt(plain, key.public_text);
  EXPECT_EQ(cipher.size(), 128u);
  EXPECT_EQ(LibraryDecrypt(key.key.get(), cipher), plain);
  EXPECT_EQ(RsaDecrypt(cipher, key.private_text), plain);
  // Without the factors, the modulus, the exponent and D have to be enough.
  EXPECT_EQ(RsaDecrypt(cipher, key.private_text_bare), plain);
  // Padding is random, so the same text enciphers differently each time.
  EXPECT_NE(RsaEncrypt(plain, key.public_text), cipher);

  // The longest text that fits is the modulus less eleven bytes; empty is fine too.
  Bytes longest(117, 0x5a);
  // The modulus is 1024 bits or 128 bytes, and 128 - 11 = 117; 118 bytes are refused in the test
  // of bad input.
  EXPECT_EQ(RsaDecrypt(RsaEncrypt(longest, key.public_text), key.private_text), longest);
  EXPECT_EQ(RsaDecrypt(RsaEncrypt({}, key.public_text), key.private_text), Bytes{});
}

TEST(Rsa, GeneratedKeyTextsWorkTogether) {
  RsaKeyTexts texts = RsaGenerateKey();
  for (const char* element : {"<Modulus>", "<Exponent>", "<P>", "<Q>", "<DP>", "<DQ>", "<InverseQ>", "<D>"}) {
    EXPECT_NE(texts.private_key.find(element), std::string::npos) << element;
  }
  EXPECT_EQ(texts.public_key.find("<D>"), std::string::npos);
  EXPECT_NE(texts.public_key.find("<Exponent>AQAB</Exponent>"), std::string::npos);  // 65537
  Bytes plain = ToBytes("hello");
  Bytes cipher = RsaEncrypt(plain, texts.public_key);
  // A cipher text is as long as the modulus, so 256 bytes show that generated keys have 2048 bits.
  EXPECT_EQ(cipher.size(), 256u);
  EXPECT_EQ(RsaDecrypt(cipher, texts.private_key), plain);
}

TEST(Rsa, BadKeysAndCipherTextsRaise) {
  const TestKey& key = SharedTestKey();
  Bytes cipher = RsaEncrypt(ToBytes("x"), key.public_text);
  EXPECT_THROW(RsaEncrypt(Bytes(118, 1), key.public_text), CipherError);
  EXPECT_THROW(RsaEncrypt(ToBytes("x"), ""), CipherError);
  EXPECT_THROW(RsaEncrypt(ToBytes("x"), "junk"), CipherError);
  EXPECT_THROW(RsaEncrypt(ToBytes("x"), "<RSAKeyValue><Modulus>AQAB</Modulus></RSAKeyValue>"), CipherError);
  EXPECT_THROW(RsaEncrypt(ToBytes("x"), "<RSAKeyValue><Modulus>!!</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>"),
               CipherError);
  // An even modulus cannot be an RSA modulus.
  EXPECT_THROW(RsaEncrypt(ToBytes("x"), "<RSAKeyValue><Modulus>" + Base64Encode(Bytes(128, 2)) +
                                            "</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>"),
               CipherError);
  EXPECT_THROW(RsaDecrypt(cipher, key.public_text), CipherError);  // no D
  EXPECT_THROW(RsaDecrypt({}, key.private_text), CipherError);
  EXPECT_THROW(RsaDecrypt(Bytes(cipher.begin(), cipher.end() - 1), key.private_text), CipherError);
  // Zero stays zero under RSA, so the deciphered block lacks the leading mark of PKCS #1 padding.
  EXPECT_THROW(RsaDecrypt(Bytes(128, 0), key.private_text), CipherError);
  Bytes damaged = cipher;
  // One changed bit gives an unrelated block after deciphering, whose padding fits only by rare
  // chance.
  damaged[5] ^= 0x40;
  EXPECT_THROW(RsaDecrypt(damaged, key.private_text), CipherError);
}

}  // namespace
}  // namespace brevink
