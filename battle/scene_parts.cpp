/*
 * Builds a battle scene's objects in code: arena, camera, canvas, fighters, training dummy and the
 * bars on the screen. A fighter or opponent gets its controller first, then the rig, the parts
 * and, for opponents, the senses and slots, and that order fixes the child numbers noted beside
 * the calls. Parts are tied together partly by references stored in the controller and partly by
 * object names, which the skill slots look up later. The floating-number templates are registered
 * under the same names that are handed to the fighters, and the preparing functions get glyphs,
 * icons and looks ready ahead of the fight.
 */
#include "battle/scene_parts.h"

#include <memory>
#include <string>
#include <vector>

#include "battle/battle_art.h"
#include "battle/battle_tuning.h"
#include "battle/detect_trigger_fields.h"
#include "battle/dmg_text.h"
#include "battle/effect_registry.h"
#include "battle/mana_bar.h"
#include "battle/mana_bar_enemy.h"
#include "battle/name_tag.h"
#include "battle/number_art.h"
#include "battle/player_controller.h"
#include "battle/player_controller_offline.h"
#include "battle/skill.h"
#include "battle/skill_icons.h"
#include "battle/skill_table.h"
#include "battle/skills_manager.h"
#include "battle/stat.h"
#include "battle/trainer.h"
#include "battle/vision_circle.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synth.h"
#include "engine/core/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "gear/battle_fighter_look.h"
#include "gear/figure_builders.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"

