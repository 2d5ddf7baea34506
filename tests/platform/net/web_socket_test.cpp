/*
 * Drives WebSocket against loopback servers, plain and TLS, and compares the events it raises with
 * the exact sequence expected. Sockets are made on the fixture's service, write their events as
 * text into a log owned by the fixture, and run while Await waits for a state or an event count.
 * Handlers go on before Open, so that the log holds the opening event too. Because the log
 * outlasts a single socket, cases that follow one another in one test clear it first. Refusals,
 * failed connections, local and remote closes, and sockets dropped inside their own handlers each
 * have their own expected sequence.
 */
#include "platform/net/web_socket.hpp"

#include <gtest/gtest.h>

#include "platform/base/error.hpp"
#include "platform/base/ref.hpp"
#include "platform/net/net_fixture.hpp"

namespace brevink::net_test {
namespace {

/// Every event of one socket, in order, as text.
struct EventLog {
  std::vector<std::string> events;

  // The handlers keep a pointer to this log, so it must stay in place for as long as they can be
  // called.
  void Attach(WebSocket& socket) {
    socket.OnOpened([this] { events.push_back("opened"); });
    socket.OnText([this](const std::string& text) { events.push_back("text " + text); });
    // Keeps the size but not the bytes: four bytes give "binary 4" whatever they hold.
    socket.OnBinary([this](ByteSpan data) { events.push_back("binary " + std::to_string(data.size())); });
    socket.OnClosed([this](uint16_t code, const std::string& reason) {
      // The space is written even when the reason is empty, which is why expected texts such as
      // "closed 4800 " end in one.
      events.push_back("closed " + std::to_string(code) + " " + reason);
    });
    socket.OnError([this](const std::string& error) { events.push_back("error " + error); });
  }
  bool Has(std::string_view prefix) const {
    return std::any_of(events.begin(), events.end(), [&](const std::string& e) { return e.starts_with(prefix); });
  }
};

class WebSocketTest : public NetFixture {
 protected:
  // Returns while the socket is still connecting; a caller that needs it open has to wait, as
  // OpenEcho does.
  Ref<WebSocket> Open(const std::string& url) {
    auto socket = MakeRef<WebSocket>(*service, url);
    log.Attach(*socket);
    socket->Open();
    return socket;
  }
  Ref<WebSocket> OpenEcho() {
    auto socket = Open(plain->Url("ws", "/ws/echo"));
    Await([&] { return socket->IsOpen(); });
    return socket;
  }

