// Reading the response to an HTTP request: its status and headers, then its body, kept or handed over
// fragment by fragment as it arrives.
#include <array>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/buffer_body.hpp>
#include <boost/beast/http/read.hpp>

#include "platform/net/http_request_impl.hpp"

namespace brevink {

namespace beast = boost::beast;
namespace http = beast::http;

namespace {

// Makes each co_await return its error as a value, which Stopped then judges, instead of throwing
// it.
constexpr auto kNoThrow = asio::as_tuple(asio::use_awaitable);

}  // namespace

asio::awaitable<void> HttpRequest::Impl::ReadResponse(std::shared_ptr<Impl> self, net_detail::ByteStream& stream,
                                                      NetUrl url) {
  // A read may take in bytes past the headers, so the body reads below must go on with this same
  // buffer or lose them.
  beast::flat_buffer buffer;
  http::response_parser<http::buffer_body> parser;
  // Both cases set the limit because Beast's parser otherwise applies its own default. A body over
  // the limit ends as a read error.
  if (self->_on_fragment) {
    parser.body_limit(boost::none);
  } else {
    parser.body_limit(kMaxKeptBodyBytes);
  }
  self->ArmTimer(stream);
  auto [header_error, header_bytes] = co_await http::async_read_header(stream, buffer, parser, kNoThrow);
  if (self->Stopped(header_error, "no valid response from " + url.host_header)) co_return;

  auto& message = parser.get();
  self->_response.status = static_cast<int>(message.result_int());
  for (const auto& field : message) {
    self->_response.headers.push_back({std::string(field.name_string()), std::string(field.value())});
  }
  // The copy keeps the function alive while it runs, even if it detaches the handlers or drops the
  // request. It may also abort, hence the check after it.
  if (auto handler = self->_on_headers) {
    net_detail::InvokeGuarded("http", [&] { handler(self->_response.status, self->_response.headers); });
    if (self->Halted()) co_return;
  }

  // A chunked body, or one that ends when the connection closes, announces no length and gives -1.
  const int64_t total = parser.content_length() ? static_cast<int64_t>(*parser.content_length()) : -1;
  uint64_t received = 0;
  std::array<char, kFragmentSize> chunk{};
  while (!parser.is_done()) {
    // The parser moves these two on as it fills the chunk, so each pass must reset them.
    message.body().data = chunk.data();
    message.body().size = chunk.size();
    self->ArmTimer(stream);
    auto [read_error, read_bytes] = co_await http::async_read(stream, buffer, parser, kNoThrow);
    // This error only says that the chunk is full and more body follows.
    if (read_error == http::error::need_buffer) read_error = {};
    if (self->Stopped(read_error, "the response from " + url.host_header + " broke off")) co_return;
    // The size now holds the room left over. A body of 20000 bytes gives 16384 in the first pass
    // and 3616 in the second.
    const std::size_t got = chunk.size() - message.body().size;
    // An empty chunked body ends without a byte; handlers are not called for it.
    if (got == 0) continue;
    received += got;
    // The span points into `chunk`, which the next pass overwrites, so a handler must copy what it
    // wants to keep.
    if (auto handler = self->_on_fragment) {
      net_detail::InvokeGuarded("http",
                                [&] { handler(ByteSpan(reinterpret_cast<const uint8_t*>(chunk.data()), got)); });
      if (self->Halted()) co_return;
    } else {
      self->_response.body.append(chunk.data(), got);
    }
    if (auto handler = self->_on_progress) {
      net_detail::InvokeGuarded("http", [&] { handler(received, total); });
      if (self->Halted()) co_return;
    }
  }
  // Set only once the body is complete: after a failure `received` stays false, even if status and
  // headers are already filled in.
  self->_response.received = true;
  self->Finish();
}

}  // namespace brevink
