// What the player sees of a battle: the finish panel over everything in the arena, name tags
// clear of the bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/battle_tuning.h"
#include "battle/dmg_text.h"
#include "battle/scene_parts.h"
#include "battle/testing/battle_world.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen.h"
#include "engine/ui/ui_rect.h"

namespace skirmish::battle {
namespace {

using engine::Vec3;
using testing::BattleWorld;

struct ShownBattle : testing::RankedWorld {
  ShownBattle() {
    Load("Battle");
    Seconds(14);  // through the intro to the fight
  }
  // The screen-space rectangle of a widget: bottom and top edges, in screen units.
  std::pair<float, float> Edges(std::string_view widget) {
    engine::Object& o = Find(widget);
    const float y = o.transform().Position().y;
    const float half = engine::ui::UiRect::Of(o).sizeDelta().y / 2;
    return {y - half, y + half};
  }
  // The bottom and top edges of a fighter's name tag on the screen.
  std::pair<float, float> TagEdges(engine::Object& fighter) {
    const auto* camera = engine::Camera::Main(engine);
    const Vec3 at = fighter.GetChild(3)->transform().Position();
    const float half = tuning::kNameTagHeight / 2;
    return {camera->WorldToScreenPoint(at - Vec3{0, half, 0}).y,
            camera->WorldToScreenPoint(at + Vec3{0, half, 0}).y};
  }
};

TEST(BattleView, TheFinishPanelHidesTheFightersTagsAndNumbersBehindIt) {
  ShownBattle world;
  world.Opponent().health.SetCurrentVal(0);
  world.Seconds(0.5f);
  ASSERT_TRUE(world.PanelShown("Victory"));
  // The panel's rectangle on the screen (y up), and the arena behind it without and with the
  // opponent, its tag and a bright number in the panel's middle.
  const auto [bottom, top] = world.Edges("Victory");
  const engine::Image before = engine::RenderToImage(world.engine);
  engine::Object& opponent = world.Find("rival");
  const float middle = tuning::kCameraAt.y + ((bottom + top) / 2 - 640) / 100;
  opponent.transform().localPosition = {tuning::kSidestepX, middle - 2, 0};  // the number's rise
  FloatingNumber().Show(opponent, std::string(kDmgTextTemplate), 888);
  FloatingNumber().Show(opponent, std::string(kHealTextTemplate), 888);
  world.Frames(2);
  const engine::Image after = engine::RenderToImage(world.engine);
  const int height = after.height;
  int differing = 0;
  for (int y = height - int(top) + 2; y < height - int(bottom) - 2; ++y)
    for (int x = 84 + 2; x < 684 - 2; ++x) differing += before.At(x, y) != after.At(x, y);
  EXPECT_EQ(differing, 0) << "pixels of the panel changed by what stands behind it";
}

TEST(BattleView, NameTagsStayClearOfTheBars) {
  ShownBattle world;
  engine::Object& opponent = world.Find("rival");
  engine::Object& player = world.Find(BattleWorld::kPlayer);
  // The lowest edge of the opponent's bars and name at the top, the highest of the player's at
  // the bottom.
  float topBars = 1e9f, bottomBars = -1e9f;
  for (const char* bar : {"ManaBarEnemy", "EnemyHealthBarFrame", "EnemyName"})
    topBars = std::min(topBars, world.Edges(bar).first);
  for (const char* bar : {"HealthBarFrame", "PlayerName", "ManaFrame"})
    bottomBars = std::max(bottomBars, world.Edges(bar).second);

  struct Case {
    engine::Object* fighter;
    float y;
    bool overHead;  // room for the tag over the head
  };
  // The highest the opponent gets: its hit box against the top wall.
  const float highest = tuning::kArenaTop - tuning::kWallThickness / 2 - tuning::kFighterHitBox.y;
  const Case cases[] = {
      {&opponent, highest, false},
      {&opponent, tuning::kOpponentStart.y, false},
      {&opponent, tuning::kArenaMidline + 0.4f, true},
      {&player, tuning::kArenaBottom, true},
      {&player, tuning::kArenaMidline - 0.4f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fighter->name() + " at y " + std::to_string(c.y));
    c.fighter->transform().localPosition = {tuning::kSidestepX, c.y, 0};
    world.Frames(1);
    c.fighter->transform().localPosition = {tuning::kSidestepX, c.y, 0};  // wherever it walked
    world.Frames(1);
    const auto [tagBottom, tagTop] = world.TagEdges(*c.fighter);
    EXPECT_LT(tagTop, topBars);
    EXPECT_GT(tagBottom, bottomBars);
    const float overFeet = c.fighter->GetChild(3)->transform().localPosition.y;
    EXPECT_EQ(overFeet > 0, c.overHead) << overFeet;
  }
}

}  // namespace
}  // namespace skirmish::battle
