#include "platform/net/web_socket.hpp"

#include <chrono>
#include <deque>
#include <type_traits>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "platform/base/error.hpp"
#include "platform/base/log.hpp"
#include "platform/net/net_core.hpp"
#include "platform/net/net_service.hpp"

namespace brevink {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

constexpr auto kNoThrow = asio::as_tuple(asio::use_awaitable);
// Connecting and the TLS handshake; the upgrade and the closing handshake have Beast's own limit.
constexpr auto kConnectTimeout = std::chrono::seconds(30);
constexpr std::size_t kMaxCloseReasonBytes = 123;

using PlainSocket = websocket::stream<beast::tcp_stream>;
using TlsSocket = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

/// Codes that an endpoint may put in its own close frame (RFC 6455, 7.4).
bool IsSendableCloseCode(uint16_t code) {
  return (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014) || (code >= 3000 && code <= 4999);
}

struct Outgoing {
  enum class eKind : int32_t { Text = 0, Binary = 1, Close = 2 };
  eKind kind = eKind::Text;
  std::string data;
  uint16_t code = 0;
};

}  // namespace

class WebSocket::Impl : public net_detail::Operation, public std::enable_shared_from_this<Impl> {
 public:
  Impl(std::weak_ptr<net_detail::NetCore> core, std::string url) : _core(std::move(core)), _url(std::move(url)) {}

  std::weak_ptr<net_detail::NetCore> _core;
  std::string _url;
  HttpHeaders _headers;
  OpenedHandler _on_opened;
  TextHandler _on_text;
  BinaryHandler _on_binary;
  ClosedHandler _on_closed;
  ErrorHandler _on_error;

  eWebSocketState _state = eWebSocketState::Idle;
  bool _has_reply = false;
  int _status = 0;
  HttpHeaders _reply_headers;

  void DetachHandlers() {
    _on_opened = nullptr;
    _on_text = nullptr;
    _on_binary = nullptr;
    _on_closed = nullptr;
    _on_error = nullptr;
  }

  void Open();
  bool Send(Outgoing::eKind kind, std::string data);
  void Close(uint16_t code, std::string_view reason);
  void Drop();

  void Cancel() override {
    _stopped = true;
    _state = eWebSocketState::Closed;
    DetachHandlers();
    CloseSockets();
  }
  void Release() override {
    _tls.reset();
    _plain.reset();
    _resolver.reset();
  }

 private:
  bool _stopped = false;  // no event is raised and no coroutine goes on
  bool _writing = false;
  std::deque<Outgoing> _queue;
  std::optional<tcp::resolver> _resolver;
  std::optional<PlainSocket> _plain;
  std::optional<TlsSocket> _tls;

  /// While opening: true once the socket was closed, dropped or cancelled.
  bool Abandoned() const { return _stopped || _state != eWebSocketState::Connecting; }

  void CloseSockets() {
    if (_resolver) _resolver->cancel();
    if (_plain) beast::get_lowest_layer(*_plain).close();
    if (_tls) beast::get_lowest_layer(*_tls).close();
  }

  void Post(std::function<void()> work) {
    if (auto core = _core.lock()) asio::post(core->io, std::move(work));
  }

  /// Ends the connection for good; later events and work are dropped.
  void Finish() {
    _stopped = true;
    _state = eWebSocketState::Closed;
    CloseSockets();
  }

  void RaiseError(const std::string& error) {
    if (_stopped) return;
    ErrorHandler handler = std::move(_on_error);
    DetachHandlers();
    Finish();
    if (handler) net_detail::InvokeGuarded("web socket", [&] { handler(error); });
  }

  void RaiseClosed(uint16_t code, const std::string& reason) {
    if (_stopped) return;
    ClosedHandler handler = std::move(_on_closed);
    DetachHandlers();
    Finish();
    if (handler) net_detail::InvokeGuarded("web socket", [&] { handler(code, reason); });
  }

