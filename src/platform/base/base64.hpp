// Base64 in the standard alphabet with "=" padding (RFC 4648, section 4), as the server sends
// key material and as key texts store big numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/bytes.hpp"

namespace brevink {

/// The Base64 text of `bytes`, padded with "=" to a multiple of four characters.
std::string Base64Encode(ByteSpan bytes);

/// The bytes of a Base64 text. Spaces, tabs and line breaks are skipped; anything else outside the
/// alphabet, a length (without them) that is not a multiple of four, or "=" other than one or two at
/// the end gives nullopt. The empty text gives no bytes.
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace brevink
