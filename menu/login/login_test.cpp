/*
 * Drives the login scene in a simulated world: the tests type into fields and click buttons by
 * object name, against a server whose replies are scripted per endpoint. A test scripts its
 * replies before the click that sends the request, then runs frames until the reply has been
 * handled. It then reads the outcome from the recorded requests, the toast on the Canvas, the
 * profile store and the current scene. The table-driven suites derive from the same fixture, and
 * each row carries both the input and the expected result. GoogleTest builds a new fixture for
 * each test, so no account, script or typed text carries over.
 */
#include "menu/login/login.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "gear/gear_art.h"
#include "menu/busy_button.h"
#include "menu/login/create_user.h"
#include "menu/login/login_tuning.h"
#include "menu/testing/scene_test_world.h"
#include "profile/profile_keys.h"
#include "profile/server_requests.h"

namespace skirmish::menu {

namespace keys = profile::keys;
namespace replies = profile::replies;

namespace {

using engine::ScriptedReply;
using testing::SceneTestWorld;

class LoginSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The creator's preview shows the fighter look's body art.
    gear::RegisterGearArt(world.engine);
    world.Load("Login");
    world.Frames(1);
  }
  // The text of the newest toast on the Canvas, or nothing.
  std::optional<std::string> ToastText() {
    // The loop runs to the end and keeps the last match, so "newest" relies on Objects() listing
    // later objects after earlier ones. The "(Clone)" suffix keeps the template itself, named
    // plain "UserMessage", from matching.
    engine::Object* toast = nullptr;
    for (engine::Object* o : world.engine.Objects())
      if (o->name() == "UserMessage(Clone)" && o->activeInHierarchy()) toast = o;
    if (toast == nullptr) return std::nullopt;
    // A toast with the wrong parent is reported here but does not stop the helper, so the caller
    // still gets the text to compare.
    EXPECT_EQ(toast->parent(), world.engine.Find("Canvas")) << "toasts sit on the Canvas";
    return toast->GetComponent<engine::ui::Label>()->text;
  }
  void TypeLogin(const std::string& name, const std::string& password) {
    world.Type("namePlayer", name);
    world.Type("password", password);
  }
  // Later steps run in the same frame, as a script's would.
  void OpenRegister() { world.Click("StartSwapLeft"); }
  // The fields belong to the register panel, so callers run OpenRegister first.
  void TypeRegister(const std::string& name, const std::string& password,
                    const std::string& verify) {
    world.Type("namePlayer2", name);
    world.Type("password2", password);
    world.Type("verifyPassword", verify);
  }
  // No value of the plain store holds the secret.
  void ExpectNotInPlainStore(const std::string& secret) {
    // This is a substring search, so a secret stored inside a longer value is found too. The
    // secret has to be distinctive: a very short one could match unrelated text.
    for (const engine::PrefEntry& e : world.engine.prefs().Entries())
      EXPECT_EQ(e.text.find(secret), std::string::npos) << e.key;
  }

  SceneTestWorld world;
};

// Covers the whole successful path. A network error and a status 500 each lead to another attempt,
// and the third reply lets the player in.
TEST_F(LoginSceneTest, ALoginOutlastsFailuresStoresTheAccountAndEntersTheMainMenu) {
  world.net().Script("Login.php", ScriptedReply::NetworkError());
  world.net().Script("Login.php", ScriptedReply::Status(500));
  world.net().Script("Login.php", ScriptedReply::Text(std::string(replies::kLoginSuccess)));
  // Time stands still before the click. The click itself has to set the scale back to 1, since no
  // frame runs before the check below.
  world.engine.time().timeScale = 0;
  TypeLogin("ann", "pa ss|word");
  world.Click("StartLogin");
  EXPECT_EQ(world.engine.time().timeScale, 1.0f);
  ASSERT_TRUE(world.RunUntil([&] { return world.InScene("MainMenu"); }, 30));

  const auto sent = world.net().RequestsTo("Login.php");
  // One request per scripted reply: two failures and the success. This is an ASSERT because the
  // loop below would pass without checking anything if the list were empty.
  ASSERT_EQ(sent.size(), 3u);
  for (const engine::RecordedRequest& r : sent) {
    // Each retry repeats the full form with its fields in this order. The space and the "|" in the
    // password must arrive unchanged.
    EXPECT_EQ(r.SectionNames(), (std::vector<std::string>{"NamePost", "PasswordPost"}));
    EXPECT_EQ(r.Section("NamePost"), "ann");
    EXPECT_EQ(r.Section("PasswordPost"), "pa ss|word");
  }
  EXPECT_EQ(world.store().GetString(keys::kPlayerName), "ann");
  EXPECT_EQ(world.store().GetString(keys::kPlayerPassword), "pa ss|word");
  EXPECT_EQ(world.store().GetString(keys::kUserMessage), replies::kLoginSuccess);
  // The password can be read back through the profile store, yet its key must be absent from the
  // plain preferences. The next check also looks for the text under other keys.
  EXPECT_FALSE(world.engine.prefs().HasKey(keys::kPlayerPassword));
  ExpectNotInPlainStore("pa ss|word");
}

