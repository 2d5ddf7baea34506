/*
 * Carries a web socket through its states, from Idle over Connecting and Open to Closing and
 * Closed, and forwards the public class to a shared Impl. The state decides what each call may do:
 * Open works only from Idle, Send only while Open. Outgoing frames and the close frame share one
 * queue, so their order is kept. Coroutines and posted work hold the Impl, which can therefore
 * outlive the WebSocket that made it.
 */
#include "platform/net/web_socket.hpp"

#include <boost/asio/post.hpp>

#include "platform/base/error.hpp"
#include "platform/base/log.hpp"
#include "platform/net/net_service.hpp"
#include "platform/net/web_socket_impl.hpp"

namespace brevink {

namespace {

// A control frame carries at most 125 bytes, and the close code takes two of them.
constexpr std::size_t kMaxCloseReasonBytes = 123;

/// Codes that an endpoint may put in its own close frame (RFC 6455, 7.4).
bool IsSendableCloseCode(uint16_t code) {
  // The gaps matter: 1005 and 1006 are only reported locally, so Close(1006) throws, while 1000
  // and 4999 pass.
  return (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014) || (code >= 3000 && code <= 4999);
}

}  // namespace

void WebSocket::Impl::Open() {
  if (_state != eWebSocketState::Idle) {
    LogWarning("web socket opened twice: " + _url, "web socket");
    return;
  }
  auto core = _core.lock();
  // With the service gone there is no loop to raise an event on, so the socket just ends.
  if (!core) {
    _state = eWebSocketState::Closed;
    return;
  }
  _state = eWebSocketState::Connecting;
  // Registered before any work starts, so that the service can cancel the socket from here on.
  core->Register(shared_from_this());
  auto url = ParseNetUrl(_url);
  if (!url || (url->scheme != "ws" && url->scheme != "wss")) {
    // Posted, so the error handler runs from the event loop and not inside the caller's Open.
    Post([self = shared_from_this()] { self->RaiseError("not a ws or wss address: " + self->_url); });
    return;
  }
  Connect(*core, std::move(*url));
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
      // Leaving Connecting first makes Abandoned() true, so the opening coroutine quits quietly
      // instead of reporting the closed socket as an error.
      _state = eWebSocketState::Closing;
      CloseSockets();
      Post([self = shared_from_this(), code, text = std::string(reason)] { self->RaiseClosed(code, text); });
      return;
    }
    case eWebSocketState::Open: {
      _state = eWebSocketState::Closing;
      // Queued behind the frames already waiting, so these go out before the close frame.
      _queue.push_back({Outgoing::eKind::Close, std::string(reason), code});
      StartWriter();
      return;
    }
    case eWebSocketState::Closing:
    case eWebSocketState::Closed: return;
  }
}

// Handlers go first, so nothing reaches the former owner. A socket already Closing is left to
// finish its handshake; an idle or connecting one has no peer to tell and is cancelled at once.
void WebSocket::Impl::Drop() {
  DetachHandlers();
  if (_state == eWebSocketState::Open) {
    Close(kGoingAway, {});
  } else if (_state != eWebSocketState::Closing) {
    Cancel();
  }
}

void WebSocket::Impl::Post(std::function<void()> work) {
  // The work is dropped when the service no longer exists.
  if (auto core = _core.lock()) boost::asio::post(core->io, std::move(work));
}

WebSocket::WebSocket(NetService& service, std::string url)
    : _impl(std::make_shared<Impl>(service.Core(), std::move(url))) {}

WebSocket::~WebSocket() { _impl->Drop(); }

void WebSocket::AddHeader(std::string name, std::string value) {
  // Checked before storing, so a rejected header leaves the list unchanged.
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
  // False once the service is gone.
  return core && core->quitting;
}

}  // namespace brevink
