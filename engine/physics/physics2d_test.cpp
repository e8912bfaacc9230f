#include "engine/physics/physics2d.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using ::testing::UnorderedElementsAreArray;
using Log = std::vector<std::string>;

constexpr float kStep = 0.02f;  // a frame this long runs exactly one fixed step

// Writes "self:event:other" for every contact callback; a test may hook the enters.
class Recorder : public Behaviour {
 public:
  explicit Recorder(Log& log) : log_(log) {}
  std::function<void(Recorder&, Collider&)> onEnter;

  void OnTriggerEnter(Collider& o) override {
    Write("enter", o);
    if (onEnter) onEnter(*this, o);
  }
  void OnTriggerStay(Collider& o) override { Write("stay", o); }
  void OnTriggerExit(Collider& o) override { Write("exit", o); }
  void OnCollisionEnter(Collider& o) override { Write("hit", o); }
  void OnCollisionExit(Collider& o) override { Write("part", o); }

 private:
  void Write(const char* what, Collider& o) {
    log_.push_back(object().name() + ":" + what + ":" + o.object().name());
  }
  Log& log_;
};

// An engine with helpers to make recorded colliders. The log outlives the engine, whose
// shutdown may still call behaviours.
struct World {
  Log log;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(EngineConfig{.fixedDeltaTime = kStep});
  Engine& e = *engine;

  Object& Circle(const std::string& name, Vec2 at, float radius, bool trigger) {
    Object& o = e.CreateObject(name);
    o.transform().localPosition = Vec3(at);
    auto& c = o.AddComponent<CircleCollider>();
    c.radius = radius;
    c.isTrigger = trigger;
    o.AddComponent<Recorder>(log);
    return o;
  }
  Object& Box(const std::string& name, Vec2 at, Vec2 size, bool trigger) {
    Object& o = e.CreateObject(name);
    o.transform().localPosition = Vec3(at);
    auto& c = o.AddComponent<BoxCollider>();
    c.size = size;
    c.isTrigger = trigger;
    o.AddComponent<Recorder>(log);
    return o;
  }
  void Step(int steps = 1) { e.Frame(kStep * static_cast<float>(steps)); }
  Log Take() { return std::exchange(log, {}); }
};

Recorder& Rec(Object& o) { return *o.GetComponent<Recorder>(); }
Collider& Col(Object& o) { return *o.GetComponent<Collider>(); }
long Count(const Log& log, const std::string& what) {
  return std::count(log.begin(), log.end(), what);
}

class PhysicsTest : public ::testing::Test, public World {};

