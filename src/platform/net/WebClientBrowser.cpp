#include <emscripten.h>

#include "platform/net/WebClient.h"

namespace eng {

namespace {
// The page's own request, answered before the call returns. A page's main thread cannot wait on
// fetch, so this is the browser's synchronous request; it cannot carry a time-out there, and the
// browser's own connection limits bound it. 0 when no answer came (no network, refused, blocked).
EM_JS(int, pageRequestStatus, (const char* url), {
  try {
    var request = new XMLHttpRequest();
    request.open('HEAD', UTF8ToString(url), false);
    request.send(null);
    return request.status;
  } catch (e) {
    return 0;
  }
});
}  // namespace

WebClient::Result WebClient::OpenRead(const std::string& url) {
  status_ = 0;
  error_.clear();
  if (url.empty()) {
    error_ = "no address";
    return Result::OtherError;
  }
  status_ = pageRequestStatus(url.c_str());
  if (status_ > 0 && status_ < kFirstErrorStatus) return Result::Answered;
  error_ = status_ > 0 ? "the page answered with HTTP status " + std::to_string(status_) : "no answer";
  return Result::WebError;
}

}  // namespace eng
