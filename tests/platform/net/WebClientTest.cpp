#include <gtest/gtest.h>

#include "platform/net/LoopbackServer.h"
#include "platform/net/WebClient.h"

using eng::WebClient;

static_assert(WebClient::kTimeoutMs > 0 && WebClient::kTimeoutMs <= 3000, "the probe may block 3 s at most");

TEST(WebClientTest, AnHttpAnswerOpensTheStreamWhateverItsStatus) {
  for (const char* response : {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello",
                               "HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n",
                               "HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\nConnection: close\r\n\r\nno!"}) {
    SCOPED_TRACE(response);
    LoopbackServer server(LoopbackServer::Mode::Answering, response);
    WebClient client;
    EXPECT_EQ(client.OpenRead(server.url()), WebClient::Result::Answered);
    EXPECT_GT(client.status(), 0);
    EXPECT_TRUE(client.error().empty());
  }
}

TEST(WebClientTest, AsksForThePageItWasGiven) {
  LoopbackServer server(LoopbackServer::Mode::Answering);
  WebClient client;
  ASSERT_EQ(client.OpenRead(server.url()), WebClient::Result::Answered);
  EXPECT_EQ(client.status(), 200);
  EXPECT_EQ(server.request().rfind("GET /probe HTTP/1.1\r\n", 0), 0u) << server.request();
}

TEST(WebClientTest, NoAnswerIsAWebError) {
  WebClient client;
  EXPECT_EQ(client.OpenRead("http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/"),
            WebClient::Result::WebError);
  EXPECT_EQ(client.status(), 0);
  EXPECT_FALSE(client.error().empty());

  // A listener that never answers: the time-out ends the wait (a short one keeps the test quick).
  LoopbackServer silent(LoopbackServer::Mode::Silent);
  WebClient impatient(200);
  EXPECT_EQ(impatient.OpenRead(silent.url()), WebClient::Result::WebError);
  EXPECT_EQ(impatient.status(), 0);
}

TEST(WebClientTest, AnAddressThatCannotBeAskedIsAnotherKindOfError) {
  WebClient client;
  for (const char* url : {"", "nosuchscheme://127.0.0.1/", "http://[::1"}) {
    SCOPED_TRACE(url);
    EXPECT_EQ(client.OpenRead(url), WebClient::Result::OtherError);
    EXPECT_FALSE(client.error().empty());
  }
}
