// Block and public-key ciphers: AES in CBC and ECB mode, single DES in CBC mode, and RSA with
// PKCS #1 v1.5 padding over keys in their XML key-value text form. They protect the data files,
// the game channel and whatever else needs them; all work on whole buffers in one call.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/bytes.hpp"
#include "platform/base/error.hpp"

namespace brevink {

/// A cipher operation that cannot be done: a bad key, a wrong length, bad padding, a cipher text
/// that does not decipher, or an algorithm that the crypto library does not offer here.
class CipherError : public Error {
 public:
  using Error::Error;
};

enum class eCipherMode : int32_t { Cbc = 0, Ecb = 1 };

enum class ePaddingMode : int32_t {
  /// RFC 5652, section 6.3: 1 to 16 bytes, each holding the count; always at least one.
  Pkcs7 = 0,
  /// Zeros up to a whole block; nothing when the input is already whole blocks (also when empty).
  /// Deciphering keeps the zeros, since they cannot be told from the plain text's own.
  Zeros = 1,
};

constexpr std::size_t kAesBlockSize = 16;
constexpr std::size_t kDesBlockSize = 8;

/// AES of the whole of `plain`. The key's length (16, 24 or 32 bytes) selects AES-128, -192 or -256.
/// CBC needs a 16-byte `iv`; ECB ignores it. On failure (a bad key or IV length) the reason is
/// logged as an error and the result is nullopt; nothing is thrown.
std::optional<Bytes> AesEncrypt(ByteSpan plain, ByteSpan key, ByteSpan iv, eCipherMode mode, ePaddingMode padding);

/// The inverse of AesEncrypt. On failure (a bad key or IV length, a cipher text that is not whole
/// blocks, bad PKCS #7 padding) the reason is logged as an error and the result is nullopt.
std::optional<Bytes> AesDecrypt(ByteSpan cipher, ByteSpan key, ByteSpan iv, eCipherMode mode, ePaddingMode padding);

/// Single DES (FIPS 46-3) in CBC mode with PKCS #7 padding; `key` and `iv` are 8 bytes each.
/// Raises CipherError for a bad key or IV length, or when the crypto library's legacy algorithms,
/// which hold single DES, cannot be loaded.
Bytes DesEncrypt(ByteSpan plain, ByteSpan key, ByteSpan iv);

/// The inverse of DesEncrypt; raises CipherError as it does, and for a cipher text that is not whole
/// blocks or whose padding is bad.
Bytes DesDecrypt(ByteSpan cipher, ByteSpan key, ByteSpan iv);

/// A new RSA key pair in the XML key-value text form: the private text holds Modulus, Exponent,
/// P, Q, DP, DQ, InverseQ and D, the public one Modulus and Exponent, each a big-endian number
/// in Base64.
struct RsaKeyTexts {
  std::string private_key;
  std::string public_key;
};

constexpr int kRsaDefaultBits = 2048;

/// A new RSA key pair of `bits` bits with exponent 65537. Raises CipherError when generation fails.
RsaKeyTexts RsaGenerateKey(int bits = kRsaDefaultBits);

/// RSA encryption with PKCS #1 v1.5 padding (RFC 8017) under a key text holding at least Modulus and
/// Exponent. `plain` may be at most the modulus length less 11 bytes. Raises CipherError for a key
/// text that does not read or a `plain` that is too long.
Bytes RsaEncrypt(ByteSpan plain, std::string_view public_key);

/// The inverse of RsaEncrypt under a key text that also holds D (and, optionally, all of P, Q, DP, DQ
/// and InverseQ). Raises CipherError for a key text that does not read, a `cipher` that is not as long
/// as the modulus, or one that does not decipher to PKCS #1 v1.5 padding.
Bytes RsaDecrypt(ByteSpan cipher, std::string_view private_key);

}  // namespace brevink
