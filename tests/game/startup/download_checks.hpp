// What the hot-fix download tests check a download against: the MD5 digest worked out by OpenSSL itself,
// and the body that the loopback server streams.
#pragma once

#include <openssl/evp.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/net/loopback_server.hpp"

namespace brevink {

/// MD5 straight from OpenSSL, in lower-case hexadecimal.
inline std::string Md5Of(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (unsigned int i = 0; i < length; ++i) text += {kHex[digest[i] >> 4], kHex[digest[i] & 15]};
  return text;
}

/// The body of the loopback server's "/stream".
inline std::string StreamBody() {
  std::string body(net_test::kStreamBytes, '\0');
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(net_test::StreamByte(i));
  return body;
}

}  // namespace brevink
