// The byte stream under HTTP and web sockets, over plain TCP and over TLS: what is written arrives
// whole, a write of several buffers leaves in one go, and a peer's goodbye reads as the end.
#include "platform/net/byte_stream.hpp"

#include <array>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <boost/asio/io_context.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/write.hpp>

#include "platform/net/net_core.hpp"
#include "platform/net/net_fixture.hpp"

namespace brevink::net_test {
namespace {

namespace asio = boost::asio;
using boost::beast::role_type;
using boost::system::error_code;
using net_detail::ByteStream;
using tcp = asio::ip::tcp;

/// A client stream made as the network client makes it, connected to a server stream over the
/// accepted connection, both on the service's loop; the parameter tells whether they speak TLS.
class ByteStreamTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    service.AddTrustedCertificate(LocalhostCertificate().authority_pem);
    server_tls.use_certificate_chain(asio::buffer(LocalhostCertificate().certificate_pem));
    server_tls.use_private_key(asio::buffer(LocalhostCertificate().key_pem), asio::ssl::context::pem);
    auto& io = service.IoContext();

    tcp::acceptor acceptor(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    tcp::socket accepted(io);
    bool was_accepted = false;
    acceptor.async_accept(accepted, [&](error_code error) {
      EXPECT_FALSE(error) << error.message();
      was_accepted = true;
    });
    client = std::make_unique<ByteStream>(Secure() ? ByteStream::Tls(io.get_executor(), service.Core()->tls)
                                                   : ByteStream::Plain(io.get_executor()));
    tcp::resolver resolver(io);
    bool connected = false;
    client->AsyncConnect(resolver.resolve("127.0.0.1", std::to_string(acceptor.local_endpoint().port())),
                         [&](error_code error, const tcp::endpoint&) {
                           EXPECT_FALSE(error) << error.message();
                           connected = true;
                         });
    Await([&] { return connected && was_accepted; });
    server = std::make_unique<ByteStream>(Secure() ? ByteStream::Tls(std::move(accepted), server_tls)
                                                   : ByteStream::Plain(std::move(accepted)));
    ASSERT_EQ(client->Secure(), Secure());

    if (Secure()) ASSERT_TRUE(net_detail::ExpectPeerName(client->TlsHandle(), "localhost"));
    int handshakes = 0;
    auto count = [&](error_code error) {
      EXPECT_FALSE(error) << error.message();
      ++handshakes;
    };
    client->AsyncHandshake(role_type::client, count);
    server->AsyncHandshake(role_type::server, count);
    Await([&] { return handshakes == 2; });
  }

  bool Secure() const { return GetParam(); }
  void Await(const std::function<bool()>& done) { ASSERT_TRUE(PollUntil(service, done)); }

  NetService service;
  asio::ssl::context server_tls{asio::ssl::context::tls_server};
  std::unique_ptr<ByteStream> client;
  std::unique_ptr<ByteStream> server;
};

TEST_P(ByteStreamTest, AGatheredWriteLeavesInOneGoAndEveryByteArrivesWhole) {
  // Small buffers fit one segment (or one TLS record): a single write takes all of them.
  const std::array<asio::const_buffer, 4> small = {asio::buffer("ab", 2), asio::buffer("", 0), asio::buffer("cde", 3),
                                                   asio::buffer("f", 1)};
  std::size_t written = 0;
  bool wrote = false;
  client->async_write_some(small, [&](error_code error, std::size_t bytes) {
    EXPECT_FALSE(error) << error.message();
    written = bytes;
    wrote = true;
  });
  Await([&] { return wrote; });
  EXPECT_EQ(written, 6u);

  // A body far larger than one socket buffer, between a head and a tail, arrives in order.
  std::string body(kStreamBytes, '\0');
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(StreamByte(i));
  const std::array<asio::const_buffer, 3> message = {asio::buffer("head:", 5), asio::buffer(body),
                                                     asio::buffer(":tail", 5)};
  bool sent = false;
  asio::async_write(*client, message, [&](error_code error, std::size_t bytes) {
    EXPECT_FALSE(error) << error.message();
    EXPECT_EQ(bytes, body.size() + 10);
    sent = true;
  });
  std::string received(6 + 5 + body.size() + 5, '\0');
  bool got = false;
  asio::async_read(*server, asio::buffer(received), [&](error_code error, std::size_t) {
    EXPECT_FALSE(error) << error.message();
    got = true;
  });
  Await([&] { return sent && got; });
  EXPECT_TRUE(received ==
              "abcdef"
              "head:" +
                  body + ":tail");
}

TEST_P(ByteStreamTest, APeersGoodbyeReadsAsTheEndOfTheStream) {
  bool torn_down = false;
  asio::async_write(*server, asio::buffer(std::string_view("last words")), [&](error_code error, std::size_t) {
    EXPECT_FALSE(error) << error.message();
    async_teardown(role_type::server, *server, [&](error_code) { torn_down = true; });
  });
  std::string text;
  error_code ended;
  bool read_to_the_end = false;
  asio::async_read(*client, asio::dynamic_buffer(text), [&](error_code error, std::size_t) {
    ended = error;
    read_to_the_end = true;
  });
  Await([&] { return read_to_the_end; });
  EXPECT_EQ(ended, asio::error::eof) << ended.message();
  EXPECT_EQ(text, "last words");

  // The server's teardown waits for the client to hang up in turn.
  client->Close();
  Await([&] { return torn_down; });
}

INSTANTIATE_TEST_SUITE_P(PlainAndTls, ByteStreamTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Tls" : "Plain"; });

}  // namespace
}  // namespace brevink::net_test
