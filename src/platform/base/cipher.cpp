/*
 * Runs AES and single DES over whole buffers through OpenSSL. Aes and Des check key, IV and input
 * lengths first, then hand over to RunCipher, the one place that drives the library. Failures
 * travel as CipherError: the DES functions let it reach the caller, while the AES ones go through
 * AesLogged, which turns it into a log entry and nullopt. DES takes its algorithm from a
 * separately loaded provider, and TakeLibraryError at the end also serves the RSA code.
 */
#include "platform/base/cipher.hpp"
#include "platform/base/cipher_detail.hpp"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <fmt/format.h>

#include <cstdint>
#include <memory>

#include "platform/base/log.hpp"

namespace brevink {

namespace {

// Lets the context be released on every way out of RunCipher, including its throws.
struct CipherContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

using cipher_detail::TakeLibraryError;

// Half the int range leaves room for the extra output block, so neither the casts to int nor the
// written counts can overflow.
constexpr std::size_t kLongestInput = INT32_MAX / 2;

/// Runs `input` through `cipher` in one pass. With `pad` off the input must be whole blocks.
Bytes RunCipher(const EVP_CIPHER* cipher, ByteSpan input, ByteSpan key, ByteSpan iv, bool encrypt, bool pad,
                std::string_view name) {
  // The library counts in int; no input of ours comes near that size.
  if (input.size() > kLongestInput) throw CipherError(fmt::format("{}: input too long", name));
  CipherContext context(EVP_CIPHER_CTX_new());
  if (!context) throw CipherError(fmt::format("{}: out of memory", name));
  // The library gets bare pointers and reads as many key and IV bytes as the cipher calls for, so
  // callers must have checked both lengths. ECB arrives with an empty IV and passes null.
  if (EVP_CipherInit_ex2(context.get(), cipher, key.data(), iv.empty() ? nullptr : iv.data(), encrypt ? 1 : 0,
                         nullptr) != 1) {
    throw CipherError(fmt::format("{}: {}", name, TakeLibraryError()));
  }
  EVP_CIPHER_CTX_set_padding(context.get(), pad ? 1 : 0);
  // Padding can add up to one block: 32 bytes of plain text under AES with PKCS #7 become 48.
  Bytes output(input.size() + static_cast<std::size_t>(EVP_CIPHER_CTX_get_block_size(context.get())));
  int written = 0;
  int final_written = 0;
  static constexpr std::uint8_t kNothing = 0;
  // An empty span may hold a null pointer, so the library is given a valid address with length 0
  // instead.
  const std::uint8_t* data = input.empty() ? &kNothing : input.data();
  // The final call writes behind what the update produced. When deciphering with padding, the last
  // block is held back until then, because only there is its padding checked and removed.
  if (EVP_CipherUpdate(context.get(), output.data(), &written, data, static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(context.get(), output.data() + written, &final_written) != 1) {
    // Called even when the text is replaced below, since it also empties the error queue.
    std::string reason = TakeLibraryError();
    if (!encrypt && pad) reason = "bad padding";  // the library says only "bad decrypt"
    throw CipherError(fmt::format("{}: {}", name, reason));
  }
  output.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(final_written));
  return output;
}

// A null result stands for an unsupported key length; Aes turns it into an error that names the
// size.
const EVP_CIPHER* AesCipher(std::size_t key_size, eCipherMode mode) {
  bool cbc = mode == eCipherMode::Cbc;
  switch (key_size) {
    case 16: return cbc ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
    case 24: return cbc ? EVP_aes_192_cbc() : EVP_aes_192_ecb();
    case 32: return cbc ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
    default: return nullptr;
  }
}

Bytes Aes(ByteSpan input, ByteSpan key, ByteSpan iv, eCipherMode mode, ePaddingMode padding, bool encrypt) {
  std::string_view name = encrypt ? "AES encryption" : "AES decryption";
  // An enum class can carry a value outside its enumerators after a cast, so mode and padding are
  // both checked.
  if (mode != eCipherMode::Cbc && mode != eCipherMode::Ecb) throw CipherError(fmt::format("{}: unknown mode", name));
  if (padding != ePaddingMode::Pkcs7 && padding != ePaddingMode::Zeros) {
    throw CipherError(fmt::format("{}: unknown padding", name));
  }
  const EVP_CIPHER* cipher = AesCipher(key.size(), mode);
  if (!cipher) throw CipherError(fmt::format("{}: a key of {} bytes, not 16, 24 or 32", name, key.size()));
  if (mode == eCipherMode::Cbc && iv.size() != kAesBlockSize) {
    throw CipherError(fmt::format("{}: CBC needs an IV of 16 bytes, not {}", name, iv.size()));
  }
  // Dropping the IV lets ECB callers pass one of any length.
  if (mode == eCipherMode::Ecb) iv = {};
  bool whole_blocks = input.size() % kAesBlockSize == 0;
  // PKCS #7 always adds at least one byte, so its cipher text is never empty. With zero padding,
  // empty input enciphers to empty output and is accepted back.
  if (!encrypt && (!whole_blocks || (padding == ePaddingMode::Pkcs7 && input.empty()))) {
    throw CipherError(fmt::format("{}: a cipher text of {} bytes, not a whole number of blocks", name, input.size()));
  }
  if (padding == ePaddingMode::Pkcs7) return RunCipher(cipher, input, key, iv, encrypt, true, name);
  if (encrypt && !whole_blocks) {
    Bytes padded(input.begin(), input.end());
    // 20 bytes grow to (20 / 16 + 1) * 16 = 32. The whole-block test above keeps 16 bytes from
    // growing to 32.
    padded.resize((input.size() / kAesBlockSize + 1) * kAesBlockSize, 0);
    return RunCipher(cipher, padded, key, iv, encrypt, false, name);
  }
  return RunCipher(cipher, input, key, iv, encrypt, false, name);
}

std::optional<Bytes> AesLogged(ByteSpan input, ByteSpan key, ByteSpan iv, eCipherMode mode, ePaddingMode padding,
                               bool encrypt) {
  // Only CipherError becomes nullopt; other exceptions, such as a failed allocation, pass through.
  try {
    return Aes(input, key, iv, mode, padding, encrypt);
  } catch (const CipherError& error) {
    LogError(error.what());
    return std::nullopt;
  }
}

/// Single DES lives in the library's legacy provider, loaded once into a context of its own so
/// that the rest of the process keeps the default algorithms alone.
class LegacyCiphers {
 public:
  // Does not throw when loading fails: _des_cbc stays null and DesCbc reports it on each use.
  // Clearing the queue keeps a failed load from showing up as the reason of a later, unrelated
  // error.
  LegacyCiphers() {
    _context = OSSL_LIB_CTX_new();
    if (!_context) return;
    _provider = OSSL_PROVIDER_load(_context, "legacy");
    if (_provider) _des_cbc = EVP_CIPHER_fetch(_context, "DES-CBC", nullptr);
    ERR_clear_error();
  }
  LegacyCiphers(const LegacyCiphers&) = delete;
  LegacyCiphers& operator=(const LegacyCiphers&) = delete;

