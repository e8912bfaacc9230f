#include "battle/battle_scenes.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "battle/battle_tuning.h"
#include "battle/boss_finder.h"
#include "battle/effect_registry.h"
#include "battle/enemy_finder.h"
#include "battle/hero_catalogue.h"
#include "battle/hero_finder.h"
#include "battle/mana_bar_enemy.h"
#include "battle/opponent_templates.h"
#include "battle/player_controller.h"
#include "battle/player_controller_offline.h"
#include "battle/scene_parts.h"
#include "battle/stat.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synth.h"
#include "engine/core/engine.h"
#include "engine/core/object_ref.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "gear/battle_fighter_look.h"
#include "gear/figure_builders.h"
#include "gear/visor_enemy_battle.h"
#include "profile/outbox_sender.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"

namespace skirmish::battle {

namespace {
using engine::Color;
using engine::Vec2;
namespace ui = engine::ui;

struct BattleSounds {
  engine::AudioClipPtr gong, beep, drums, music;
};

const BattleSounds& Sounds() {
  static const BattleSounds sounds = [] {
    auto clip = [](engine::AudioClip c) { return std::make_shared<const engine::AudioClip>(c); };
    engine::AudioClip drums = engine::synth::DrumHit("Drums", 90, 0.4f);
    for (float at : {0.45f, 0.9f, 1.2f, 1.35f})
      engine::synth::MixInto(drums, engine::synth::DrumHit("Drum", 110, 0.35f), at);
    engine::synth::MusicSpec music;
    music.bpm = 132;
    music.bars = 8;
    music.root = 98;
    music.seed = 21;
    music.volume = 0.45f;
    return BattleSounds{clip(engine::synth::Gong("Gong")),
                        clip(engine::synth::Chime("Beep", 990, 0.25f)), clip(drums),
                        clip(engine::synth::MusicBed("BattleMusic", music))};
  }();
  return sounds;
}

engine::Object& SoundHolder(engine::Engine& e, std::string name, engine::AudioClipPtr clip,
                            bool loop = false) {
  engine::Object& o = e.CreateObject(std::move(name));
  auto& source = o.AddComponent<engine::AudioSource>();
  source.clip = std::move(clip);
  source.loop = loop;
  return o;
}

// A pre-battle portrait of `look`'s wearer under `parent` at `at`.
engine::Object& Portrait(engine::Engine& e, std::string name, engine::Object& parent, Vec2 at,
                         const gear::BattleFighterLook* look, bool isPlayer) {
  engine::Object& o = e.CreateObject(std::move(name), &parent);
  gear::VisorEnemyBattle& visor = gear::BuildPortrait(o, 1.5f);
  ui::UiRect::Of(o).SetAnchoredPosition(at);
  visor.isPlayer = isPlayer;
  if (look != nullptr) {
    visor.PlayerHelmet = look->PlayerHelmet;
    visor.PlayerArmor = look->PlayerArmor;
    visor.PlayerArmorArmRight = look->PlayerArmorArmRight;
    visor.PlayerArmorArmLeft = look->PlayerArmorArmLeft;
    visor.PlayerArmorLegRight = look->PlayerArmorLegRight;
    visor.PlayerArmorLegLeft = look->PlayerArmorLegLeft;
    visor.PlayerWeapon = look->PlayerWeapon;
  }
  return o;
}

// The loading screen: a backdrop, its title, and at child 2 the bar (child 0: fill image child 0,
// percentage child 1).
engine::Object& BuildLoading(engine::Engine& e, engine::Object& canvas) {
  ui::Image& screen = AddImage(e, "Loading", canvas, {0, 0}, {768, 1280}, Color::Bytes(22, 18, 26));
  AddLabel(e, "LoadingTitle", screen.object(), {0, 120}, {700, 80}, "Finding your opponent", 44);
  AddLabel(e, "LoadingHint", screen.object(), {0, 40}, {700, 60}, "Get ready to fight", 28,
           Color::Bytes(200, 190, 170));
  engine::Object& holder = Widget(e, "LoadingBar", screen.object(), {0, -60}, {520, 44});
  ui::Image& frame = AddImage(e, "Bar", holder, {0, 0}, {520, 44}, kPanelColour);
  ui::Image& fill =
      AddImage(e, "Fill", frame.object(), {0, 0}, {500, 28}, Color::Bytes(230, 180, 60));
  fill.fillMethod = ui::FillMethod::Horizontal;
  fill.SetFillAmount(0.1f);
  AddLabel(e, "Percent", frame.object(), {0, 0}, {200, 40}, "10 %", 26);
  return screen.object();
}

// The finish panel: child 0 victory, child 1 defeat, each with its title (child 0), its button
// (child 1) and its amount label (child 2), both off.
struct FinishPanel {
  engine::Object* root = nullptr;
  ui::Label* victoryAmount = nullptr;
  ui::Label* defeatAmount = nullptr;
};

FinishPanel BuildFinish(engine::Engine& e, engine::Object& canvas, std::function<void()> onVictory,
                        std::function<void()> onDefeat) {
  engine::Object& root = Widget(e, "CanvasFinish", canvas, {0, 0}, {768, 1280});
  FinishPanel out{&root};
  auto panel = [&](const char* name, const char* title, Color colour, std::function<void()> go) {
    ui::Image& p = AddImage(e, name, root, {0, 120}, {600, 460}, kPlateColour);
    AddLabel(e, "Title", p.object(), {0, 140}, {560, 100}, title, 72, colour);
    ui::Image& b =
        AddImage(e, "Continue", p.object(), {0, -150}, {320, 90}, Color::Bytes(90, 80, 110));
    b.object().AddComponent<ui::Button>().AddClickHandler(std::move(go));
    AddLabel(e, "ContinueText", b.object(), {0, 0}, {320, 90}, "Continue", 36);
    ui::Label& amount = AddLabel(e, "Amount", p.object(), {0, 10}, {560, 80}, "", 44);
    p.object().SetActive(false);
    return &amount;
  };
  out.victoryAmount =
      panel("Victory", "Victory!", Color::Bytes(250, 215, 90), std::move(onVictory));
  out.defeatAmount = panel("Defeat", "Defeat", Color::Bytes(230, 90, 80), std::move(onDefeat));
  return out;
}

// The hero the store names or the raid boss, known as the scene loads: its look, portrait and
// slots drawn now, not in the frame it is made in. Gives its skills.
std::vector<int> PrepareKnownOpponent(engine::Engine& e, bool hero) {
  if (!hero) {
    e.assets().FindSprite(kBossSprite);
    e.assets().FindSprite(std::string(kPortraitPrefix) + std::string(kBossName));
    return BossFinder::BossSkills();
  }
  const HeroRow* row = FindHero(profile::ProfileStore::Of(e).GetInt(profile::keys::kHeroID));
  if (row == nullptr) return {};
  gear::PrepareBattleLook(e, gear::FighterView::Front, row->gear, row->colour);
  e.assets().FindSprite(std::string(kPortraitPrefix) + std::string(row->name));
  return {row->skills.begin(), row->skills.end()};
}

// What every battle scene holds; the finders are wired to it.
struct BattleScene {
  engine::Object* canvas = nullptr;
  engine::Object* player = nullptr;
  engine::Object* intro = nullptr;
  engine::Object* loading = nullptr;
  engine::Object* visorPlayer = nullptr;
  ui::Label *count = nullptr, *playerName = nullptr, *enemyName = nullptr;
  engine::Object *gong = nullptr, *beep = nullptr, *drums = nullptr, *music = nullptr;
  LifeBar* enemyHealth = nullptr;
};

BattleScene BuildBattleScene(engine::Engine& e, std::span<const int> opponentSkills) {
  BattleScene s;
  // The art of the effects in play, the numbers' glyphs and the local fighter's look and slots,
  // before a first cast or the first frame needs them.
  PrepareFighters(e, opponentSkills);
  // What the menu left in the profile outbox goes on while the battle runs.
  profile::KeepSending(e);
  BuildCamera(e);
  BuildArena(e);
  BuildDivider(e);
  BuildPatrolFields(e);
  e.CreateObject("SoundSource").AddComponent<engine::AudioSource>();
  const BattleSounds& sounds = Sounds();
  s.gong = &SoundHolder(e, "AudioGong", sounds.gong);
  s.beep = &SoundHolder(e, "AudioBeep", sounds.beep);
  s.drums = &SoundHolder(e, "AudioDrums", sounds.drums);
  s.music = &SoundHolder(e, "BattleMusic", sounds.music, true);

  s.player = &BuildLocalFighter(e, tuning::kLocalFighterStart);
  auto& fighter = *s.player->GetComponent<PlayerControllerOffline>();
  s.canvas = &BuildCanvas(e);
  BuildSkillBar(e, *s.canvas);
  fighter.health.bar = &BuildHealthBar(e, *s.canvas, "HealthBar", {-190, -318}, {330, 36});
  s.playerName = &AddLabel(e, "PlayerName", *s.canvas, {-190, -280}, {330, 40}, "", 28);
  s.enemyHealth = &BuildHealthBar(e, *s.canvas, "EnemyHealthBar", {0, 566}, {420, 40});
  s.enemyName = &AddLabel(e, "EnemyName", *s.canvas, {0, 612}, {500, 44}, "", 32);

  // The intro draws over the arena and the HUD; the loading screen over everything.
  engine::Object& intro = e.CreateObject("IntroCanvas");
  intro.AddComponent<ui::UiRect>();
  intro.AddComponent<ui::Canvas>().sortingOrder = 20;
  s.intro = &intro;
  s.visorPlayer = &Portrait(e, "VisorPlayer", intro, {170, -60}, fighter.look.Get(), true);
  fighter.visor = s.visorPlayer;
  s.count =
      &AddLabel(e, "Count", intro, {0, 160}, {700, 160}, "", 120, Color::Bytes(255, 230, 120));
  engine::Object& top = e.CreateObject("LoadingCanvas");
  top.AddComponent<ui::UiRect>();
  top.AddComponent<ui::Canvas>().sortingOrder = 30;
  s.loading = &BuildLoading(e, top);
  return s;
}

template <typename Finder>
void WireFinder(Finder& f, const BattleScene& s) {
  f.player = s.player;
  f.audioGong = s.gong;
  f.audioBeep = s.beep;
  f.audioDrums = s.drums;
  f.audioSource = s.music;
  f.loading = s.loading;
  f.count = s.count;
  f.playerName = s.playerName;
  f.enemyName = s.enemyName;
  f.visorPlayer = s.visorPlayer;
}

void BuildRanked(engine::Engine& e) {
  engine::Engine::Batch batch(e);
  // The opponent is known only once the server answers; the female body it may have is the same
  // for every opponent, so it is drawn now.
  BattleScene s = BuildBattleScene(e, {});
  gear::PrepareBattleLook(e, gear::FighterView::Front, "", "2");
  engine::Object& opponent = BuildOpponent(e, tuning::kOpponentStart, *s.canvas);
  auto& controller = *opponent.GetComponent<PlayerController>();
  controller.health.bar = s.enemyHealth;
  controller.otherPlayer = s.player;
  controller.visorEnemy =
      &Portrait(e, "VisorEnemy", *s.intro, {-170, 330}, controller.look.Get(), false);

  auto& finder = e.CreateObject("EnemyFinder").AddComponent<EnemyFinder>();
  WireFinder(finder, s);
  finder.enemy = &opponent;
  finder.visorEnemy = controller.visorEnemy;
  FinishPanel finish = BuildFinish(
      e, *s.canvas,
      [f = engine::ComponentRef<EnemyFinder>(finder)] {
        if (f) f->GoToBounty();
      },
      [f = engine::ComponentRef<EnemyFinder>(finder)] {
        if (f) f->GoToMenu();
      });
  finder.canvasFinish = finish.root;
  finder.crownsV = finish.victoryAmount;
  finder.crownsL = finish.defeatAmount;
}

// The hero and raid scenes: the opponent is created at "Spawn" by the finder, which wires it to
// the scene's mana and health bars; the finish panel's buttons call `onVictory` and `onDefeat`.
template <typename Finder>
void BuildSpawnedBattle(engine::Engine& e, const char* finderName, bool heroes,
                        void (Finder::*onVictory)(), void (Finder::*onDefeat)()) {
  engine::Engine::Batch batch(e);
  BattleScene s = BuildBattleScene(e, PrepareKnownOpponent(e, heroes));
  engine::Object& spawn = e.CreateObject("Spawn");
  spawn.transform().localPosition = tuning::kOpponentStart;
  auto& finder = e.CreateObject(finderName).AddComponent<Finder>();
  WireFinder(finder, s);
  finder.spawn = &spawn;
  finder.visorEnemy = &BuildOpponentPictures(e, *s.intro, heroes);
  finder.enemyBar = &BuildEnemyManaBar(e, *s.canvas);
  finder.enemyHealthBar = s.enemyHealth;
  finder.canvasFinish = BuildFinish(
                            e, *s.canvas,
                            [f = engine::ComponentRef<Finder>(finder), onVictory] {
                              if (f) (f.Get()->*onVictory)();
                            },
                            [f = engine::ComponentRef<Finder>(finder), onDefeat] {
                              if (f) (f.Get()->*onDefeat)();
                            })
                            .root;
}
}  // namespace

void RegisterBattles(engine::Engine& engine) {
  RegisterBattleParts(engine);
  RegisterOpponentTemplates(engine);
  engine.RegisterScene("Battle", [](engine::Engine& e) { BuildRanked(e); });
  engine.RegisterScene("BattleHero", [](engine::Engine& e) {
    BuildSpawnedBattle<HeroFinder>(e, "HeroFinder", true, &HeroFinder::GoToBounty,
                                   &HeroFinder::GoToMenu);
  });
  // The raid's finish leads on the same way, won or lost.
  engine.RegisterScene("BattleRaid", [](engine::Engine& e) {
    BuildSpawnedBattle<BossFinder>(e, "BossFinder", false, &BossFinder::GoToMenu,
                                   &BossFinder::GoToMenu);
  });
}

}  // namespace skirmish::battle
