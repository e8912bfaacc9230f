/*
 * Moves each request through two lists: Begin records it, then either queues it in scheduled_ with
 * a scripted reply or parks it in held_, and Complete shifts a parked one over to scheduled_. Pump
 * counts down the scheduled entries and finishes those that are due. Cancel takes a request out of
 * both lists and fails it without waiting for a pump.
 */
#include "engine/testing/scripted_transport.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

bool PathMatches(const std::string& url, const std::string& path) {
  if (url == path) return true;
  // The strict size test keeps the index from wrapping below zero. For "a/Login.php" and
  // "Login.php" it is 11 - 9 - 1 = 1, the slash; "PreLogin.php" fails because an "e" stands there.
  return url.size() > path.size() && url.ends_with(path) &&
         url[url.size() - path.size() - 1] == '/';
}

}  // namespace

std::optional<std::string> RecordedRequest::Section(const std::string& name) const {
  for (const FormSection& s : sections)
    if (s.name == name) return s.value;
  return std::nullopt;
}

std::vector<std::string> RecordedRequest::SectionNames() const {
  std::vector<std::string> names;
  for (const FormSection& s : sections) names.push_back(s.name);
  return names;
}

void ScriptedTransport::Script(std::string path, ScriptedReply reply) {
  scripts_[std::move(path)].once.push_back(std::move(reply));
}

void ScriptedTransport::ScriptAlways(std::string path, ScriptedReply reply) {
  scripts_[std::move(path)].always = std::move(reply);
}

ScriptedTransport::PathScript* ScriptedTransport::ScriptFor(const std::string& url) {
  // The longest matching path wins, so "a/Login.php" beats "Login.php".
  PathScript* best = nullptr;
  std::size_t bestLength = 0;
  for (auto& [path, script] : scripts_) {
    // The null test lets an empty path win when it is the sole match, since its length is not
    // above 0.
    if (PathMatches(url, path) && (best == nullptr || path.size() > bestLength)) {
      best = &script;
      bestLength = path.size();
    }
  }
  return best;
}

void ScriptedTransport::Begin(std::shared_ptr<WebRequest> request) {
  if (!request || request->IsDone()) return;
  // Recorded before a reply is looked up, so held requests show in the assertions too.
  requests_.push_back({request->url(), request->method(), request->sections()});
  PathScript* script = ScriptFor(request->url());
  if (script && !script->once.empty()) {
    ScriptedReply reply = std::move(script->once.front());
    script->once.pop_front();
    Complete(request, std::move(reply));
  } else if (script && script->always) {
    // Passes a copy, so the standing reply can answer again.
    Complete(request, *script->always);
  } else {
    held_.push_back(std::move(request));
  }
}

void ScriptedTransport::Complete(const std::shared_ptr<WebRequest>& request, ScriptedReply reply) {
  // Finds nothing when Begin calls with a scripted reply, as that request was never held.
  std::erase(held_, request);
  const int delay = std::max(0, reply.delayPumps);
  scheduled_.push_back({request, std::move(reply), delay});
}

void ScriptedTransport::Pump() {
  // Due entries leave scheduled_ before any request finishes, so a Begin or Cancel made from a
  // finishing request cannot upset the iteration above.
  std::vector<Pending> due;
  for (auto it = scheduled_.begin(); it != scheduled_.end();) {
    if (it->pumpsLeft-- > 0) {
      ++it;
    } else {
      due.push_back(std::move(*it));
      it = scheduled_.erase(it);
    }
  }
  for (Pending& p : due) {
    ScriptedReply& r = p.reply;
    if (r.networkError) {
      p.request->Fail(r.errorText.empty() ? "network error" : r.errorText, r.status);
    } else {
      if (r.truncateAt && *r.truncateAt < r.text.size()) r.text.resize(*r.truncateAt);
      p.request->Complete(r.status, std::move(r.text));
    }
  }
}

void ScriptedTransport::Cancel(const std::shared_ptr<WebRequest>& request) {
  if (!request || request->IsDone()) return;
  std::erase(held_, request);
  // Without this a later Pump would finish the request a second time.
  std::erase_if(scheduled_, [&](const Pending& p) { return p.request == request; });
  request->Fail("cancelled");
}

std::vector<std::shared_ptr<WebRequest>> ScriptedTransport::Held() const { return held_; }

std::vector<RecordedRequest> ScriptedTransport::RequestsTo(const std::string& path) const {
  std::vector<RecordedRequest> out;
  for (const RecordedRequest& r : requests_)
    if (PathMatches(r.url, path)) out.push_back(r);
  return out;
}

std::size_t ScriptedTransport::UnusedReplies() const {
  std::size_t n = 0;
  for (const auto& [path, script] : scripts_) n += script.once.size();
  return n;
}

}  // namespace engine
