// RSA over keys in the XML key-value text form.
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <fmt/format.h>

#include <memory>

#include "platform/base/base64.hpp"
#include "platform/base/cipher.hpp"
#include "platform/base/cipher_detail.hpp"

namespace brevink {

namespace {

// One deleter with an overload for each library type, so that Owned fits them all and a throw at
// any point releases what was acquired. Numbers are wiped before they are freed, since they may be
// parts of a private key.
struct LibraryFree {
  void operator()(BIGNUM* number) const { BN_clear_free(number); }
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
  void operator()(EVP_PKEY_CTX* context) const { EVP_PKEY_CTX_free(context); }
  void operator()(OSSL_PARAM_BLD* builder) const { OSSL_PARAM_BLD_free(builder); }
  void operator()(OSSL_PARAM* params) const { OSSL_PARAM_free(params); }
};
template <class T>
using Owned = std::unique_ptr<T, LibraryFree>;

using cipher_detail::TakeLibraryError;

constexpr std::string_view kRoot = "RSAKeyValue";
// The library refuses moduli above 16384 bits; no number of a key text may be longer.
constexpr std::size_t kLongestNumber = 16384 / 8;

/// The text between <name> and </name> inside `xml`, or nullopt when the element is absent.
std::optional<std::string_view> ElementText(std::string_view xml, std::string_view name) {
  // A plain text search, not an XML parser: the tag must match exactly, without attributes or
  // inner blanks, and the first match wins. The angle brackets keep "P" from matching inside <DP>,
  // and "D" from matching <DP> or <DQ>.
  std::string open = fmt::format("<{}>", name);
  std::string close = fmt::format("</{}>", name);
  std::size_t start = xml.find(open);
  if (start == std::string_view::npos) return std::nullopt;
  start += open.size();
  std::size_t end = xml.find(close, start);
  if (end == std::string_view::npos) return std::nullopt;
  // The result points into `xml` and is valid only as long as that text is.
  return xml.substr(start, end - start);
}

/// The non-negative big-endian number in element `name`, or null when the element is absent.
Owned<BIGNUM> ReadNumber(std::string_view xml, std::string_view name) {
  std::optional<std::string_view> text = ElementText(xml, name);
  // Absent and malformed differ: a missing element gives null and leaves the decision to the
  // caller, while one that is present but empty or not Base64 raises.
  if (!text) return nullptr;
  std::optional<Bytes> bytes = Base64Decode(*text);
  if (!bytes || bytes->empty()) throw CipherError(fmt::format("RSA key: {} is not a Base64 number", name));
  // Checked before the conversion, which also keeps the size within int for the cast below.
  if (bytes->size() > kLongestNumber) throw CipherError(fmt::format("RSA key: {} is too long", name));
  Owned<BIGNUM> number(BN_bin2bn(bytes->data(), static_cast<int>(bytes->size()), nullptr));
  if (!number) throw CipherError("RSA key: out of memory");
  return number;
}

/// The key in `key_text`; with `need_private`, also its private part.
Owned<EVP_PKEY> ReadKey(std::string_view key_text, bool need_private) {
  // The numbers are searched for only inside the root element; anything around it is ignored.
  std::optional<std::string_view> xml = ElementText(key_text, kRoot);
  if (!xml) throw CipherError("RSA key: not an <RSAKeyValue> text");
  Owned<BIGNUM> modulus = ReadNumber(*xml, "Modulus");
  Owned<BIGNUM> exponent = ReadNumber(*xml, "Exponent");
  if (!modulus || !exponent) throw CipherError("RSA key: Modulus or Exponent is missing");
  // An RSA modulus is a product of odd primes, hence odd and above one. Anything else is refused
  // before the library computes with it.
  if (!BN_is_odd(modulus.get()) || BN_is_one(modulus.get())) throw CipherError("RSA key: the modulus is even or one");
  Owned<BIGNUM> d;
  Owned<BIGNUM> factors[5];
  // The two arrays run in parallel: entry i of the names is the element read, and entry i of the
  // parameters is where its number goes. Keep their order in step.
  constexpr std::string_view kFactorNames[5] = {"P", "Q", "DP", "DQ", "InverseQ"};
  constexpr const char* kFactorParams[5] = {OSSL_PKEY_PARAM_RSA_FACTOR1, OSSL_PKEY_PARAM_RSA_FACTOR2,
                                            OSSL_PKEY_PARAM_RSA_EXPONENT1, OSSL_PKEY_PARAM_RSA_EXPONENT2,
                                            OSSL_PKEY_PARAM_RSA_COEFFICIENT1};
  bool all_factors = true;
  if (need_private) {
    d = ReadNumber(*xml, "D");
    if (!d) throw CipherError("RSA key: D is missing from the private key");
    for (int i = 0; i < 5; ++i) {
      factors[i] = ReadNumber(*xml, kFactorNames[i]);
      // One missing factor rules out all five, and the key then works from D alone. The loop still
      // reads the rest, so a malformed factor raises even when the set is incomplete.
      all_factors = all_factors && factors[i];
    }
  }

  // The builder refers to the pushed numbers until OSSL_PARAM_BLD_to_param runs, so the modulus,
  // exponent, D and factors must outlive that call.
  Owned<OSSL_PARAM_BLD> builder(OSSL_PARAM_BLD_new());
  bool built = builder && OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get()) == 1 &&
               OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get()) == 1;
  if (built && d) built = OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_D, d.get()) == 1;
  // The factors speed deciphering up, but only a complete set of them is usable.
  for (int i = 0; built && need_private && all_factors && i < 5; ++i) {
    built = OSSL_PARAM_BLD_push_BN(builder.get(), kFactorParams[i], factors[i].get()) == 1;
  }
  // A failed push leaves this null, so that the single test below covers building, context and
  // import together.
  Owned<OSSL_PARAM> params(built ? OSSL_PARAM_BLD_to_param(builder.get()) : nullptr);
  Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
  EVP_PKEY* key = nullptr;
  if (!params || !context || EVP_PKEY_fromdata_init(context.get()) != 1 ||
      EVP_PKEY_fromdata(context.get(), &key, need_private ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY, params.get()) !=
          1) {
    throw CipherError(fmt::format("RSA key: {}", TakeLibraryError()));
  }
  // The raw pointer gets an owner only here, after the import has succeeded.
  return Owned<EVP_PKEY>(key);
}

