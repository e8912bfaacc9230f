/*
 * Settles a web request once: whichever of Complete or Fail comes first stores the result and sets
 * done_, so a cancel after a reply changes nothing.
 */
#include "engine/http/web_request.h"

#include <utility>

namespace engine {

WebRequest::WebRequest(std::string url, HttpMethod method, std::vector<FormSection> sections)
    : url_(std::move(url)), method_(method), sections_(std::move(sections)) {}

void WebRequest::Complete(long status, std::string body) {
  if (done_) return;
  done_ = true;
  responseCode = status;
  text = std::move(body);
  // A 404 keeps its body in text and leaves networkError false.
  if (status >= 400) {
    httpError = true;
    errorText = "HTTP " + std::to_string(status);
  }
}

void WebRequest::Fail(std::string why, long status) {
  if (done_) return;
  done_ = true;
  responseCode = status;
  text.clear();
  networkError = true;
  errorText = std::move(why);
}

}  // namespace engine