// The delayed reply leaves a gap in which the fields can be edited. What gets stored must be the
// pair that was sent, "ann" and "right", not what the fields hold when the answer arrives.
TEST_F(LoginSceneTest, TheCredentialsStoredAreTheOnesTheServerChecked) {
  world.net().Script("Login.php",
                     ScriptedReply::Text(std::string(replies::kLoginSuccess)).Delay(3));
  TypeLogin("ann", "right");
  world.Click("StartLogin");
  TypeLogin("bob", "other");  // edited while the request is out
  ASSERT_TRUE(world.RunUntil([&] { return world.InScene("MainMenu"); }, 30));
  EXPECT_EQ(world.store().GetString(keys::kPlayerName), "ann");
  EXPECT_EQ(world.store().GetString(keys::kPlayerPassword), "right");
}

// One server answer and the text the player must see for it. `shown` is expected both in the toast
// and under the user message key.
struct RefusalCase {
  const char* what;
  ScriptedReply reply;
  std::string shown;
  // GoogleTest finds this hook by argument-dependent lookup and prints the row's name in failure
  // messages instead of the struct's raw bytes.
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.what; }
};

class LoginRefusalTest : public LoginSceneTest,
                         public ::testing::WithParamInterface<RefusalCase> {};

// A reply that arrives but does not grant the login is final. The single request sets it apart
// from a network error or a status 500, after which the login is tried again.
TEST_P(LoginRefusalTest, ARefusalIsAToastAndStoresNoAccount) {
  world.net().Script("Login.php", GetParam().reply);
  TypeLogin("ann", "pw");
  world.Click("StartLogin");
  world.Frames(3);
  EXPECT_TRUE(world.InScene("Login"));
  // ToastText returns an optional, so a missing toast fails this comparison even in a row whose
  // reply is empty.
  EXPECT_EQ(ToastText(), GetParam().shown);
  EXPECT_EQ(world.store().GetString(keys::kUserMessage), GetParam().shown);
  EXPECT_FALSE(world.store().HasKey(keys::kPlayerName));
  EXPECT_FALSE(world.store().HasKey(keys::kPlayerPassword));
  EXPECT_EQ(world.net().RequestsTo("Login.php").size(), 1u);
}

// An owned string, because the constant is a string_view and the rows and toast comparisons work
// with std::string.
const std::string kNotReachable(login::kServerNotReachable);

// The two known refusals are shown word for word, while any other text becomes the "not reachable"
// message. In the "Cut" row, nine characters leave "Login suc", which must not pass for a success.
// The lambda turns `what` into the test's name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Replies, LoginRefusalTest,
    ::testing::Values(
        RefusalCase{"Wrong", ScriptedReply::Text(std::string(replies::kLoginIncorrect)),
                    std::string(replies::kLoginIncorrect)},
        RefusalCase{"Unknown", ScriptedReply::Text(std::string(replies::kUserNotFound)),
                    std::string(replies::kUserNotFound)},
        RefusalCase{"Foreign", ScriptedReply::Text("<html>Service page</html>"), kNotReachable},
        RefusalCase{"Empty", ScriptedReply::Text(""), kNotReachable},
        RefusalCase{"Cut", ScriptedReply::Text("Login success.").TruncatedTo(9), kNotReachable}),
    [](const ::testing::TestParamInfo<RefusalCase>& p) { return p.param.what; });

