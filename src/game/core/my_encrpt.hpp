// MyEncrpt: the client's ciphers and digests. Its main duty is the asset cipher: every data file that
// is loaded deciphered (tables, localisation, the hot-update assembly) is one AES-128-CBC cipher text
// with PKCS #7 padding under the asset key and IV, with no header and no checksum. The key and IV are
// settings of the configuration, not part of the program; until they are set, asset files neither
// encipher nor decipher. The AES operations also serve the game channel; DES and RSA are offered to
// the hot-update side.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/bytes.hpp"
#include "platform/base/cipher.hpp"

namespace brevink {

class MyEncrpt {
 public:
  /// Sets the asset key and IV of the running engine from 32 hexadecimal digits each. False, with the
  /// reason logged and the old values kept, unless both are exactly 16 bytes of hexadecimal.
  static bool SetAssetKey(std::string_view key_hex, std::string_view iv_hex);
  static bool HasAssetKey();

  /// The plain bytes of an asset file, or none (logged) when it does not decipher or no key is set.
  static std::optional<Bytes> DecryptAssetData(ByteSpan cipher);
  /// The asset file of `plain`, or none (logged) when no key is set.
  static std::optional<Bytes> EncryptAssetData(ByteSpan plain);

  /// AES of a whole buffer; an empty `iv` is no IV, which only ECB accepts. Every failure (a key of
  /// the wrong length, a cipher text that is not whole blocks, bad padding) is logged and gives none.
  static std::optional<Bytes> AesDecrypt(ByteSpan cipher, ByteSpan key, ByteSpan iv, eCipherMode mode,
                                         ePaddingMode padding);
  static std::optional<Bytes> AesEncrypt(ByteSpan plain, ByteSpan key, ByteSpan iv, eCipherMode mode,
                                         ePaddingMode padding);

  /// MD5 as 32 lower-case hexadecimal digits, first byte first.
  static std::string GenerateMD5(ByteSpan bytes);

  /// A new RSA key pair in the XML key-value text form.
  static void RSAGenerateKey(std::string& private_key, std::string& public_key);
  /// RSA with PKCS #1 v1.5 padding; these raise CipherError for a bad key, length or padding.
  static Bytes RSAEncrypt(ByteSpan data, std::string_view public_key);
  static Bytes RSADecrypt(ByteSpan cipher, std::string_view private_key);

  /// DES in CBC mode with PKCS #7 padding under an 8-byte key and IV; these raise CipherError.
  static Bytes DESEncrypt(ByteSpan data, ByteSpan key, ByteSpan iv);
  static Bytes DESDecrypt(ByteSpan cipher, ByteSpan key, ByteSpan iv);
};

}  // namespace brevink
