/*
 * Checks how WebClient sorts the outcome of a request: an answer, a web error or another error.
 * Loopback servers supply canned answers, silence or a closed port, so no request leaves the
 * machine. Each test reads the result together with the status and error text that the client
 * keeps after OpenRead().
 */
#include <gtest/gtest.h>

#include "platform/net/LoopbackServer.h"
#include "platform/net/WebClient.h"

using eng::WebClient;

static_assert(WebClient::kTimeoutMs > 0 && WebClient::kTimeoutMs <= 3000, "the probe may block 3 s at most");

TEST(WebClientTest, AnAnswerOpensThePageUnlessItsStatusIsAnError) {
  struct Case {
    const char* response;
    WebClient::Result result;
    long status;
  };
  for (const Case& c : {
           Case{"HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello", WebClient::Result::Answered,
                200},
           Case{"HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n", WebClient::Result::Answered, 204},
           Case{"HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\nConnection: close\r\n\r\nno!",
                WebClient::Result::WebError, 404},
           Case{"HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
                WebClient::Result::WebError, 503},
       }) {
    SCOPED_TRACE(c.response);
    // An answering server serves one connection, so each case needs its own.
    LoopbackServer server(LoopbackServer::Mode::Answering, c.response);
    WebClient client;
    EXPECT_EQ(client.OpenRead(server.url()), c.result);
    EXPECT_EQ(client.status(), c.status);
    // The error text must be empty exactly when the result is Answered.
    EXPECT_EQ(client.error().empty(), c.result == WebClient::Result::Answered) << client.error();
  }
}

TEST(WebClientTest, AsksForThePageItWasGiven) {
  LoopbackServer server(LoopbackServer::Mode::Answering);
  WebClient client;
  ASSERT_EQ(client.OpenRead(server.url()), WebClient::Result::Answered);
  EXPECT_EQ(client.status(), 200);
  // request() joins the server's thread first, so the head is no longer being written. rfind()
  // from position 0 only matches at the start.
  EXPECT_EQ(server.request().rfind("GET /probe HTTP/1.1\r\n", 0), 0u) << server.request();
}

TEST(WebClientTest, NoAnswerIsAWebError) {
  WebClient client;
  EXPECT_EQ(client.OpenRead("http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/"),
            WebClient::Result::WebError);
  // No HTTP answer arrived, so there is no status to report and it stays 0.
  EXPECT_EQ(client.status(), 0);
  EXPECT_FALSE(client.error().empty());

  // A listener that never answers: the time-out ends the wait (a short one keeps the test quick).
  LoopbackServer silent(LoopbackServer::Mode::Silent);
  // The kernel completes the connection from the backlog, so it is the wait for an answer that
  // runs into these 200 ms.
  WebClient impatient(200);
  EXPECT_EQ(impatient.OpenRead(silent.url()), WebClient::Result::WebError);
  EXPECT_EQ(impatient.status(), 0);
}

TEST(WebClientTest, AnAddressThatCannotBeAskedIsAnotherKindOfError) {
  WebClient client;
  // These fail because of the address itself, such as an unknown scheme or an IPv6 bracket left
  // open.
  for (const char* url : {"", "nosuchscheme://127.0.0.1/", "http://[::1"}) {
    SCOPED_TRACE(url);
    EXPECT_EQ(client.OpenRead(url), WebClient::Result::OtherError);
    EXPECT_FALSE(client.error().empty());
  }
}
