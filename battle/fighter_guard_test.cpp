// What an effect takes from a fighter comes back however the effect ends, and never reaches a
// fighter that is gone.
#include "battle/fighter_guard.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/cast_context.h"
#include "battle/testing/battle_fixture.h"

namespace skirmish::battle {
namespace {

using testing::BattleFixture;
namespace keys = profile::keys;

// Counts the ends of the routine frames it lives in.
struct FrameProbe {
  // Points at a counter the test owns, so the count can still be read once the frame that raised
  // it is gone.
  int* ended;
  ~FrameProbe() { ++*ended; }
};

// An effect that holds a guard in its routine for `seconds`.
class Holder final : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "Holder"; }
  // Moves the guard on into the coroutine's frame, so from here the frame alone decides when the
  // fighter gets its speed back. The address of `ended` is kept there too, so the counter must
  // outlive the routine.
  engine::RoutineHandle Begin(FighterGuard guard, float seconds, int& ended) {
    return StartRoutine(Hold(std::move(guard), seconds, &ended));
  }

 private:
  // The guard lives in the frame as a parameter, as an effect's own would as a local.
  engine::Routine Hold([[maybe_unused]] FighterGuard guard, float seconds, int* ended) {
    // Declared before the wait so that it is alive while the routine is suspended; its destructor
    // then runs whether the frame finishes or is destroyed half way.
    FrameProbe probe{ended};
    co_await engine::WaitSeconds(seconds);
  }
};

// Runs each way a routine can end on a fresh fixture, so nothing left by one end can hide a
// failure in the next.
TEST(FighterGuard, GivenBackOnEveryEndOfItsRoutine) {
  enum class End { Finish, Stop, DestroyEffect, SceneChange };
  const End ends[] = {End::Finish, End::Stop, End::DestroyEffect, End::SceneChange};
  for (End end : ends) {
    SCOPED_TRACE(static_cast<int>(end));
    BattleFixture b;
    b.Start();
    PlayerControllerOffline& f = b.Fighter();
    // `Root` saves `Realspd`, not the `spd` of the moment, so this is the value `spd` must hold
    // after the give-back.
    const float free = f.Realspd;
    auto& holder = b.engine.CreateObject("Effect").AddComponent<Holder>();
    int ended = 0;
    const engine::RoutineHandle h = holder.Begin(
        FighterGuard::Root(MakeCastContext(b.engine, BattleFixture::kPlayer).Fighter()), 1, ended);
    EXPECT_EQ(f.spd, 0);
    switch (end) {
      case End::Finish:
        // The 30 steps fall short of the one-second wait and the 40 after them carry it past the
        // end, so the guard is seen both holding and released.
        b.Step(30);
        EXPECT_EQ(f.spd, 0);  // still held half way
        b.Step(40);
        break;
      case End::Stop:
        holder.StopRoutine(h);
        break;
      case End::DestroyEffect:
        b.engine.Destroy(&holder.object());
        break;
      case End::SceneChange:
        b.engine.LoadScene("Training");
        b.Step(1);
        break;
    }
    EXPECT_EQ(ended, 1);
    // `f` refers to a fighter of the scene that was left, so after a scene change only the frame
    // count is checked and `f` is not read.
    if (end != End::SceneChange) {
      EXPECT_FLOAT_EQ(f.spd, free);
    }
  }
}