  void RaiseOpened() {
    if (auto handler = _on_opened) net_detail::InvokeGuarded("web socket", [&] { handler(); });
  }

  void RaiseMessage(bool binary, const beast::flat_buffer& buffer) {
    const auto data = buffer.cdata();
    if (binary) {
      if (auto handler = _on_binary) {
        net_detail::InvokeGuarded("web socket",
                                  [&] { handler(ByteSpan(static_cast<const uint8_t*>(data.data()), data.size())); });
      }
    } else if (auto handler = _on_text) {
      std::string text(static_cast<const char*>(data.data()), data.size());
      net_detail::InvokeGuarded("web socket", [&] { handler(text); });
    }
  }

  auto Completion() {
    return net_detail::FailOnException(
        [self = shared_from_this()](const std::string& error) { self->RaiseClosed(kAbnormalClosure, error); });
  }

  void StartWriter() {
    if (_writing || _stopped || _queue.empty()) return;
    auto core = _core.lock();
    if (!core) return;
    if (_tls) {
      _writing = true;
      asio::co_spawn(core->io, Write(shared_from_this(), *_tls), Completion());
    } else if (_plain) {
      _writing = true;
      asio::co_spawn(core->io, Write(shared_from_this(), *_plain), Completion());
    }
  }

  static asio::awaitable<void> Run(std::shared_ptr<Impl> self, NetUrl url);
  template <class Socket>
  static asio::awaitable<void> Connect(std::shared_ptr<Impl> self, Socket& socket, NetUrl url,
                                       tcp::resolver::results_type endpoints);
  template <class Socket>
  static asio::awaitable<void> Write(std::shared_ptr<Impl> self, Socket& socket);
  void Ended(const beast::error_code& error, const websocket::close_reason& reason);
};

asio::awaitable<void> WebSocket::Impl::Run(std::shared_ptr<Impl> self, NetUrl url) {
  // One name for the object: each `self->` is a separate call, so a check through one does not
  // carry to the next for readers of the code or for the optional-access analysis.
  Impl& impl = *self;
  if (!impl._resolver) co_return;
  auto [resolve_error, endpoints] = co_await impl._resolver->async_resolve(url.host, url.port, kNoThrow);
  if (impl.Abandoned()) co_return;
  if (resolve_error) {
    impl.RaiseError("cannot find " + url.host + ": " + net_detail::DescribeNetError(resolve_error));
    co_return;
  }
  if (impl._tls) {
    co_await Connect(self, *impl._tls, std::move(url), std::move(endpoints));
  } else if (impl._plain) {
    co_await Connect(self, *impl._plain, std::move(url), std::move(endpoints));
  }
}