  const EVP_CIPHER* DesCbc() const {
    if (!_des_cbc) throw CipherError("DES is not available: the crypto library's legacy provider could not be loaded");
    return _des_cbc;
  }

 private:
  OSSL_LIB_CTX* _context = nullptr;
  OSSL_PROVIDER* _provider = nullptr;
  EVP_CIPHER* _des_cbc = nullptr;
};

const EVP_CIPHER* DesCbc() {
  // Never freed: the library tears itself down at exit, and a static destructor could run after that.
  static const LegacyCiphers* legacy = new LegacyCiphers();
  return legacy->DesCbc();
}

Bytes Des(ByteSpan input, ByteSpan key, ByteSpan iv, bool encrypt) {
  std::string_view name = encrypt ? "DES encryption" : "DES decryption";
  if (key.size() != kDesBlockSize) throw CipherError(fmt::format("{}: a key of {} bytes, not 8", name, key.size()));
  if (iv.size() != kDesBlockSize) throw CipherError(fmt::format("{}: an IV of {} bytes, not 8", name, iv.size()));
  if (!encrypt && (input.empty() || input.size() % kDesBlockSize != 0)) {
    throw CipherError(fmt::format("{}: a cipher text of {} bytes, not a whole number of blocks", name, input.size()));
  }
  // DesCbc is reached only after the length checks, so bad arguments never trigger loading the
  // provider.
  return RunCipher(DesCbc(), input, key, iv, encrypt, true, name);
}

}  // namespace

std::optional<Bytes> AesEncrypt(ByteSpan plain, ByteSpan key, ByteSpan iv, eCipherMode mode, ePaddingMode padding) {
  return AesLogged(plain, key, iv, mode, padding, true);
}

std::optional<Bytes> AesDecrypt(ByteSpan cipher, ByteSpan key, ByteSpan iv, eCipherMode mode, ePaddingMode padding) {
  return AesLogged(cipher, key, iv, mode, padding, false);
}

Bytes DesEncrypt(ByteSpan plain, ByteSpan key, ByteSpan iv) { return Des(plain, key, iv, true); }
Bytes DesDecrypt(ByteSpan cipher, ByteSpan key, ByteSpan iv) { return Des(cipher, key, iv, false); }

namespace cipher_detail {

std::string TakeLibraryError() {
  // Takes the oldest queued entry before the rest is dropped; the order of these two calls
  // matters. Codes without a reason text are shown in hexadecimal.
  unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code == 0) return "unknown reason";
  const char* reason = ERR_reason_error_string(code);
  return reason ? reason : fmt::format("error {:#x}", code);
}

}  // namespace cipher_detail

}  // namespace brevink
