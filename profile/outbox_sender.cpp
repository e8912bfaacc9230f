/*
 * Drains the logged-in player's outbox with one sending routine at a time and turns refusals into
 * toasts. KeepSending puts SendPendingWrites on the running scene's courier, and the courier calls
 * KeepSending again as it starts. They share one OutboxSending per engine: its flag keeps a second
 * sender waiting, and its count of strike-offs tells UntilSent when the outbox is worth reading
 * again.
 */
#include "profile/outbox_sender.h"

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object_ref.h"
#include "profile/profile_keys.h"
#include "profile/profile_outbox.h"
#include "profile/profile_store.h"
#include "profile/profile_write.h"
#include "profile/server_exchange.h"

namespace skirmish::profile {
namespace {

constexpr std::string_view kToast = "UserMessage";
constexpr engine::Vec3 kToastPosition{385, 600, 0};
constexpr std::string_view kReplyPrefix = "Refused:";
constexpr std::string_view kRefusedText = "The server refused a change";

// The engine's sender: whether a routine is sending now (its frame holds the mark) and the
// running scene's courier.
struct OutboxSending {
  bool sending = false;
  engine::ComponentRef<OutboxCourier> courier;
  uint64_t strikeOffs = 0;  // writes struck off so far
};

// Ties the flag to the routine's frame: if the scene ends in the middle of a send, the destructor
// still clears it and the next scene's sender can start. A copy would clear it too early, so
// copying is deleted.
struct SendingMark {
  explicit SendingMark(OutboxSending& state) : state(state) { state.sending = true; }
  ~SendingMark() { state.sending = false; }
  SendingMark(const SendingMark&) = delete;
  SendingMark& operator=(const SendingMark&) = delete;
  OutboxSending& state;
};

bool AnythingToSend(engine::Engine& engine) {
  if (!engine.HasPrefs() || !engine.HasHttp()) return false;
  const std::string player = ProfileStore::Of(engine).GetString(keys::kPlayerName);
  return ProfileOutbox::Of(engine).NextFor(player).has_value();
}

void ShowRefusal(engine::Engine& engine, std::string_view reply) {
  // Set first, so the text is in place when the toast is created.
  ProfileStore::Of(engine).SetString(keys::kUserMessage, RefusalMessage(reply));
  if (engine.assets().HasTemplate(kToast)) engine.Instantiate(kToast, kToastPosition);
}

}  // namespace

void OutboxCourier::OnStart() { KeepSending(engine()); }

void KeepSending(engine::Engine& engine) {
  OutboxSending& state = engine.services().Get<OutboxSending>();
  if (state.sending || !AnythingToSend(engine)) return;
  OutboxCourier* courier = state.courier.Get();
  if (courier == nullptr) {
    engine::Object& object = engine.CreateObject(std::string(OutboxCourier::kObjectName));
    courier = &object.AddComponent<OutboxCourier>();
    state.courier = courier;
  }
  // Refused while the courier is not live yet (inside a scene's build): it starts the sender as
  // it starts.
  courier->StartRoutine(SendPendingWrites(engine));
}

engine::Routine SendPendingWrites(engine::Engine& engine) {
  OutboxSending& state = engine.services().Get<OutboxSending>();
  while (state.sending) co_await engine::WaitUntil([&state] { return !state.sending; });
  // The loop above tests the flag again after each wait, because another waiting routine may have
  // resumed first and set it.
  SendingMark mark(state);
  ProfileOutbox outbox = ProfileOutbox::Of(engine);
  const std::string player = ProfileStore::Of(engine).GetString(keys::kPlayerName);
  for (;;) {
    const std::optional<OutboxEntry> next = outbox.NextFor(player);
    if (!next) break;
    ServerExchange write(next->request);
    co_await write.ResendUnlessRefused();
    // Nothing suspends between this count and the removal below, so UntilSent sees both together.
    ++state.strikeOffs;
    // A resent write the server says it holds already is as good as taken.
    if (!write.refused() || RefusalMeansTaken(next->request, write.text())) {
      outbox.Remove(next->id);
      continue;
    }
    outbox.RemoveRefused(next->id);
    ShowRefusal(engine, write.text());
  }
}

engine::UntilAwaiter UntilSent(engine::Engine& engine, uint64_t action) {
  OutboxSending& state = engine.services().Get<OutboxSending>();
  // Starting one behind the count makes the first check read the outbox, so an action already gone
  // resumes without another strike-off. At 0 the unsigned subtraction wraps to the largest value,
  // which still differs from 0.
  return engine::WaitUntil([&engine, &state, action, seen = state.strikeOffs - 1]() mutable {
    if (state.strikeOffs == seen) return false;
    seen = state.strikeOffs;
    return !ProfileOutbox::Of(engine).Holds(action);
  });
}

std::string RefusalMessage(std::string_view reply) {
  std::string_view why = reply.substr(0, reply.find_first_of("\r\n"));
  if (why.starts_with(kReplyPrefix)) why.remove_prefix(kReplyPrefix.size());
  std::string shown;
  for (const char c : why) {
    // As a signed char, the bytes of a multi-byte UTF-8 character would be negative and be dropped
    // as control characters.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) continue;
    if (shown.empty() && c == ' ') continue;
    shown += c;
  }
  while (!shown.empty() && shown.back() == ' ') shown.pop_back();
  if (shown.size() > kMaxReason) {
    // If byte 60 continues a character that starts at byte 59, the cut moves back to 59 and the
    // whole character goes.
    std::size_t cut = kMaxReason;
    // Never in the middle of a character: back to the start of the one the cut falls in.
    while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
    shown.resize(cut);
    shown += "...";
  }
  if (shown.empty()) return std::string(kRefusedText) + ".";
  return std::string(kRefusedText) + ": " + shown;
}

}  // namespace skirmish::profile
