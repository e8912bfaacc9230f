/*
 * Waits for the arena's two fighters, then dresses them both in the same frame. Until that
 * happens, each update looks up the tagged objects and copies name, colours and gear from their
 * data holders into the manager's fields. Once both sets are complete, dressing picks a view from
 * each fighter's position, tints hair and skin, and reads item ids from the gear string. Each slot
 * setter wraps its renderers in a piece array and has the slot's plan applied to it.
 */
#include "gear/battle_manager.h"

#include <array>
#include <optional>

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "gear/fighter_colours.h"
#include "gear/figure_pieces.h"
#include "gear/player_battle_info.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"

namespace skirmish::gear {
namespace {

// Child indices under the rig; they must match the order in which BuildArenaFighter creates the
// parts.
enum RigChild { kHead = 0, kRightLeg, kLeftLeg, kBody, kRightArm, kLeftArm };
constexpr int kRigParts = 6;

// Passes null on, so Dress can chain lookups without testing each step.
engine::Object* ChildOf(engine::Object* o, std::size_t index) {
  return o ? o->GetChild(index) : nullptr;
}
engine::SpriteRenderer* RendererOf(engine::Object* o) {
  return o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// Cell `index` of a gear string read as a decimal number; nothing for a short or garbled cell.
std::optional<int> GearCell(std::string_view gear, std::size_t index) {
  // A cell is three digits and a separator, which is not looked at. In "000,001,000,001,001,000"
  // cell 1 starts at 4 and gives 1; cell 5 ends exactly at length 23, so the last cell needs no
  // separator.
  const std::size_t at = index * 4;
  if (at + 3 > gear.size()) return std::nullopt;
  int value = 0;
  for (char c : gear.substr(at, 3)) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

void Apply(Slot slot, int id, bool front, WorldPieces pieces) {
  ApplyToWorld(PlanSlot(front ? Dresser::ArenaFront : Dresser::ArenaBack, slot, id), pieces);
}

bool Missing(const std::string& a, const std::string& b, const std::string& c) {
  return a.empty() || b.empty() || c.empty();
}

}  // namespace

void BattleManager::OnUpdate() {
  if (state != 0) return;
  // Looked up afresh each frame, since fighters can come and go while the manager waits.
  objects = engine().FindObjectsWithTag("Player");
  // The first fighter is read from objects[0] and the second from objects[1], whatever i is. With
  // both holders filled, pass 0 takes the first and pass 1 takes the second and dresses them, all
  // in one frame. While a value of the first is empty, the second is not read.
  for (std::size_t i = 0; i < objects.size() && state == 0; ++i) {
    if (Missing(colors1, gear1, name1)) {
      if (auto* info = objects[0]->GetComponent<PlayerBattleInfo>()) {
        name1 = info->playername;
        colors1 = info->colors;
        gear1 = info->gear;
      }
    } else if (Missing(colors2, gear2, name2) && objects.size() >= 2 &&
               objects[i]->name() != name1) {
      if (auto* info = objects[1]->GetComponent<PlayerBattleInfo>()) {
        name2 = info->playername;
        colors2 = info->colors;
        gear2 = info->gear;
      }
      if (!Missing(colors2, gear2, name2)) {
        SetSets();
        state = 1;
      }
    }
  }
}

void BattleManager::SetSets() {
  // OnUpdate has checked the count already, but this method is public and uses both indices.
  if (objects.size() < 2) return;
  Dress(*objects[0], colors1, gear1);
  Dress(*objects[1], colors2, gear2);
  StartBattle();
}

void BattleManager::Dress(engine::Object& fighter, const std::string& colours,
                          const std::string& gear) {
  engine::Object* rig = fighter.GetChild(0);
  std::array<engine::Object*, kRigParts> parts{};
  for (int i = 0; i < kRigParts; ++i) parts[static_cast<std::size_t>(i)] = ChildOf(rig, i);
  engine::SpriteRenderer* hair = RendererOf(ChildOf(parts[kHead], 0));

  // A marker the scene lacks counts as far away; a tie is the back view.
  const engine::Object* up = engine().Find("PointUp");
  const engine::Object* down = engine().Find("PointDown");
  const engine::Vec3 at = fighter.transform().Position();
  // The front view needs both markers present and PointUp strictly nearer.
  dir = up && down &&
        Distance(at, up->transform().Position()) < Distance(at, down->transform().Position());
  if (dir && hair) hair->SetSprite(kArenaHairKey);

  std::array<engine::SpriteRenderer*, kRigParts> skin{};
  for (std::size_t i = 0; i < skin.size(); ++i) skin[i] = RendererOf(parts[i]);
  TintFighter(colours, std::span(&hair, 1), skin);

  auto cell = [&gear](std::size_t index) { return GearCell(gear, index); };
  // A cell that cannot be read skips its slot, which keeps what it shows. Cells 0 to 4 are used.
  if (auto id = cell(0)) SetHelmet(*id, RendererOf(ChildOf(parts[kHead], 1)), dir);
  if (auto id = cell(1)) SetArmor(*id, RendererOf(ChildOf(parts[kBody], 0)), dir);
  // Gloves here and the weapon below are passed false, so they follow the ArenaBack plan in both
  // views.
  if (auto id = cell(2))
    SetArmorArms(*id, RendererOf(ChildOf(parts[kRightArm], 0)),
                 RendererOf(ChildOf(parts[kLeftArm], 0)), false);
  if (auto id = cell(3))
    SetArmorLegs(*id, RendererOf(ChildOf(parts[kRightLeg], 0)),
                 RendererOf(ChildOf(parts[kLeftLeg], 0)), dir);
  if (auto id = cell(4)) SetArmorWeapon(*id, RendererOf(ChildOf(parts[kRightArm], 1)), false);
}

void BattleManager::SetHelmet(int32_t Gearvalue, engine::SpriteRenderer* PlayerHelmet, bool front) {
  // Holds just the renderer this slot dresses; the other setters fill their own entries in the
  // same way.
  WorldPieces pieces{};
  pieces[static_cast<std::size_t>(Piece::Helmet)] = PlayerHelmet;
  Apply(Slot::Helmet, Gearvalue, front, pieces);
}

void BattleManager::SetArmor(int32_t Gearvalue, engine::SpriteRenderer* PlayerArmor, bool front) {
  WorldPieces pieces{};
  pieces[static_cast<std::size_t>(Piece::Armor)] = PlayerArmor;
  Apply(Slot::Armour, Gearvalue, front, pieces);
}

void BattleManager::SetArmorArms(int32_t Gearvalue, engine::SpriteRenderer* PlayerArmorArmRight,
                                 engine::SpriteRenderer* PlayerArmorArmLeft, bool front) {
  WorldPieces pieces{};
  pieces[static_cast<std::size_t>(Piece::ArmRight)] = PlayerArmorArmRight;
  pieces[static_cast<std::size_t>(Piece::ArmLeft)] = PlayerArmorArmLeft;
  Apply(Slot::Arms, Gearvalue, front, pieces);
}

// The right boot comes before the left. Both have the same type, so swapped arguments would
// compile and dress the wrong legs.
void BattleManager::SetArmorLegs(int32_t Gearvalue, engine::SpriteRenderer* PlayerArmorLegRight,
                                 engine::SpriteRenderer* PlayerArmorLegLeft, bool front) {
  WorldPieces pieces{};
  pieces[static_cast<std::size_t>(Piece::LegRight)] = PlayerArmorLegRight;
  pieces[static_cast<std::size_t>(Piece::LegLeft)] = PlayerArmorLegLeft;
  Apply(Slot::Legs, Gearvalue, front, pieces);
}

void BattleManager::SetArmorWeapon(int32_t Gearvalue, engine::SpriteRenderer* PlayerWeapon,
                                   bool front) {
  WorldPieces pieces{};
  pieces[static_cast<std::size_t>(Piece::Weapon)] = PlayerWeapon;
  Apply(Slot::Weapon, Gearvalue, front, pieces);
}

void BattleManager::StartBattle() {
  profile::ProfileStore::Of(engine()).SetInt(profile::keys::kManaBarRun, 1);
}

}  // namespace skirmish::gear