/// `number` in Base64, big-endian, left-padded with zeros to `width` bytes when shorter.
std::string NumberText(const BIGNUM* number, int width) {
  // `width` is a minimum, not a limit. The exponent 65537 with width 0 takes three bytes, 1, 0 and
  // 1, and becomes "AQAB".
  int size = std::max(BN_num_bytes(number), width);
  Bytes bytes(static_cast<std::size_t>(size));
  if (BN_bn2binpad(number, bytes.data(), size) != size) throw CipherError("RSA key: a number does not fit");
  return Base64Encode(bytes);
}

Owned<BIGNUM> KeyNumber(const EVP_PKEY* key, const char* param) {
  // Starting from null makes the library allocate the number, which the caller then owns through
  // the returned pointer.
  BIGNUM* number = nullptr;
  if (EVP_PKEY_get_bn_param(key, param, &number) != 1) {
    throw CipherError(fmt::format("RSA key generation: {}", TakeLibraryError()));
  }
  return Owned<BIGNUM>(number);
}

}  // namespace

RsaKeyTexts RsaGenerateKey(int bits) {
  Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
  EVP_PKEY* generated = nullptr;
  if (!context || EVP_PKEY_keygen_init(context.get()) != 1 ||
      EVP_PKEY_CTX_set_rsa_keygen_bits(context.get(), bits) != 1 || EVP_PKEY_generate(context.get(), &generated) != 1) {
    throw CipherError(fmt::format("RSA key generation: {}", TakeLibraryError()));
  }
  Owned<EVP_PKEY> key(generated);
  int modulus_size = EVP_PKEY_get_size(key.get());
  // Primes, their exponents and the coefficient are about half as long as the modulus: 2048 bits
  // give 256 bytes and a half of 128. Rounding up covers an odd byte count. Padding to these
  // widths keeps the field lengths the same when a number happens to start with zero bytes.
  int half = (modulus_size + 1) / 2;
  // The temporary from KeyNumber lives to the end of the full expression, so the pointer from
  // get() stays valid while NumberText reads it.
  std::string modulus = NumberText(KeyNumber(key.get(), OSSL_PKEY_PARAM_RSA_N).get(), modulus_size);
  std::string exponent = NumberText(KeyNumber(key.get(), OSSL_PKEY_PARAM_RSA_E).get(), 0);
  RsaKeyTexts texts;
  texts.public_key = fmt::format("<{0}><Modulus>{1}</Modulus><Exponent>{2}</Exponent></{0}>", kRoot, modulus, exponent);
  // The arguments must follow the numbering of the placeholders: a swapped pair would still
  // format, but describe a different key. D is padded to the full modulus size, unlike the five
  // half-size numbers before it.
  texts.private_key = fmt::format(
      "<{0}><Modulus>{1}</Modulus><Exponent>{2}</Exponent><P>{3}</P><Q>{4}</Q><DP>{5}</DP><DQ>{6}</DQ>"
      "<InverseQ>{7}</InverseQ><D>{8}</D></{0}>",
      kRoot, modulus, exponent, NumberText(KeyNumber(key.get(), OSSL_PKEY_PARAM_RSA_FACTOR1).get(), half),
      NumberText(KeyNumber(key.get(), OSSL_PKEY_PARAM_RSA_FACTOR2).get(), half),
      NumberText(KeyNumber(key.get(), OSSL_PKEY_PARAM_RSA_EXPONENT1).get(), half),
      NumberText(KeyNumber(key.get(), OSSL_PKEY_PARAM_RSA_EXPONENT2).get(), half),
      NumberText(KeyNumber(key.get(), OSSL_PKEY_PARAM_RSA_COEFFICIENT1).get(), half),
      NumberText(KeyNumber(key.get(), OSSL_PKEY_PARAM_RSA_D).get(), modulus_size));
  return texts;
}

