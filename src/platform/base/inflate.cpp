#include "platform/base/inflate.hpp"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>

#include "platform/base/error.hpp"

namespace brevink {

namespace {

// zlib's window-size argument also picks the wrapping: negative for none, +16 for gzip.
constexpr int kRawWindow = -MAX_WBITS;
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr std::size_t kChunk = std::size_t{16} * 1024;
constexpr int kMemoryLevel = 8;

// zlib counts in 32-bit unsigned lengths; longer inputs are fed in slices.
uInt SliceSize(std::size_t left) {
  return static_cast<uInt>(std::min<std::size_t>(left, std::numeric_limits<uInt>::max()));
}

std::optional<Bytes> Inflate(ByteSpan compressed, int window, std::size_t max_size, std::span<std::uint8_t> buffer) {
  if (compressed.empty()) return std::nullopt;
  z_stream stream{};
  if (inflateInit2(&stream, window) != Z_OK) return std::nullopt;
  Bytes plain;
  std::array<std::uint8_t, kChunk> own{};
  const std::span<std::uint8_t> chunk =
      buffer.empty() ? std::span<std::uint8_t>(own) : buffer.first(std::min<std::size_t>(buffer.size(), kChunk));
  std::size_t consumed = 0;
  int status = Z_OK;
  while (status == Z_OK) {
    if (stream.avail_in == 0 && consumed < compressed.size()) {
      stream.next_in = const_cast<Bytef*>(compressed.data() + consumed);
      stream.avail_in = SliceSize(compressed.size() - consumed);
      consumed += stream.avail_in;
    }
    stream.next_out = chunk.data();
    stream.avail_out = static_cast<uInt>(chunk.size());
    status = inflate(&stream, Z_NO_FLUSH);
    if (static_cast<std::size_t>(stream.next_out - chunk.data()) > max_size - plain.size()) {
      status = Z_MEM_ERROR;
      break;
    }
    plain.insert(plain.end(), chunk.data(), stream.next_out);
    // No progress is possible: more input would help, unless the input has ended inside the stream.
    if (status == Z_BUF_ERROR && stream.avail_in == 0 && consumed < compressed.size()) status = Z_OK;
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END) return std::nullopt;
  return plain;
}

Bytes Deflate(ByteSpan bytes, int window) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, window, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw Error("zlib could not start a deflate stream");
  }
  Bytes compressed;
  std::array<std::uint8_t, kChunk> chunk{};
  std::size_t consumed = 0;
  int status = Z_OK;
  while (status != Z_STREAM_END) {
    if (stream.avail_in == 0 && consumed < bytes.size()) {
      stream.next_in = const_cast<Bytef*>(bytes.data() + consumed);
      stream.avail_in = SliceSize(bytes.size() - consumed);
      consumed += stream.avail_in;
    }
    int flush = consumed == bytes.size() ? Z_FINISH : Z_NO_FLUSH;
    stream.next_out = chunk.data();
    stream.avail_out = static_cast<uInt>(chunk.size());
    status = deflate(&stream, flush);
    if (status == Z_STREAM_ERROR) {
      deflateEnd(&stream);
      throw Error("zlib deflate failed");
    }
    compressed.insert(compressed.end(), chunk.data(), stream.next_out);
  }
  deflateEnd(&stream);
  return compressed;
}

}  // namespace

constexpr std::size_t kUnbounded = std::numeric_limits<std::size_t>::max();

std::optional<Bytes> InflateRaw(ByteSpan compressed) { return Inflate(compressed, kRawWindow, kUnbounded, {}); }
std::optional<Bytes> InflateGzip(ByteSpan compressed) { return Inflate(compressed, kGzipWindow, kUnbounded, {}); }
std::optional<Bytes> InflateRaw(ByteSpan compressed, std::size_t max_size, std::span<std::uint8_t> chunk) {
  return Inflate(compressed, kRawWindow, max_size, chunk);
}
std::optional<Bytes> InflateGzip(ByteSpan compressed, std::size_t max_size, std::span<std::uint8_t> chunk) {
  return Inflate(compressed, kGzipWindow, max_size, chunk);
}
Bytes DeflateRaw(ByteSpan bytes) { return Deflate(bytes, kRawWindow); }
Bytes DeflateGzip(ByteSpan bytes) { return Deflate(bytes, kGzipWindow); }

}  // namespace brevink
