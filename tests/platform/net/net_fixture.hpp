// What the network tests share: a service with a loopback server on its event loop, the certificate
// of the TLS cases, and stepping of Poll until a condition holds.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "platform/net/loopback_server.hpp"
#include "platform/net/net_service.hpp"
#include "platform/net/test_certificate.hpp"

namespace brevink::net_test {

constexpr long kMaxPollRounds = 20'000'000;
constexpr auto kMaxPollTime = std::chrono::seconds(10);

/// Polls until `done` holds; false when the bound in rounds or in time ran out first.
inline bool PollUntil(NetService& service, const std::function<bool()>& done) {
  const auto start = std::chrono::steady_clock::now();
  for (long round = 0; round < kMaxPollRounds; ++round) {
    if (done()) return true;
    if (service.Poll() == 0) std::this_thread::yield();
    if (std::chrono::steady_clock::now() - start > kMaxPollTime) break;
  }
  return done();
}

/// The certificate for "localhost", made once for the whole run.
inline const TestCertificate& LocalhostCertificate() {
  static const TestCertificate certificate = MakeTestCertificate("localhost");
  return certificate;
}

/// A service, a plain server and a TLS server on its loop; the service trusts the test authority.
class NetFixture : public ::testing::Test {
 protected:
  NetFixture() { service->AddTrustedCertificate(LocalhostCertificate().authority_pem); }
  ~NetFixture() override {
    plain.reset();
    secure.reset();
  }

  /// Steps the loop until `done` holds; the test fails when it never does.
  void Await(const std::function<bool()>& done) { ASSERT_TRUE(PollUntil(*service, done)); }

  std::unique_ptr<NetService> service = std::make_unique<NetService>();
  std::unique_ptr<LoopbackServer> plain = std::make_unique<LoopbackServer>(service->IoContext());
  std::unique_ptr<LoopbackServer> secure =
      std::make_unique<LoopbackServer>(service->IoContext(), &LocalhostCertificate());
};

}  // namespace brevink::net_test
