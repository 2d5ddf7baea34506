#include "platform/net/web_socket.hpp"

#include "platform/base/error.hpp"
#include "platform/base/log.hpp"
#include "platform/net/net_service.hpp"
#include "platform/net/web_socket_impl.hpp"

namespace brevink {

namespace {

constexpr std::size_t kMaxCloseReasonBytes = 123;

/// Codes that an endpoint may put in its own close frame (RFC 6455, 7.4).
bool IsSendableCloseCode(uint16_t code) {
  return (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014) || (code >= 3000 && code <= 4999);
}

}  // namespace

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
bool WebSocket::SendText(std::string text) { return _impl->Send(Impl::Outgoing::eKind::Text, std::move(text)); }
bool WebSocket::SendBinary(ByteSpan data) {
  return _impl->Send(Impl::Outgoing::eKind::Binary, std::string(data.begin(), data.end()));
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
