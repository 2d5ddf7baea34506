// The exchange of an HTTP request with the server, over the byte stream of either kind of connection:
// resolving, connecting, the TLS handshake and sending the request. Reading the response is built in
// http_response.cpp.
#include <boost/asio/as_tuple.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/string.hpp>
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

  co_await ReadResponse(std::move(self), stream, std::move(url));
}

}  // namespace brevink
