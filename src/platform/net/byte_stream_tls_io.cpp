// The byte stream over a TLS connection on TCP: reading and writing.
#include "platform/net/byte_stream_tls.hpp"

namespace brevink::net_detail {

void TlsTransport::ReadSome(const ByteStream::MutableBuffers& buffers, ByteStream::TransferHandler handler) {
  _stream.async_read_some(buffers, OnStream(std::move(handler)));
}

// The stream gathers the buffers of one write into one record.
void TlsTransport::WriteSome(const ByteStream::ConstBuffers& buffers, ByteStream::TransferHandler handler) {
  _stream.async_write_some(buffers, OnStream(std::move(handler)));
}

}  // namespace brevink::net_detail