template <class Socket>
asio::awaitable<void> WebSocket::Impl::Connect(std::shared_ptr<Impl> self, Socket& socket, NetUrl url,
                                               tcp::resolver::results_type endpoints) {
  auto& lowest = beast::get_lowest_layer(socket);
  lowest.expires_after(kConnectTimeout);
  auto [connect_error, endpoint] = co_await lowest.async_connect(endpoints, kNoThrow);
  if (self->Abandoned()) co_return;
  if (connect_error) {
    self->RaiseError("cannot connect to " + url.host_header + ": " + net_detail::DescribeNetError(connect_error));
    co_return;
  }
  if constexpr (std::is_same_v<Socket, TlsSocket>) {
    auto& tls = socket.next_layer();
    if (!net_detail::ExpectPeerName(tls.native_handle(), url.host)) {
      self->RaiseError("cannot check the certificate of " + url.host);
      co_return;
    }
    lowest.expires_after(kConnectTimeout);
    auto [tls_error] = co_await tls.async_handshake(asio::ssl::stream_base::client, kNoThrow);
    if (self->Abandoned()) co_return;
    if (tls_error) {
      self->RaiseError("secure connection to " + url.host_header + " refused" +
                       net_detail::CertificateProblem(tls.native_handle()) + ": " +
                       net_detail::DescribeNetError(tls_error));
      co_return;
    }
  }
  lowest.expires_never();
  socket.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
  socket.set_option(websocket::stream_base::decorator([headers = self->_headers](websocket::request_type& request) {
    for (const auto& header : headers) request.insert(header.name, header.value);
  }));

  websocket::response_type reply;
  auto [upgrade_error] = co_await socket.async_handshake(reply, url.host_header, url.target, kNoThrow);
  if (self->Abandoned()) co_return;
  // Every handshake failure of this kind comes after a whole HTTP reply was read.
  self->_has_reply = !upgrade_error || upgrade_error == websocket::condition::handshake_failed;
  if (self->_has_reply) {
    self->_status = static_cast<int>(reply.result_int());
    for (const auto& field : reply) {
      self->_reply_headers.push_back({std::string(field.name_string()), std::string(field.value())});
    }
  }
  if (upgrade_error) {
    if (self->_has_reply && reply.result_int() != 101) {
      self->RaiseError("the upgrade to a web socket was refused with status " + std::to_string(self->_status));
    } else if (self->_has_reply) {
      self->RaiseError("bad upgrade reply from " + url.host_header + ": " + upgrade_error.message());
    } else {
      self->RaiseError("no upgrade reply from " + url.host_header + ": " + net_detail::DescribeNetError(upgrade_error));
    }
    co_return;
  }

  self->_state = eWebSocketState::Open;
  self->RaiseOpened();
  while (!self->_stopped) {
    beast::flat_buffer buffer;
    auto [read_error, read_bytes] = co_await socket.async_read(buffer, kNoThrow);
    if (self->_stopped) co_return;
    if (read_error == asio::error::operation_aborted && self->_state == eWebSocketState::Closing) co_return;
    if (read_error) {
      self->Ended(read_error, socket.reason());
      co_return;
    }
    self->RaiseMessage(socket.got_binary(), buffer);
  }
}

template <class Socket>
asio::awaitable<void> WebSocket::Impl::Write(std::shared_ptr<Impl> self, Socket& socket) {
  while (!self->_stopped && !self->_queue.empty()) {
    Outgoing item = std::move(self->_queue.front());
    self->_queue.pop_front();
    if (item.kind == Outgoing::eKind::Close) {
      // Beast reads the peer's answer itself; the pending read ends as aborted.
      websocket::close_reason reason;
      reason.code = item.code;
      reason.reason = item.data;
      auto [close_error] = co_await socket.async_close(reason, kNoThrow);
      const auto& answer = socket.reason();
      if (!close_error && answer.code != websocket::close_code::none) {
        self->RaiseClosed(answer.code, std::string(answer.reason.data(), answer.reason.size()));
      } else {
        self->RaiseClosed(item.code, item.data);
      }
      break;
    }
    socket.binary(item.kind == Outgoing::eKind::Binary);
    auto [write_error, written] = co_await socket.async_write(asio::buffer(item.data), kNoThrow);
    if (write_error) break;
  }
  self->_writing = false;
}

void WebSocket::Impl::Ended(const beast::error_code& error, const websocket::close_reason& reason) {
  if (error == websocket::error::closed) {
    const uint16_t code = reason.code == websocket::close_code::none ? kNoStatus : reason.code;
    RaiseClosed(code, std::string(reason.reason.data(), reason.reason.size()));
  } else {
    RaiseClosed(kAbnormalClosure, net_detail::DescribeNetError(error));
  }
}

void WebSocket::Impl::Open() {
  if (_state != eWebSocketState::Idle) {
    LogWarning("web socket opened twice: " + _url, "web socket");
    return;
  }
  auto core = _core.lock();
  if (!core) {
    _state = eWebSocketState::Closed;
    return;
  }
  _state = eWebSocketState::Connecting;
  core->Register(shared_from_this());
  auto url = ParseNetUrl(_url);
  if (!url || (url->scheme != "ws" && url->scheme != "wss")) {
    Post([self = shared_from_this()] { self->RaiseError("not a ws or wss address: " + self->_url); });
    return;
  }
  _resolver.emplace(core->io);
  if (url->secure) {
    _tls.emplace(core->io, core->tls);
  } else {
    _plain.emplace(core->io);
  }
  asio::co_spawn(core->io, Run(shared_from_this(), std::move(*url)), Completion());
}

