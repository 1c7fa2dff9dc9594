#pragma once
#include <string>

namespace eng {

// A plain synchronous web request that only asks whether a page answers: it opens the address,
// takes the HTTP status and drops the body unread. It blocks the calling thread until the answer
// or the time-out (connect and total, each kTimeoutSeconds at most).
class WebClient {
 public:
  static constexpr long kTimeoutMs = 3000;

  enum class Result {
    Answered,   // an HTTP answer came (any status)
    WebError,   // no answer: no network, refused, name not found, timed out, TLS failure
    OtherError  // the request could not be made at all (empty or malformed address, no client)
  };

  explicit WebClient(long timeoutMs = kTimeoutMs) : timeoutMs_(timeoutMs) {}

  Result OpenRead(const std::string& url);
  // The HTTP status of the last answer; 0 when none came.
  long status() const { return status_; }
  // Why the last request failed; empty after an answer.
  const std::string& error() const { return error_; }

 private:
  long timeoutMs_;
  long status_ = 0;
  std::string error_;
};

}  // namespace eng