namespace skirmish::battle {

namespace {
using engine::Color;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

// One hurt sound: a falling tone.
engine::AudioClipPtr HurtTone(std::string name, float from, float to, float seconds,
                              engine::synth::Waveform wave) {
  engine::synth::ToneSpec tone;
  tone.frequency = from;
  tone.endFrequency = to;
  tone.seconds = seconds;
  tone.wave = wave;
  tone.volume = 0.5f;
  return std::make_shared<const engine::AudioClip>(engine::synth::Tone(std::move(name), tone));
}

// Both colours are used twice, in the templates and in the glyph preparation of
// `RegisterBattleParts`; a number in a colour that was not prepared there would miss its glyphs at
// the first hit.
constexpr Color kDmgColour = Color::Bytes(255, 235, 90);
constexpr Color kHealColour = Color::Bytes(110, 240, 110);

// Shared by the damage and the heal template, which differ in nothing but the colour.
void NumberTemplate(engine::Object& root, Color colour) {
  root.AddComponent<DmgText>();
  auto& r = root.AddComponent<engine::SpriteRenderer>();
  r.color = colour;
  // Higher than the name tag (95) and the immobile mark (90), so numbers are not hidden behind
  // them.
  r.sortingOrder = 200;
  // The text and alpha the number shows, for readers of the label.
  auto& label = root.AddComponent<ui::Label>();
  label.color = colour;
}

// A skill slot: icon, button bound to its cast, the cost label (child 0) and the cooldown overlay
// (child 1).
engine::Object& BuildSlot(engine::Engine& e, std::string name, engine::Object& parent, Vec2 at,
                          Vec2 size, bool isPlayer) {
  ui::Image& icon = AddImage(e, std::move(name), parent, at, size, Color::White());
  // The picture of an empty slot, until a skill's own icon takes its place.
  icon.SetSprite("Skills/None");
  auto& button = icon.object().AddComponent<ui::Button>();
  auto& slot = icon.object().AddComponent<Skill>();
  // `Skill` reads this flag when it looks up its sibling slots, its mana bar and its stats, so it
  // has to be set before the slot starts.
  slot.isPlayer = isPlayer;
  // The handler holds a reference to the `Skill` on the button's own object, so the two belong
  // together and the component must not be removed alone.
  button.AddClickHandler([&slot] { slot.CastSkill(); });
  // The layout is drawn for a 104-unit tile. An opponent's 80-unit slot gives k = 0.77, which
  // moves the cost label to about (23, -23) and its box to about 28 units; the font size stays 24.
  const float k = size.x / 104;
  // Inside the tile's corner, so a cooldown shade dims it with the whole tile.
  AddLabel(e, "Cost", icon.object(), {30 * k, -30 * k}, {36 * k, 36 * k}, "", 24);  // child 0
  // `Skill` reaches the label and this shade by child index (0 and 1), so a new child must go
  // after both.
  ui::Image& overlay =
      AddImage(e, "Cooldown", icon.object(), {0, 0}, size, Color{0, 0, 0, 0.6f});  // child 1
  overlay.SetSprite(kCooldownShade);  // the tile's own outline: rounded and exactly over it
  overlay.fillMethod = ui::FillMethod::Vertical;
  // The shade covers the whole tile; as a raycast target it would take the clicks meant for the
  // button beneath.
  overlay.raycastTarget = false;
  // Empty means ready: `Skill::Reload` fills the shade and `Skill::OnUpdate` drains it.
  overlay.SetFillAmount(0);
  return icon.object();
}

// Shadow, damage floor, name label and immobile mark (children 1 to 4) after the rig, then the
// hit box, the body stopped by walls, the sound source and the floating-number templates.
template <typename Fighter>
void BuildFighterParts(engine::Engine& e, engine::Object& root, Fighter& fighter, Vec2 hitBox,
                       float labelHeight) {
  // Expects the rig to be child 0 already. The creation order below sets the indices, so new
  // children belong after the existing ones.
  AddSprite(e, "Shadow", &root, {0, 0.02f, 0}, "Arena/Shadow", -10);  // child 1
  engine::Object& floor = e.CreateObject("DmgFloor", &root);          // child 2
  floor.SetTag("DmgFloorCollider");
  auto& floorBox = floor.AddComponent<engine::BoxCollider>();
  floorBox.size = tuning::kFloorBox;
  // A trigger reports overlaps without blocking, so this box does not act as an obstacle the way
  // the hit box does.
  floorBox.isTrigger = true;
  engine::Object& name = e.CreateObject("NameLabel", &root);  // child 3
  name.transform().localPosition = {0, labelHeight, 0};
  auto& tag = name.AddComponent<NameTag>();
  // The tag gets the same height as the transform above, so the two have to change together.
  tag.above = labelHeight;
  tag.ceiling = tuning::kNameTagCeiling;
  name.AddComponent<ui::Label>();
  name.AddComponent<engine::SpriteRenderer>().sortingOrder = 95;
  auto& immobile = AddSprite(e, "Immobile", &root, {0, 0.2f, 0}, "Arena/Immobile", 90);  // child 4
  // Hidden at first; the object still exists and keeps index 4 while inactive.
  immobile.object().SetActive(false);

  auto& hit = root.AddComponent<engine::BoxCollider>();
  hit.size = hitBox;
  // Lifts the box by half its height, so it stands on the root's origin instead of being centred
  // on it: a box 1.6 high reaches from 0 to 1.6.
  hit.offset = {0, hitBox.y / 2};
  root.AddComponent<engine::Body>();
  fighter.Audio = &root.AddComponent<engine::AudioSource>();
  // These are template names, not texts to show; they match what `RegisterBattleParts` registers.
  fighter.textDmg = std::string(kDmgTextTemplate);
  fighter.textHeal = std::string(kHealTextTemplate);
}

// The paper-doll rig (child 0, dressed in `view`) and the fighter's references to its parts.
template <typename Fighter>
void BuildFighterRig(engine::Engine& e, engine::Object& root, Fighter& fighter,
                     gear::FighterView view) {
  // Has to run before `BuildFighterParts`, or the rig would not be child 0 and the later indices
  // would shift.
  engine::Object& rig = e.CreateObject("Rig", &root);  // child 0
  rig.AddComponent<engine::Animator>();
  const gear::FighterRig built = gear::BuildFighterRig(rig, view);
  using profile::BodyPart;
  // `built.body` is indexed by the numeric value of `BodyPart`, so the enum and the rig builder
  // must agree on the order.
  auto part = [&](BodyPart p) { return built.body[static_cast<size_t>(p)]; };
  fighter.PlayerHair = part(BodyPart::Hair);
  fighter.PlayerBackHair = part(BodyPart::BackHair);
  fighter.PlayerHead = part(BodyPart::Head);
  fighter.PlayerBody = part(BodyPart::Body);
  fighter.PlayerArmRight = part(BodyPart::RightArm);
  fighter.PlayerArmLeft = part(BodyPart::LeftArm);
  fighter.PlayerLegRight = part(BodyPart::RightLeg);
  fighter.PlayerLegLeft = part(BodyPart::LeftLeg);
  // Compiled in only for a fighter type that declares both members, which lets one template serve
  // controllers with and without a face. Even then the two are filled for the front view alone;
  // seen from the back they keep their initial value.
  if constexpr (requires {
                  fighter.PlayerFace;
                  fighter.PlayerEyes;
                }) {
    if (view == gear::FighterView::Front) {
      fighter.PlayerFace = part(BodyPart::Face);
      fighter.PlayerEyes = part(BodyPart::Eyes);
    }
  }
  fighter.look = built.look;
}

// What every opponent carries after its parts: the patrol sensor (child 5), the vision circle
// (child 6) and its slots under child 7.
void BuildOpponentSenses(engine::Engine& e, engine::Object& root, PlayerController& fighter) {
  root.SetTag("PlayerBattleEnemy");
  engine::Object& sensor = e.CreateObject("FieldSensor", &root);  // child 5
  sensor.AddComponent<DetectTriggerFields>();
  auto& sensorBox = sensor.AddComponent<engine::BoxCollider>();
  sensorBox.size = tuning::kFloorBox;
  // The counterpart of the strips made by `BuildPatrolFields`: both sides are triggers, so an
  // opponent walks through a field while its sensor notices it.
  sensorBox.isTrigger = true;
  engine::Object& vision = e.CreateObject("Vision", &root);  // child 6
  vision.AddComponent<VisionCircle>();
  vision.AddComponent<engine::CircleCollider>().isTrigger = true;
  // The slots hang exactly two levels below the fighter, because `Skill::CasterObject` climbs from
  // slot to holder to fighter. Another level in between would make the wrong object the caster.
  engine::Object& slots = e.CreateObject("SkillsEnemy", &root);  // child 7: the slots' parent
  // Six 80-unit slots, 100 apart, run from x = -250 to 250. Their names, "Skill1Enemy" to
  // "Skill6Enemy", are the ones `Skill::FindSide` searches for.
  for (int i = 0; i < 6; ++i)
    fighter.PlayerSkill[static_cast<size_t>(i)] =
        &BuildSlot(e, "Skill" + std::to_string(i + 1) + "Enemy", slots,
                   {-250.0f + 100.0f * float(i), 560}, {80, 80}, false);
}
}  // namespace

// The base of `AddImage` and `AddLabel`: an object with a rectangle, to which they add what is
// drawn.
engine::Object& Widget(engine::Engine& e, std::string name, engine::Object& parent, Vec2 pos,
                       Vec2 size) {
  engine::Object& o = e.CreateObject(std::move(name), &parent);
  auto& r = o.AddComponent<ui::UiRect>();
  r.SetSizeDelta(size);
  r.SetAnchoredPosition(pos);
  return o;
}

ui::Image& AddImage(engine::Engine& e, std::string name, engine::Object& parent, Vec2 pos,
                    Vec2 size, Color colour) {
  engine::Object& o = Widget(e, std::move(name), parent, pos, size);
  auto& image = o.AddComponent<ui::Image>();
  image.color = colour;
  return image;
}

ui::Label& AddLabel(engine::Engine& e, std::string name, engine::Object& parent, Vec2 pos,
                    Vec2 size, std::string text, int fontSize, Color colour) {
  engine::Object& o = Widget(e, std::move(name), parent, pos, size);
  auto& label = o.AddComponent<ui::Label>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.color = colour;
  label.alignment = ui::TextAlign::Center;
  label.bold = true;
  return label;
}

// `parent` may be null, as for the arena's pieces; `at` is then a position in the world instead of
// one relative to a parent.
engine::SpriteRenderer& AddSprite(engine::Engine& e, std::string name, engine::Object* parent,
                                  Vec3 at, std::string_view sprite, int order) {
  engine::Object& o = e.CreateObject(std::move(name), parent);
  o.transform().localPosition = at;
  auto& r = o.AddComponent<engine::SpriteRenderer>();
  r.SetSprite(sprite);
  r.sortingOrder = order;
  return r;
}

// Synthesised at the first call and kept for the rest of the program, so later fighters share the
// same clips.
const std::array<engine::AudioClipPtr, 6>& FighterHurtClips() {
  static const std::array<engine::AudioClipPtr, 6> clips = [] {
    std::array<engine::AudioClipPtr, 6> out;
    for (int i = 0; i < 6; ++i) {
      // Two groups of three: 260, 290 and 320 for the first, 520, 550 and 580 for the second. Each
      // tone falls to 60 percent of its start, so the first goes from 260 to 156.
      const float from = (i >= 3 ? 520.0f : 260.0f) + 30.0f * float(i % 3);
      out[i] = HurtTone("Hurt" + std::to_string(i + 1), from, from * 0.6f, 0.22f,
                        engine::synth::Waveform::Saw);
    }
    return out;
  }();
  return clips;
}

// Has six entries like the fighters' clips so that both fit the same `hurt` field, but only the
// first three are filled. Code that picks a clip must keep to 0 and 1 for hurts and 2 for the
// roar.
const std::array<engine::AudioClipPtr, 6>& BossHurtClips() {
  static const std::array<engine::AudioClipPtr, 6> clips = [] {
    std::array<engine::AudioClipPtr, 6> out;
    out[0] = HurtTone("BossHurt1", 110, 70, 0.35f, engine::synth::Waveform::Saw);
    out[1] = HurtTone("BossHurt2", 95, 60, 0.4f, engine::synth::Waveform::Saw);
    out[2] = HurtTone("BossRoar", 70, 40, 1.6f, engine::synth::Waveform::Square);
    return out;
  }();
  return clips;
}

void RegisterBattleParts(engine::Engine& engine) {
  // Every battle scene registers them; once is enough.
  if (engine.assets().HasTemplate(kDmgTextTemplate)) return;
  // Runs once, like everything after the check above: the damage template stands as the mark for
  // the whole set, so a new registration placed here is covered by it too.
  RegisterBattleArt(engine);
  engine.assets().RegisterTemplate(std::string(kDmgTextTemplate),
                                   [](engine::Object& root) { NumberTemplate(root, kDmgColour); });
  engine.assets().RegisterTemplate(std::string(kHealTextTemplate),
                                   [](engine::Object& root) { NumberTemplate(root, kHealColour); });
  // The numbers' glyphs are drawn when a battle scene is built, not at the first hit.
  EffectRegistry::Of(engine).AddPrepare([](engine::Engine& e) {
    NumberArt::Of(e).Prepare(kDmgColour);
    NumberArt::Of(e).Prepare(kHealColour);
  });
}

void PrepareFighters(engine::Engine& engine, std::span<const int> opponentSkills) {
  const profile::ProfileStore store = profile::ProfileStore::Of(engine);
  std::vector<int> skills = SkillIds(store.GetString(profile::keys::kSkills));
  // The lists are simply joined, so a skill that both sides carry appears twice.
  skills.insert(skills.end(), opponentSkills.begin(), opponentSkills.end());
  EffectRegistry::Of(engine).Prepare(engine, skills);
  // The returned sprite is dropped on purpose; the call is made for its effect of having the icon
  // ready.
  for (int id : skills) engine.assets().FindSprite(SkillIcon(id));
  // Covers the local fighter alone, who is seen from behind; an opponent's look is not prepared
  // here.
  gear::PrepareBattleLook(engine, gear::FighterView::Back, store.GetString(profile::keys::kGear),
                          store.GetString(profile::keys::kColor));
}

void BuildCamera(engine::Engine& e) {
  engine::Object& cam = e.CreateObject("Main Camera");
  cam.transform().localPosition = tuning::kCameraAt;
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.orthographicSize = tuning::kCameraSize;
  camera.backgroundColor = Color::Bytes(40, 34, 30);
}

void BuildArena(engine::Engine& e) {
  using namespace tuning;
  // Tiles are placed two units apart, starting one below the arena's bottom and going past its
  // top, with columns from 4 left to 4 right of the centre. Order -100 keeps them under the
  // divider (-95) and the walls (-90).
  for (float y = kArenaBottom - 1; y < kArenaTop + 2; y += 2)
    for (float x = kSidestepX - 4; x <= kSidestepX + 4; x += 2)
      AddSprite(e, "Floor", nullptr, {x, y, 0}, "Arena/Floor", -100);
  const float width = 2 * kArenaHalfWidth, height = kArenaTop - kArenaBottom;
  struct WallSpec {
    const char* name;
    Vec3 at;
    Vec2 size;
  };
  // The top and bottom walls are one thickness longer than the arena is wide, half of it at each
  // end, to close the corners with the side walls.
  const WallSpec walls[] = {
      {"WallLeft", {kArenaLeft, (kArenaTop + kArenaBottom) / 2, 0}, {kWallThickness, height}},
      {"WallRight", {kArenaRight, (kArenaTop + kArenaBottom) / 2, 0}, {kWallThickness, height}},
      {"WallTop", {kSidestepX, kArenaTop, 0}, {width + kWallThickness, kWallThickness}},
      {"WallBottom", {kSidestepX, kArenaBottom, 0}, {width + kWallThickness, kWallThickness}},
  };
  for (const WallSpec& w : walls) {
    auto& r = AddSprite(e, w.name, nullptr, w.at, "Arena/Wall", -90);
    // The wall picture counts as 0.4 units square, so dividing by 0.4 gives the stretch: a length
    // of 8 needs a scale of 20. The collider below is also 0.4 square and grows with the same
    // transform, so picture and obstacle stay equal; giving it the full size would scale it twice.
    r.object().transform().localScale = {w.size.x / 0.4f, w.size.y / 0.4f, 1};
    r.object().SetTag("Respawn");
    auto& box = r.object().AddComponent<engine::BoxCollider>();
    box.size = {0.4f, 0.4f};
  }
  // Bare markers with a name and a position, nothing to see or to hit.
  for (auto [name, at] : {std::pair{"PointUp", kPointUp}, std::pair{"PointUpRight", kPointUpRight},
                          std::pair{"PointDown", kPointDown}})
    e.CreateObject(name).transform().localPosition = at;
}

void BuildDivider(engine::Engine& e) {
  auto& line = AddSprite(e, "Divider", nullptr, {tuning::kSidestepX, tuning::kArenaMidline, 0},
                         "Arena/Wall", -95);
  line.color = Color{1, 1, 1, 0.3f};
  line.object().transform().localScale = {2 * tuning::kArenaHalfWidth / 0.4f, 0.1f / 0.4f, 1};
  line.object().SetTag("Respawn");
  line.object().AddComponent<engine::BoxCollider>().size = {0.4f, 0.4f};
}

void BuildPatrolFields(engine::Engine& e) {
  for (float y : tuning::kPatrolFieldRows) {
    engine::Object& field = e.CreateObject("PatrolField");
    field.transform().localPosition = {tuning::kSidestepX, y, 0};
    field.SetTag("Finish");
    auto& box = field.AddComponent<engine::BoxCollider>();
    box.size = {2 * tuning::kArenaHalfWidth, tuning::kPatrolFieldDepth};
    // Without this the strip would be a solid wall across the arena.
    box.isTrigger = true;
  }
}

engine::Object& BuildCanvas(engine::Engine& e) {
  engine::Object& canvas = e.CreateObject("Canvas");
  canvas.AddComponent<ui::UiRect>();
  canvas.AddComponent<ui::Canvas>().sortingOrder = 10;
  return canvas;
}

engine::Object& BuildLocalFighter(engine::Engine& e, Vec3 at) {
  engine::Engine::Batch batch(e);
  engine::Object& root = e.CreateObject("LocalFighter");
  root.transform().localPosition = at;
  root.SetTag("Player");
  auto& fighter = root.AddComponent<PlayerControllerOffline>();
  // The rig comes before the parts so that it becomes child 0; the controller already sits on the
  // root because both calls fill its fields.
  BuildFighterRig(e, root, fighter, gear::FighterView::Back);
  BuildFighterParts(e, root, fighter, tuning::kFighterHitBox, tuning::kFighterLabelHeight);
  fighter.hurt = FighterHurtClips();
  fighter.health.maxVal = 50;
  fighter.health.currentVal = 50;
  return root;
}

// Does not create a mana bar. `WireEnemyBar` has to come afterwards, since the last call here is
// what fills `PlayerSkill`.
void BuildOpponentFrame(engine::Engine& e, engine::Object& root, PlayerController& fighter) {
  BuildFighterRig(e, root, fighter, gear::FighterView::Front);
  BuildFighterParts(e, root, fighter, tuning::kFighterHitBox, tuning::kFighterLabelHeight);
  fighter.hurt = FighterHurtClips();
  BuildOpponentSenses(e, root, fighter);
}

void BuildMonsterFrame(engine::Engine& e, engine::Object& root, PlayerController& fighter,
                       std::string_view sprite, Vec2 hitBox) {
  engine::Object& rig = e.CreateObject("Rig", &root);  // child 0
  rig.AddComponent<engine::Animator>();
  // The picture is a child of the rig, not of the root, so the root's child indices are the same
  // as for a dressed fighter. The references to hair, head, limbs and look are not set on this
  // path.
  AddSprite(e, "Body", &rig, {0, 0, 0}, sprite, 20);
  // The name label floats 0.3 above the hit box: a box 2 high puts it at 2.3.
  BuildFighterParts(e, root, fighter, hitBox, hitBox.y + 0.3f);
  fighter.hurt = BossHurtClips();
  BuildOpponentSenses(e, root, fighter);
}

ManaBarEnemy& BuildEnemyManaBar(engine::Engine& e, engine::Object& canvas) {
  ui::Image& mana = AddImage(e, "ManaBarEnemy", canvas, {0, tuning::kEnemyManaBarY},
                             {406, tuning::kEnemyManaBarHeight}, Color::Bytes(70, 120, 240));
  mana.fillMethod = ui::FillMethod::Horizontal;
  mana.raycastTarget = false;
  // Starts empty. `Skill::CastSkill` reads this fill as the opponent's mana, a full bar being
  // worth 10.
  mana.SetFillAmount(0);
  return mana.object().AddComponent<ManaBarEnemy>();
}

// Call it after the fighter's frame is built; before that, the six slot references copied here
// would not be set. The link goes both ways, the bar knowing the slots and the fighter knowing the
// bar.
void WireEnemyBar(ManaBarEnemy& bar, PlayerController& fighter) {
  engine::ObjectRef* refs[] = {&bar.skill1, &bar.skill2, &bar.skill3,
                               &bar.skill4, &bar.skill5, &bar.skill6};
  for (size_t i = 0; i < 6; ++i) *refs[i] = fighter.PlayerSkill[i];
  fighter.manaBar = &bar.object();
}

engine::Object& BuildOpponent(engine::Engine& e, Vec3 at, engine::Object& canvas) {
  engine::Engine::Batch batch(e);
  engine::Object& root = e.CreateObject("Opponent");
  root.transform().localPosition = at;
  auto& fighter = root.AddComponent<PlayerController>();
  BuildOpponentFrame(e, root, fighter);
  // Last, because it copies the slots that `BuildOpponentFrame` has just made.
  WireEnemyBar(BuildEnemyManaBar(e, canvas), fighter);
  return root;
}

engine::Object& BuildTrainer(engine::Engine& e, Vec3 at) {
  engine::Engine::Batch batch(e);
  engine::Object& root = e.CreateObject("Trainer");
  root.transform().localPosition = at;
  root.SetTag("Trainer");
  auto& trainer = root.AddComponent<Trainer>();
  trainer.textDmg = std::string(kDmgTextTemplate);
  auto& body = root.AddComponent<engine::SpriteRenderer>();
  body.SetSprite("Arena/Dummy");
  body.sortingOrder = 10;
  auto& hit = root.AddComponent<engine::BoxCollider>();
  hit.size = {0.9f, 1.5f};
  // With a height of 1.5 the box spans from 0.05 to 1.55 above the root.
  hit.offset = {0, 0.8f};
  // The first child here, where a fighter has it as child 2; the shared tag identifies it on both.
  engine::Object& floor = e.CreateObject("DmgFloorTrainer", &root);
  floor.SetTag("DmgFloorCollider");
  auto& floorBox = floor.AddComponent<engine::BoxCollider>();
  floorBox.size = tuning::kFloorBox;
  floorBox.isTrigger = true;
  return root;
}

void BuildSkillBar(engine::Engine& e, engine::Object& canvas) {
  // Slots in two rows of three at the bottom right, the mana bar above them.
  for (int i = 0; i < 6; ++i) {
    // The remainder gives the column and the whole-number division the row: i = 4 is column 1, row
    // 1, at (190, -560). A pitch of 120 leaves 16 units between the 104-unit tiles.
    const Vec2 at{70.0f + 120.0f * float(i % 3), -440.0f - 120.0f * float(i / 3)};
    BuildSlot(e, "Skill" + std::to_string(i + 1), canvas, at, {104, 104}, true);
  }
  // Centred on the middle column (x = 190); its width of 360 reaches 8 units past the slots on
  // both sides.
  ui::Image& manaFrame = AddImage(e, "ManaFrame", canvas, {190, -345}, {360, 36}, kPanelColour);
  manaFrame.raycastTarget = false;
  ui::Image& mana =
      AddImage(e, "ManaBar", manaFrame.object(), {0, 0}, {348, 26}, Color::Bytes(70, 120, 240));
  mana.fillMethod = ui::FillMethod::Horizontal;
  mana.raycastTarget = false;
  mana.SetFillAmount(0);
  auto& bar = mana.object().AddComponent<ManaBar>();
  bar.manaAmount = &AddLabel(e, "ManaAmount", manaFrame.object(), {0, 0}, {80, 34}, "0", 24);

  ui::Image& base = AddImage(e, "Joystick", canvas, {-230, -480}, {240, 240}, Color::White());
  base.SetSprite("Arena/JoystickBase");
  auto& stick = base.object().AddComponent<ui::Joystick>();
  ui::Image& knob =
      AddImage(e, "JoystickHandle", base.object(), {0, 0}, {100, 100}, Color::White());
  knob.SetSprite("Arena/JoystickKnob");
  // Touches pass through the knob to the base, which carries the `Joystick`.
  knob.raycastTarget = false;
  stick.handle = &knob.object();

  // Slots of both sides look this object up by name, and a slot that finds no manager casts
  // nothing.
  e.CreateObject("SkillsManager").AddComponent<SkillsManager>();
}

LifeBar& BuildHealthBar(engine::Engine& e, engine::Object& canvas, std::string name, Vec2 at,
                        Vec2 size) {
  ui::Image& frame = AddImage(e, name + "Frame", canvas, at, size, kPanelColour);
  frame.raycastTarget = false;
  // Leaves a margin of 7 units left and right and 6 above and below: a 400 by 36 frame holds a 386
  // by 24 bar.
  const Vec2 inner{size.x - 14, size.y - 12};
  engine::Object& barObject = Widget(e, name, frame.object(), {0, 0}, inner);
  ui::Image& fill = AddImage(e, name + "Fill", barObject, {0, 0}, inner, Color::White());
  fill.fillMethod = ui::FillMethod::Horizontal;
  fill.raycastTarget = false;
  // Sits on the object that bears the plain `name`, between frame and fill, so a search by that
  // name finds the `LifeBar` itself.
  auto& bar = barObject.AddComponent<LifeBar>();
  bar.content = &fill;
  return bar;
}

}  // namespace skirmish::battle
