#include "platform/net/WebClient.h"

#include <curl/curl.h>  // declarations only: the library is opened on the first request
#include <dlfcn.h>

#include <memory>
#include <mutex>
#include <string>

namespace eng {

namespace {

// libcurl's functions. It brings some two dozen libraries with it (TLS, name lookup, compression)
// for a check that only the watch-video dialog makes, so it loads then, not before the first frame.
struct Curl {
  decltype(&curl_easy_init) init;
  decltype(&curl_easy_cleanup) cleanup;
  decltype(&curl_easy_setopt) setopt;
  decltype(&curl_easy_perform) perform;
  decltype(&curl_easy_getinfo) getinfo;
  decltype(&curl_easy_strerror) strerror;
};

template <class F>
bool find(void* library, const char* name, F& out) {
  out = reinterpret_cast<F>(dlsym(library, name));
  return out != nullptr;
}

// Null when the library or one of its functions is missing; the library stays loaded once opened.
const Curl* curl() {
  static std::once_flag opened;
  static const Curl* loaded = nullptr;
  std::call_once(opened, [] {
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    static Curl c;
    if (library && find(library, "curl_easy_init", c.init) && find(library, "curl_easy_cleanup", c.cleanup) &&
        find(library, "curl_easy_setopt", c.setopt) && find(library, "curl_easy_perform", c.perform) &&
        find(library, "curl_easy_getinfo", c.getinfo) && find(library, "curl_easy_strerror", c.strerror))
      loaded = &c;
  });
  return loaded;
}

// Refusing the first body bytes ends the transfer as soon as the page starts to arrive.
size_t refuseBody(char*, size_t, size_t, void*) { return 0; }

bool isWebError(CURLcode code) {
  switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
    case CURLE_FAILED_INIT:
    case CURLE_OUT_OF_MEMORY:
    case CURLE_BAD_FUNCTION_ARGUMENT:
    case CURLE_NOT_BUILT_IN:
    case CURLE_UNKNOWN_OPTION:
      return false;
    default:
      return true;
  }
}
}  // namespace

WebClient::Result WebClient::OpenRead(const std::string& url) {
  status_ = 0;
  error_.clear();
  if (url.empty()) {
    error_ = "no address";
    return Result::OtherError;
  }
  const Curl* lib = curl();
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(lib ? lib->init() : nullptr, lib ? lib->cleanup : nullptr);
  if (!handle) {
    error_ = "no web client";
    return Result::OtherError;
  }
  char message[CURL_ERROR_SIZE] = {};
  CURL* c = handle.get();
  lib->setopt(c, CURLOPT_URL, url.c_str());
  lib->setopt(c, CURLOPT_ERRORBUFFER, message);
  lib->setopt(c, CURLOPT_NOSIGNAL, 1L);  // time-outs without SIGALRM: safe beside SDL's threads
  lib->setopt(c, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs_);
  lib->setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs_);
  lib->setopt(c, CURLOPT_WRITEFUNCTION, &refuseBody);
  const CURLcode code = lib->perform(c);
  lib->getinfo(c, CURLINFO_RESPONSE_CODE, &status_);
  // A refused body still means the page answered; the status line came first.
  const bool answered = status_ > 0 && (code == CURLE_OK || code == CURLE_WRITE_ERROR);
  // An error status opens no page: the web client fails as it does without any answer.
  if (answered && status_ < kFirstErrorStatus) return Result::Answered;
  if (answered) {
    error_ = "the page answered with HTTP status " + std::to_string(status_);
    return Result::WebError;
  }
  status_ = 0;
  error_ = message[0] ? message : lib->strerror(code);
  return isWebError(code) ? Result::WebError : Result::OtherError;
}

void WebClient::OpenReadAsync(const std::string& url, Answer answered) {
  const Result result = OpenRead(url);
  answered(result, status_, error_);
}

}  // namespace eng
