// The inner state of a web socket, shared by the sources of this folder that build it: web_socket.cpp
// builds the socket's life; the connection itself (web_socket_connection.hpp) and its coroutines are
// built in sources of their own, so that the work spreads over several compiles:
// web_socket_connect.cpp connects it, web_socket_upgrade.cpp upgrades it, web_socket_receive.cpp reads
// its frames, web_socket_send.cpp sends them and web_socket_close.cpp closes it.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/net/net_core.hpp"
#include "platform/net/web_socket.hpp"

namespace brevink {

class WebSocket::Impl : public net_detail::Operation, public std::enable_shared_from_this<Impl> {
 public:
  struct Outgoing {
    enum class eKind : int32_t { Text = 0, Binary = 1, Close = 2 };
    eKind kind = eKind::Text;
    std::string data;
    uint16_t code = 0;
  };

  /// The resolver and the socket of an opened web socket, and the coroutines that drive them.
  struct Connection;

  Impl(std::weak_ptr<net_detail::NetCore> core, std::string url);
  ~Impl() override;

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
  void Release() override;

 private:
  bool _stopped = false;  // no event is raised and no coroutine goes on
  bool _writing = false;
  std::deque<Outgoing> _queue;
  std::unique_ptr<Connection> _connection;

  /// While opening: true once the socket was closed, dropped or cancelled.
  bool Abandoned() const { return _stopped || _state != eWebSocketState::Connecting; }

  /// Creates the connection and starts opening it.
  void Connect(net_detail::NetCore& core, NetUrl url);
  void CloseSockets();
  void Post(std::function<void()> work);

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

  void RaiseMessage(bool binary, ByteSpan data) {
    if (binary) {
      if (auto handler = _on_binary) net_detail::InvokeGuarded("web socket", [&] { handler(data); });
    } else if (auto handler = _on_text) {
      std::string text(reinterpret_cast<const char*>(data.data()), data.size());
      net_detail::InvokeGuarded("web socket", [&] { handler(text); });
    }
  }

  auto Completion() {
    return net_detail::FailOnException(
        [self = shared_from_this()](const std::string& error) { self->RaiseClosed(kAbnormalClosure, error); });
  }

  /// Sends the queued frames, unless they are being sent already.
  void StartWriter();
};

}  // namespace brevink
