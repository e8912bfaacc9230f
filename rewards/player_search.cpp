/*
 * Looks up another player by name and shows the level, name and dressed figure that come back. A
 * tap on the button runs Search, which starts the GetDatabase routine; that waits for the server's
 * reply, and ParseSearchCard turns the text into a card for Show. One flag keeps a second search
 * from starting while the first is waiting. A reply that names no player or cannot be read leaves
 * the earlier card on screen, and the same figure is reused for each new card.
 */
#include "rewards/player_search.h"

#include <array>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/label_text.h"
#include "gear/figure_builders.h"
#include "gear/search_card_figure.h"
#include "menu/checked_refs.h"
#include "menu/mainmenu/main_menu_manager.h"
#include "menu/mainmenu/menu_panels.h"
#include "menu/startup/scene_widgets.h"
#include "menu/toast/toast_tuning.h"
#include "profile/appearance.h"
#include "profile/colour_string.h"
#include "profile/gear_string.h"
#include "profile/server_exchange.h"
#include "profile/server_requests.h"

// Objects by name: "SearchPlayer" (the behaviour) with the field "searchPlayer", the button
// "Search", the labels "levelPlayer", "namePlayer" and "SearchNotice", and the figure
// "SearchFigure" (its pieces PlayerHead .. PlayerWeapon, as every figure names them).

