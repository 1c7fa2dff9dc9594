#pragma once
#include <functional>
#include <string>

namespace eng {

// A plain synchronous web request that only asks whether a page opens: it opens the address,
// takes the HTTP status and drops the body unread; an error status (4xx, 5xx) opens nothing. It blocks the calling
// thread until the answer or the time-out (connect and total, each kTimeoutSeconds at most).
class WebClient {
 public:
  static constexpr long kTimeoutMs = 3000;
  static constexpr long kFirstErrorStatus = 400;

  enum class Result {
    Answered,   // an HTTP answer came with a status below 400
    WebError,   // no page: no network, refused, name not found, timed out, TLS failure, error status
    OtherError  // the request could not be made at all (empty or malformed address, no client)
  };

  explicit WebClient(long timeoutMs = kTimeoutMs) : timeoutMs_(timeoutMs) {}

  // The desktop's only: a page's main thread cannot wait for an answer.
  Result OpenRead(const std::string& url);
  // The result, the HTTP status (0 when none came) and why it failed (empty after an answer).
  using Answer = std::function<void(Result result, long status, const std::string& error)>;
  // The same question where the platform cannot block: on the desktop answered before it returns,
  // in the browser through its fetch (the same time-out) once the answer or the time-out comes.
  void OpenReadAsync(const std::string& url, Answer answered);
  // The HTTP status of the last answer (an error status too); 0 when none came.
  long status() const { return status_; }
  // Why the last request failed; empty after an answer.
  const std::string& error() const { return error_; }

 private:
  long timeoutMs_;
  long status_ = 0;
  std::string error_;
};

}  // namespace eng