// The keys are set to 4 first, so the ones found afterwards can only come from opening the panel
// and not from values that were already there.
TEST_F(LoginSceneTest, TheRegisterPanelStartsTheCreatorsKeysAtOne) {
  for (auto key : {keys::kPlayerGender, keys::kEyesColor, keys::kSkinColor, keys::kHairColor,
                   keys::kPlayerClass})
    world.store().SetInt(key, 4);
  // Find does not return a hidden panel, so a null result here means that the panel is not
  // showing.
  EXPECT_EQ(world.engine.Find("RegisterMenu"), nullptr);
  OpenRegister();
  EXPECT_EQ(world.engine.Find("LoginMenu"), nullptr);
  EXPECT_NE(world.engine.Find("RegisterMenu"), nullptr);
  for (auto key : {keys::kPlayerGender, keys::kEyesColor, keys::kSkinColor, keys::kHairColor,
                   keys::kPlayerClass})
    EXPECT_EQ(world.store().GetInt(key), 1) << key;
  world.Click("StartSwapRight");
  EXPECT_NE(world.engine.Find("LoginMenu"), nullptr);
  EXPECT_EQ(world.engine.Find("RegisterMenu"), nullptr);
}

// The login panel is the one showing here; the next test opens the register panel first.
TEST_F(LoginSceneTest, TheBackKeyQuitsOnBothPanels) {
  // The tap is queued for the next frame, so a frame has to run before the quit request can be
  // seen.
  world.TapKeyNextFrame(engine::Key::Escape);
  world.Frames(1);
  EXPECT_TRUE(world.engine.QuitRequested());
}

TEST_F(LoginSceneTest, TheBackKeyQuitsOnTheRegisterPanel) {
  OpenRegister();
  world.TapKeyNextFrame(engine::Key::Escape);
  world.Frames(1);
  EXPECT_TRUE(world.engine.QuitRequested());
}

// `passes` tells whether the input gets as far as the server, not whether the registration
// succeeds.
struct FieldCase {
  std::string name, password, verify;
  bool passes;
  friend void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << "\"" << c.name << "\" \"" << c.password << "\" \"" << c.verify << "\"";
  }
};

class RegisterFieldTest : public LoginSceneTest, public ::testing::WithParamInterface<FieldCase> {};

// The server refuses every registration here, so a passing row also stays in the scene. The toast
// then tells the two outcomes apart: the server's text if the request went out, the local refusal
// if it did not. In neither case may a profile be uploaded.
TEST_P(RegisterFieldTest, NameAndMatchingPasswordsAreChecked) {
  const FieldCase& c = GetParam();
  world.net().ScriptAlways("InsertUser.php", ScriptedReply::Text("Name taken."));
  OpenRegister();
  TypeRegister(c.name, c.password, c.verify);
  world.Click("StartInsertDatabaseStart");
  world.Frames(3);
  EXPECT_EQ(world.net().RequestsTo("InsertUser.php").size(), c.passes ? 1u : 0u);
  EXPECT_EQ(ToastText(), c.passes ? "Name taken." : std::string(login::kFieldCheckRefusal));
  EXPECT_TRUE(world.net().RequestsTo("PlayerData.php").empty());
}

// Passwords are compared exactly, so "pW" and "pw " both differ from "pw". A single space counts
// as filled in, since nothing is trimmed. Two empty passwords do coincide but are still refused.
INSTANTIATE_TEST_SUITE_P(
    Fields, RegisterFieldTest,
    ::testing::Values(FieldCase{"ann", "pw", "pw", true}, FieldCase{" ", " ", " ", true},
                      FieldCase{"ann", "pw", "pW", false}, FieldCase{"ann", "pw", "pw ", false},
                      FieldCase{"", "pw", "pw", false}, FieldCase{"ann", "", "", false}));

