/*
 * Drives HTTP requests against loopback servers, one plain and one with TLS, and checks what the
 * handlers see and when. A request is made, given its headers, body and handlers, and then sent;
 * everything after that happens while the service is polled, which Await does until its condition
 * holds. The tests cover normal replies, streaming, aborting, dropped requests, broken peers,
 * certificates and shutdown. Two groups at the end check URL escaping and parsing without any
 * network.
 */
#include "platform/net/http.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "platform/base/error.hpp"
#include "platform/base/ref.hpp"
#include "platform/net/net_fixture.hpp"

namespace brevink::net_test {
namespace {

class Http : public NetFixture {
 protected:
  /// A request whose finished handler counts its calls and keeps the last response.
  Ref<HttpRequest> Request(eHttpMethod method, const std::string& url) {
    auto request = MakeRef<HttpRequest>(*service, method, url);
    // The handler writes to the fixture, so tests can count calls over several requests. The
    // response is copied and stays readable after the request is gone.
    request->OnFinished([this](const HttpResponse& response) {
      ++finished_calls;
      finished = response;
    });
    return request;
  }

  // Shared by all requests made through Request in one test, so the expected values add up over
  // the test.
  int finished_calls = 0;
  HttpResponse finished;
};

// Gives the header's position, or the number of headers if the name is absent, so a missing name
// sorts after those present. The comparison is exact, including case.
std::size_t IndexOfHeader(const HttpHeaders& headers, std::string_view name) {
  for (std::size_t i = 0; i < headers.size(); ++i) {
    if (headers[i].name == name) return i;
  }
  return headers.size();
}

TEST_F(Http, PostSendsOrderedHeadersAndBodyAndGetsTheResponse) {
  auto request = Request(eHttpMethod::Post, plain->Url("http", "/echo"));
  request->AddHeader("Content-Type", "application/json");
  request->AddHeader("Authorization", "token-1");
  request->AddHeader("cv", "1.2.3");
  request->SetBody(R"({"username":"a"})");
  request->Send();
  Await([&] { return request->Done(); });

  EXPECT_EQ(finished_calls, 1);
  EXPECT_TRUE(finished.received);
  EXPECT_EQ(finished.status, 200);
  EXPECT_EQ(finished.body, R"({"username":"a"})");
  EXPECT_EQ(finished.Header("x-method"), "POST");
  ASSERT_EQ(plain->Requests().size(), 1u);
  const auto& seen = plain->Requests()[0];
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.target, "/echo");
  // The body {"username":"a"} is 16 bytes long; the test never sets this header, so the request
  // adds it.
  EXPECT_EQ(FindHeader(seen.headers, "Content-Length"), "16");
  EXPECT_LT(IndexOfHeader(seen.headers, "Content-Type"), IndexOfHeader(seen.headers, "Authorization"));
  EXPECT_LT(IndexOfHeader(seen.headers, "Authorization"), IndexOfHeader(seen.headers, "cv"));
  // Proves that "cv" was sent at all. Together with the two lines above, which put the others
  // before it, it proves the same for them.
  EXPECT_LT(IndexOfHeader(seen.headers, "cv"), seen.headers.size());
}

TEST_F(Http, EveryStatusArrivesWithItsBodyAndRedirectsAreNotFollowed) {
  struct Case {
    const char* path;
    int status;
    const char* body;
  };
  // An unusual code, a redirect and a missing page all count as received: the status is for the
  // caller to judge.
  for (const Case& c :
       {Case{"/status/555", 555, "update required"}, Case{"/redirect", 302, ""}, Case{"/missing", 404, ""}}) {
    SCOPED_TRACE(c.path);
    auto request = Request(eHttpMethod::Get, plain->Url("http", c.path));
    request->Send();
    Await([&] { return request->Done(); });
    EXPECT_TRUE(finished.received);
    EXPECT_EQ(finished.status, c.status);
    EXPECT_EQ(finished.body, c.body);
  }
  EXPECT_EQ(finished_calls, 3);
  EXPECT_EQ(plain->Requests().size(), 3u);  // the redirect was not followed
}

TEST_F(Http, SeveralRequestsInFlightFinishIndependently) {
  // Stays open during the whole test, so the others must finish without waiting for it.
  auto hanging = Request(eHttpMethod::Get, plain->Url("http", "/hang"));
  hanging->Send();
  std::vector<Ref<HttpRequest>> requests;
  // Sized in advance, as the handlers write by index and the replies may come in any order.
  std::vector<std::string> bodies(3);
  for (int i = 0; i < 3; ++i) {
    // Made without the Request helper, so the fixture's counter is left to the hanging request
    // alone and must still be 0 at the end.
    auto request = MakeRef<HttpRequest>(*service, eHttpMethod::Post, plain->Url("http", "/echo"));
    request->SetBody("body " + std::to_string(i));
    request->OnFinished([&bodies, i](const HttpResponse& response) { bodies[i] = response.body; });
    request->Send();
    requests.push_back(request);
  }
  Await([&] { return std::all_of(requests.begin(), requests.end(), [](auto& r) { return r->Done(); }); });
  EXPECT_EQ(bodies, (std::vector<std::string>{"body 0", "body 1", "body 2"}));
  EXPECT_FALSE(hanging->Done());
  EXPECT_EQ(finished_calls, 0);
}

TEST_F(Http, StreamingGetHandsOverHeadersFragmentsAndProgress) {
  auto request = Request(eHttpMethod::Get, plain->Url("http", "/stream"));
  std::vector<std::string> order;
  Bytes received;
  std::vector<std::pair<uint64_t, int64_t>> progress;
  request->OnHeaders([&](int status, const HttpHeaders& headers) {
    order.push_back("headers " + std::to_string(status) + " " + FindHeader(headers, "content-length").value_or(""));
  });
  request->OnFragment([&](ByteSpan fragment) {
    // The number of fragments depends on how the bytes arrive, so a run of them is noted once. Two
    // entries at the end mean that the headers came first and only once.
    if (order.back() != "fragment") order.push_back("fragment");
    received.insert(received.end(), fragment.begin(), fragment.end());
  });
  request->OnProgress([&](uint64_t got, int64_t total) { progress.emplace_back(got, total); });
  request->Send();
  Await([&] { return request->Done(); });

  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0], "headers 200 " + std::to_string(kStreamBytes));
  ASSERT_EQ(received.size(), kStreamBytes);
  // Stops at the first wrong byte, instead of reporting each one after it.
  for (std::size_t i = 0; i < kStreamBytes; ++i) ASSERT_EQ(received[i], StreamByte(i)) << i;
  ASSERT_GE(progress.size(), 2u);
  // Strictly rising: no progress call may repeat a number.
  for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i].first, progress[i - 1].first);
  EXPECT_EQ(progress.back().first, kStreamBytes);
  EXPECT_EQ(progress.back().second, static_cast<int64_t>(kStreamBytes));
  EXPECT_TRUE(finished.received);
  EXPECT_TRUE(finished.body.empty());  // the fragments went to their handler
}

