// A WebSocket client for ws and wss addresses: it opens with extra upgrade headers (and no
// sub-protocol, origin or extension), sends text and binary frames, closes with a code and a reason,
// and raises five events inside NetService::Poll: opened, text, binary, closed and error. The status
// and headers of the upgrade reply stay readable after opening and after a refusal.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/bytes.hpp"
#include "platform/net/http.hpp"

namespace brevink {

class NetService;

enum class eWebSocketState : int32_t { Idle = 0, Connecting = 1, Open = 2, Closing = 3, Closed = 4 };

class WebSocket {
 public:
  using OpenedHandler = std::function<void()>;
  using TextHandler = std::function<void(const std::string& text)>;
  using BinaryHandler = std::function<void(ByteSpan data)>;
  using ClosedHandler = std::function<void(uint16_t code, const std::string& reason)>;
  using ErrorHandler = std::function<void(const std::string& error)>;

  static constexpr uint16_t kNormalClosure = 1000;
  static constexpr uint16_t kGoingAway = 1001;
  /// Reported when the peer's close frame carried no code.
  static constexpr uint16_t kNoStatus = 1005;
  /// Reported when the connection ended without a close frame.
  static constexpr uint16_t kAbnormalClosure = 1006;

  WebSocket(NetService& service, std::string url);
  /// Dropping an open socket closes it with "going away"; no event follows.
  ~WebSocket();
  WebSocket(const WebSocket&) = delete;
  WebSocket& operator=(const WebSocket&) = delete;

  /// Appends a header to the upgrade request; raises ArgumentError for one that would break it.
  void AddHeader(std::string name, std::string value);

  void OnOpened(OpenedHandler handler);
  void OnText(TextHandler handler);
  void OnBinary(BinaryHandler handler);
  /// Raised once when an open connection ends: by either side's close, or by its loss.
  void OnClosed(ClosedHandler handler);
  /// Raised once when the connection cannot be opened, the upgrade refused included; closed is not.
  void OnError(ErrorHandler handler);
  void DetachHandlers();

  void Open();
  /// Queue a frame; false (with a warning) unless the socket is open.
  bool SendText(std::string text);
  bool SendBinary(ByteSpan data);
  /// Begins the closing handshake; the closed event follows, unless the handlers were detached.
  /// Raises ArgumentError for a code that may not be sent or a reason over 123 bytes.
  void Close(uint16_t code = kNormalClosure, std::string_view reason = {});

  eWebSocketState State() const;
  bool IsOpen() const { return State() == eWebSocketState::Open; }

  /// Whether the upgrade request got an HTTP reply; false when none came (no connection, junk).
  bool HasUpgradeReply() const;
  /// The status of the upgrade reply (101 once open, the refusal's otherwise); 0 without a reply.
  int UpgradeStatus() const;
  const HttpHeaders& UpgradeHeaders() const;
  std::optional<std::string> UpgradeHeader(std::string_view name) const;

  /// Whether the application is shutting down (the service's flag).
  bool ApplicationQuitting() const;

  class Impl;

 private:
  std::shared_ptr<Impl> _impl;
};

}  // namespace brevink
