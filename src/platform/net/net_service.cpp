/*
 * Drives network work on one event loop that advances only inside Poll, and holds the TLS settings
 * that its connections share. Operations are kept as weak entries in the core, through which the
 * destructor finds the live ones and ends them in order. A service built with an engine is polled
 * at frame start; one built without must be polled by its owner. The helpers above it check
 * headers and turn failures into text.
 */
#include "platform/net/net_service.hpp"

#include "platform/engine/engine.hpp"

#include <algorithm>
#include <cctype>

#include <boost/asio/error.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ssl/error.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/system/system_error.hpp>

#include "platform/base/error.hpp"
#include "platform/net/net_core.hpp"

namespace brevink {

namespace {

// Draining handlers at shutdown ends once a round runs none; the bound only guards against a loop.
constexpr int kMaxShutdownRounds = 1000;

}  // namespace

namespace net_detail {

bool ExpectPeerName(SSL* ssl, const std::string& host) {
  boost::system::error_code not_address;
  boost::asio::ip::make_address(host, not_address);
  if (not_address) {
    // Only a name goes in the server-name extension; an address literal may not.
    return SSL_set_tlsext_host_name(ssl, host.c_str()) == 1 && SSL_set1_host(ssl, host.c_str()) == 1;
  }
  return X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str()) == 1;
}

std::string CertificateProblem(SSL* ssl) {
  const long result = SSL_get_verify_result(ssl);
  if (result == X509_V_OK) return {};
  return std::string(" (") + X509_verify_cert_error_string(result) + ")";
}

void CheckHeader(std::string_view name, std::string_view value) {
  static constexpr std::string_view kTokenMarks = "!#$%&'*+-.^_`|~";
  auto is_token = [](char c) {
    // Without the cast, a byte above 127 could reach isalnum as a negative value, which is
    // undefined.
    return std::isalnum(static_cast<unsigned char>(c)) || kTokenMarks.find(c) != std::string_view::npos;
  };
  if (name.empty() || !std::all_of(name.begin(), name.end(), is_token)) {
    throw ArgumentError("not a valid header name: \"" + std::string(name) + "\"");
  }
  // The length is given because a view built from the literal alone would end before the NUL.
  if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
    throw ArgumentError("the value of header " + std::string(name) + " holds a line break or NUL");
  }
}

std::string DescribeNetError(const boost::system::error_code& error) {
  if (error == boost::beast::error::timeout) return "timed out";
  if (error == boost::asio::error::eof || error == boost::asio::ssl::error::stream_truncated) {
    return "the peer hung up";
  }
  return error.message();
}

void NetCore::Register(const std::shared_ptr<Operation>& operation) {
  // Pruning ended operations on each registration keeps the list from growing for the life of the
  // service.
  std::erase_if(operations, [](const std::weak_ptr<Operation>& entry) { return entry.expired(); });
  operations.push_back(operation);
}

}  // namespace net_detail

NetService::NetService() : _core(std::make_shared<net_detail::NetCore>()) {
  _core->tls.set_verify_mode(boost::asio::ssl::verify_peer);
  boost::system::error_code error;
  _core->tls.set_default_verify_paths(error);
  if (error) LogWarning("the system's trusted certificates could not be loaded: " + error.message(), "net");
}

NetService::NetService(Engine& engine) : NetService() {
  _engine = &engine;
  _phase = engine.OnPhase(ePhase::FrameStart, [this] { Poll(); });
}

NetService::~NetService() {
  if (_engine) _engine->RemovePhase(_phase);
  auto& io = _core->io;
  std::vector<std::shared_ptr<net_detail::Operation>> live;
  for (auto& entry : _core->operations) {
    // The strong references keep operations alive while their cancelled handlers run below.
    if (auto operation = entry.lock()) live.push_back(std::move(operation));
  }
  for (auto& operation : live) operation->Cancel();
  io.restart();
  for (int round = 0; round < kMaxShutdownRounds && io.poll() > 0; ++round) {
  }
  // Sockets refer to the event loop, so they go before it does; the last poll runs handlers that
  // their destruction queued.
  for (auto& operation : live) operation->Release();
  live.clear();
  io.restart();
  io.poll();
}

std::size_t NetService::Poll() {
  auto& io = _core->io;
  // A loop that ran out of work stays stopped, and poll would run nothing until it is restarted.
  if (io.stopped()) io.restart();
  return io.poll();
}

void NetService::AddTrustedCertificate(std::string_view pem) {
  boost::system::error_code error;
  _core->tls.add_certificate_authority(boost::asio::buffer(pem.data(), pem.size()), error);
  if (error) throw ArgumentError("not a usable PEM certificate: " + error.message());
}

void NetService::SetQuitting(bool quitting) { _core->quitting = quitting; }
bool NetService::Quitting() const { return _core->quitting; }

boost::asio::io_context& NetService::IoContext() { return _core->io; }

}  // namespace brevink