// An account from an earlier login is already stored. Neither a refusal by the server nor a failed
// exchange may overwrite it with the name and password just typed.
TEST_F(LoginSceneTest, ARefusedRegistrationKeepsTheStoredAccount) {
  world.store().SetString(keys::kPlayerName, "old");
  world.store().SetString(keys::kPlayerPassword, "oldpw");
  world.net().Script("InsertUser.php", ScriptedReply::Text("Name taken."));
  world.net().Script("InsertUser.php", ScriptedReply::NetworkError());
  OpenRegister();
  TypeRegister("ann", "pw", "pw");
  world.Click("StartInsertDatabaseStart");
  world.Frames(3);
  EXPECT_EQ(ToastText(), "Name taken.");
  // The fields still hold the typed text, so a second click is enough to send the registration
  // again.
  world.Click("StartInsertDatabaseStart");
  world.Frames(3);
  // A failed exchange says so, not with an empty toast, and is not sent again.
  EXPECT_EQ(ToastText(), kNotReachable);
  // One request per click. Unlike the login, a registration that meets a network error is not
  // repeated by itself.
  EXPECT_EQ(world.net().RequestsTo("InsertUser.php").size(), 2u);
  EXPECT_EQ(world.store().GetString(keys::kPlayerName), "old");
  EXPECT_EQ(world.store().GetString(keys::kPlayerPassword), "oldpw");
  EXPECT_TRUE(world.InScene("Login"));
}

// A slow server: the button says it waits and a second tap sends nothing, so the second
// registration cannot come back as "name taken" for the account the first one made.
struct BusyCase {
  const char* what;
  bool registering;
  const char* button;
  const char* endpoint;
  // The text of the delayed reply, which must also be the stored user message at the end.
  std::string reply;
  friend void PrintTo(const BusyCase& c, std::ostream* os) { *os << c.what; }
};

class BusyButtonTest : public LoginSceneTest, public ::testing::WithParamInterface<BusyCase> {};

TEST_P(BusyButtonTest, ASecondTapWhileTheServerAnswersSendsNothing) {
  const BusyCase& c = GetParam();
  // The one-time reply answers the first request, and the standing replies below answer later
  // ones. A second request would therefore get a refusal and also show up in the request count.
  world.net().Script(c.endpoint, ScriptedReply::Text(c.reply).Delay(20));
  world.net().ScriptAlways("InsertUser.php", ScriptedReply::Text("This name is already taken."));
  world.net().ScriptAlways("PlayerData.php", ScriptedReply::Text(""));
  world.net().ScriptAlways("Login.php", ScriptedReply::Text(std::string(replies::kLoginIncorrect)));
  if (c.registering) {
    OpenRegister();
    TypeRegister("ann", "pw", "pw");
  } else {
    TypeLogin("ann", "pw");
  }
  world.Click(c.button);
  world.Frames(2);
  // Each button's caption is a separate object named after it, for example "StartLogin" and
  // "StartLoginText".
  const std::string captionName = std::string(c.button) + "Text";
  EXPECT_EQ(world.Get<engine::ui::Label>(captionName).text, BusyButton::kCaption);
  EXPECT_FALSE(world.Get<engine::ui::Button>(c.button).interactable);
  // The second tap falls while the delayed reply is still outstanding, as the two checks above
  // confirm.
  world.Click(c.button);
  ASSERT_TRUE(world.RunUntil([&] { return world.InScene("MainMenu"); }, 100));
  EXPECT_EQ(world.net().RequestsTo(c.endpoint).size(), 1u);
  EXPECT_EQ(world.store().GetString(keys::kUserMessage), c.reply);
  EXPECT_EQ(world.store().GetString(keys::kPlayerName), "ann");
}

// Leaving the register panel while the server answers would end the registration before the
// starting profile goes up: "Back to log in" waits with the Register button.
TEST_F(LoginSceneTest, BackToLogInWaitsWhileARegistrationIsOut) {
  world.net().Script("InsertUser.php",
                     ScriptedReply::Text(std::string(replies::kUserAdded)).Delay(20));
  world.net().ScriptAlways("PlayerData.php", ScriptedReply::Text(""));
  OpenRegister();
  TypeRegister("ann", "pw", "pw");
  world.Click("StartInsertDatabaseStart");
  world.Frames(2);
  EXPECT_FALSE(world.Get<engine::ui::Button>("StartSwapRight").interactable);
  // This click must have no effect: the registration still has to reach the main menu and send its
  // upload.
  world.Click("StartSwapRight");
  ASSERT_TRUE(world.RunUntil([&] { return world.InScene("MainMenu"); }, 100));
  EXPECT_EQ(world.net().RequestsTo("PlayerData.php").size(), 1u);  // the starting profile
}

