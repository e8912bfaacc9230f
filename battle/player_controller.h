// The computer-steered opponent: another player's stored fighter (built from the opponent record),
// a hero or the raid boss (built by their templates, set-up only reads their stats). Once set up
// it steers itself each frame: it follows the local fighter sideways while patrolling up and down,
// steps aside from skill objects about to hit it and moves away from the others it sees. Effects
// reach it through `FighterRef` (battle/fighter_ref.h); its skill choice is its `ManaBarEnemy`.
//
//   profile.SetString(keys::kEnemyData, record);
//   if (!opponent.SetupEnemy()) ...  // not an opponent record: nothing changed, not ready
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/dmg_text.h"
#include "battle/stat.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"
#include "engine/math/vec.h"
#include "engine/prefs/prefs.h"
#include "engine/render/sprite.h"
#include "gear/fighter_colours.h"

namespace engine {
class Animator;
class AudioSource;
class Object;
class SpriteRenderer;
}  // namespace engine
namespace skirmish::gear {
class BattleFighterLook;
}

namespace skirmish::battle {

class PlayerController : public engine::Behaviour {
 public:
  // An object seen by the vision circle, held by a weak handle.
  struct Seen {
    engine::ObjectRef object;
  };

  bool isReady = false;
  bool isHero = false;
  bool isBoss = false;
  float radiusBody = 2;
  bool heroFemale = false;
  int rev = 1;
  engine::Vec2 move{}, center{};
  engine::ObjectRef manaBar;
  engine::ObjectRef otherPlayer;
  engine::Vec2 steering{};
  float rangeVision = 0;
  float prioritySteering = 0;
  std::vector<Seen> attackObjects;
  engine::ComponentRef<engine::AudioSource> Audio;
  std::array<engine::AudioClipPtr, 6> hurt{};  // hurt1 .. hurt6
  std::string textDmg, textHeal;
  engine::ComponentRef<engine::SpriteRenderer> PlayerHair, PlayerFace, PlayerBackHair, PlayerEyes,
      PlayerHead, PlayerBody, PlayerArmRight, PlayerArmLeft, PlayerLegRight, PlayerLegLeft;
  engine::ComponentRef<gear::BattleFighterLook> look;  // holds the eight gear pieces, front view
  std::array<engine::ObjectRef, 6> PlayerSkill{};      // PlayerSkill1 .. PlayerSkill6
  std::string GearAux, GearOp;
  int Gearvalue = 0;
  int GearSection = 0;
  std::string skillsAux, skillsOp;
  int skillsValue = 0;
  std::shared_ptr<const engine::Sprite> tmpSprite;
  engine::Color skinWhite = gear::Palette().skin[0], skinBrown = gear::Palette().skin[1],
                skinBlack = gear::Palette().skin[2];
  engine::Color White = gear::Palette().hair[0], Green = gear::Palette().hair[1],
                Blue = gear::Palette().hair[2], Brown = gear::Palette().hair[3],
                Red = gear::Palette().hair[4], Yellow = gear::Palette().hair[5];
  Stat health;
  float atk = 0, def = 0, res = 0, mag = 0, reg = 0, col = 0;
  float spd = 0;      // current speed, units per second; 0 while frozen or rooted
  float Realspd = 0;  // running speed, units per second
  engine::ObjectRef Player;
  engine::ComponentRef<engine::Animator> pjAnimator;
  std::string enemyData, gearData, colorsData, skillsData, statsData, nameData;
  engine::ObjectRef visorEnemy;

  std::string TypeName() const override { return "PlayerController"; }

  // Sets the opponent up for its battle mode. False (and nothing changed, the opponent not
  // ready) when a ranked opponent's `EnemyData` is no opponent record, so the battle can leave.
  bool SetupEnemy();
  // At least 81 characters, the gear, skills and stats pieces well formed.
  static bool IsOpponentRecord(std::string_view record);
  // An opponent record's pieces, as set-up cuts them; `record` must be one.
  struct RecordPieces {
    std::string_view gear, skills, stats, colour, name;
  };
  static RecordPieces CutRecord(std::string_view record);
  // The pictures an opponent set up from `record` shows: its gear and body seen from the front
  // (its portrait's too) and its slots' icons, by key, each once. Drawn before its set-up, so the
  // frame it arrives in draws none.
  static std::vector<std::string> RecordPictures(std::string_view record);

  void GetDmg(float dmg, int type);
  void GetHeal(float heal);
  void SetSkills(int IDSkill, int skillSlot);

  void SetHelmet(int id);
  void SetArmor(int id);
  void SetArmorArms(int id);
  void SetArmorLegs(int id);
  void SetArmorWeapon(int id);
  void SetArmorTrinket(int id);

  // The vision circle's contacts: skill objects ("AttackObject", not on layer 8 or 9) enter the
  // vision list once and leave it when they stop touching.
  void SeeObject(engine::Object& o);
  void LoseObject(engine::Object& o);

  void OnCollisionEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;

 private:
  bool RankedSteps();
  void HeroSteps();
  void BossSteps();
  // What the hero and boss steps share: the local fighter, the name, walking, the vision circle.
  void TemplateSteps();
  // Vision radius, `EnemyStatsFight`, animator and own object.
  void CommonSteps();
  void StatsSteps(float speedBase);
  void ShowPortrait(int childNumber);
  void ApplyLooks(const std::string& colour);

  // A ranked opponent's `EnemyColor` digit 0 is "2": the female hurt sounds (read at set-up, the
  // only time it is written).
  bool rankedFemale_ = false;
  // `RaidBattleDamage`, held from the first hit on so a hit finds no key by name (the store
  // lives as long as the engine, which outlives its scenes).
  engine::Prefs::IntKey raidBattleDamage_;
  FloatingNumber dmgNumber_, healNumber_;
};

}  // namespace skirmish::battle
