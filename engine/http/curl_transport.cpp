/*
 * Runs each web request as a libcurl easy handle on one multi handle, which moves only when Pump()
 * is called. Begin() builds a Transfer, sets its options and files it under its easy handle.
 * Pump() lets curl work, then uses the handle in each finished message to find the Transfer,
 * detach it and complete or fail its request. The share handle carries cookies between requests
 * and has no lock callbacks, so calls must not run on several threads at once.
 */
#include "engine/http/curl_transport.h"

#include <curl/curl.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

namespace engine {

namespace {

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] {
    // A throw leaves the flag unset, so the next transport tries the initialisation again.
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
      throw std::runtime_error("libcurl could not be initialised");
  });
}

// One request on the wire, with everything curl points into until it is done.
struct Transfer {
  std::shared_ptr<WebRequest> request;
  CURL* easy = nullptr;
  curl_mime* mime = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  char error[CURL_ERROR_SIZE] = {};

  Transfer() = default;
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    // The easy handle goes first, since it still refers to the form and the header list, which
    // curl does not copy.
    if (easy) curl_easy_cleanup(easy);
    if (mime) curl_mime_free(mime);
    if (headers) curl_slist_free_all(headers);
  }
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  // A body of exactly maxBytes is kept: with a limit of 1024 and 1000 bytes stored, 24 more fit
  // and 25 abort. Counting here also covers replies that declare no length.
  if (t->body.size() + n > t->maxBytes) {
    t->tooLarge = true;
    return 0;  // makes curl abort the transfer with a write error
  }
  t->body.append(data, n);
  return n;
}

}  // namespace

struct CurlTransport::Impl {
  CurlOptions options;
  CURLM* multi = nullptr;
  CURLSH* share = nullptr;
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers;

  // Takes the transfer off the wire; the caller finishes its request.
  std::unique_ptr<Transfer> Detach(CURL* easy) {
    auto it = transfers.find(easy);
    if (it == transfers.end()) return nullptr;
    std::unique_ptr<Transfer> t = std::move(it->second);
    transfers.erase(it);
    curl_multi_remove_handle(multi, easy);
    return t;
  }

  void Finish(Transfer& t, CURLcode result) {
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    // An abort from OnBody() arrives as a plain write error, so tooLarge is what tells it from
    // other failures.
    if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
      t.request->Fail("reply larger than " + std::to_string(options.maxReplyBytes) + " bytes",
                      status);
    } else if (result != CURLE_OK) {
      std::string why = curl_easy_strerror(result);
      if (t.error[0] != '\0') why += std::string(": ") + t.error;
      t.request->Fail(std::move(why), status);
    } else {
      // Statuses such as 404 or 500 also come this way: without CURLOPT_FAILONERROR, curl counts a
      // full reply as a success.
      t.request->Complete(status, std::move(t.body));
    }
  }

  bool Setup(Transfer& t) {
    CURL* e = t.easy;
    const WebRequest& r = *t.request;
    bool ok = curl_easy_setopt(e, CURLOPT_URL, r.url().c_str()) == CURLE_OK;
    // curl keeps this pointer and the one given as WRITEDATA, so the Transfer must stay at one
    // address until its handle is cleaned up.
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxReplyBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    // An empty file name switches the cookie engine on without reading anything; with no jar
    // set, cookies never reach the disk. The share handle pools them across requests.
    curl_easy_setopt(e, CURLOPT_COOKIEFILE, "");
    curl_easy_setopt(e, CURLOPT_SHARE, share);
    if (r.method() == HttpMethod::Post) {
      t.mime = curl_mime_init(e);
      if (!t.mime) return false;
      for (const FormSection& s : r.sections()) {
        curl_mimepart* part = curl_mime_addpart(t.mime);
        if (!part || curl_mime_name(part, s.name.c_str()) != CURLE_OK ||
            curl_mime_data(part, s.value.data(), s.value.size()) != CURLE_OK)
          return false;
      }
      ok = ok && curl_easy_setopt(e, CURLOPT_MIMEPOST, t.mime) == CURLE_OK;
      // Forms over 1 MiB would otherwise wait for a "100 Continue" some servers never send.
      t.headers = curl_slist_append(nullptr, "Expect:");
      if (!t.headers) return false;
      curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    } else {
      curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
    return ok;
  }
};

CurlTransport::CurlTransport(CurlOptions options) : impl_(std::make_unique<Impl>()) {
  GlobalInit();
  impl_->options = options;
  impl_->multi = curl_multi_init();
  impl_->share = curl_share_init();
  // The destructor does not run when the constructor throws, so whichever handle was made is
  // released here.
  if (!impl_->multi || !impl_->share) {
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
    if (impl_->share) curl_share_cleanup(impl_->share);
    throw std::runtime_error("libcurl handles could not be created");
  }
  curl_share_setopt(impl_->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
}

CurlTransport::~CurlTransport() {
  // Not done through Detach(), which would erase from the map being walked.
  for (auto& [easy, t] : impl_->transfers) {
    curl_multi_remove_handle(impl_->multi, easy);
    t->request->Fail("cancelled");
  }
  // The easy handles must be gone before the share they use can be cleaned up.
  impl_->transfers.clear();
  curl_multi_cleanup(impl_->multi);
  curl_share_cleanup(impl_->share);
}

void CurlTransport::Begin(std::shared_ptr<WebRequest> request) {
  if (!request || request->IsDone()) return;
  auto t = std::make_unique<Transfer>();
  t->request = std::move(request);
  t->maxBytes = impl_->options.maxReplyBytes;
  t->easy = curl_easy_init();
  if (!t->easy || !impl_->Setup(*t)) {
    t->request->Fail("request could not be set up");
    return;
  }
  if (curl_multi_add_handle(impl_->multi, t->easy) != CURLM_OK) {
    t->request->Fail("request could not be started");
    return;
  }
  CURL* easy = t->easy;
  // Moving the pointer leaves the Transfer where it is, so the addresses given to curl in Setup()
  // still hold.
  impl_->transfers.emplace(easy, std::move(t));
}

void CurlTransport::Pump() {
  if (impl_->transfers.empty()) return;
  int running = 0;
  curl_multi_perform(impl_->multi, &running);
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    const CURLcode result = msg->data.result;  // msg dies with the handle's removal
    // The easy handle lives until t is destroyed, so Finish() can still ask it for the status.
    if (std::unique_ptr<Transfer> t = impl_->Detach(msg->easy_handle)) impl_->Finish(*t, result);
  }
}

void CurlTransport::Cancel(const std::shared_ptr<WebRequest>& request) {
  if (!request || request->IsDone()) return;
  for (auto& [easy, t] : impl_->transfers) {
    if (t->request == request) {
      // Detach() erases the entry this loop stands on, so the loop must end at once.
      std::unique_ptr<Transfer> gone = impl_->Detach(easy);
      break;
    }
  }
  request->Fail("cancelled");
}

}  // namespace engine