// Being busy must end with a refusal too, otherwise the player could not try again. The test
// checks the toast, the original caption and that a new click really sends.
TEST_F(LoginSceneTest, ARefusalGivesTheButtonBack) {
  world.net().Script("Login.php",
                     ScriptedReply::Text(std::string(replies::kLoginIncorrect)).Delay(3));
  TypeLogin("ann", "pw");
  world.Click("StartLogin");
  ASSERT_TRUE(
      world.RunUntil([&] { return world.Get<engine::ui::Button>("StartLogin").interactable; }, 30));
  world.Frames(1);
  EXPECT_EQ(ToastText(), std::string(replies::kLoginIncorrect));
  EXPECT_EQ(world.Get<engine::ui::Label>("StartLoginText").text, "Log in");
  // The success is scripted only now, so the move to the main menu has to come from the second
  // click.
  world.net().Script("Login.php", ScriptedReply::Text(std::string(replies::kLoginSuccess)));
  world.Click("StartLogin");
  EXPECT_TRUE(world.RunUntil([&] { return world.InScene("MainMenu"); }, 30));
}

// The same checks run for both buttons, each with its own endpoint and the reply that lets the
// player in.
INSTANTIATE_TEST_SUITE_P(Buttons, BusyButtonTest,
                         ::testing::Values(BusyCase{"Register", true, "StartInsertDatabaseStart",
                                                    "InsertUser.php",
                                                    std::string(replies::kUserAdded)},
                                           BusyCase{"Login", false, "StartLogin", "Login.php",
                                                    std::string(replies::kLoginSuccess)}),
                         [](const auto& row) { return std::string(row.param.what); });

// The creator's clicks and the clock time go in; the other strings are what the upload must then
// contain. `classLevels` is six four-digit levels followed by the current class. `skills` starts
// with three numbers that depend on the class: class c gives 3(c-1)+1 and the two after it, so
// class 5 gives 013, 014 and 015. `stamp` is one day before `now`, as day/month/year without
// leading zeros.
struct RegistrationCase {
  const char* what;
  std::vector<std::string> clicks;  // creator buttons, in order
  engine::DateTime now;
  std::string colour, classLevels, skills, stamp;
  friend void PrintTo(const RegistrationCase& c, std::ostream* os) { *os << c.what; }
};

class RegistrationTest : public LoginSceneTest,
                         public ::testing::WithParamInterface<RegistrationCase> {};

