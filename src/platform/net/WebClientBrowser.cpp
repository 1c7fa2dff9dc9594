#include <emscripten.h>

#include <memory>

#include "platform/net/WebClient.h"

namespace eng {

namespace {
// Why the page's fetch gave no status, as pageFetch passes it (0: no answer at all).
constexpr int kTimedOut = -1, kOpaque = -2;

// The browser's fetch, given up after `timeoutMs`; then `sizzle_web_answer(context, code)` with the
// HTTP status or one of the codes above. A page of another site that does not share its answers
// with this one (no CORS) is asked again without reading the answer: any answer at all is a
// connection, though its status cannot be seen.
EM_JS(void, pageFetch, (const char* address, int timeoutMs, void* context), {
  var url = UTF8ToString(address);
  var stop = new AbortController();
  var timer = setTimeout(
      function() { stop.abort(); }, timeoutMs);
  var answer = function(code) {
    clearTimeout(timer);
    Module._sizzle_web_answer(context, code);
  };
  var given = function() { answer(stop.signal.aborted ? -1 : 0); };
  fetch(url, {cache : 'no-store', signal : stop.signal})
      .then(
          function(r) { answer(r.status); },
          function() {
            if (stop.signal.aborted) return answer(-1);
            fetch(url, {mode : 'no-cors', cache : 'no-store', signal : stop.signal})
                .then(
                    function() { answer(-2); }, given);
          });
});
}  // namespace

void WebClient::OpenReadAsync(const std::string& url, Answer answered) {
  status_ = 0;
  error_.clear();
  if (url.empty()) {
    answered(Result::OtherError, 0, "no address");
    return;
  }
  pageFetch(url.c_str(), static_cast<int>(timeoutMs_), new Answer(std::move(answered)));
}

}  // namespace eng

// The page's answer to pageFetch, between frames.
extern "C" EMSCRIPTEN_KEEPALIVE void sizzle_web_answer(void* context, int code) {
  using eng::WebClient;
  const std::unique_ptr<WebClient::Answer> answered(static_cast<WebClient::Answer*>(context));
  if (code == eng::kOpaque) return (*answered)(WebClient::Result::Answered, 0, "");
  if (code > 0 && code < WebClient::kFirstErrorStatus) return (*answered)(WebClient::Result::Answered, code, "");
  const std::string why = code > 0                 ? "the page answered with HTTP status " + std::to_string(code)
                          : code == eng::kTimedOut ? "no answer within the time-out"
                                                   : "no answer";
  (*answered)(WebClient::Result::WebError, code > 0 ? code : 0, why);
}
