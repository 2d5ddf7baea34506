// Inner state of the network service, and helpers shared by the HTTP and WebSocket sources of this
// folder; nothing outside it includes this header.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/system/error_code.hpp>

#include "platform/base/log.hpp"

namespace brevink::net_detail {

/// A request or socket in flight, which the service can end when it is destroyed.
class Operation {
 public:
  virtual ~Operation() = default;
  /// Stops all work, detaches every callback and closes the connection.
  virtual void Cancel() = 0;
  /// Destroys the sockets, while the event loop still exists.
  virtual void Release() = 0;
};

struct NetCore {
  boost::asio::io_context io;
  boost::asio::ssl::context tls{boost::asio::ssl::context::tls_client};
  bool quitting = false;
  std::vector<std::weak_ptr<Operation>> operations;

  void Register(const std::shared_ptr<Operation>& operation);
};

/// Makes a TLS connection name `host` to the server and accept only a certificate issued to it.
bool ExpectPeerName(SSL* ssl, const std::string& host);

/// " (the reason)" when the peer's certificate was not accepted, else empty.
std::string CertificateProblem(SSL* ssl);

/// Raises ArgumentError for a header that would break the framing of a request.
void CheckHeader(std::string_view name, std::string_view value);

/// A short, readable cause of a network failure.
std::string DescribeNetError(const boost::system::error_code& error);

/// Runs a user callback; an exception from it is logged and goes no further.
template <class Call>
void InvokeGuarded(std::string_view context, Call&& call) {
  try {
    call();
  } catch (...) {
    LogCurrentException(context);
  }
}

/// The completion of a spawned coroutine: an exception that escaped it reaches `fail` as
/// "internal error: (what)", so the operation ends with a reason instead of silently.
template <class Fail>
auto FailOnException(Fail fail) {
  return [fail = std::move(fail)](std::exception_ptr error) {
    if (!error) return;
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& exception) {
      fail(std::string("internal error: ") + exception.what());
    } catch (...) {
      fail("internal error");
    }
  };
}

}  // namespace brevink::net_detail
