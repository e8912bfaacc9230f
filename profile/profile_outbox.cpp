/*
 * Keeps the queue of unsent posts as one string in the preferences store. The object holds no
 * queue of its own: each call parses the whole record, and a change writes the whole record back,
 * so two outboxes on one store see the same entries. Entries stay in the order they were added,
 * and both the search for a player's oldest write and the forward pass over later actions after a
 * refusal depend on that order.
 */
#include "profile/profile_outbox.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <set>
#include <string>

#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"

namespace skirmish::profile {
namespace {

// The record: length-prefixed fields ("5:Hello"), so any byte of a value survives. A format tag,
// the next entry id, then per entry its id, its action, method, path, section count and sections.
// The first format, written by earlier versions, had no action: each of its entries is read as an
// action of its own.
constexpr std::string_view kFormat = "outbox2";
constexpr std::string_view kFirstFormat = "outbox1";

// The size counts bytes, so "ann" becomes "3:ann" and an empty value "0:"; a ":" or a NUL inside
// the value needs no escaping.
void PutField(std::string& out, std::string_view field) {
  out += std::to_string(field.size());
  out += ':';
  out += field;
}

void PutNumber(std::string& out, uint64_t n) { PutField(out, std::to_string(n)); }

// Takes fields off the front of a text it does not own: the views it returns point into that text
// and must not outlive it.
class Reader {
 public:
  explicit Reader(std::string_view text) : rest_(text) {}
  bool AtEnd() const { return rest_.empty(); }