TEST_F(PhysicsTest, EnterForOverlapAtCreationStayEveryStepExitOnParting) {
  Circle("fighter", {0, 0}, 0.5f, false);
  Object& puddle = Circle("puddle", {0.5f, 0}, 1, true);
  EXPECT_THAT(Take(), IsEmpty());  // nothing before the first step
  Step();
  EXPECT_THAT(Take(), UnorderedElementsAre("fighter:enter:puddle", "puddle:enter:fighter"));
  Step(3);  // three fixed steps in one frame: a stay each, on each side
  Log stays = Take();
  EXPECT_EQ(stays.size(), 6u);
  EXPECT_EQ(Count(stays, "fighter:stay:puddle"), 3);
  EXPECT_EQ(Count(stays, "puddle:stay:fighter"), 3);
  puddle.transform().localPosition = {5, 0, 0};
  Step();
  EXPECT_THAT(Take(), UnorderedElementsAre("fighter:exit:puddle", "puddle:exit:fighter"));
  Step();
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(PhysicsTest, ObjectMadeDuringAFrameEntersOnTheFirstStepAfterItGoesLive) {
  Circle("fighter", {0, 0}, 0.5f, false);
  Step();
  Circle("piece", {0, 0}, 0.2f, true);  // made inside the fighter, between frames
  Step();
  EXPECT_THAT(Take(), UnorderedElementsAre("fighter:enter:piece", "piece:enter:fighter"));
}

// Thirty triggers at one spot, every pair a contact: one switched off, then one destroyed, then
// all moved apart. Each pair enters once, stays while both are there and exits exactly once, from
// whichever side ends it, and the survivors' contacts with each other are untouched.
TEST_F(PhysicsTest, ManyOverlappingTriggersKeepEveryPairApart) {
  constexpr int kPieces = 30;
  std::vector<Object*> pieces;
  for (int i = 0; i < kPieces; ++i)
    pieces.push_back(&Circle("p" + std::to_string(i), {0, 0}, 0.5f, true));
  Step();
  EXPECT_EQ(Take().size(), size_t{kPieces * (kPieces - 1)});  // an enter on each side
  Col(*pieces[3]).SetEnabled(false);
  Log off = Take();
  EXPECT_EQ(off.size(), size_t{2 * (kPieces - 1)});
  EXPECT_EQ(Count(off, "p0:exit:p3"), 1);
  EXPECT_EQ(Count(off, "p3:exit:p29"), 1);
  e.Destroy(pieces[17]);
  Step();
  Log gone = Take();
  const long survivors = kPieces - 2;
  EXPECT_EQ(Count(gone, "p0:stay:p1"), 1);
  EXPECT_EQ(Count(gone, "p0:exit:p17"), 1);
  EXPECT_EQ(std::count_if(gone.begin(), gone.end(),
                          [](const std::string& s) { return s.find(":stay:") != s.npos; }),
            survivors * (survivors - 1) + 2 * survivors);  // p17 still touches in its last step
  for (int i = 0; i < kPieces; ++i)
    if (i != 3 && i != 17) pieces[i]->transform().localPosition = {3.0f * i, 0, 0};
  Step();
  Log apart = Take();
  EXPECT_EQ(apart.size(), size_t(survivors * (survivors - 1)));
  for (const std::string& line : apart) EXPECT_NE(line.find(":exit:"), line.npos) << line;
  EXPECT_EQ(Count(apart, "p1:exit:p2"), 1);
  EXPECT_EQ(Count(apart, "p2:exit:p1"), 1);
  Step();
  EXPECT_THAT(Take(), IsEmpty());
}

TEST(Physics, ExitWhenEitherSideStopsBeingLive) {
  struct Case {
    const char* name;
    std::function<void(Object& puddle)> act;
    Log atOnce;     // right after the act
    Log nextFrame;  // during the next frame, in order
  };
  const Case cases[] = {
      // A deactivated object's own behaviours go off with it and hear nothing.
      {"object deactivated", [](Object& p) { p.SetActive(false); }, {"fighter:exit:puddle"}, {}},
      {"parent deactivated",
       [](Object& p) { p.parent()->SetActive(false); },
       {"fighter:exit:puddle"},
       {}},
      {"collider switched off",
       [](Object& p) { Col(p).SetEnabled(false); },
       {"fighter:exit:puddle", "puddle:exit:fighter"},
       {}},
      // Still there, and touching, until the end of the frame; the exit comes as it goes.
      {"object destroyed",
       [](Object& p) { p.engine().Destroy(&p); },
       {},
       {"fighter:stay:puddle", "puddle:stay:fighter", "fighter:exit:puddle"}},
      {"parent destroyed",
       [](Object& p) { p.engine().Destroy(p.parent()); },
       {},
       {"fighter:stay:puddle", "puddle:stay:fighter", "fighter:exit:puddle"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.Circle("fighter", {0, 0}, 0.5f, false);
    Object& holder = w.e.CreateObject("holder");
    Object& puddle = w.Circle("puddle", {0.5f, 0}, 1, true);
    puddle.SetParent(&holder);
    w.Step();
    w.Take();
    c.act(puddle);
    EXPECT_THAT(w.Take(), UnorderedElementsAreArray(c.atOnce));
    w.Step();
    Log next = w.Take();
    EXPECT_THAT(next, UnorderedElementsAreArray(c.nextFrame));
    if (!c.nextFrame.empty()) {
      EXPECT_EQ(next.back(), c.nextFrame.back());
    }
    w.Step();
    EXPECT_THAT(w.Take(), IsEmpty());
  }
}

TEST_F(PhysicsTest, SwitchedBackOnEntersAgain) {
  Circle("fighter", {0, 0}, 0.5f, false);
  Object& puddle = Circle("puddle", {0.5f, 0}, 1, true);
  Step();
  puddle.SetActive(false);
  Step();
  Take();
  puddle.SetActive(true);
  Step();
  EXPECT_THAT(Take(), UnorderedElementsAre("fighter:enter:puddle", "puddle:enter:fighter"));
}

TEST_F(PhysicsTest, TriggerDestroyedInItsOwnEnterHandlerEntersOnce) {
  Object& fighter = Circle("fighter", {0, 0}, 0.5f, false);
  Object& shot = Circle("shot", {0.3f, 0}, 0.2f, true);
  int hits = 0;
  Rec(shot).onEnter = [&](Recorder& self, Collider&) {
    ++hits;
    self.engine().Destroy(&self.object());
  };
  Step(3);  // the rest of the frame's steps still see the shot
  Log got = Take();
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(Count(got, "shot:enter:fighter"), 1);
  EXPECT_EQ(Count(got, "fighter:enter:shot"), 1);
  EXPECT_EQ(Count(got, "fighter:stay:shot"), 2);
  EXPECT_EQ(got.back(), "fighter:exit:shot");  // as the shot goes, at the end of the frame
  EXPECT_EQ(Count(got, "shot:exit:fighter"), 0);
  Step();
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_EQ(e.Find("shot"), nullptr);
  (void)fighter;
}

TEST_F(PhysicsTest, TwoTriggersEnteringOneFighterInTheSameStepBothReport) {
  Circle("fighter", {0, 0}, 0.5f, false);
  Object& a = Circle("a", {5, 0}, 0.2f, true);
  Object& b = Circle("b", {-5, 0}, 0.2f, true);
  Step();
  EXPECT_THAT(Take(), IsEmpty());
  a.transform().localPosition = {0.4f, 0, 0};
  b.transform().localPosition = {-0.4f, 0, 0};
  Step();
  EXPECT_THAT(Take(), UnorderedElementsAre("fighter:enter:a", "a:enter:fighter", "fighter:enter:b",
                                           "b:enter:fighter"));
}

TEST_F(PhysicsTest, EveryBehaviourOnTheObjectHears) {
  Object& crowd = Circle("crowd", {0, 0}, 0.5f, false);
  for (int i = 0; i < 4; ++i) crowd.AddComponent<Recorder>(log);  // five in all
  Circle("shot", {0.3f, 0}, 0.2f, true);
  Step();
  EXPECT_EQ(Count(Take(), "crowd:enter:shot"), 5);
}

// Who hears is kept between contacts: switching a behaviour off and on between steps, and a
// handler switching off a behaviour of its object that comes later in the same delivery, are both
// seen at once.
TEST_F(PhysicsTest, ABehaviourSwitchedOffHearsNothingUntilSwitchedOnAgain) {
  Object& fighter = Circle("fighter", {0, 0}, 0.5f, false);
  Circle("puddle", {0.5f, 0}, 1, true);
  Step();
  Take();
  Rec(fighter).SetEnabled(false);
  Step();
  EXPECT_THAT(Take(), ElementsAre("puddle:stay:fighter"));
  Rec(fighter).SetEnabled(true);
  Step();
  EXPECT_THAT(Take(), UnorderedElementsAre("fighter:stay:puddle", "puddle:stay:fighter"));

  Object& crowd = Circle("crowd", {5, 5}, 0.5f, false);
  Recorder& later = crowd.AddComponent<Recorder>(log);
  Rec(crowd).onEnter = [&](Recorder&, Collider&) { later.SetEnabled(false); };
  Circle("shot", {5.3f, 5}, 0.2f, true);
  Step();
  EXPECT_EQ(Count(Take(), "crowd:enter:shot"), 1);
}

// Behaviours overriding a few of the contact callbacks, writing to one log.
Log* gHeard = nullptr;
struct Quiet : Behaviour {};
struct EntersOnly : Behaviour {
  void OnTriggerEnter(Collider& o) override {
    gHeard->push_back(object().name() + ":enter:" + o.object().name());
  }
};
struct StaysOnly : Behaviour {
  void OnTriggerStay(Collider& o) override {
    gHeard->push_back(object().name() + ":stay:" + o.object().name());
  }
};
struct EntersByItsBase : EntersOnly {};
class HidesItsExit : public Behaviour {
  void OnTriggerExit(Collider&) override {}
};

TEST(Physics, ContactCallbacksAreTheOnesTheClassOverrides) {
  World w;
  Object& o = w.e.CreateObject("o");
  EXPECT_EQ(o.AddComponent<Quiet>().contactCallbacks(), 0);
  EXPECT_EQ(o.AddComponent<EntersOnly>().contactCallbacks(), kTriggerEnterCallback);
  EXPECT_EQ(o.AddComponent<EntersByItsBase>().contactCallbacks(), kTriggerEnterCallback);
  EXPECT_EQ(o.AddComponent<HidesItsExit>().contactCallbacks(), kTriggerExitCallback);
  EXPECT_EQ(o.AddComponent<Recorder>(w.log).contactCallbacks(), kEveryContactCallback);
}

// A contact is told to a side only through what its class overrides, and a callback only one
// side overrides still reaches that side, whichever side of the pair it is.
TEST(Physics, EachSideHearsWhatItsClassOverrides) {
  for (const bool entererFirst : {true, false}) {
    World w;
    Log heard;
    gHeard = &heard;
    auto make = [&](const std::string& name, Vec2 at) -> Object& {
      Object& o = w.e.CreateObject(name);
      o.transform().localPosition = Vec3(at);
      o.AddComponent<CircleCollider>().isTrigger = true;
      return o;
    };
    Object& first = make(entererFirst ? "enterer" : "stayer", {0, 0});
    Object& second = make(entererFirst ? "stayer" : "enterer", {0.5f, 0});
    Object& enterer = entererFirst ? first : second;
    Object& stayer = entererFirst ? second : first;
    enterer.AddComponent<EntersOnly>();
    enterer.AddComponent<Quiet>();
    stayer.AddComponent<StaysOnly>();
    w.Step();
    EXPECT_THAT(heard, ElementsAre("enterer:enter:stayer"));
    w.Step(2);
    EXPECT_THAT(heard,
                ElementsAre("enterer:enter:stayer", "stayer:stay:enterer", "stayer:stay:enterer"));
    gHeard = nullptr;
  }
}

TEST_F(PhysicsTest, TriggersMeetTriggersAndWallsButSolidsNeverReportTriggerContacts) {
  Box("wall", {0, 0}, {1, 1}, false);
  Box("crate", {0.5f, 0}, {1, 1}, false);  // solid on solid, no body: nothing
  Circle("bubble", {-0.5f, 0}, 0.2f, true);
  Circle("spark", {-0.6f, 0}, 0.2f, true);
  Step();
  EXPECT_THAT(Take(),
              UnorderedElementsAre("wall:enter:bubble", "bubble:enter:wall", "wall:enter:spark",
                                   "spark:enter:wall", "bubble:enter:spark", "spark:enter:bubble"));
}

TEST_F(PhysicsTest, LayerMatrixDecidesWhichLayersMeet) {
  Object& fighter = Circle("fighter", {0, 0}, 0.5f, false);
  Object& shot = Circle("shot", {0.3f, 0}, 0.2f, true);
  fighter.SetLayer(9);
  shot.SetLayer(8);
  e.physics().SetLayerCollision(9, 8, false);
  EXPECT_FALSE(e.physics().GetLayerCollision(8, 9));
  EXPECT_TRUE(e.physics().GetLayerCollision(8, 8));
  Step(2);
  EXPECT_THAT(Take(), IsEmpty());
  e.physics().SetLayerCollision(8, 9, true);
  Step();
  EXPECT_THAT(Take(), UnorderedElementsAre("fighter:enter:shot", "shot:enter:fighter"));
  e.physics().SetLayerCollision(8, 9, false);
  Step();
  EXPECT_THAT(Take(), UnorderedElementsAre("fighter:exit:shot", "shot:exit:fighter"));
  EXPECT_THROW(e.physics().SetLayerCollision(32, 0, false), std::out_of_range);
  EXPECT_THROW(e.physics().SetLayerCollision(0, -1, false), std::out_of_range);
}

TEST(Physics, ShapeChangesAtRunTimeCountFromTheNextStep) {
  struct Case {
    const char* name;
    std::function<void(Object& zone)> grow;
  };
  const Case cases[] = {
      {"radius grown", [](Object& z) { z.GetComponent<CircleCollider>()->radius = 2.8f; }},
      {"scale grown",
       [](Object& z) {
         z.transform().localScale = {5.6f, -5.6f, 1};
       }},
      {"offset moved",
       [](Object& z) {
         z.GetComponent<CircleCollider>()->offset = {-2.5f, 0};
       }},
      {"box size grown",
       [](Object& z) {
         auto& box = z.AddComponent<BoxCollider>();
         box.isTrigger = true;
         box.size = {0.1f, 0.1f};
         z.engine().Frame(kStep);  // the box is live now, still too small
         box.size = {6, 0.1f};
       }},
      {"made a trigger",
       [](Object& z) {
         auto& c = *z.GetComponent<CircleCollider>();
         c.isTrigger = false;
         c.radius = 2.8f;
         z.engine().Frame(kStep);  // solid on solid, no body: no contact
         c.isTrigger = true;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.Circle("fighter", {0, 0}, 0.5f, false);
    Object& zone = w.Circle("zone", {3, 0}, 0.5f, true);
    w.Step();
    c.grow(zone);
    EXPECT_THAT(w.Take(), IsEmpty());
    w.Step();
    EXPECT_EQ(Count(w.Take(), "fighter:enter:zone"), 1);
  }
}

TEST(Physics, ShapesFollowRotationAndScale) {
  struct Case {
    const char* name;
    bool box;
    Vec2 size;  // box size, or x as the circle's radius
    Vec2 offset;
    Vec3 euler;
    Vec3 scale;
    Vec2 inside, outside;  // world points, the object at the origin
  };
  const Case cases[] = {
      {"box turned 45 about z is an oriented box",
       true,
       {4, 0.2f},
       {},
       {0, 0, 45},
       {1, 1, 1},
       {1.2f, 1.2f},
       {1.5f, 0}},
      {"box turned 90", true, {4, 0.2f}, {}, {0, 0, 90}, {1, 1, 1}, {0, 1.9f}, {1.9f, 0}},
      {"box flipped 180 about x is the same box",
       true,
       {4, 0.2f},
       {},
       {180, 0, 0},
       {1, 1, 1},
       {1.9f, 0},
       {0, 0.2f}},
      // Tipped 90 about x (a plane seen edge-on): its height squashes to nothing.
      {"box tipped edge-on", true, {4, 2}, {}, {90, 0, 0}, {1, 1, 1}, {1.9f, 0}, {0, 0.3f}},
      {"negative scale sizes by its size and mirrors the offset",
       true,
       {1, 1},
       {1, 0},
       {},
       {-2, 1, 1},
       {-2.9f, 0},
       {2, 0}},
      {"scale turns with the box", true, {1, 1}, {}, {0, 0, 90}, {4, 1, 1}, {0, 1.9f}, {1.9f, 0}},
      {"circle radius scales by the larger |scale|",
       false,
       {1, 0},
       {},
       {},
       {0.5f, -3, 1},
       {0, 2.9f},
       {3.1f, 0}},
      {"circle offset turns with the object",
       false,
       {0.5f, 0},
       {2, 0},
       {0, 0, 90},
       {1, 1, 1},
       {0, 2},
       {2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine e;
    Object& o = e.CreateObject("o");
    o.transform().SetLocalEulerAngles(c.euler);
    o.transform().localScale = c.scale;
    if (c.box) {
      auto& b = o.AddComponent<BoxCollider>();
      b.size = c.size;
      b.offset = c.offset;
    } else {
      auto& b = o.AddComponent<CircleCollider>();
      b.radius = c.size.x;
      b.offset = c.offset;
    }
    EXPECT_NE(e.physics().OverlapPoint(c.inside), nullptr);
    EXPECT_EQ(e.physics().OverlapPoint(c.outside), nullptr);
  }
}

TEST_F(PhysicsTest, TurnedTriggerTouchesWhatItsTurnedShapeCovers) {
  Circle("fighter", {1.2f, 1.2f}, 0.1f, false);
  Circle("bystander", {1.5f, 0}, 0.1f, false);
  Object& blade = Box("blade", {0, 0}, {4, 0.2f}, true);
  Step();
  EXPECT_THAT(Take(), UnorderedElementsAre("blade:enter:bystander", "bystander:enter:blade"));
  blade.transform().SetLocalEulerAngles({0, 0, 45});
  Step();
  EXPECT_THAT(Take(), UnorderedElementsAre("blade:exit:bystander", "bystander:exit:blade",
                                           "blade:enter:fighter", "fighter:enter:blade"));
}

TEST_F(PhysicsTest, ChildCollidersFollowTheirParent) {
  Circle("fighter", {0, 0}, 0.5f, false);
  Object& carrier = e.CreateObject("carrier");
  carrier.transform().localPosition = {10, 0, 0};
  Object& flame = Circle("flame", {1, 0}, 0.2f, true);
  flame.SetParent(&carrier, false);
  Step();
  EXPECT_THAT(Take(), IsEmpty());
  carrier.transform().localPosition = {-1, 0, 0};
  Step();
  EXPECT_THAT(Take(), UnorderedElementsAre("fighter:enter:flame", "flame:enter:fighter"));
}

// A child trigger follows whatever its parent does between steps: moved, turned, scaled up,
// mirrored by a negative scale, or destroyed (the child goes with it and its contact ends).
TEST(Physics, ChildTriggersFollowTheirParentsPlacementScaleAndEnd) {
  // A parent at the origin with a child trigger at (1, 0), and a small solid fighter the child
  // reaches only once its parent is placed anew.
  struct Family {
    World w;
    Object* parent = nullptr;
    Object* child = nullptr;
    explicit Family(Vec2 fighterAt) {
      w.Circle("fighter", fighterAt, 0.05f, false);
      parent = &w.e.CreateObject("parent");
      child = &w.Circle("child", {1, 0}, 0.2f, true);
      child->SetParent(parent, false);
      w.Step();
    }
  };
  struct Case {
    const char* name;
    Vec2 fighterAt;
    Vec3 position, euler, scale;  // the parent's, after the change
  };
  const Case cases[] = {
      {"moved", {4, 3}, {3, 3, 0}, {}, {1, 1, 1}},
      {"turned", {0, 1}, {}, {0, 0, 90}, {1, 1, 1}},
      {"scaled up", {3, 0}, {}, {}, {3, 3, 1}},
      {"mirrored", {-1, 0}, {}, {}, {-1, 1, 1}},
      {"mirrored and grown", {-2, 0}, {}, {}, {-2, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Family f(c.fighterAt);
    EXPECT_THAT(f.w.Take(), IsEmpty());
    Transform& t = f.parent->transform();
    t.localPosition = c.position;
    t.SetLocalEulerAngles(c.euler);
    t.localScale = c.scale;
    f.w.Step();
    EXPECT_EQ(Count(f.w.Take(), "fighter:enter:child"), 1);
    EXPECT_NEAR(Col(*f.child).WorldShape().center.x, c.fighterAt.x, 1e-5f);
  }
  // Destroyed with its parent: the contact ends and nothing is reported afterwards.
  Family f({1, 0});
  EXPECT_EQ(Count(f.w.Take(), "fighter:enter:child"), 1);
  f.w.e.Destroy(f.parent);
  f.w.Step();
  f.w.Take();  // the frame of the request may still report
  f.w.Step(3);
  EXPECT_THAT(f.w.Take(), IsEmpty());
  EXPECT_EQ(f.w.e.Find("child"), nullptr);
  const Collider* left = f.w.e.physics().OverlapPoint({1, 0});  // only the fighter's
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->object().name(), "fighter");
}

// A fighter that walks left into a wall by a fixed amount every fixed step.
struct Walker : Behaviour {
  float perStep = 0;
  void OnFixedStep() override { transform().Translate({-perStep, 0, 0}); }
};

TEST_F(PhysicsTest, BodyIsPushedOutOfAWallAndReportsTheCollisionOnce) {
  Box("wall", {0, 0}, {1, 10}, false);  // x from -0.5 to 0.5
  Object& fighter = Circle("fighter", {0.8f, 0}, 0.5f, false);
  fighter.AddComponent<Body>();
  auto& walk = fighter.AddComponent<Walker>();
  Step();
  EXPECT_NEAR(fighter.transform().Position().x, 1.0f, 1e-4f);
  EXPECT_THAT(Take(), UnorderedElementsAre("fighter:hit:wall", "wall:hit:fighter"));
  walk.perStep = 0.1f;  // pressing on: stopped at the wall every step, no bounce, no new contact
  Step(5);
  EXPECT_NEAR(fighter.transform().Position().x, 1.0f, 1e-4f);
  walk.perStep = 0;
  Step(3);  // left standing flush against it: still touching
  EXPECT_THAT(Take(), IsEmpty());
  fighter.transform().localPosition = {3, 0, 0};
  Step();
  EXPECT_THAT(Take(), UnorderedElementsAre("fighter:part:wall", "wall:part:fighter"));
}

TEST_F(PhysicsTest, BodyInACornerLeavesBothWalls) {
  Box("left", {0, 0}, {1, 10}, false);   // x up to 0.5
  Box("floor", {0, 0}, {10, 1}, false);  // y up to 0.5
  Object& fighter = Box("fighter", {0.7f, 0.6f}, {1, 1}, false);
  fighter.AddComponent<Body>();
  Step();
  Vec3 p = fighter.transform().Position();
  EXPECT_NEAR(p.x, 1.0f, 1e-4f);
  EXPECT_NEAR(p.y, 1.0f, 1e-4f);
  EXPECT_THAT(Take(), UnorderedElementsAre("fighter:hit:left", "left:hit:fighter",
                                           "fighter:hit:floor", "floor:hit:fighter"));
}

TEST_F(PhysicsTest, OnlySolidWallsWithoutABodyPush) {
  Object& fighter = Circle("fighter", {0, 0}, 0.5f, false);
  fighter.AddComponent<Body>();
  Circle("other", {0.5f, 0}, 0.5f, false).AddComponent<Body>();  // bodies pass through bodies
  Box("field", {0, 0}, {4, 4}, true);                            // triggers report, never push
  Step();
  EXPECT_EQ(fighter.transform().Position().x, 0);
  EXPECT_THAT(Take(), UnorderedElementsAre("fighter:enter:field", "field:enter:fighter",
                                           "other:enter:field", "field:enter:other"));
}

TEST_F(PhysicsTest, WallGoingAwayEndsTheCollision) {
  Object& wall = Box("wall", {0, 0}, {1, 10}, false);
  Circle("fighter", {0.8f, 0}, 0.5f, false).AddComponent<Body>();
  Step();
  Take();
  e.Destroy(&wall);
  Step();
  EXPECT_THAT(Take(), ElementsAre("fighter:part:wall"));
}

TEST_F(PhysicsTest, NothingFiresWhileTimeScaleIsZero) {
  Circle("fighter", {0, 0}, 0.5f, false);
  Circle("shot", {0.3f, 0}, 0.2f, true);
  e.time().timeScale = 0;
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_THAT(Take(), IsEmpty());
  e.time().timeScale = 1;
  Step();
  EXPECT_THAT(Take(), UnorderedElementsAre("fighter:enter:shot", "shot:enter:fighter"));
}

TEST_F(PhysicsTest, HandlerSwitchingTheOtherSideOffEndsTheContactAtOnce) {
  Object& shield = Circle("shield", {0, 0}, 1, true);
  Object& shot = Circle("shot", {0.5f, 0}, 0.2f, true);
  Rec(shield).onEnter = [](Recorder&, Collider& other) { other.object().SetActive(false); };
  Step();
  Log got = Take();
  // Whichever side heard the enter first, the shot is gone before any more of the contact.
  EXPECT_EQ(Count(got, "shield:enter:shot"), 1);
  EXPECT_EQ(got.back(), "shield:exit:shot");
  EXPECT_EQ(Count(got, "shot:exit:shield"), 0);
  Step();
  EXPECT_THAT(Take(), IsEmpty());
  (void)shot;
}

TEST_F(PhysicsTest, HandlerMakingAndDestroyingObjectsIsSafe) {
  Object& fighter = Circle("fighter", {0, 0}, 0.5f, false);
  Circle("flask", {0.3f, 0}, 0.2f, true);
  int puddles = 0;
  Rec(fighter).onEnter = [&](Recorder& self, Collider& other) {
    if (other.object().name() != "flask") return;
    // Bursts: a puddle where it hit, and the flask goes.
    World* w = this;
    Object& puddle = w->Circle("puddle", {0, 0}, 1, true);
    ++puddles;
    (void)puddle;
    self.engine().Destroy(&other.object());
  };
  Step();
  EXPECT_EQ(puddles, 1);
  Log first = Take();
  EXPECT_EQ(Count(first, "fighter:enter:puddle"), 0);  // the puddle is new: next step
  EXPECT_EQ(first.back(), "fighter:exit:flask");
  Step();
  EXPECT_THAT(Take(), UnorderedElementsAre("fighter:enter:puddle", "puddle:enter:fighter"));
  EXPECT_EQ(puddles, 1);
}

TEST_F(PhysicsTest, SceneChangeForgetsEverythingAndTellsTheDyingSceneNothing) {
  e.RegisterScene("arena", [this](Engine&) {
    Circle("fighter", {0, 0}, 0.5f, false);
    Circle("puddle", {0.5f, 0}, 1, true);
  });
  e.LoadSceneNow("arena");
  Step();
  EXPECT_EQ(Take().size(), 2u);
  e.LoadSceneNow("arena");
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_EQ(e.physics().LiveColliderCount(), 2u);
  Step();
  EXPECT_THAT(Take(), UnorderedElementsAre("fighter:enter:puddle", "puddle:enter:fighter"));
}

TEST_F(PhysicsTest, PointQueriesReturnTheTopmostFirst) {
  Object& back = Box("back", {0, 0}, {4, 4}, false);
  Object& front = Box("front", {0, 0}, {1, 1}, true);
  Object& frontLater = Circle("frontLater", {0, 0}, 1, false);
  Object& off = Box("off", {0, 0}, {4, 4}, false);
  back.transform().localPosition = {0, 0, 1};
  front.transform().localPosition = {0, 0, -1};
  frontLater.transform().localPosition = {0, 0, -1};
  off.SetActive(false);
  auto& phys = e.physics();
  EXPECT_EQ(phys.OverlapPoint({0, 0}), &Col(frontLater));  // same z: the later one
  EXPECT_EQ(phys.OverlapAll({0, 0}),
            (std::vector<Collider*>{&Col(frontLater), &Col(front), &Col(back)}));
  EXPECT_EQ(phys.OverlapPoint({1.5f, 0}), &Col(back));
  EXPECT_EQ(phys.OverlapPoint({9, 9}), nullptr);
  EXPECT_EQ(phys.OverlapCircle({2.5f, 0}, 0.6f), &Col(back));
  EXPECT_EQ(phys.OverlapCircle({2.5f, 0}, 0.4f), nullptr);
  // Moved this frame: queries use where things are now, not the last step.
  back.transform().localPosition = {10, 0, 1};
  EXPECT_EQ(phys.OverlapPoint({1.5f, 0}), nullptr);
}

}  // namespace
}  // namespace engine
