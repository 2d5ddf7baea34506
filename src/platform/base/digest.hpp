// Message digests: MD5, used to check downloaded files against the digests that the server lists.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/base/bytes.hpp"

namespace brevink {

using Md5Digest = std::array<std::uint8_t, 16>;

/// The MD5 digest of `bytes` (RFC 1321).
Md5Digest Md5(ByteSpan bytes);

/// The MD5 digest of `bytes` as 32 lower-case hexadecimal digits, first byte first.
std::string Md5Hex(ByteSpan bytes);

/// Two lower-case hexadecimal digits per byte, first byte first.
std::string ToHex(ByteSpan bytes);

}  // namespace brevink