namespace skirmish::rewards {
namespace {

namespace widgets = menu::widgets;
using profile::BodyPart;

// Two level digits, 23 characters of gear and four single-digit codes: 2 + 23 + 4 = 29. What
// follows is the player's name.
constexpr std::size_t kCardFixedLength = 29;
constexpr std::string_view kSearching = "Searching...";
// Where the not-found notice is created, from the panel's own position.
constexpr engine::Vec3 kNoticeOffset{-260, -200, 0};
constexpr std::string_view kUnreadable = "The card could not be read. Try again.";

// The body pieces by name, in profile::BodyPart order, as the figure builder names them.
constexpr std::array<const char*, profile::kBodyPartCount> kBodyPieces = {
    "PlayerHead", "PlayerHair",     "PlayerBackHair", "PlayerFace",     "PlayerEyes",
    "PlayerBody", "PlayerArmRight", "PlayerArmLeft",  "PlayerLegRight", "PlayerLegLeft"};

// Takes one character, '7' to 7; anything else, a sign or a space included, gives no value and
// makes the whole card unreadable.
std::optional<int> Digit(char c) {
  if (c < '0' || c > '9') return std::nullopt;
  return c - '0';
}

void BuildSearch(const menu::MenuPanelSite& site) {
  engine::Object* page = site.manager.searchmenu.Get();
  if (page == nullptr) return;
  engine::Object& holder = widgets::AddGroup(*page, "SearchPlayer", {700, 900}, {0, 0});
  auto& search = holder.AddComponent<SearchPlayer>();
  // The name of the template that GetDatabase instantiates when the player is not found.
  search.mess = std::string(menu::toast::kSearchNotFoundTemplate);
  search.searchPlayer =
      &widgets::AddInputField(holder, "searchPlayer", "Player name", {420, 70}, {-90, 380});
  widgets::AddButton(holder, "Search", "Search", {180, 70}, {240, 380},
                     menu::Checked(search, &SearchPlayer::Search));
  search.notice = &widgets::AddLabel(holder, "SearchNotice", "", {640, 36}, {0, 310}, 24);
  search.levelPlayer = &widgets::AddLabel(holder, "levelPlayer", "", {640, 44}, {0, 250}, 30);
  search.namePlayer = &widgets::AddLabel(holder, "namePlayer", "", {640, 50}, {0, 195}, 34);
  engine::Object& figureRoot = widgets::AddGroup(holder, "SearchFigure", {300, 330}, {0, -170});
  search.figure = &gear::BuildSearchCardFigure(figureRoot);
  figureRoot.SetActive(false);  // until a card is shown
}

}  // namespace

std::optional<SearchCard> ParseSearchCard(std::string_view reply) {
  // Checked before any indexing, so the fixed positions below exist. A reply of exactly 29
  // characters passes and gives an empty name.
  if (reply.size() < kCardFixedLength) return std::nullopt;
  const auto tens = Digit(reply[0]), ones = Digit(reply[1]);
  const std::string_view gear = reply.substr(2, 23);
  const std::string_view colours = reply.substr(25, 4);
  if (!tens || !ones || !profile::IsGearString(gear)) return std::nullopt;
  std::array<int, 4> c{};
  // A single bad code rejects the card, so Show never receives a half-read one.
  for (std::size_t i = 0; i < c.size(); ++i) {
    const auto d = Digit(colours[i]);
    if (!d) return std::nullopt;
    c[i] = *d;
  }
  // The two digits form the level: "07" gives 0 x 10 + 7 = 7, and 99 is the highest a card can
  // carry.
  return SearchCard{*tens * 10 + *ones,
                    std::string(gear),
                    c[0],
                    c[1],
                    c[2],
                    c[3],
                    std::string(reply.substr(kCardFixedLength))};
}

void SearchPlayer::Search() {
  if (searching_) return;
  const engine::ui::InputField* field = searchPlayer.Get();
  // Set before the routine starts, because the routine is what clears it again.
  searching_ = true;
  SetText(notice, std::string(kSearching));
  StartRoutine(GetDatabase(field != nullptr ? field->text() : ""));
}

// `name` is taken by value: the routine outlives the call in Search, and a reference to that
// temporary would dangle after the first wait.
engine::Routine SearchPlayer::GetDatabase(std::string name) {
  enemyData.clear();
  profile::ServerExchange search(profile::PlayerSearchRequest(name));
  co_await search.ResendLoop();
  // Cleared as soon as the wait ends and before the reply is examined, so each of the three
  // outcomes below allows a new search.
  searching_ = false;
  enemyData = search.text();
  // Tested ahead of the parser so that an unknown player gets the pop-up notice and not the text
  // about an unreadable card.
  if (enemyData == profile::replies::kNoSuchPlayer) {
    // The card shown stays; the notice says why nothing changed.
    SetText(notice, "");
    const engine::Vec3 at = transform().Position() + kNoticeOffset;
    // Only x and y follow the panel: one at (500, 800) puts the notice at (240, 600), with z set
    // to 0.
    engine().Instantiate(mess, {at.x, at.y, 0});
    co_return;
  }
  const auto card = ParseSearchCard(enemyData);
  if (!card) {
    SetText(notice, std::string(kUnreadable));
    co_return;
  }
  SetText(notice, "");
  Show(*card);
}

// The texts are set before the figure is looked up, so level and name appear even without a
// figure.
void SearchPlayer::Show(const SearchCard& card) {
  SetText(levelPlayer, "Level: " + std::to_string(card.level));
  SetText(namePlayer, card.name);
  gear::SearchCardFigure* doll = figure.Get();
  if (doll == nullptr) return;
  engine::Object& root = doll->object();
  root.SetActive(true);
  // Finds a body piece by its name under the figure; a missing piece gives null and is skipped by
  // the callers below.
  auto piece = [&root](BodyPart part) -> engine::ui::Image* {
    engine::Object* o = root.FindChild(kBodyPieces[static_cast<std::size_t>(part)]);
    return o != nullptr ? o->GetComponent<engine::ui::Image>() : nullptr;
  };
  // With any other gender code the pieces keep the sprites they already have.
  if (card.gender == profile::kMaleGender || card.gender == profile::kFemaleGender)
    for (int i = 0; i < profile::kBodyPartCount; ++i)
      if (auto* image = piece(static_cast<BodyPart>(i)))
        image->SetSprite(profile::BodySpritePath(static_cast<BodyPart>(i), card.gender));
  // One hair code colours both the front and the back piece. When a code yields no colour, here or
  // in the two blocks below, the pieces keep the one they have.
  if (auto hair = profile::EyeOrHairColour(card.hair))
    for (BodyPart part : {BodyPart::Hair, BodyPart::BackHair})
      if (auto* image = piece(part)) image->color = *hair;
  if (auto skin = profile::SkinTone(card.skin))
    for (BodyPart part : {BodyPart::Head, BodyPart::Body, BodyPart::RightArm, BodyPart::LeftArm,
                          BodyPart::RightLeg, BodyPart::LeftLeg})
      if (auto* image = piece(part)) image->color = *skin;
  if (auto eyes = profile::EyeOrHairColour(card.eyes))
    if (auto* image = piece(BodyPart::Eyes)) image->color = *eyes;
  using Slot = profile::GearSlot;
  // A slot that does not read is passed on as item 0, so the setters below run for each slot and
  // replace what the previous card wore.
  auto item = [&card](Slot slot) { return profile::ReadGearItem(card.gear, slot).value_or(0); };
  doll->SetHelmet(item(Slot::Helmet));
  doll->SetArmor(item(Slot::Armour));
  doll->SetArmorArms(item(Slot::Arms));
  doll->SetArmorLegs(item(Slot::Legs));
  doll->SetArmorWeapon(item(Slot::Weapon));
}

void AddPlayerSearch(menu::MenuPanels& panels) { panels.Set("PlayerSearch", BuildSearch); }

}  // namespace skirmish::rewards
