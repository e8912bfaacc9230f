// The notice a waiting player sees while the server does not answer usefully: a plate across the
// top of the screen, above everything, saying what happened and that the game tries again. A
// resend loop that has failed for kShowAfter seconds of real time holds it as Unreachable (it
// names the address it tries); a loop that asks again after a reply it cannot read holds it as
// Unreadable from the first such reply. It stays until every holder has let go (or ended with its
// scene); while any holder cannot reach the server, it says so. Built when the first hold begins
// and destroyed when the last ends (both rare); it takes no taps.
//
//   std::shared_ptr<RetryNotice> notice = engine.services().Shared<RetryNotice>();
//   notice->Hold();     // this loop has failed long enough
//   notice->Release();  // it went through
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object_ref.h"

namespace engine::ui {
class Label;
}

namespace skirmish::profile {

class RetryNotice {
 public:
  enum class Reason { Unreachable, Unreadable };

  static constexpr double kShowAfter = 3.0;
  static constexpr std::string_view kUnreadableText = "Cannot read the server's reply, retrying...";
  static constexpr std::string_view kObjectName = "RetryNotice";

  explicit RetryNotice(engine::Engine& engine) : engine_(&engine) {}

  void Hold(Reason reason = Reason::Unreachable);
  void Release(Reason reason = Reason::Unreachable);

  // What the notice says for a reason: for Unreachable, "Cannot reach the server at " and the
  // engine's server address (without any user name or password in it), ", retrying...".
  static std::string Text(engine::Engine& engine, Reason reason);

 private:
  void Build();
  void ShowText();
  int& holders(Reason reason) { return holders_[static_cast<std::size_t>(reason)]; }

  engine::Engine* engine_;
  std::array<int, 2> holders_{};
  engine::ObjectRef root_;
  engine::ComponentRef<engine::ui::Label> label_;
};

// Holds the notice as Unreadable from the first Show() until it goes (a reply that read, or the
// routine that owns it ended).
class UnreadableReplyNotice {
 public:
  UnreadableReplyNotice() = default;
  UnreadableReplyNotice(const UnreadableReplyNotice&) = delete;
  UnreadableReplyNotice& operator=(const UnreadableReplyNotice&) = delete;
  ~UnreadableReplyNotice() { Hide(); }

  void Show(engine::Engine& engine);
  void Hide();

 private:
  std::shared_ptr<RetryNotice> notice_;
};

}  // namespace skirmish::profile