TEST_P(RegistrationTest, UploadsTheStartingProfileWithTheCreatorsChoices) {
  const RegistrationCase& c = GetParam();
  // A fixed clock makes the three time stamps predictable.
  world.engine.clock().SetSource([now = c.now] { return now; });
  world.net().Script("InsertUser.php", ScriptedReply::Text(std::string(replies::kUserAdded)));
  // The upload is sent once and its outcome not read: a failed one still enters the main menu.
  world.net().Script("PlayerData.php", ScriptedReply::NetworkError().Delay(2));
  OpenRegister();
  // The choices have to follow OpenRegister, because opening the panel sets them all back to 1.
  for (const std::string& button : c.clicks) world.Click(button);
  TypeRegister("ann", "pw", "pw");
  world.Click("StartInsertDatabaseStart");
  ASSERT_TRUE(world.RunUntil([&] { return world.InScene("MainMenu"); }, 30));

  const auto inserts = world.net().RequestsTo("InsertUser.php");
  ASSERT_EQ(inserts.size(), 1u);
  EXPECT_EQ(inserts[0].SectionNames(), (std::vector<std::string>{"NamePost", "PasswordPost"}));
  EXPECT_EQ(inserts[0].Section("NamePost"), "ann");
  EXPECT_EQ(inserts[0].Section("PasswordPost"), "pw");

  const auto uploads = world.net().RequestsTo("PlayerData.php");
  ASSERT_EQ(uploads.size(), 1u);
  const engine::RecordedRequest& up = uploads[0];
  // The first 19 sections in the order they are sent. Names are compared letter by letter, odd
  // spellings included, so renaming a field in the upload breaks this test.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"ThingPost", "All"},
      {"NamePost", "ann"},
      {"PasswordPost", "pw"},
      {"HoursChest4", c.stamp},
      {"DailyChest10", c.stamp},
      {"TimeBossFight", c.stamp},
      {"GoldPost", "100"},
      {"GemsPost", "0"},
      {"HerosPost", "000000000000000000000000"},
      {"ExpPost", "0"},
      {"LevelPost", "1"},
      {"ColorsPost", c.colour},
      {"StatsPost", "005,005,005,005,005,010,001,001"},
      {"SkillsPost", c.skills},
      {"PlacelevelsPost", "0,0,0,0"},
      {"FiledsPost", "1,0,0,0,0,0,0,0,0"},
      {"CrownsPost", "0"},
      {"GearPost", "000,001,000,001,001,000"},
      {"ClaseslevelsPost", c.classLevels},
  };
  // 19 sections from the table and 8 inventories make 27. The ASSERT keeps the indexing and the
  // begin() + 19 below within bounds.
  ASSERT_EQ(up.sections.size(), 27u);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(up.sections[i].name, expected[i].first) << i;
    EXPECT_EQ(up.sections[i].value, expected[i].second) << expected[i].first;
  }
  const std::vector<std::string> inventories = {"InventoryhelmetsPost", "InventoryarmorsPost",
                                                "InventoryarmsPost",    "InventorylegsPost",
                                                "InventoryweaponsPost", "InventorytrinketsPost",
                                                "InventoryskillsPost",  "InventorymaterialsPost"};
  const std::vector<std::string> names = up.SectionNames();
  EXPECT_EQ(std::vector<std::string>(names.begin() + 19, names.end()), inventories);
  // Of these two inventories only the first entries are compared, and of the next two only the
  // total length, so a change elsewhere in them goes unnoticed here.
  EXPECT_EQ(up.Section("InventoryhelmetsPost")->substr(0, 4), "1,0,");
  EXPECT_EQ(up.Section("InventoryarmorsPost")->substr(0, 4), "2,0,");
  EXPECT_EQ(up.Section("InventoryskillsPost")->size(), 215u);
  EXPECT_EQ(up.Section("InventorymaterialsPost")->size(), 287u);

  // The account is stored although the profile upload failed.
  EXPECT_EQ(world.store().GetString(keys::kPlayerName), "ann");
  EXPECT_EQ(world.store().GetString(keys::kPlayerPassword), "pw");
  EXPECT_EQ(world.store().GetString(keys::kUserMessage), replies::kUserAdded);
  EXPECT_FALSE(world.engine.prefs().HasKey(keys::kPlayerPassword));
}

// Choices start at 1 and wrap round. Five NextClass clicks give class 6, and two PrevClass clicks
// go 1, 6, 5. In "Paladin" the colour string is 2362: two eye clicks make the second digit 3, one
// step back in hair colour makes the third 6, and the outer 2s come from the sex and skin clicks.
// The dates test the step back by one day: over a new year, into 29 February of a leap year, and
// within a month.
INSTANTIATE_TEST_SUITE_P(
    Creator, RegistrationTest,
    ::testing::Values(RegistrationCase{"Untouched",
                                       {},
                                       {2025, 1, 1, 0, 0, 0},
                                       "1111",
                                       "0001,0001,0001,0001,0001,0001,1",
                                       "001,002,003,000,000,000",
                                       "31/12/2024 0:0:0"},
                      RegistrationCase{"Paladin",
                                       {"NextClass", "NextClass", "NextClass", "NextClass",
                                        "NextClass", "NextEyesColor", "NextEyesColor",
                                        "PrevHairColor", "NextSkinColor", "ChangeSex"},
                                       {2024, 3, 1, 10, 5, 7},
                                       "2362",
                                       "0001,0001,0001,0001,0001,0001,6",
                                       "016,017,018,000,000,000",
                                       "29/2/2024 10:5:7"},
                      RegistrationCase{"Necromancer",
                                       {"PrevClass", "PrevClass"},
                                       {2023, 7, 15, 23, 59, 59},
                                       "1111",
                                       "0001,0001,0001,0001,0001,0001,5",
                                       "013,014,015,000,000,000",
                                       "14/7/2023 23:59:59"}),
    [](const ::testing::TestParamInfo<RegistrationCase>& p) { return p.param.what; });

}  // namespace
}  // namespace skirmish::menu
