#include "platform/net/WebClient.h"

#include <curl/curl.h>

#include <memory>
#include <string>

namespace eng {

namespace {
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
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) {
    error_ = "no web client";
    return Result::OtherError;
  }
  char message[CURL_ERROR_SIZE] = {};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, message);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // time-outs without SIGALRM: safe beside SDL's threads
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs_);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs_);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &refuseBody);
  const CURLcode code = curl_easy_perform(c);
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status_);
  // A refused body still means the page answered; the status line came first.
  const bool answered = status_ > 0 && (code == CURLE_OK || code == CURLE_WRITE_ERROR);
  // An error status opens no page: the web client fails as it does without any answer.
  if (answered && status_ < kFirstErrorStatus) return Result::Answered;
  if (answered) {
    error_ = "the page answered with HTTP status " + std::to_string(status_);
    return Result::WebError;
  }
  status_ = 0;
  error_ = message[0] ? message : curl_easy_strerror(code);
  return isWebError(code) ? Result::WebError : Result::OtherError;
}

}  // namespace eng
