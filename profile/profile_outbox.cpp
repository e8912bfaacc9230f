#include "profile/profile_outbox.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <unordered_set>

#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "profile/server_exchange.h"

namespace skirmish::profile {
namespace {

// The record: length-prefixed fields ("5:Hello"), so any byte of a value survives. A format tag,
// the next entry id, then per entry its id, method, path, section count and sections.
constexpr std::string_view kFormat = "outbox1";

void PutField(std::string& out, std::string_view field) {
  out += std::to_string(field.size());
  out += ':';
  out += field;
}

void PutNumber(std::string& out, uint64_t n) { PutField(out, std::to_string(n)); }

class Reader {
 public:
  explicit Reader(std::string_view text) : rest_(text) {}
  bool AtEnd() const { return rest_.empty(); }

  std::optional<std::string_view> Field() {
    const std::size_t colon = rest_.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto size = Number(rest_.substr(0, colon));
    if (!size || *size > rest_.size() - colon - 1) return std::nullopt;
    const std::string_view field = rest_.substr(colon + 1, *size);
    rest_.remove_prefix(colon + 1 + *size);
    return field;
  }
  std::optional<uint64_t> NumberField() {
    const auto field = Field();
    return field ? Number(*field) : std::nullopt;
  }

 private:
  static std::optional<uint64_t> Number(std::string_view digits) {
    uint64_t n = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
      return std::nullopt;
    return n;
  }
  std::string_view rest_;
};

struct Record {
  uint64_t nextId = 1;
  std::vector<OutboxEntry> entries;
};

std::optional<Record> Parse(std::string_view text) {
  Record record;
  if (text.empty()) return record;
  Reader in(text);
  const auto format = in.Field();
  const auto nextId = in.NumberField();
  if (!format || *format != kFormat || !nextId) return std::nullopt;
  record.nextId = *nextId;
  while (!in.AtEnd()) {
    OutboxEntry entry;
    const auto id = in.NumberField();
    const auto method = in.Field();
    const auto path = in.Field();
    const auto count = in.NumberField();
    if (!id || !method || !path || !count || (*method != "GET" && *method != "POST"))
      return std::nullopt;
    entry.id = *id;
    entry.request.method = *method == "GET" ? engine::HttpMethod::Get : engine::HttpMethod::Post;
    entry.request.path = std::string(*path);
    for (uint64_t i = 0; i < *count; ++i) {
      const auto name = in.Field();
      const auto value = in.Field();
      if (!name || !value) return std::nullopt;
      entry.request.sections.push_back({std::string(*name), std::string(*value)});
    }
    record.entries.push_back(std::move(entry));
  }
  return record;
}

std::string Format(const Record& record) {
  std::string out;
  PutField(out, kFormat);
  PutNumber(out, record.nextId);
  for (const OutboxEntry& e : record.entries) {
    PutNumber(out, e.id);
    PutField(out, e.request.method == engine::HttpMethod::Get ? "GET" : "POST");
    PutField(out, e.request.path);
    PutNumber(out, e.request.sections.size());
    for (const engine::FormSection& s : e.request.sections) {
      PutField(out, s.name);
      PutField(out, s.value);
    }
  }
  return out;
}

Record Load(const engine::Prefs& prefs) {
  const std::string text = prefs.GetString(ProfileOutbox::kKey);
  if (auto record = Parse(text)) return *std::move(record);
  std::fprintf(stderr, "profile outbox: the record does not read; %zu bytes dropped\n",
               text.size());
  return {};
}

// An empty outbox leaves no key behind.
bool Save(engine::Prefs& prefs, const Record& record) {
  if (record.entries.empty())
    prefs.DeleteKey(ProfileOutbox::kKey);
  else
    prefs.SetString(ProfileOutbox::kKey, Format(record));
  return prefs.Commit();
}

std::string_view PlayerOf(const ServerRequest& request) {
  for (const engine::FormSection& s : request.sections)
    if (s.name == "NamePost") return s.value;
  return {};
}

// The stores whose outbox a routine is sending now; a sender's frame holds its entry.
std::unordered_set<const engine::Prefs*>& Sending() {
  static std::unordered_set<const engine::Prefs*> sending;
  return sending;
}

struct SendingMark {
  explicit SendingMark(const engine::Prefs* prefs) : prefs(prefs) { Sending().insert(prefs); }
  ~SendingMark() { Sending().erase(prefs); }
  SendingMark(const SendingMark&) = delete;
  SendingMark& operator=(const SendingMark&) = delete;
  const engine::Prefs* prefs;
};

}  // namespace

ProfileOutbox ProfileOutbox::Of(engine::Engine& engine) { return ProfileOutbox(engine.prefs()); }

bool ProfileOutbox::Add(const std::vector<ServerRequest>& writes) {
  Record record = Load(*prefs_);
  for (const ServerRequest& write : writes) record.entries.push_back({record.nextId++, write});
  return Save(*prefs_, record);
}

std::vector<OutboxEntry> ProfileOutbox::Pending() const { return Load(*prefs_).entries; }

std::optional<OutboxEntry> ProfileOutbox::NextFor(std::string_view player) const {
  for (OutboxEntry& e : Load(*prefs_).entries)
    if (PlayerOf(e.request) == player) return std::move(e);
  return std::nullopt;
}

bool ProfileOutbox::Remove(uint64_t id) {
  Record record = Load(*prefs_);
  std::erase_if(record.entries, [id](const OutboxEntry& e) { return e.id == id; });
  return Save(*prefs_, record);
}

engine::Routine SendPendingWrites(engine::Engine& engine) {
  const engine::Prefs* prefs = &engine.prefs();
  while (Sending().contains(prefs)) {
    co_await engine::WaitUntil([prefs] { return !Sending().contains(prefs); });
  }
  SendingMark mark(prefs);
  ProfileOutbox outbox = ProfileOutbox::Of(engine);
  const std::string player = ProfileStore::Of(engine).GetString(keys::kPlayerName);
  for (;;) {
    const std::optional<OutboxEntry> next = outbox.NextFor(player);
    if (!next) break;
    ServerExchange write(next->request);
    co_await write.ResendLoop();
    outbox.Remove(next->id);
  }
}

}  // namespace skirmish::profile