TEST_F(Http, AbortFinishesWithNoResponseAlsoFromInsideAFragment) {
  auto hanging = Request(eHttpMethod::Get, plain->Url("http", "/hang"));
  hanging->Send();
  // Waits until the server has seen the request, so the abort hits one that is really under way.
  Await([&] { return plain->Requests().size() == 1; });
  hanging->Abort();
  EXPECT_FALSE(hanging->Done());  // the finished handler runs inside Poll
  Await([&] { return hanging->Done(); });
  EXPECT_EQ(finished_calls, 1);
  EXPECT_FALSE(finished.received);
  EXPECT_EQ(finished.error, "aborted");

  auto streaming = Request(eHttpMethod::Get, plain->Url("http", "/stream"));
  int fragments = 0;
  streaming->OnFragment([&](ByteSpan) {
    ++fragments;
    // Aborts from within the request's own handler. More of the stream may already be waiting, yet
    // no second fragment may be handed over.
    streaming->Abort();
  });
  streaming->Send();
  Await([&] { return streaming->Done(); });
  EXPECT_EQ(fragments, 1);
  EXPECT_EQ(finished_calls, 2);
  EXPECT_EQ(finished.error, "aborted");
}

TEST_F(Http, DetachedOrDroppedRequestsCallNothing) {
  auto detached = Request(eHttpMethod::Get, plain->Url("http", "/echo"));
  detached->Send();
  detached->DetachHandlers();
  Await([&] { return detached->Done(); });
  // Detaching removes the handlers, not the exchange: the response still arrives and can be read.
  EXPECT_TRUE(detached->Response().received);

  auto dropped = Request(eHttpMethod::Get, plain->Url("http", "/echo"));
  dropped->Send();
  // Gives up the test's only reference while the request is under way.
  dropped = nullptr;
  // Sent after the dropped one, to keep the service polling for a full exchange and give a stray
  // call the time to show itself. Its own handlers are detached, so the counter can only rise
  // through the other two.
  auto later = Request(eHttpMethod::Get, plain->Url("http", "/echo"));
  later->DetachHandlers();
  later->Send();
  Await([&] { return later->Done(); });
  EXPECT_EQ(finished_calls, 0);
}

