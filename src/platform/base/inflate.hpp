// Deflate compression (RFC 1951) and its gzip wrapping (RFC 1952), in memory, as the game channel's
// compressed frames use them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/base/bytes.hpp"

namespace brevink {

/// The bytes of the raw deflate stream at the start of `compressed`. Bytes after the end of the
/// stream are ignored. A damaged or truncated stream, or an empty input, gives nullopt.
std::optional<Bytes> InflateRaw(ByteSpan compressed);

/// The bytes of the first gzip member at the start of `compressed`, its CRC and length checked.
/// Bytes after the member are ignored. A damaged or truncated member, or an empty input, gives nullopt.
std::optional<Bytes> InflateGzip(ByteSpan compressed);

/// The same, giving nullopt as soon as the output would pass `max_size` bytes, so that a small
/// stream cannot make a huge buffer.
/// `chunk`, when not empty, is the buffer through which the output passes, so that a caller that
/// inflates often reuses one.
std::optional<Bytes> InflateRaw(ByteSpan compressed, std::size_t max_size, std::span<std::uint8_t> chunk = {});
std::optional<Bytes> InflateGzip(ByteSpan compressed, std::size_t max_size, std::span<std::uint8_t> chunk = {});

/// `bytes` as one raw deflate stream.
Bytes DeflateRaw(ByteSpan bytes);

/// `bytes` as one gzip member (no file name, no time stamp).
Bytes DeflateGzip(ByteSpan bytes);

}  // namespace brevink
