#include "rewards/bounty_scenes.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "menu/checked_refs.h"
#include "menu/startup/scene_widgets.h"
#include "profile/outbox_sender.h"
#include "rewards/bounty_hero_manager.h"
#include "rewards/bounty_raid_manager.h"
#include "rewards/bounty_scene_manager.h"
#include "rewards/reward_art.h"

// Objects by name: Canvas, the chest button "Chest" (runs ChestReduce), the manager's object
// ("BountySceneManager", "BountyHeroManager" or "BountyRaidManager")
// with its reward layer (children 0 "shineMat", 1 "imageMat", 2 "Texts" holding "nameMat" and
// "rarityMat", 3 the next button "ShowNext"), "audioS", the loading cover "backCharge".

namespace skirmish::rewards {
namespace {

namespace widgets = menu::widgets;
using engine::Vec2;

constexpr Vec2 kScreen{768, 1280};
constexpr Vec2 kPicture{0, 170};
constexpr Vec2 kChestBase{160, 130};  // shown at twice this, the scale the opening starts from
constexpr int kNameSize = 40;
constexpr int kKindSize = 30;

// One chest scene layout for every chest manager; `managerName` names the manager's object.
template <typename M>
void BuildChestScene(engine::Engine& engine, std::string_view managerName) {
  PrepareRewardArt(engine);
  // What an earlier scene left in the profile outbox goes on here.
  profile::KeepSending(engine);
  engine::Object& canvas = widgets::AddScreen(engine);
  widgets::AddLabel(canvas, "Title", "Reward", {600, 70}, {0, 520}, 48).bold = true;

  engine::Object& managerObject = widgets::AddGroup(canvas, managerName, kScreen, {0, 0});
  auto& m = managerObject.AddComponent<M>();

  engine::ui::Image& glow =
      widgets::AddImage(managerObject, "shineMat", {320, 320}, kPicture, engine::Color::White());
  glow.SetSprite(kGlowSprite);
  glow.raycastTarget = false;
  engine::ui::Image& picture =
      widgets::AddImage(managerObject, "imageMat", {200, 200}, kPicture, engine::Color::White());
  picture.SetSprite(kExperienceSprite);  // the experience step keeps this picture
  picture.SetNativeSize();
  picture.raycastTarget = false;
  engine::Object& texts = widgets::AddGroup(managerObject, "Texts", {700, 140}, {0, -60});
  engine::ui::Label& name = widgets::AddLabel(texts, "nameMat", "", {700, 60}, {0, 30}, kNameSize);
  name.bold = true;
  engine::ui::Label& kind =
      widgets::AddLabel(texts, "rarityMat", "", {700, 50}, {-0, -35}, kKindSize);
  widgets::AddButton(managerObject, "ShowNext", "Next", {300, 90}, {0, -420},
                     menu::Checked(m, &M::ShowNext));
  for (std::size_t i = 0; i < managerObject.ChildCount(); ++i)
    managerObject.GetChild(i)->SetActive(false);

  engine::ui::Image& chestImage =
      widgets::AddImage(canvas, "Chest", kChestBase, {0, 100}, engine::Color::White());
  chestImage.SetSprite(kChestSprite);
  chestImage.object().transform().localScale = {2, 2, 1};
  chestImage.object().AddComponent<engine::ui::Button>().AddClickHandler(
      menu::Checked(m, &M::ChestReduce));
  widgets::AddLabel(chestImage.object(), "ChestHint", "Tap to open", {300, 40}, {0, -90}, 20);

  engine::Object& audio = engine.CreateObject("audioS", &canvas);
  auto& source = audio.AddComponent<engine::AudioSource>();

  engine::ui::Image& cover =
      widgets::AddImage(canvas, "backCharge", {0, 0}, {0, 0}, widgets::kBackground);
  auto& coverRect = engine::ui::UiRect::Of(cover.object());
  coverRect.SetAnchors({0, 0}, {1, 1});
  coverRect.SetSizeDelta({0, 0});
  widgets::AddLabel(cover.object(), "backChargeText", "Loading...", {500, 60}, {0, 0}, 40);
  cover.object().SetActive(false);

  m.chest = &chestImage.object();
  m.imageMat = &picture;
  m.shineMat = &glow;
  m.nameMat = &name;
  m.rarityMat = &kind;
  m.audioS = &source;
  m.backCharge = &cover.object();
}

}  // namespace

void RegisterRewards(engine::Engine& engine) {
  RegisterRewardArt(engine);
  for (const char* scene : {"BountyBattle", "BountyDaily", "Bounty4Hours"})
    engine.RegisterScene(scene, [](engine::Engine& e) {
      BuildChestScene<BountySceneManager>(e, "BountySceneManager");
    });
  engine.RegisterScene("BountyHero", [](engine::Engine& e) {
    BuildChestScene<BountyHeroManager>(e, "BountyHeroManager");
  });
  engine.RegisterScene("BountyRaid", [](engine::Engine& e) {
    BuildChestScene<BountyRaidManager>(e, "BountyRaidManager");
  });
}

}  // namespace skirmish::rewards
