/*
 * Answers the game's requests: reads named sections from the form, checks them, and turns the
 * store's results into a status and a text. Login and InsertUser open the session that later calls
 * depend on, and calls about a player's own data pass RefuseUnlessOwnPlayer before they touch the
 * store. The shop offer, crafting texts, player search, ranking and boss state need no login. Raid
 * calls hand the store the current time and the boss's data, so it can tell which raid is running.
 * One clock serves the throttle, the sessions, the raids and the profile stamps.
 */
#include "server/game_endpoints.h"

#include <sodium.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "server/player_name.h"
#include "server/profile_rules.h"
#include "server/raid_rules.h"
#include "server/starting_profile.h"
#include "server/value_format.h"

namespace skirmish::server {
namespace {

// Texts the client compares with.
constexpr const char* kLoginSuccess = "Login success.";
constexpr const char* kLoginWrong = "Username or password are incorrect.";
constexpr const char* kLoginUnknown = "User not found.";
constexpr const char* kUserAdded = "User succesfully added.";
constexpr const char* kNotFoundCard = " ";

// Refusals of the registration, shown to the player as they are.
constexpr const char* kNameTaken = "This name is already taken.";
constexpr const char* kHashBusy = "Busy: too many logins at once, try again in a moment";
constexpr const char* kNameReserved = "This name is reserved.";
constexpr const char* kPasswordEmpty = "The password can't be empty.";

constexpr int kRankingEntries = 20;
// The opponent is drawn from this many nearest; a level apart counts as far as this many crowns,
// about what a level's battles win.
constexpr int kOpponentChoices = 3;
constexpr long long kCrownsPerLevel = 25;

// Status 200 also carries refusals the client knows by their text: a wrong password is a 200 with
// kLoginWrong, not an error status.
Reply Ok(std::string body) { return {200, std::move(body), {}}; }
Reply BadRequest(const std::string& why) { return {400, "Bad request: " + why, {}}; }
Reply NotFound(const std::string& why) { return {404, "Not found: " + why, {}}; }
// A value no game could send: refused in a line the player may read, and nothing stored.
Reply Refused(const std::string& why) { return {422, "Refused: " + why, {}}; }

// Names too long to be any account's are not looked up; the rest are, so accounts made under an
// older, looser name rule can still log in and be found.
bool MayBeAName(std::string_view name) { return !name.empty() && name.size() <= 80; }

// Reads a required section that must be in `format`; `label` names the value to the player.
std::optional<Reply> TakeValue(const Form& form, std::string_view section,
                               const ValueFormat& format, std::string_view label,
                               std::string& out) {
  // A missing section is a malformed request (400), a badly formatted one a refused value (422).
  // `out` is written only on success, and nullopt means the caller may go on.
  const std::string* value = form.Find(section);
  if (value == nullptr) return BadRequest("section " + std::string(section) + " is missing");
  if (!IsValid(format, *value)) return Refused(std::string(label) + " is not in its format");
  out = *value;
  return std::nullopt;
}

std::optional<Reply> TakeField(const Form& form, std::string_view section,
                               const ProfileField& field, std::string& out) {
  return TakeValue(form, section, field.format, FieldLabel(field), out);
}

// A decimal float text as a single-precision value prints it ("9500000", "1E+07", "12.5").
std::optional<double> ParseFloatText(std::string_view text) {
  // The character filter keeps out what strtod would accept besides plain decimals: "inf", "nan",
  // hexadecimal and leading spaces.
  if (text.empty() || text.size() > 32) return std::nullopt;
  for (char c : text) {
    const bool ok =
        (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
    if (!ok) return std::nullopt;
  }
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  // The filter still lets "1-2" through, where strtod stops at the minus, so the end must be the
  // text's end. "1E+999" overflows to infinity and fails the second test.
  if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

// An empty clock falls back to the system clock. The sessions read the time through Now() as well,
// so a clock passed in drives them too. Their callback holds `this`, so the object must stay at
// its address while the sessions are in use.
GameEndpoints::GameEndpoints(AccountStore& store, const ServerContent& content,
                             const gear::GearCatalogue& catalogue, const AccountRules& rules,
                             std::string versionText, Clock clock)
    : store_(store),
      content_(content),
      catalogue_(catalogue),
      hasher_(rules.passwordCost),
      hashGate_(rules.hashing),
      throttle_(rules.throttle),
      versionText_(std::move(versionText)),
      clock_(clock ? std::move(clock) : Clock([] { return std::chrono::system_clock::now(); })),
      sessions_(store, rules.sessionIdleLimit, [this] { return Now(); }) {}

std::int64_t GameEndpoints::Now() const {
  return std::chrono::duration_cast<std::chrono::seconds>(clock_().time_since_epoch()).count();
}

// Gives local time, not UTC. A day back is a fixed 24 hours, so across a daylight-saving change
// the hour shifts by one. tm counts months from 0 and years from 1900, hence the two additions.
std::string GameEndpoints::Stamp(int daysBack) const {
  const std::time_t when = static_cast<std::time_t>(Now() - daysBack * 24LL * 60 * 60);
  std::tm local{};
  localtime_r(&when, &local);
  return FormatDateTime(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900, local.tm_hour,
                        local.tm_min, local.tm_sec);
}

// The result of CreateAccount is ignored on purpose of repetition: a name that is already taken is
// not created again. Without a password hash a rival can be met as an opponent, but Login never
// verifies it.
void GameEndpoints::SeedRivals() {
  const std::string stamp = Stamp(1);
  for (const RivalProfile& rival : content_.Rivals()) {
    const auto values = RivalProfileValues(rival, catalogue_, stamp);
    store_.CreateAccount(rival.name, std::nullopt, values);
  }
}

// The name sent must equal the session's player exactly, including case. `player` is set only when
// nullopt is returned, so callers must return the refusal before using it.
std::optional<Reply> GameEndpoints::RefuseUnlessOwnPlayer(const Call& call,
                                                          std::string& player) const {
  const std::string* name = call.form.Find("NamePost");
  if (name == nullptr) return BadRequest("section NamePost is missing");
  if (!call.sessionPlayer || *call.sessionPlayer != *name) {
    return Reply{403, "Forbidden: log in as this player first", {}};
  }
  player = *name;
  return std::nullopt;
}

Reply GameEndpoints::GetVersion(const Call&) { return Ok(versionText_); }

Reply GameEndpoints::Login(const Call& call) {
  const std::string name(call.form.Text("NamePost"));
  const std::string_view password = call.form.Text("PasswordPost");
  if (!MayBeAName(name)) return Ok(kLoginUnknown);
  const std::string key = LookAlikeKey(name);
  // The wait is checked before the account lookup and the costly hash, so a throttled caller uses
  // neither. Failures count under the look-alike key, so changing the case of a name doesn't start
  // a new count.
  if (const std::int64_t wait = throttle_.WaitFor(key, call.peer, Now()); wait > 0) {
    return {429, "Too many failed logins: try again in " + std::to_string(wait) + " s", {}};
  }
  const auto login = store_.FindLogin(name);
  if (!login) {
    // An unknown name counts as a failure too, so trying out names is slowed like trying out
    // passwords.
    throttle_.Failed(key, call.peer, Now());
    return Ok(kLoginUnknown);
  }
  bool verified = false;
  // An account without a hash leaves `verified` false, so it gets the same answer as a wrong
  // password.
  if (login->passwordHash) {
    // The pass lives to the end of this block and so covers the whole verification. When none is
    // to be had, the 503 returns before Failed is called: a busy server costs the player no
    // attempt.
    const auto pass = hashGate_.Enter();
    if (!pass) return {503, kHashBusy, {}};
    verified = hasher_.Verify(*login->passwordHash, password);
  }
  if (!verified) {
    throttle_.Failed(key, call.peer, Now());
    return Ok(kLoginWrong);
  }
  throttle_.Succeeded(key, call.peer);
  return {200, kLoginSuccess, sessions_.Open(name)};
}

Reply GameEndpoints::InsertUser(const Call& call) {
  const std::string name(call.form.Text("NamePost"));
  const std::string_view password = call.form.Text("PasswordPost");
  if (auto refusal = NameRefusal(name)) return Ok(*refusal);
  if (content_.IsReservedName(name)) return Ok(kNameReserved);
  if (password.empty()) return Ok(kPasswordEmpty);
  // A quick refusal first; the insert below settles a race between two registrations.
  if (const auto taken = store_.NameLike(name)) {
    // Names equal once folded count as the same name. Otherwise they only look alike, and the
    // reply quotes the existing one, since the player could hardly guess which name is in the way.
    if (FoldedName(*taken) == FoldedName(name)) return Ok(kNameTaken);
    return Ok("This name looks too much like " + *taken + ", which is taken.");
  }
  std::string hash;
  {
    // The inner block gives the pass back before the account is written, so the database work
    // doesn't hold up other logins.
    const auto pass = hashGate_.Enter();
    if (!pass) return {503, kHashBusy, {}};
    hash = hasher_.Hash(password);
  }
  // The account holds a whole starting profile from the start, so a lost registration upload
  // still leaves a profile the game can download.
  if (!store_.CreateAccount(name, hash, StartingProfile(Stamp(1)))) return Ok(kNameTaken);
  // Registration logs the player in as Login does, so the profile upload that follows passes
  // RefuseUnlessOwnPlayer.
  return {200, kUserAdded, sessions_.Open(name)};
}

// Uploads come in three shapes: the whole profile, a single field, or a raid action. The first two
// gather `values` and share the one Write at the end; the raid actions return early, since they
// follow rules of their own.
Reply GameEndpoints::PlayerData(const Call& call) {
  std::string player;
  if (auto refusal = RefuseUnlessOwnPlayer(call, player)) return *refusal;
  const std::string* thing = call.form.Find("ThingPost");
  if (thing == nullptr) return BadRequest("section ThingPost is missing");

  std::vector<FieldValue> values;
  if (*thing == "All") {
    // The whole profile: every value must be there and in its format, or nothing is stored.
    for (const ProfileField& field : ProfileFields()) {
      FieldValue value{&field, {}};
      if (auto bad = TakeField(call.form, field.uploadSection, field, value.value)) return *bad;
      values.push_back(std::move(value));
    }
  } else if (*thing == "RaidStats") {
    std::string damage, time;
    if (auto bad = TakeValue(call.form, "DmgBossPost", {ValueFormat::Kind::Decimal},
                             "the raid damage", damage)) {
      return *bad;
    }
    if (auto bad =
            TakeField(call.form, "TimeBossFight", *FindProfileField("TimeBossFight"), time)) {
      return *bad;
    }
    if (!IsRealDateTime(time)) return Refused("the raid fight's time is not a real date and time");
    // Dereferencing the parsed damage relies on the Decimal format check above. The session key
    // goes along so that DamageBoss can later be tied to this fight.
    return RecordRaidFight(player, {*ParseDecimal(damage), time, call.sessionKey});
  } else if (*thing == "RaidBounty") {
    return ClaimRaidReward(player);
  } else if (const ProfileWrite* write = FindProfileWrite(*thing)) {
    FieldValue value{write->field, {}};
    if (auto bad = TakeField(call.form, write->section, *write->field, value.value)) return *bad;
    values.push_back(std::move(value));
  } else {
    return BadRequest("unknown ThingPost");
  }
  // The rules run inside Write, which hands over the stored values, so new values are judged
  // against what the account holds. A refusal comes back in the outcome, separate from an account
  // that wasn't found.
  const auto outcome = store_.Write(player, values, [&](std::span<const std::string> stored) {
    return RefusalOf(values, stored, catalogue_);
  });
  if (!outcome.found) return NotFound(player);
  if (outcome.refusal) return Refused(*outcome.refusal);
  return Ok("OK");
}

Reply GameEndpoints::GetData(const Call& call) {
  const std::string* data = call.form.Find("DataPost");
  if (data == nullptr) return BadRequest("section DataPost is missing");
  // The shop's offer is the same for everyone and names no player.
  if (*data == "Shop") return Ok(content_.ShopOffer());

  std::string player;
  if (auto refusal = RefuseUnlessOwnPlayer(call, player)) return *refusal;
  if (*data == "RaidStats") {
    RollRaid();  // a raid that has ended shows none of its damage or reward
    auto stats = store_.RaidStats(player);
    return stats ? Ok(*stats) : NotFound(player);
  }
  std::vector<const ProfileField*> fields;
  if (*data == "All") {
    // The order of DownloadKeys() is the order of the values in the reply, which carries no names,
    // so reordering the keys changes what the client reads.
    for (std::string_view key : DownloadKeys()) fields.push_back(FindProfileField(key));
  } else if (const ProfileField* field = FindProfileField(*data)) {
    fields.push_back(field);
  } else {
    return BadRequest("unknown DataPost");
  }
  const auto values = store_.Read(player, fields);
  if (!values) return NotFound(player);
  std::string reply;
  for (std::size_t i = 0; i < values->size(); ++i) {
    // The bar stands between values only: three values give "a|b|c", and a single field comes back
    // bare.
    if (i > 0) reply += '|';
    reply += (*values)[i];
  }
  return Ok(reply);
}

Reply GameEndpoints::CraftingInfo(const Call& call) {
  const std::string_view type = call.form.Text("TypePost");
  const std::string_view data = call.form.Text("DataPost");
  const auto id = ParseDecimal(call.form.Text("IDPost"));
  if (!id) return BadRequest("IDPost is not a decimal id");

  if (type == "Skills") {
    // Tested before the cast to int: an id of 4294967297 would otherwise narrow to 1 and return
    // another skill's texts.
    if (*id > kSkills) return NotFound("no such skill");
    // Id 0 is an empty skill slot: it has no texts.
    const SkillText* skill = content_.Skill(static_cast<int>(*id));
    const SkillText none;
    const SkillText& s = skill ? *skill : none;
    if (data == "Name") return Ok(s.name);
    if (data == "Cost") return Ok(s.cost);
    if (data == "Text") return Ok(s.text);
    if (data == "Damage") return Ok(s.damage);
    return BadRequest("unknown DataPost for skills");
  }

  const auto kind = std::find(kGearTypeNames.begin(), kGearTypeNames.end(), type);
  if (kind == kGearTypeNames.end()) return BadRequest("unknown TypePost");
  if (*id > kGearItems) return NotFound("no such item");
  // The position in kGearTypeNames doubles as the slot number for both the content and the
  // catalogue, so the names must stay in the order of gear::Slot.
  const int slot = static_cast<int>(kind - kGearTypeNames.begin());
  const GearText* item = content_.Gear(slot, static_cast<int>(*id));  // nullptr: id 0, no item
  if (data == "Name") return Ok(item ? item->name : "None");
  if (data == "Mats") {
    return Ok(item ? item->recipe : "000,000,000,000,000,000,000,000,000,000,000,000");
  }
  if (data == "Stats") {
    // The very modifiers the client's catalogue adds when the item is worn.
    const auto modifiers =
        catalogue_.Modifiers(static_cast<gear::Slot>(slot), static_cast<int>(*id));
    return modifiers ? Ok(*modifiers) : NotFound("no such item");
  }
  return BadRequest("unknown DataPost for gear");
}

Reply GameEndpoints::FindEnemy(const Call& call) {
  std::string player;
  if (auto refusal = RefuseUnlessOwnPlayer(call, player)) return *refusal;
  // The client always sends 0 crowns here; the stored level and total say how strong the player
  // is, so a newcomer meets newcomers.
  static const ProfileField* const kStanding[] = {FindProfileField("Level"),
                                                  FindProfileField("Crowns")};
  // The values come back in the order of kStanding: level first, then crowns. One that doesn't
  // parse counts as 0 below.
  const auto standing = store_.Read(player, kStanding);
  if (!standing) return NotFound(player);
  const AccountStore::OpponentAim aim{ParseDecimal((*standing)[0]).value_or(0),
                                      ParseDecimal((*standing)[1]).value_or(0), kCrownsPerLevel};
  const auto opponents = store_.NearestOpponents(player, aim, kOpponentChoices);
  // Must come before the draw: randombytes_uniform(0) returns 0, which would index an empty list.
  // With three opponents the draw gives 0, 1 or 2 with equal chance.
  if (opponents.empty()) return {503, "No opponent available", {}};
  return Ok(opponents[randombytes_uniform(static_cast<std::uint32_t>(opponents.size()))]);
}

Reply GameEndpoints::DamageBoss(const Call& call) {
  // No name is sent; any logged-in player may report, and a report can only lower the life, by
  // no more than the damage of the raid result this session sent just before.
  if (!call.sessionPlayer) return {403, "Forbidden: log in first", {}};
  // A missing section reads as "", which ParseFloatText rejects, so it also ends in the 400.
  const auto life = ParseFloatText(call.form.Text("LifeBossPost"));
  if (!life) return BadRequest("LifeBossPost is not a number");
  const RaidBossInfo& boss = content_.RaidBoss();
  // Converting a double beyond the range of long long is undefined, so the life is capped at 9e18,
  // just under the limit of about 9.22e18. Negative values become 0, and "12.5" is cut to 12.
  const long long whole = *life <= 0 ? 0 : static_cast<long long>(std::min(*life, 9e18));
  store_.DamageBoss(Now(), boss.name, boss.maxLife, boss.weekDays, call.sessionKey, whole);
  return Ok("OK");
}

// Passing the current time lets the store replace a raid that has ended. Callers run this before
// they read or claim raid values, so they don't act on the previous raid.
RaidState GameEndpoints::RollRaid() {
  const RaidBossInfo& boss = content_.RaidBoss();
  return store_.Raid(Now(), boss.name, boss.maxLife, boss.weekDays);
}

Reply GameEndpoints::RecordRaidFight(const std::string& player,
                                     const AccountStore::RaidFight& fight) {
  using Result = AccountStore::RaidFightOutcome::Result;
  const RaidBossInfo& boss = content_.RaidBoss();
  const auto outcome =
      store_.RecordRaidFight(player, Now(), boss.name, boss.maxLife, boss.weekDays, fight);
  switch (outcome.result) {
    case Result::Taken:
      return Ok("OK");
    case Result::NoAccount:
      return NotFound(player);
    case Result::TooSoon: {
      char wait[16];
      // Minutes and padded seconds: a wait of 125 seconds reads "2:05".
      std::snprintf(wait, sizeof wait, "%lld:%02lld", static_cast<long long>(outcome.wait / 60),
                    static_cast<long long>(outcome.wait % 60));
      return Refused("one raid fight every " + std::to_string(kRaidFightCooldownSeconds / 60) +
                     " minutes; the next in " + wait);
    }
    case Result::TooMuch:
      return Refused("more raid damage than one fight can deal");
  }
  return NotFound(player);
}

Reply GameEndpoints::ClaimRaidReward(const std::string& player) {
  // Rolled first, so the claim is judged against the raid running now.
  RollRaid();
  switch (store_.ClaimRaidReward(player)) {
    case AccountStore::Claim::Claimed:
      return Ok("OK");
    case AccountStore::Claim::NoAccount:
      return NotFound(player);
    case AccountStore::Claim::NothingWaits:
      return Refused("no raid reward waits: fight the raid boss first");
    case AccountStore::Claim::AlreadyClaimed:
      return Refused("this raid's reward has already been claimed");
  }
  return NotFound(player);
}

// An unknown name and one that can't be a name get the same 200 with a single space, so the client
// has one text to compare with.
Reply GameEndpoints::SearchPlayer(const Call& call) {
  const std::string name(call.form.Text("NamePost"));
  if (!MayBeAName(name)) return Ok(kNotFoundCard);
  const auto card = store_.Card(name);
  return Ok(card ? *card : kNotFoundCard);
}

Reply GameEndpoints::RaidBoss(const Call&) {
  const RaidState state = RollRaid();
  // Boss, life and day joined by slashes, as in "Leviathan/9500/2".
  return Ok(state.boss + "/" + std::to_string(state.life) + "/" + std::to_string(state.day));
}

Reply GameEndpoints::Ranking(const Call&) {
  std::string reply;
  for (const RankingEntry& entry : store_.Ranking(kRankingEntries)) {
    // A slash follows the last entry too, unlike the bars in GetData: two players give
    // "Ann/120/Bo/90/", and no players give an empty text.
    reply += entry.name + "/" + std::to_string(entry.crowns) + "/";
  }
  return Ok(reply);
}

}  // namespace skirmish::server