Bytes RsaEncrypt(ByteSpan plain, std::string_view public_key) {
  Owned<EVP_PKEY> key = ReadKey(public_key, false);
  std::size_t modulus_size = static_cast<std::size_t>(EVP_PKEY_get_size(key.get()));
  // The padding takes 11 bytes, so a 256-byte modulus holds at most 245. The first test must come
  // first: the subtraction is unsigned and would wrap to a huge limit for a modulus shorter than
  // 11 bytes.
  if (modulus_size < RSA_PKCS1_PADDING_SIZE || plain.size() > modulus_size - RSA_PKCS1_PADDING_SIZE) {
    throw CipherError(fmt::format("RSA encryption: {} bytes do not fit a {}-byte modulus", plain.size(), modulus_size));
  }
  Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr));
  Bytes cipher(modulus_size);
  // Goes in as the capacity of the buffer and comes back as the length used.
  std::size_t written = cipher.size();
  static constexpr std::uint8_t kNothing = 0;
  if (!context || EVP_PKEY_encrypt_init(context.get()) != 1 ||
      EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) != 1 ||
      EVP_PKEY_encrypt(context.get(), cipher.data(), &written, plain.empty() ? &kNothing : plain.data(),
                       plain.size()) != 1) {
    throw CipherError(fmt::format("RSA encryption: {}", TakeLibraryError()));
  }
  cipher.resize(written);
  return cipher;
}

Bytes RsaDecrypt(ByteSpan cipher, std::string_view private_key) {
  Owned<EVP_PKEY> key = ReadKey(private_key, true);
  std::size_t modulus_size = static_cast<std::size_t>(EVP_PKEY_get_size(key.get()));
  // RSA output is as long as the modulus, so any other length means a damaged text or a different
  // key size.
  if (cipher.size() != modulus_size) {
    throw CipherError(
        fmt::format("RSA decryption: a cipher text of {} bytes under a {}-byte modulus", cipher.size(), modulus_size));
  }
  Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr));
  // The plain text is shorter than the modulus, but its length is known only after the padding is
  // removed; hence the full-size buffer, cut down at the end.
  Bytes plain(modulus_size);
  std::size_t written = plain.size();
  if (!context || EVP_PKEY_decrypt_init(context.get()) != 1 ||
      EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) != 1 ||
      EVP_PKEY_decrypt(context.get(), plain.data(), &written, cipher.data(), cipher.size()) != 1) {
    // Called only to empty the error queue; its text is dropped, and every failure of this step
    // raises the same message.
    TakeLibraryError();
    throw CipherError("RSA decryption: the cipher text does not decipher under this key");
  }
  plain.resize(written);
  return plain;
}

}  // namespace brevink