  EventLog log;
};

TEST_F(WebSocketTest, OpensWithExtraHeadersAndEchoesTextAndBinaryFrames) {
  auto socket = MakeRef<WebSocket>(*service, plain->Url("ws", "/ws/echo"));
  socket->AddHeader("token", "abc");
  socket->AddHeader("cv", "1.0.0");
  socket->AddHeader("qd", "test");
  log.Attach(*socket);
  // A send before Open is refused, not queued: "too early" is missing from the echoes compared
  // below.
  EXPECT_FALSE(socket->SendText("too early"));
  socket->Open();
  EXPECT_EQ(socket->State(), eWebSocketState::Connecting);
  Await([&] { return socket->IsOpen(); });
  const Bytes binary = {0, 1, 2, 255};
  EXPECT_TRUE(socket->SendText("hello"));
  EXPECT_TRUE(socket->SendBinary(binary));
  // Counts the opening and the two echoes, so the comparison does not run before the last frame is
  // back.
  Await([&] { return log.events.size() == 3; });

  EXPECT_EQ(log.events, (std::vector<std::string>{"opened", "text hello", "binary 4"}));
  EXPECT_TRUE(socket->HasUpgradeReply());
  EXPECT_EQ(socket->UpgradeStatus(), 101);
  EXPECT_EQ(socket->UpgradeHeader("TMS"), "12345");
  ASSERT_EQ(plain->Requests().size(), 1u);
  const auto& upgrade = plain->Requests()[0].headers;
  EXPECT_EQ(FindHeader(upgrade, "token"), "abc");
  EXPECT_EQ(FindHeader(upgrade, "cv"), "1.0.0");
  EXPECT_EQ(FindHeader(upgrade, "qd"), "test");
  // The socket must not add these optional fields itself; only the headers asked for are expected
  // beside the handshake's own.
  EXPECT_FALSE(FindHeader(upgrade, "Sec-WebSocket-Protocol"));
  EXPECT_FALSE(FindHeader(upgrade, "Sec-WebSocket-Extensions"));
  EXPECT_FALSE(FindHeader(upgrade, "Origin"));
}

TEST_F(WebSocketTest, ServerCloseCodesAndReasonsPassThrough) {
  struct Case {
    std::string command;
    std::string event;
  };
  // The server obeys these texts instead of echoing them, so each case logs just the opening and
  // the close. A close without a reason yields an empty one. After "drop" and "junk" the code is
  // 1006, which the WebSocket standard reserves for a connection that ended without a close frame
  // and which cannot be sent by a peer.
  for (const Case& c :
       {Case{"close 4500 elsewhere", "closed 4500 elsewhere"}, Case{"close 4800", "closed 4800 "},
        Case{"close 1000 bye", "closed 1000 bye"}, Case{"drop", "closed 1006 "}, Case{"junk", "closed 1006 "}}) {
    SCOPED_TRACE(c.command);
    log.events.clear();
    auto socket = OpenEcho();
    socket->SendText(c.command);
    Await([&] { return log.Has("closed"); });
    ASSERT_EQ(log.events.size(), 2u);
    // With 1006 the reason is worded on this side, not sent by the peer, so only the start of the
    // event is fixed.
    if (c.event == "closed 1006 ") {
      EXPECT_TRUE(log.events[1].starts_with(c.event)) << log.events[1];
    } else {
      EXPECT_EQ(log.events[1], c.event);
    }
    EXPECT_EQ(socket->State(), eWebSocketState::Closed);
    EXPECT_FALSE(socket->SendText("after"));
  }
}

TEST_F(WebSocketTest, AHeaderTooLongForTheUpgradeClosesTheSocketWithTheReason) {
  auto socket = MakeRef<WebSocket>(*service, plain->Url("ws", "/ws/echo"));
  socket->AddHeader("token", std::string(70000, 'a'));  // a request's field holds at most 64 KB
  log.Attach(*socket);
  socket->Open();
  Await([&] { return socket->State() == eWebSocketState::Closed; });
  // The oversized field fails on this side before the server sees a request. It arrives as a close
  // with code 1006 and not as an error, unlike the refused upgrades below, and no opening comes
  // before it.
  ASSERT_EQ(log.events.size(), 1u);
  EXPECT_TRUE(log.events[0].starts_with("closed 1006 internal error")) << log.events[0];
  EXPECT_FALSE(socket->HasUpgradeReply());
  EXPECT_TRUE(plain->Requests().empty());
}

// A refusal is an HTTP answer with a status other than 101. It must raise one error and no close,
// and leave the answer readable afterwards so that a caller can act on the status.
TEST_F(WebSocketTest, RefusedUpgradeRaisesOnlyErrorAndKeepsStatusAndHeaders) {
  for (int status : {401, 403, 404, 423, 503}) {
    SCOPED_TRACE(status);
    log.events.clear();
    auto socket = Open(plain->Url("ws", "/ws/refuse/" + std::to_string(status)));
    Await([&] { return socket->State() == eWebSocketState::Closed; });
    ASSERT_EQ(log.events.size(), 1u);
    EXPECT_TRUE(log.events[0].starts_with("error ")) << log.events[0];
    EXPECT_TRUE(socket->HasUpgradeReply());
    EXPECT_EQ(socket->UpgradeStatus(), status);
    // Only the 423 answer carries this header; for the other statuses the lookup must give no
    // value, not an empty string.
    EXPECT_EQ(socket->UpgradeHeader("lk"), status == 423 ? std::optional<std::string>("3725") : std::nullopt);
  }
}

TEST_F(WebSocketTest, NoReplyIsToldApartFromARefusal) {
  uint16_t closed_port = 0;
  {
    // Takes a port that was free and gives it up at the end of the block, so that a connection to
    // it finds nobody listening.
    LoopbackServer gone(service->IoContext());
    closed_port = gone.Port();
  }
  // Four failures that leave no usable answer: two server paths, a port without a listener and a
  // URL without a proper host. Even the malformed URL must report through the error event and not
  // throw from Open. HasUpgradeReply being false, with status 0, is what separates these from a
  // refusal.
  for (const std::string& url : {plain->Url("ws", "/ws/junk"), plain->Url("ws", "/ws/unknown"),
                                 "ws://127.0.0.1:" + std::to_string(closed_port) + "/", std::string("wss:nothing")}) {
    SCOPED_TRACE(url);
    log.events.clear();
    auto socket = Open(url);
    Await([&] { return socket->State() == eWebSocketState::Closed; });
    ASSERT_EQ(log.events.size(), 1u);
    EXPECT_TRUE(log.events[0].starts_with("error ")) << log.events[0];
    EXPECT_FALSE(socket->HasUpgradeReply());
    EXPECT_EQ(socket->UpgradeStatus(), 0);
  }
}

TEST_F(WebSocketTest, LocalCloseRaisesClosedUnlessHandlersWereDetached) {
  auto socket = OpenEcho();
  // The socket stops counting as open at once, but reaches Closed later, when the closing exchange
  // is over.
  socket->Close(4000, "leaving");
  EXPECT_FALSE(socket->IsOpen());
  Await([&] { return socket->State() == eWebSocketState::Closed; });
  // The event carries the peer's answer, which echoes the code and, from this server, no reason.
  EXPECT_EQ(log.events, (std::vector<std::string>{"opened", "closed 4000 "}));

  log.events.clear();
  auto quiet = OpenEcho();
  // Detaching silences the close that follows, while the state still moves to Closed.
  quiet->DetachHandlers();
  quiet->Close();
  Await([&] { return quiet->State() == eWebSocketState::Closed; });
  EXPECT_EQ(log.events, (std::vector<std::string>{"opened"}));

  log.events.clear();
  // Closed before the handshake is done, the socket has no peer's answer to report, so the event
  // carries the local code and reason and no opening is logged.
  auto connecting = Open(plain->Url("ws", "/ws/echo"));
  connecting->Close(1000, "never mind");
  Await([&] { return connecting->State() == eWebSocketState::Closed; });
  EXPECT_EQ(log.events, (std::vector<std::string>{"closed 1000 never mind"}));

  // Arguments are checked even on a socket that is already closed. 1006 may not be sent, and a
  // close frame holds at most 125 bytes, 2 of them for the code, so a reason of 124 bytes is one
  // too long.
  EXPECT_THROW(socket->Close(1006), ArgumentError);
  EXPECT_THROW(socket->Close(1000, std::string(124, 'x')), ArgumentError);
}

TEST_F(WebSocketTest, SocketMayBeClosedOrDroppedInsideItsOwnEvent) {
  auto closing = OpenEcho();
  // Replaces the text handler set by Attach, so the text is logged once; the other handlers stay.
  closing->OnText([&](const std::string& text) {
    log.events.push_back("text " + text);
    closing->Close(1000, "done");
  });
  closing->SendText("one");
  Await([&] { return closing->State() == eWebSocketState::Closed; });
  EXPECT_EQ(log.events, (std::vector<std::string>{"opened", "text one", "closed 1000 "}));

  log.events.clear();
  auto dropping = OpenEcho();
  dropping->OnText([&](const std::string& text) {
    log.events.push_back("text " + text);
    // Drops the test's reference while the socket is running this handler. The echo of "three"
    // must not be reported, nor any close, as the log checked below shows.
    dropping = nullptr;
  });
  dropping->SendText("two");
  dropping->SendText("three");
  Await([&] { return !dropping; });
  // Opening another proves the loop still runs after the drop.
  auto after = OpenEcho();
  EXPECT_EQ(log.events, (std::vector<std::string>{"opened", "text two", "opened"}));

  log.events.clear();
  auto closing_at_once = Open(plain->Url("ws", "/ws/echo"));
  // Setting the handler after Open still works, because the opening is raised from the loop, which
  // first runs in Await.
  closing_at_once->OnOpened([&] {
    log.events.push_back("opened");
    closing_at_once->Close(4001);
  });
  Await([&] { return closing_at_once->State() == eWebSocketState::Closed; });
  EXPECT_EQ(log.events, (std::vector<std::string>{"opened", "closed 4001 "}));
}

TEST_F(WebSocketTest, SocketMayBeForgottenInsideItsFinalEvent) {
  auto refused = Open(plain->Url("ws", "/ws/refuse/503"));
  refused->OnError([&](const std::string& error) {
    log.events.push_back("error " + error);
    // Detaching, closing and releasing a socket that has already failed must all be harmless, even
    // from inside its error handler.
    refused->DetachHandlers();
    refused->Close();
    refused = nullptr;
  });
  auto closed = OpenEcho();
  closed->OnClosed([&](uint16_t code, const std::string&) {
    log.events.push_back("closed " + std::to_string(code));
    closed = nullptr;
  });
  closed->SendText("close 4800");
  Await([&] { return !refused && !closed; });
  // Both sockets are under way together, so the order of their events is not fixed; sorting makes
  // the comparison independent of it.
  std::sort(log.events.begin(), log.events.end());
  EXPECT_EQ(log.events, (std::vector<std::string>{
                            "closed 4800", "error the upgrade to a web socket was refused with status 503", "opened"}));
}

TEST_F(WebSocketTest, SecureSocketNeedsATrustedCertificateForTheRightHost) {
  auto trusted = Open(secure->Url("wss", "/ws/echo", "localhost"));
  Await([&] { return trusted->IsOpen(); });
  trusted->SendText("secret");
  Await([&] { return log.Has("text"); });
  EXPECT_EQ(log.events, (std::vector<std::string>{"opened", "text secret"}));

  log.events.clear();
  // Reaches the same server by its address. The certificate is for localhost, so the TLS check
  // fails before any HTTP answer arrives.
  auto wrong_host = Open(secure->Url("wss", "/ws/echo", "127.0.0.1"));
  Await([&] { return wrong_host->State() == eWebSocketState::Closed; });
  ASSERT_EQ(log.events.size(), 1u);
  EXPECT_NE(log.events[0].find("mismatch"), std::string::npos) << log.events[0];
  EXPECT_FALSE(wrong_host->HasUpgradeReply());

  // A separate service that has not been told to trust the test authority: the host name matches
  // this time, yet the certificate must be refused.
  NetService untrusting;
  LoopbackServer server(untrusting.IoContext(), &LocalhostCertificate());
  WebSocket refused(untrusting, server.Url("wss", "/ws/echo", "localhost"));
  std::string error;
  refused.OnError([&](const std::string& text) { error = text; });
  refused.Open();
  ASSERT_TRUE(PollUntil(untrusting, [&] { return refused.State() == eWebSocketState::Closed; }));
  EXPECT_NE(error.find("refused"), std::string::npos) << error;
}

TEST_F(WebSocketTest, HandlersCanAskWhetherTheApplicationIsQuitting) {
  auto socket = OpenEcho();
  std::vector<bool> seen;
  socket->OnText([&](const std::string&) { seen.push_back(socket->ApplicationQuitting()); });
  socket->SendText("a");
  // The first answer must be in before the flag changes, or the first handler could already see
  // true.
  Await([&] { return seen.size() == 1; });
  service->SetQuitting(true);
  socket->SendText("b");
  Await([&] { return seen.size() == 2; });
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(WebSocketTest, ServiceMayBeDestroyedWithSocketsOpenOrOpening) {
  auto open = OpenEcho();
  auto opening = Open(secure->Url("wss", "/ws/echo", "localhost"));
  open->SendText("in flight");
  // The servers go first, since a LoopbackServer is built on a service's IoContext.
  plain.reset();
  secure.reset();
  service.reset();
  // Destroying the service raises neither a close nor an error. The sockets outlive it, and their
  // methods must still return quietly: a send is refused and the quitting question is answered
  // with false.
  EXPECT_EQ(log.events, (std::vector<std::string>{"opened"}));
  EXPECT_FALSE(open->SendText("after"));
  open->Close();
  EXPECT_FALSE(open->ApplicationQuitting());
}

}  // namespace
}  // namespace brevink::net_test