TEST_F(Http, RequestMayBeDroppedInsideItsOwnFinishedHandler) {
  auto request = MakeRef<HttpRequest>(*service, eHttpMethod::Get, plain->Url("http", "/status/555"));
  int status = 0;
  // The handler holds the variable by reference and clears it while the request is still calling.
  // The request must therefore stay alive until the handler returns.
  request->OnFinished([&](const HttpResponse& response) {
    status = response.status;
    request = nullptr;
  });
  request->Send();
  // Waits on the variable itself, as there is no request left to ask whether it is done.
  Await([&] { return !request; });
  EXPECT_EQ(status, 555);
}

TEST_F(Http, BrokenPeersAndBadAddressesFinishWithNoResponseAndAReason) {
  uint16_t closed_port = 0;
  {
    // Opened only to learn a free port. Once the block ends nobody listens there, so connecting is
    // refused.
    LoopbackServer gone(service->IoContext());
    closed_port = gone.Port();
  }
  struct Case {
    std::string url;
    // Only the beginning is compared, since the rest may hold an address or the system's own
    // wording.
    std::string error_start;
  };
  // From a peer that answers nonsense to a text that is no address. The bad addresses don't throw:
  // they end through the finished handler like the others, so callers need one path for failures.
  const std::vector<Case> cases = {
      {plain->Url("http", "/junk"), "no valid response"},
      {plain->Url("http", "/hangup"), "no valid response"},
      {plain->Url("http", "/hang"),
       "no valid response from 127.0.0.1:" + std::to_string(plain->Port()) + ": timed out"},
      {"http://127.0.0.1:" + std::to_string(closed_port) + "/", "cannot connect"},
      {"ftp://127.0.0.1/file", "not an http or https address"},
      {"not an address", "not an http or https address"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    auto request = Request(eHttpMethod::Get, c.url);
    // Short, because the "/hang" case ends only by running out of time.
    request->SetTimeout(0.2);
    request->Send();
    Await([&] { return request->Done(); });
    EXPECT_FALSE(finished.received);
    EXPECT_EQ(finished.error.substr(0, c.error_start.size()), c.error_start) << finished.error;
  }
  EXPECT_EQ(finished_calls, static_cast<int>(cases.size()));
}

TEST_F(Http, ATimeoutTooLongForTheClockWaitsForEver) {
  uint16_t closed_port = 0;
  {
    LoopbackServer gone(service->IoContext());
    closed_port = gone.Port();
  }
  // Neither value fits a clock's duration, and a plain conversion could yield a moment in the
  // past. The request would then report a timeout instead of the refused connection expected here.
  for (double timeout : {std::numeric_limits<double>::infinity(), 1e300}) {
    auto request = Request(eHttpMethod::Get, "http://127.0.0.1:" + std::to_string(closed_port) + "/");
    request->SetTimeout(timeout);
    request->Send();
    Await([&] { return request->Done(); });
    // "cannot connect" has 14 characters.
    EXPECT_EQ(finished.error.substr(0, 14), "cannot connect") << finished.error;
  }
}

TEST_F(Http, TlsNeedsATrustedCertificateForTheRightHost) {
  // A service of its own that was never told to trust the test's certificate authority. It has its
  // own loop, so PollUntil is called on it directly.
  NetService untrusting;
  LoopbackServer server(untrusting.IoContext(), &LocalhostCertificate());
  auto refused = MakeRef<HttpRequest>(untrusting, eHttpMethod::Get, server.Url("https", "/echo", "localhost"));
  refused->Send();
  ASSERT_TRUE(PollUntil(untrusting, [&] { return refused->Done(); }));
  EXPECT_FALSE(refused->Response().received);
  EXPECT_NE(refused->Response().error.find("refused"), std::string::npos) << refused->Response().error;

  auto trusted = Request(eHttpMethod::Get, secure->Url("https", "/status/555", "localhost"));
  trusted->Send();
  Await([&] { return trusted->Done(); });
  EXPECT_EQ(finished.status, 555);
  EXPECT_EQ(finished.body, "update required");

  // The same server and certificate, reached by its number. The certificate is trusted but made
  // out to another name, so trust alone is not enough.
  auto wrong_host = Request(eHttpMethod::Get, secure->Url("https", "/echo", "127.0.0.1"));
  wrong_host->Send();
  Await([&] { return wrong_host->Done(); });
  EXPECT_FALSE(finished.received);
  EXPECT_NE(finished.error.find("mismatch"), std::string::npos) << finished.error;
  // Only the trusted request got through. The one with the wrong host ended before anything of it
  // was sent to the server.
  EXPECT_EQ(secure->Requests().size(), 1u);
  EXPECT_THROW(service->AddTrustedCertificate("not a certificate"), ArgumentError);
}

TEST_F(Http, ServiceMayBeDestroyedWithRequestsInFlight) {
  auto hanging = Request(eHttpMethod::Get, plain->Url("http", "/hang"));
  auto secure_hanging = Request(eHttpMethod::Get, secure->Url("https", "/hang", "localhost"));
  auto connecting = Request(eHttpMethod::Get, secure->Url("https", "/echo", "localhost"));
  hanging->Send();
  secure_hanging->Send();
  // Both hanging requests have reached their servers by now. The third is sent after this and
  // never polled, so the service goes away with requests at different stages.
  Await([&] { return plain->Requests().size() == 1 && secure->Requests().size() == 1; });
  connecting->Send();
  plain.reset();
  secure.reset();
  service.reset();
  EXPECT_EQ(finished_calls, 0);
  // With no service left to poll, the abort takes effect at once, unlike in the abort test above.
  // The handler still isn't called.
  hanging->Abort();
  EXPECT_TRUE(hanging->Done());
  EXPECT_EQ(finished_calls, 0);
}

TEST(UrlEncode, EscapesAllButTheUnreservedCharactersOfRfc3986) {
  EXPECT_EQ(UrlEncode("1.2.3"), "1.2.3");
  EXPECT_EQ(UrlEncode("aZ09-._~"), "aZ09-._~");
  // A space becomes %20, not the plus sign of form encoding, and a real plus is escaped too.
  EXPECT_EQ(UrlEncode("a b&c=d/e?f+g"), "a%20b%26c%3Dd%2Fe%3Ff%2Bg");
  // Escaping goes byte by byte, so one character of two bytes gives two escapes.
  EXPECT_EQ(UrlEncode("\xC3\xA9"), "%C3%A9");  // é in UTF-8
  EXPECT_EQ(UrlEncode(""), "");
}

TEST(NetUrl, ParsesTheFourSchemesAndRefusesOthers) {
  // The scheme is lowered, and the port follows from it when none is given. The fragment is cut
  // off, since it is not sent to servers, while the escape in the query stays as written.
  auto secure = ParseNetUrl("HTTPS://example.com/a/b?c=%20d#frag");
  ASSERT_TRUE(secure);
  EXPECT_EQ(secure->scheme, "https");
  EXPECT_TRUE(secure->secure);
  EXPECT_EQ(secure->host, "example.com");
  EXPECT_EQ(secure->port, "443");
  EXPECT_EQ(secure->target, "/a/b?c=%20d");
  // The brackets only mark off an IPv6 address from the port: the host is kept without them for
  // connecting, the Host header with them. An empty path becomes "/".
  auto literal = ParseNetUrl("ws://[::1]:9000");
  ASSERT_TRUE(literal);
  EXPECT_EQ(literal->host, "::1");
  EXPECT_EQ(literal->port, "9000");
  EXPECT_EQ(literal->target, "/");
  EXPECT_EQ(literal->host_header, "[::1]:9000");
  EXPECT_FALSE(ParseNetUrl("ftp://example.com/"));
  EXPECT_FALSE(ParseNetUrl("http:///path"));
  EXPECT_FALSE(ParseNetUrl("example.com/path"));
}

TEST_F(Http, HeadersThatWouldBreakTheRequestAreRefused) {
  HttpRequest request(*service, eHttpMethod::Get, plain->Url("http", "/echo"));
  // A line break in a value would end this header and start another one, so the value is refused
  // whole.
  EXPECT_THROW(request.AddHeader("token", "a\r\nX-Injected: 1"), ArgumentError);
  EXPECT_THROW(request.AddHeader("bad name", "1"), ArgumentError);
  EXPECT_THROW(request.AddHeader("", "1"), ArgumentError);
  // A space is allowed in a value, though not in a name.
  EXPECT_NO_THROW(request.AddHeader("qd", "channel one"));
}

}  // namespace
}  // namespace brevink::net_test
