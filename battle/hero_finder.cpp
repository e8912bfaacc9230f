#include "battle/hero_finder.h"

#include "battle/finder_rules.h"
#include "battle/hero_catalogue.h"
#include "battle/opponent_templates.h"
#include "engine/ui/label_text.h"

namespace skirmish::battle {

namespace keys = profile::keys;

void HeroFinder::OnStart() {
  heroID = profile::ProfileStore::Of(engine()).GetInt(keys::kHeroID);
  StartRoutine(GetHero());
  engine().time().timeScale = 1;
}

engine::Routine HeroFinder::GetHero() {
  auto store = profile::ProfileStore::Of(engine());
  SetText(playerName, store.GetString(keys::kPlayerName));
  const HeroRow* hero = FindHero(heroID);
  if (hero == nullptr || !engine().assets().HasTemplate(HeroTemplatePath(*hero))) {
    // No hero chosen (or none of that number): there is nobody to fight.
    co_await LeaveBattle(engine(), std::string(kNoHeroMessage));
    co_return;
  }
  store.SetString(keys::kEnemyStats, hero->stats);
  PlayerController& copy = CreateOpponent(*this, HeroTemplatePath(*hero));
  // Its slots are the hero's own (the template holds none of them).
  for (int slot = 1; slot <= 6; ++slot) copy.SetSkills(hero->skills[slot - 1], slot);
  DrawOpponentPicture(visorEnemy.Get(), heroID - 1, hero->name);
  copy.SetupEnemy();
  SetText(enemyName, hero->name);
  co_await FinishLoading(*this);

  RaiseCurtain(*this);
  co_await engine::WaitSeconds(2);

  moveVisors = true;
  PlayMusic(audioSource);
  co_await engine::WaitSeconds(3);

  co_await CountDownFromThree(*this);

  co_await CallBattleOnCreated(*this, kNoHeroMessage);
}

void HeroFinder::OnUpdate() {
  SlideVisors(*this);
  const Outcome outcome = EndTest(*this);
  if (outcome == Outcome::Undecided) return;
  FreezeBattle(*this);
  ShowFinishPanel(canvasFinish, outcome);
  MuteAttackObjects(engine());
  finished = true;
}

void HeroFinder::GoToBounty() {
  const std::string heroes = profile::ProfileStore::Of(engine()).GetString(keys::kHeros);
  const size_t at = static_cast<size_t>(heroID - 1);
  // Only a hero marked not beaten ("0") gives its reward; an unreadable mark gives none.
  if (heroID >= 1 && at < heroes.size() && heroes[at] == '0') {
    if (engine().HasScene("BountyHero")) {
      engine().LoadScene("BountyHero");
      return;
    }
  }
  GoToMenu();
}

void HeroFinder::GoToMenu() { engine().LoadScene("MainMenu"); }

}  // namespace skirmish::battle
