// The exchange of an HTTP request with the server: connecting, the TLS handshake, sending the request
// and reading the response, over the byte stream of either kind of connection.
#include <array>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/buffer_body.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

#include "platform/net/http_request_impl.hpp"

namespace brevink {

namespace beast = boost::beast;
namespace http = beast::http;

namespace {

constexpr auto kNoThrow = asio::as_tuple(asio::use_awaitable);
constexpr int kHttpVersion = 11;

http::request<http::string_body> BuildRequest(const HttpRequest::Impl& impl, const NetUrl& url) {
  http::request<http::string_body> request{impl._method == eHttpMethod::Post ? http::verb::post : http::verb::get,
                                           url.target, kHttpVersion};
  if (!FindHeader(impl._headers, "Host")) request.set(http::field::host, url.host_header);
  for (const auto& header : impl._headers) request.insert(header.name, header.value);
  if (impl._method == eHttpMethod::Post || !impl._body.empty()) {
    request.body() = impl._body;
    request.prepare_payload();
  }
  return request;
}

}  // namespace

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
  for (const auto& header : headers) {
    if (beast::iequals(header.name, name)) return header.value;
  }
  return std::nullopt;
}

void HttpRequest::Impl::Start(net_detail::NetCore& core, NetUrl url) {
  _resolver.emplace(core.io);
  _stream.emplace(url.secure ? net_detail::ByteStream::Tls(core.io.get_executor(), core.tls)
                             : net_detail::ByteStream::Plain(core.io.get_executor()));
  asio::co_spawn(
      core.io, Run(shared_from_this(), std::move(url)),
      net_detail::FailOnException([self = shared_from_this()](std::string error) { self->Fail(std::move(error)); }));
}

asio::awaitable<void> HttpRequest::Impl::Run(std::shared_ptr<Impl> self, NetUrl url) {
  // One name for the object: each `self->` is a separate call, so a check through one does not
  // carry to the next for readers of the code or for the optional-access analysis.
  Impl& impl = *self;
  if (!impl._resolver) co_return;
  auto [resolve_error, endpoints] = co_await impl._resolver->async_resolve(url.host, url.port, kNoThrow);
  if (impl.Stopped(resolve_error, "cannot find " + url.host) || !impl._stream) co_return;
  co_await Exchange(self, *impl._stream, std::move(url), std::move(endpoints));
}

asio::awaitable<void> HttpRequest::Impl::Exchange(std::shared_ptr<Impl> self, net_detail::ByteStream& stream,
                                                  NetUrl url, tcp::resolver::results_type endpoints) {
  self->ArmTimer(stream);
  auto [connect_error, endpoint] = co_await stream.AsyncConnect(endpoints, kNoThrow);
  if (self->Stopped(connect_error, "cannot connect to " + url.host_header)) co_return;
  if (stream.Secure()) {
    if (!net_detail::ExpectPeerName(stream.TlsHandle(), url.host)) {
      self->Fail("cannot check the certificate of " + url.host);
      co_return;
    }
    self->ArmTimer(stream);
    auto [handshake_error] = co_await stream.AsyncHandshake(beast::role_type::client, kNoThrow);
    if (self->Stopped(handshake_error, "secure connection to " + url.host_header + " refused" +
                                           net_detail::CertificateProblem(stream.TlsHandle()))) {
      co_return;
    }
  }

  auto request = BuildRequest(*self, url);
  self->ArmTimer(stream);
  auto [write_error, written] = co_await http::async_write(stream, request, kNoThrow);
  if (self->Stopped(write_error, "cannot send to " + url.host_header)) co_return;

  beast::flat_buffer buffer;
  http::response_parser<http::buffer_body> parser;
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
  if (auto handler = self->_on_headers) {
    net_detail::InvokeGuarded("http", [&] { handler(self->_response.status, self->_response.headers); });
    if (self->Halted()) co_return;
  }

  const int64_t total = parser.content_length() ? static_cast<int64_t>(*parser.content_length()) : -1;
  uint64_t received = 0;
  std::array<char, kFragmentSize> chunk{};
  while (!parser.is_done()) {
    message.body().data = chunk.data();
    message.body().size = chunk.size();
    self->ArmTimer(stream);
    auto [read_error, read_bytes] = co_await http::async_read(stream, buffer, parser, kNoThrow);
    if (read_error == http::error::need_buffer) read_error = {};
    if (self->Stopped(read_error, "the response from " + url.host_header + " broke off")) co_return;
    const std::size_t got = chunk.size() - message.body().size;
    if (got == 0) continue;
    received += got;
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
  self->_response.received = true;
  self->Finish();
}

}  // namespace brevink
