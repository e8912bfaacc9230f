#include "skills/texts/skill_texts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "battle/skill_table.h"
#include "battle/testing/battle_fixture.h"
#include "data/skill_texts.h"
#include "profile/profile_keys.h"
#include "skills/effects/effect_templates.h"
#include "skills/shots/shot_templates.h"
#include "skills/shots/volley_templates.h"

namespace skirmish::skill_texts {
namespace {

using battle::testing::BattleFixture;
namespace keys = profile::keys;

std::string Slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The file the server serves and the menus show is the one the rows give today.
TEST(SkillTexts, TheCheckedInFileIsWhatTheRowsGive) {
  const std::string want = SkillTextsFile(AllSkillTexts());
  const std::string have = Slurp(SkillTextsPath());
  if (have == want) return;
  std::istringstream a(have), b(want);
  std::string la, lb;
  for (int line = 1; std::getline(b, lb); ++line) {
    std::getline(a, la);
    if (la != lb) {
      ADD_FAILURE() << SkillTextsPath().string() << " line " << line << " is\n  " << la
                    << "\nbut the rows give\n  " << lb
                    << "\nRun build/default/skills/texts/skirmish-skill-texts to write it anew.";
      return;
    }
  }
  ADD_FAILURE() << SkillTextsPath().string() << " has lines the rows do not give";
}

// The names, costs and texts that every screen shows: a name and text for each, the cost the
// skill table charges, and nothing that would break the file's rows.
TEST(SkillTexts, EverySkillHasItsNameCostAndTexts) {
  const std::vector<SkillText> all = AllSkillTexts();
  ASSERT_EQ(all.size(), std::size_t(kTextedSkills));
  std::set<std::string> names;
  for (int id = 1; id <= kTextedSkills; ++id) {
    SCOPED_TRACE(id);
    const SkillText& t = all[std::size_t(id - 1)];
    EXPECT_FALSE(t.name.empty());
    EXPECT_TRUE(names.insert(t.name).second) << "a second " << t.name;
    EXPECT_EQ(t.cost, std::to_string(battle::SkillManaCost(id)));
    EXPECT_GE(t.text.size(), 30u) << t.text;
    EXPECT_EQ(t.text.back(), '.') << t.text;
    EXPECT_FALSE(t.damage.empty());
    EXPECT_EQ(Describe(id).hit.has_value(), t.damage != "none") << t.damage;
  }
  EXPECT_THROW(Describe(0), std::out_of_range);
  EXPECT_THROW(Describe(109), std::out_of_range);
}

// The shapes of a damage line, one skill each.
TEST(SkillTexts, DamageLinesReadAsAPlayerReadsThem) {
  const std::pair<int, std::string_view> cases[] = {
      {7, "1.6 x Mag, magical"},
      {52, "1.8 x Atk + 1.6 x Mag, physical and magical"},
      {57, "125, true damage"},
      {1, "1.1 x Atk, physical, per shuriken"},
      {92, "1.75 x Atk, true damage, per crimson dagger"},
      {43, "1.2 x Mag to 2.5 x Mag, magical"},
      {29, "2.2 x Atk falling to 1.63 x Atk, physical"},
      {13, "0.8 x Mag, magical, per tick"},
      {9, "0.3 x Mag, magical, per magic dart"},
      {2, "none"},
  };
  for (const auto& [id, line] : cases) EXPECT_EQ(Describe(id).texts.damage, line) << id;
}

// The file writer keeps every skill on one row of five columns.
TEST(SkillTexts, TheFileKeepsEachSkillOnOneRow) {
  std::vector<SkillText> all = AllSkillTexts();
  all[6].text += "\tmore";
  EXPECT_THROW(SkillTextsFile(all), std::invalid_argument);
  all = AllSkillTexts();
  all[6].cost = "4 mana";
  EXPECT_THROW(SkillTextsFile(all), std::invalid_argument);
  all.pop_back();
  EXPECT_THROW(SkillTextsFile(all), std::invalid_argument);
}

struct Cast {
  BattleFixture b{shots::RegisterShots, shots::RegisterVolleys, effects::RegisterEffects};
  Cast() {
    b.Start();
    // Attack 10, magic 20; a dummy that takes every hit whole.
    b.profile().SetString(keys::kStatsFight, "005,010,005,020,005,010,001,001");
    b.Dummy().def = 0;
    b.Dummy().res = 0;
  }
};

// What a skill says is what it does: cast on the training ground, each damaging skill's first
// hit on the dummy is what its damage line gives for attack 10 and magic 20 (the dummy shows a
// physical or magical hit 1 above it, against defence and resistance 0).
TEST(SkillTexts, EachSkillsFirstHitIsWhatItsDamageLineSays) {
  // Where the dummy stands from the fighter: straight ahead, near for what reaches only near,
  // and on the way of what flies aslant or zig-zags.
  auto offset = [](int id) -> engine::Vec3 {
    switch (id) {
      case 6:  // the sweeps
      case 48:
      case 58:
      case 100:
      case 67:  // the growing waves
      case 88:
        return {0, 1.2f, 0};
      case 29:
        return {0, 0.8f, 0};
      case 16:  // the cross stands 3 ahead
        return {0, 3, 0};
      case 21:  // the curving blades, leaving sideways
        return {1.6f, 0.8f, 0};
      case 50:  // the zig-zags and the bouncing blades, leaving at 45 degrees
      case 59:
      case 75:
        return {1.5f, 1.5f, 0};
      case 98:  // the twin flames, leaving at 0.6 across
        return {1.2f, 2, 0};
      default:
        return {0, 2, 0};
    }
  };
  for (int id = 1; id <= kTextedSkills; ++id) {
    const Described d = Describe(id);
    if (!d.hit) continue;
    SCOPED_TRACE(::testing::Message() << id << " " << d.texts.name << ": " << d.texts.damage);
    Cast c;
    const engine::Vec3 at = c.b.Fighter().transform().Position();
    c.b.Find("Trainer").transform().SetPosition(at + offset(id));
    // The rain falls anywhere across the band between "PointUp" and "PointUpRight": here, a band
    // as narrow as the fighter's line.
    if (id == 51) {
      engine::Transform& right = c.b.Find("PointUpRight").transform();
      right.SetPosition({at.x, right.Position().y, 0});
      c.b.Find("Trainer").transform().SetPosition(at + engine::Vec3{0, 4, 0});
    }
    ASSERT_TRUE(c.b.Cast(id));
    for (int frame = 0; frame < 60 * 15 && c.b.Dummy().hits() == 0; ++frame) c.b.Step(1);
    if (c.b.Dummy().hits() == 0) {
      ADD_FAILURE() << "nothing hit the dummy";
      continue;
    }
    const Hit& h = *d.hit;
    const float base = h.atk * 10 + h.mag * 20 + h.fixed;
    const float over = h.type == 0 ? 0 : 1;
    const float slack = h.low == h.high ? 1e-3f : 0.05f * base;
    EXPECT_GE(c.b.Dummy().lastShown(), h.low * base + over - slack);
    EXPECT_LE(c.b.Dummy().lastShown(), h.high * base + over + slack);
  }
}

// A buff's text gives the amount it raises its stat by for the local fighter.
TEST(SkillTexts, EachBuffRaisesItsStatByWhatItsTextSays) {
  for (int id = 1; id <= kTextedSkills; ++id) {
    if (battle::KindOfSkill(id) != battle::SkillKind::Buff) continue;
    const std::string text = Describe(id).texts.text;
    SCOPED_TRACE(::testing::Message() << id << ": " << text);
    Cast c;
    auto& f = c.b.Fighter();
    f.spd = f.Realspd = 1;
    const float before[] = {f.atk, f.mag, f.def, f.res, f.health.MaxVal(), f.Realspd};
    ASSERT_TRUE(c.b.Cast(id));
    const float after[] = {f.atk, f.mag, f.def, f.res, f.health.MaxVal(), f.Realspd};
    int raised = 0;
    for (std::size_t i = 0; i < std::size(before); ++i) {
      if (after[i] == before[i]) continue;
      ++raised;
      char amount[16];
      std::snprintf(amount, sizeof amount, "%g", double(after[i] - before[i]));
      EXPECT_NE(text.find(std::string(" ") + amount + " "), std::string::npos) << amount;
    }
    EXPECT_EQ(raised, 1);
  }
}

}  // namespace
}  // namespace skirmish::skill_texts
