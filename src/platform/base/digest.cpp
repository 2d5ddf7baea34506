#include "platform/base/digest.hpp"

#include <openssl/evp.h>

#include "platform/base/error.hpp"

namespace brevink {

Md5Digest Md5(ByteSpan bytes) {
  Md5Digest digest{};
  unsigned int size = 0;
  // An empty span may carry a null pointer; the digest still needs a valid one.
  static constexpr std::uint8_t kNothing = 0;
  const std::uint8_t* data = bytes.empty() ? &kNothing : bytes.data();
  if (EVP_Digest(data, bytes.size(), digest.data(), &size, EVP_md5(), nullptr) != 1 || size != digest.size()) {
    throw Error("MD5 is not available");
  }
  return digest;
}

std::string Md5Hex(ByteSpan bytes) { return ToHex(Md5(bytes)); }

std::string ToHex(ByteSpan bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (std::uint8_t byte : bytes) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0f];
  }
  return text;
}

}  // namespace brevink
