/*
 * Tests the player search in two layers: the card parser on plain strings, then the whole page
 * driven through a scripted server in a menu world. The page test is one sequence on a single
 * world: a card found after a resend, a reply that does not read, then a name nobody has. Each
 * step leaves the first card on screen, and the later steps check that it is still there, so their
 * order matters.
 */
#include "rewards/player_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "profile/appearance.h"
#include "rewards/testing/panel_world.h"

namespace skirmish::rewards {
namespace {

using engine::ScriptedReply;

// Two level digits, 23 gear characters, four colour digits and the name: 2 + 23 + 4 + 3 = 32
// characters, so the shortest whole card, one with an empty name, has 29.
const std::string kCard = "07" + std::string("012,003,000,044,021,000") + "2351" + "abc";

TEST(SearchCardReply, CutsTheCardAndRefusesAShortOrGarbledOne) {
  const auto card = ParseSearchCard(kCard);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->level, 7);
  EXPECT_EQ(card->gear, "012,003,000,044,021,000");
  EXPECT_EQ(card->gender, 2);
  EXPECT_EQ(card->eyes, 3);
  EXPECT_EQ(card->hair, 5);
  EXPECT_EQ(card->skin, 1);
  EXPECT_EQ(card->name, "abc");
  EXPECT_EQ(ParseSearchCard(kCard.substr(0, 29))->name, "");
  // In turn: 28 characters, which cut off the last colour digit; the one-space reply that means
  // not found; nothing at all; a letter in the level; and a letter in the second colour digit,
  // after the 25 characters of level and gear.
  for (const std::string& bad : {kCard.substr(0, 28), std::string(" "), std::string(""),
                                 "x7" + kCard.substr(2), kCard.substr(0, 25) + "2a51abc"})
    EXPECT_FALSE(ParseSearchCard(bad)) << bad;
}

class SearchWorld : public testing::PanelWorld {
 public:
  SearchWorld() : PanelWorld(AddPlayerSearch) {}
  // Returns with the search still out. Script the reply before calling this, then run the world
  // until Done().
  void SearchFor(const std::string& name) {
    Type("searchPlayer", name);
    Click("Search");
  }
  bool Done() { return !Get<SearchPlayer>("SearchPlayer").searching(); }
};

TEST(PlayerSearchPage, ShowsTheCardDressedOrSaysNoneWasFound) {
  SearchWorld world;
  world.EnterMenu();
  world.Click("SocialMenu");
  world.Click("SearchMenuEnable");
  // Replies are used up in the order scripted: the error answers the first request and the card
  // answers the resend, which is why two requests are counted below.
  world.net().Script("SearchPlayer.php", ScriptedReply::NetworkError());
  world.net().Script("SearchPlayer.php", ScriptedReply::Text(kCard).Delay(3));
  world.SearchFor("abc");
  EXPECT_EQ(world.Text("SearchNotice"), "Searching...");
  world.Click("Search");  // a tap while the search is out does nothing
  ASSERT_TRUE(world.RunUntil([&] { return world.Done(); }, 300));
  EXPECT_EQ(world.net().RequestsTo("SearchPlayer.php").size(), 2u);
  EXPECT_EQ(world.net().RequestsTo("SearchPlayer.php")[0].Section("NamePost"), std::string("abc"));
  EXPECT_EQ(world.Text("levelPlayer"), "Level: 7");
  EXPECT_EQ(world.Text("namePlayer"), "abc");
  EXPECT_EQ(world.Text("SearchNotice"), "");
  const auto* head = world.engine.Find("SearchFigure")->FindChild("PlayerHead");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->GetComponent<engine::ui::Image>()->color, *profile::SkinTone(1));
  EXPECT_EQ(world.engine.Find("SearchFigure")
                ->FindChild("PlayerEyes")
                ->GetComponent<engine::ui::Image>()
                ->color,
            *profile::EyeOrHairColour(3));

  // A card that does not read: the card shown stays and the page says so.
  world.net().Script("SearchPlayer.php", ScriptedReply::Text("07012,003"));
  world.SearchFor("zed");
  ASSERT_TRUE(world.RunUntil([&] { return world.Done(); }, 300));
  EXPECT_EQ(world.Text("SearchNotice"), "The card could not be read. Try again.");
  EXPECT_EQ(world.Text("namePlayer"), "abc");

  // Not found: one notice of its own, made at the top of the scene below and left of the panel,
  // which then shows above the menu; the card shown stays.
  world.net().Script("SearchPlayer.php", ScriptedReply::Text(" "));
  world.SearchFor("zed");
  ASSERT_TRUE(world.RunUntil([&] { return world.Done(); }, 300));
  const engine::Vec3 panel = world.engine.Find("SearchPlayer")->transform().Position();
  std::vector<engine::Object*> notices;
  for (engine::Object* o : world.engine.Objects())
    if (o->name() == "SearchNotFound(Clone)") notices.push_back(o);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0]->parent(), nullptr);
  // Read before any more frames run, because the notice is moved under the menu's canvas within
  // the next two.
  const engine::Vec3 at = notices[0]->transform().Position();
  EXPECT_FLOAT_EQ(at.x, panel.x - 260);
  EXPECT_FLOAT_EQ(at.y, panel.y - 200);
  EXPECT_FLOAT_EQ(at.z, 0);
  world.Frames(2);
  EXPECT_EQ(world.Text("SearchNotFound(Clone)"), "No player has that name.");
  EXPECT_NE(notices[0]->parent(), nullptr) << "shown on the menu's canvas";
  EXPECT_EQ(world.Text("SearchNotice"), "");
  EXPECT_EQ(world.Text("namePlayer"), "abc");
  EXPECT_EQ(world.Text("levelPlayer"), "Level: 7");
}

}  // namespace
}  // namespace skirmish::rewards
