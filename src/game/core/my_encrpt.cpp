/*
 * Keeps one asset key and IV per running engine and passes the cipher, digest and RSA work to the
 * platform's functions. SetAssetKey parses both texts and stores them as a pair; the asset calls
 * then fetch the pair through UsableKey and run AES in CBC mode with PKCS #7 padding. While no key
 * is stored, those calls return none without touching their input. The remaining ciphers take
 * their keys from the caller and do not use the stored pair.
 */
#include "game/core/my_encrpt.hpp"

#include "game/core/utils.hpp"
#include "platform/base/digest.hpp"
#include "platform/base/error.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"

namespace brevink {
namespace {

/// The asset key and IV of the running engine, as the configuration set them.
struct AssetKey {
  explicit AssetKey(Engine&) {}
  Bytes _aes_key;
  Bytes _aes_iv;
};

// Null when no engine is running, so that the callers can report a failure instead of needing an
// engine.
AssetKey* CurrentKey() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? &engine->Service<AssetKey>() : nullptr;
}

std::optional<Bytes> FromHex(std::string_view hex, std::string_view what) {
  // The length is tested apart from the digits because well-formed hexadecimal of another length
  // would still parse: 48 digits would give a 24-byte key.
  if (hex.size() != 2 * kAesBlockSize) {
    LogError(std::string("the asset ") + std::string(what) + " must be 32 hexadecimal digits");
    return std::nullopt;
  }
  try {
    return Utils::GetBytesFromHexString(hex);
  } catch (const ArgumentError&) {
    LogError(std::string("the asset ") + std::string(what) + " must be 32 hexadecimal digits");
    return std::nullopt;
  }
}

const AssetKey* UsableKey() {
  const AssetKey* key = CurrentKey();
  // An empty key stands for "not set". The IV needs no test of its own, since SetAssetKey stores
  // both or neither.
  if (key && !key->_aes_key.empty()) return key;
  LogError("the asset key is not set");
  return nullptr;
}

}  // namespace

bool MyEncrpt::SetAssetKey(std::string_view key_hex, std::string_view iv_hex) {
  // Both texts are parsed before either is stored, so a bad IV cannot leave a new key beside the
  // old IV, and a mistake in each is logged in the same call.
  std::optional<Bytes> key = FromHex(key_hex, "key");
  std::optional<Bytes> iv = FromHex(iv_hex, "IV");
  AssetKey* current = CurrentKey();
  if (!key || !iv || !current) return false;
  current->_aes_key = std::move(*key);
  current->_aes_iv = std::move(*iv);
  return true;
}

bool MyEncrpt::HasAssetKey() {
  const AssetKey* key = CurrentKey();
  return key && !key->_aes_key.empty();
}

std::optional<Bytes> MyEncrpt::DecryptAssetData(ByteSpan cipher) {
  const AssetKey* key = UsableKey();
  if (!key) return std::nullopt;
  return AesDecrypt(cipher, key->_aes_key, key->_aes_iv, eCipherMode::Cbc, ePaddingMode::Pkcs7);
}

std::optional<Bytes> MyEncrpt::EncryptAssetData(ByteSpan plain) {
  const AssetKey* key = UsableKey();
  if (!key) return std::nullopt;
  return AesEncrypt(plain, key->_aes_key, key->_aes_iv, eCipherMode::Cbc, ePaddingMode::Pkcs7);
}

std::optional<Bytes> MyEncrpt::AesDecrypt(ByteSpan cipher, ByteSpan key, ByteSpan iv, eCipherMode mode,
                                          ePaddingMode padding) {
  // The qualified name selects the platform's free function; without it the call would find this
  // method again and recurse without end.
  return brevink::AesDecrypt(cipher, key, iv, mode, padding);
}

std::optional<Bytes> MyEncrpt::AesEncrypt(ByteSpan plain, ByteSpan key, ByteSpan iv, eCipherMode mode,
                                          ePaddingMode padding) {
  return brevink::AesEncrypt(plain, key, iv, mode, padding);
}

std::string MyEncrpt::GenerateMD5(ByteSpan bytes) { return Md5Hex(bytes); }

void MyEncrpt::RSAGenerateKey(std::string& private_key, std::string& public_key) {
  RsaKeyTexts texts = RsaGenerateKey();
  private_key = std::move(texts.private_key);
  public_key = std::move(texts.public_key);
}

Bytes MyEncrpt::RSAEncrypt(ByteSpan data, std::string_view public_key) { return RsaEncrypt(data, public_key); }

Bytes MyEncrpt::RSADecrypt(ByteSpan cipher, std::string_view private_key) { return RsaDecrypt(cipher, private_key); }

Bytes MyEncrpt::DESEncrypt(ByteSpan data, ByteSpan key, ByteSpan iv) { return DesEncrypt(data, key, iv); }

Bytes MyEncrpt::DESDecrypt(ByteSpan cipher, ByteSpan key, ByteSpan iv) { return DesDecrypt(cipher, key, iv); }

}  // namespace brevink