  std::optional<std::string_view> Field() {
    const std::size_t colon = rest_.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto size = Number(rest_.substr(0, colon));
    // Compared by subtracting from what is left, since adding to a huge size read from the record
    // could wrap round and pass.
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
    // from_chars stops at the first character that is no digit, so the end check is what rejects
    // "12a"; a number beyond 64 bits shows in ec.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
      return std::nullopt;
    return n;
  }
  std::string_view rest_;
};

struct Record {
  // Starts at 1, which leaves 0 free as the answer of Add for no writes.
  uint64_t nextId = 1;
  std::vector<OutboxEntry> entries;
};

// Empty text is a valid empty record; nothing is returned only for text that breaks the format,
// and then one bad entry costs the whole record.
std::optional<Record> Parse(std::string_view text) {
  Record record;
  if (text.empty()) return record;
  Reader in(text);
  const auto format = in.Field();
  const auto nextId = in.NumberField();
  if (!format || (*format != kFormat && *format != kFirstFormat) || !nextId) return std::nullopt;
  const bool withActions = *format == kFormat;
  record.nextId = *nextId;
  while (!in.AtEnd()) {
    OutboxEntry entry;
    const auto id = in.NumberField();
    // An entry of the first format with id 3 gets action 3, so no other entry shares its action.
    const auto action = withActions ? in.NumberField() : id;
    const auto method = in.Field();
    const auto path = in.Field();
    const auto count = in.NumberField();
    if (!id || !action || !method || !path || !count || (*method != "GET" && *method != "POST"))
      return std::nullopt;
    entry.id = *id;
    entry.action = *action;
    entry.request.method = *method == "GET" ? engine::HttpMethod::Get : engine::HttpMethod::Post;
    entry.request.path = std::string(*path);
    // The count comes from the record, so no memory is reserved by it: one that is too large ends
    // at the first missing field.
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

// The field order must match Parse. The newer format is written whatever was read, so an old
// record is converted by the first save that keeps entries.
std::string Format(const Record& record) {
  std::string out;
  PutField(out, kFormat);
  PutNumber(out, record.nextId);
  for (const OutboxEntry& e : record.entries) {
    PutNumber(out, e.id);
    PutNumber(out, e.action);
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
  // Parse copies what it keeps into strings, so the record does not depend on the local text. An
  // unreadable record stays in the store until the next Save, and each load before that prints the
  // line again.
  if (auto record = Parse(text)) return *std::move(record);
  std::fprintf(stderr, "profile outbox: the record does not read; %zu bytes dropped\n",
               text.size());
  return {};
}

// An empty outbox leaves no key behind.
void Save(engine::Prefs& prefs, const Record& record) {
  if (record.entries.empty())
    prefs.DeleteKey(ProfileOutbox::kKey);
  else
    prefs.SetString(ProfileOutbox::kKey, Format(record));
}

// The first section of that name wins, and a missing one reads like an empty one. The view points
// into the request.
std::string_view SectionOf(const ServerRequest& request, std::string_view name) {
  for (const engine::FormSection& s : request.sections)
    if (s.name == name) return s.value;
  return {};
}
std::string_view PlayerOf(const ServerRequest& request) { return SectionOf(request, "NamePost"); }
// What a profile write writes: its `ThingPost`.
std::string_view ThingOf(const ServerRequest& request) { return SectionOf(request, "ThingPost"); }

}  // namespace

ProfileOutbox ProfileOutbox::Of(engine::Engine& engine) { return ProfileOutbox(engine.prefs()); }

uint64_t ProfileOutbox::Add(const std::vector<ServerRequest>& writes) {
  // Returns before the commit, so values the caller has set in the store are not committed by an
  // empty Add.
  if (writes.empty()) return 0;
  Record record = Load(*prefs_);
  // With nextId 6, two writes get ids 6 and 7, both with action 6, and the next Add starts at 8.
  const uint64_t action = record.nextId;
  for (const ServerRequest& write : writes)
    record.entries.push_back({record.nextId++, action, write});
  Save(*prefs_, record);
  prefs_->Commit();
  return action;
}

std::vector<OutboxEntry> ProfileOutbox::Pending() const { return Load(*prefs_).entries; }

std::optional<OutboxEntry> ProfileOutbox::NextFor(std::string_view player) const {
  // The loop binds to a member of the returned record, which keeps that temporary alive to the
  // end; the entry is moved out of this copy, and the stored one stays until it is removed.
  for (OutboxEntry& e : Load(*prefs_).entries)
    if (PlayerOf(e.request) == player) return std::move(e);
  return std::nullopt;
}

// False once the last write of the action is gone, whether it was taken or refused.
bool ProfileOutbox::Holds(uint64_t action) const {
  for (const OutboxEntry& e : Load(*prefs_).entries)
    if (e.action == action) return true;
  return false;
}

void ProfileOutbox::Remove(uint64_t id) {
  Record record = Load(*prefs_);
  std::erase_if(record.entries, [id](const OutboxEntry& e) { return e.id == id; });
  Save(*prefs_, record);
}

void ProfileOutbox::RemoveRefused(uint64_t id) {
  Record record = Load(*prefs_);
  const auto refused = std::find_if(record.entries.begin(), record.entries.end(),
                                    [id](const OutboxEntry& e) { return e.id == id; });
  if (refused == record.entries.end()) return;
  // A copy, because the erase below moves entries about and would leave a view into the refused
  // one dangling.
  const std::string player(PlayerOf(refused->request));
  // The player's actions from the refused one on, in order, each with what it writes.
  std::vector<std::pair<uint64_t, std::set<std::string_view>>> actions;
  for (auto e = refused; e != record.entries.end(); ++e) {
    if (PlayerOf(e->request) != player) continue;
    // The writes of one Add lie next to each other, so comparing with the last action is enough to
    // group them.
    if (actions.empty() || actions.back().first != e->action) actions.push_back({e->action, {}});
    actions.back().second.insert(ThingOf(e->request));
  }
  std::set<uint64_t> struck{refused->action};
  std::set<std::string_view> tainted;
  // Say action 1 writes Gold and Skills, 3 Crowns, 4 Gems and Gold, 6 Gems, and 1 is refused.
  // Action 3 shares nothing and stays; 4 is struck for Gold and taints Gems, which strikes 6.
  // Going oldest first lets the taint spread to later actions only.
  for (const auto& [action, things] : actions) {
    bool hit = struck.contains(action);
    for (const std::string_view thing : things) hit = hit || tainted.contains(thing);
    if (!hit) continue;
    struck.insert(action);
    tainted.insert(things.begin(), things.end());
  }
  // The player is checked as well because one Add may hold writes of two accounts, and the other
  // account's stay. The views in tainted are not used from here on.
  std::erase_if(record.entries, [&](const OutboxEntry& e) {
    return PlayerOf(e.request) == player && struck.contains(e.action);
  });
  Save(*prefs_, record);
  prefs_->Commit();
}

}  // namespace skirmish::profile