TEST(FighterGuard, EachKindTakesAndGivesBack) {
  // One row of the table: `take` makes the guard, `field` reads the live value it changes, and the
  // numbers say how far that value and the stats string move while the guard holds.
  struct Case {
    const char* name;
    const char* caster;
    std::function<FighterGuard(const FighterRef&)> take;
    // The speed rows read `spd` + `Realspd`, which tells the kinds apart in one number: an amount
    // of 1.5 moves the sum by 1.5 when only `spd` changes and by 3 when lasting.
    std::function<float(const FighterRef&)> field;
    float during;  // the field's change while held
    // Left empty by the two `Speed` rows, which write no stats string; the string checks are then
    // skipped.
    std::string_view statsKey = {};
    profile::Stat stat = profile::Stat::Attack;
    int fieldChange = 0;  // of that stats string field while held
  };
  const Case cases[] = {
      {"speed", BattleFixture::kPlayer,
       [](const FighterRef& f) { return FighterGuard::Speed(f, 1.5f); },
       [](const FighterRef& f) { return *f.spd + *f.Realspd; }, 1.5f},
      {"lasting speed", BattleFixture::kPlayer,
       [](const FighterRef& f) { return FighterGuard::Speed(f, 1.5f, true); },
       [](const FighterRef& f) { return *f.spd + *f.Realspd; }, 3},
      {"attack", BattleFixture::kPlayer,
       [](const FighterRef& f) { return FighterGuard::Stat(f, profile::Stat::Attack, 10); },
       [](const FighterRef& f) { return *f.atk; }, 10, keys::kStatsFight, profile::Stat::Attack,
       10},
      {"opponent's resistance", "rival",
       [](const FighterRef& f) { return FighterGuard::Stat(f, profile::Stat::Resistance, -7); },
       [](const FighterRef& f) { return *f.res; }, -7, keys::kEnemyStats, profile::Stat::Resistance,
       -7},
      {"speed field", BattleFixture::kPlayer,
       [](const FighterRef& f) { return FighterGuard::Stat(f, profile::Stat::Speed, 2); },
       [](const FighterRef& f) { return *f.spd + *f.Realspd; }, 4, keys::kStatsFight,
       profile::Stat::Speed, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleFixture b;
    b.Start();
    ASSERT_TRUE(b.AddOpponent());
    // With fields of 1 to 20 and changes of -7 to 10, no result reaches the bounds of -99 and 999,
    // so the whole change is written and the same amount taken back restores the field exactly.
    b.profile().SetString(keys::kStatsFight, "005,010,005,020,005,010,001,001");
    b.profile().SetString(keys::kEnemyStats, "005,010,005,020,005,010,001,001");
    const FighterRef f = MakeCastContext(b.engine, c.caster).Fighter();
    ASSERT_TRUE(f);
    const float before = c.field(f);
    // Reads the string afresh on each call. The fallback of -1000 lies outside a field's range, so
    // an unreadable field can't pass for a real value.
    const auto stat = [&] {
      return profile::ReadStat(b.profile().GetString(c.statsKey), c.stat).value_or(-1000);
    };
    const int statBefore = c.statsKey.empty() ? 0 : stat();
    {
      FighterGuard guard = c.take(f);
      EXPECT_TRUE(guard.holding());
      EXPECT_FLOAT_EQ(c.field(f), before + c.during);
      if (!c.statsKey.empty()) {
        EXPECT_EQ(stat(), statBefore + c.fieldChange);
      }
      FighterGuard moved = std::move(guard);  // the duty moves with it
      EXPECT_FALSE(guard.holding());
      // A moved-from guard has kind `None` and returns before it touches the fighter. Had the move
      // left the kind in place, the change would be taken back here and once more when `moved` is
      // destroyed.
      guard.GiveBack();
      EXPECT_FLOAT_EQ(c.field(f), before + c.during);
    }
    // The block's end destroyed `moved`, which gave the change back, and then the empty `guard`,
    // which did nothing.
    EXPECT_FLOAT_EQ(c.field(f), before);
    if (!c.statsKey.empty()) {
      EXPECT_EQ(stat(), statBefore);
    }
  }
}

TEST(FighterGuard, AFighterThatIsGoneGetsNothing) {
  BattleFixture b;
  b.Start();
  ASSERT_TRUE(b.AddOpponent());
  b.profile().SetString(keys::kEnemyStats, "005,010,005,020,005,010,001,001");
  FighterGuard rooted = FighterGuard::Root(MakeCastContext(b.engine, "rival").Fighter());
  // Magic is the fourth field of the string, so the raise of 10 turns its 020 into 030.
  FighterGuard raised =
      FighterGuard::Stat(MakeCastContext(b.engine, "rival").Fighter(), profile::Stat::Magic, 10);
  EXPECT_EQ(b.profile().GetString(keys::kEnemyStats), "005,010,005,030,005,010,001,001");
  // Destroying alone is not enough for this case: `GiveBack` also reaches a fighter that is still
  // being destroyed, so the step has to free it first.
  b.engine.Destroy(&b.Opponent().object());
  b.Step(1);  // freed
  rooted.GiveBack();
  raised.GiveBack();
  // `GiveBack` clears the kind before it looks for the fighter, so the guard is spent even though
  // nothing was returned.
  EXPECT_FALSE(raised.holding());
  // Still 030: the string is reached through the fighter's controller, so without a fighter the
  // raise stays written.
  EXPECT_EQ(b.profile().GetString(keys::kEnemyStats), "005,010,005,030,005,010,001,001");

  // Nobody to take from: the guard holds nothing.
  EXPECT_FALSE(FighterGuard::Root(MakeCastContext(b.engine, "nobody").Fighter()).holding());
}

TEST(FighterGuard, AssigningOverAHeldGuardGivesItsHoldBackFirst) {
  BattleFixture b;
  b.Start();
  PlayerControllerOffline& f = b.Fighter();
  const FighterRef ref = MakeCastContext(b.engine, BattleFixture::kPlayer).Fighter();
  const float spd = f.spd;
  FighterGuard guard = FighterGuard::Speed(ref, 1);
  // The new guard is made before the assignment runs: `spd` goes from +1 to +3, then the
  // assignment gives back the old 1 and leaves +2.
  guard = FighterGuard::Speed(ref, 2);
  EXPECT_FLOAT_EQ(f.spd, spd + 2);
  guard.GiveBack();
  EXPECT_FLOAT_EQ(f.spd, spd);
}

}  // namespace
}  // namespace skirmish::battle
