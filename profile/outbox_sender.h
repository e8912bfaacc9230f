// The sender of the profile outbox: the one routine per engine that sends the logged-in player's
// pending writes in order, each in a resend loop, and strikes each off once the server has taken
// it. A routine ends with its scene, so every scene keeps it going: a scene that may follow one
// with writes still pending calls KeepSending as it is built, and every action calls it once its
// writes are queued. The sender then runs on a courier object of the running scene.
//
//   ProfileOutbox::Of(engine()).Add(writes);
//   KeepSending(engine());                  // goes on in this scene and in every later one
//   co_await SendPendingWrites(engine());   // resumes once nothing of this player is pending
//
// A write the server refuses (an HTTP 4xx but 403, 408 and 429: it will never take it) is struck
// off with the rest of its action and the later actions planned on its values
// (ProfileOutbox::RemoveRefused), and a toast says the server refused the change and why; the next
// profile sync then brings the server's values back to the device. A refusal that says the server
// holds the write already (RefusalMeansTaken: a raid claim resent after a kill) strikes it off as
// taken, with no toast.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/routine/routine.h"

namespace engine {
class Engine;
}

namespace skirmish::profile {

// The scene object the sender runs on; made by KeepSending when it is first needed in a scene.
class OutboxCourier : public engine::Behaviour {
 public:
  static constexpr std::string_view kObjectName = "OutboxCourier";
  std::string TypeName() const override { return "OutboxCourier"; }

 protected:
  void OnStart() override;
};

// Starts the sender in the running scene unless it is running already or nothing of the player
// is pending. Called from a scene builder it starts as the scene's first frame runs.
void KeepSending(engine::Engine& engine);

// Sends the pending writes of the logged-in player (`PlayerName`) in order, one at a time, and
// finishes when none of them is left. While another routine is sending the outbox this one waits
// for it, so nothing goes out twice.
engine::Routine SendPendingWrites(engine::Engine& engine);

// Resumes once the writes of outbox action `action` have all left it (taken or refused). The
// outbox is read again only after a strike-off, not every frame.
engine::UntilAwaiter UntilSent(engine::Engine& engine, uint64_t action);

// The toast's text for a refusal whose reply is `reply` ("Refused: <why>"): its first line, the
// prefix dropped, without control characters and at most kMaxReason bytes of it.
inline constexpr std::size_t kMaxReason = 60;
std::string RefusalMessage(std::string_view reply);

}  // namespace skirmish::profile