bool WebSocket::Impl::Send(Outgoing::eKind kind, std::string data) {
  if (_state != eWebSocketState::Open) {
    LogWarning("web socket not open; frame dropped: " + _url, "web socket");
    return false;
  }
  _queue.push_back({kind, std::move(data), 0});
  StartWriter();
  return true;
}

void WebSocket::Impl::Close(uint16_t code, std::string_view reason) {
  if (!IsSendableCloseCode(code)) throw ArgumentError("close code " + std::to_string(code) + " may not be sent");
  if (reason.size() > kMaxCloseReasonBytes) throw ArgumentError("close reason longer than 123 bytes");
  switch (_state) {
    case eWebSocketState::Idle: _state = eWebSocketState::Closed; return;
    case eWebSocketState::Connecting: {
      _state = eWebSocketState::Closing;
      CloseSockets();
      Post([self = shared_from_this(), code, text = std::string(reason)] { self->RaiseClosed(code, text); });
      return;
    }
    case eWebSocketState::Open: {
      _state = eWebSocketState::Closing;
      _queue.push_back({Outgoing::eKind::Close, std::string(reason), code});
      StartWriter();
      return;
    }
    case eWebSocketState::Closing:
    case eWebSocketState::Closed: return;
  }
}

void WebSocket::Impl::Drop() {
  DetachHandlers();
  if (_state == eWebSocketState::Open) {
    Close(kGoingAway, {});
  } else if (_state != eWebSocketState::Closing) {
    Cancel();
  }
}

WebSocket::WebSocket(NetService& service, std::string url)
    : _impl(std::make_shared<Impl>(service.Core(), std::move(url))) {}

WebSocket::~WebSocket() { _impl->Drop(); }

void WebSocket::AddHeader(std::string name, std::string value) {
  net_detail::CheckHeader(name, value);
  _impl->_headers.push_back({std::move(name), std::move(value)});
}

void WebSocket::OnOpened(OpenedHandler handler) { _impl->_on_opened = std::move(handler); }
void WebSocket::OnText(TextHandler handler) { _impl->_on_text = std::move(handler); }
void WebSocket::OnBinary(BinaryHandler handler) { _impl->_on_binary = std::move(handler); }
void WebSocket::OnClosed(ClosedHandler handler) { _impl->_on_closed = std::move(handler); }
void WebSocket::OnError(ErrorHandler handler) { _impl->_on_error = std::move(handler); }
void WebSocket::DetachHandlers() { _impl->DetachHandlers(); }
void WebSocket::Open() { _impl->Open(); }
bool WebSocket::SendText(std::string text) { return _impl->Send(Outgoing::eKind::Text, std::move(text)); }
bool WebSocket::SendBinary(ByteSpan data) {
  return _impl->Send(Outgoing::eKind::Binary, std::string(data.begin(), data.end()));
}
void WebSocket::Close(uint16_t code, std::string_view reason) { _impl->Close(code, reason); }
eWebSocketState WebSocket::State() const { return _impl->_state; }
bool WebSocket::HasUpgradeReply() const { return _impl->_has_reply; }
int WebSocket::UpgradeStatus() const { return _impl->_has_reply ? _impl->_status : 0; }
const HttpHeaders& WebSocket::UpgradeHeaders() const { return _impl->_reply_headers; }
std::optional<std::string> WebSocket::UpgradeHeader(std::string_view name) const {
  return FindHeader(_impl->_reply_headers, name);
}
bool WebSocket::ApplicationQuitting() const {
  auto core = _impl->_core.lock();
  return core && core->quitting;
}

}  // namespace brevink
