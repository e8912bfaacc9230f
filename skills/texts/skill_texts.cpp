/*
 * Writes what a player reads about a skill: its name, mana cost, what it does and its damage line.
 * Only names, nouns and piece words are typed here; the numbers come from the shot, volley and
 * effect rows, so a tuned row changes its text too. Describe checks the id, finds the name and
 * asks each family in kFamilies in turn; a family returns nothing when the skill is not its own,
 * and the first answer wins. A family that answers leaves the cost empty and Describe fills it in.
 * Gaps in the tables throw, so a skill cannot silently go untold.
 */
#include "skills/texts/skill_texts.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

#include "battle/skill_table.h"
#include "skills/effects/carrier_tuning.h"
#include "skills/effects/companion_tuning.h"
#include "skills/effects/cross_tuning.h"
#include "skills/effects/heal_dash_tuning.h"
#include "skills/effects/puddle_tuning.h"
#include "skills/effects/shield_tuning.h"
#include "skills/effects/stat_buff_tuning.h"
#include "skills/effects/sweep_tuning.h"
#include "skills/effects/wave_tuning.h"
#include "skills/kit/rows.h"
#include "skills/shots/shot_rows.h"
#include "skills/shots/volley_rows.h"

namespace skirmish::skill_texts {
namespace {

namespace et = effects::tuning;
using shots::ShotRow;
using shots::VolleyRow;

// ---- The names: the one thing typed here, with the noun a text calls the effect by

struct Naming {
  int id;
  std::string_view name;
  // A noun is lower case and brings its own article, so it can stand mid-sentence; Capital raises
  // it at the start of one. The nouns Wall uses are bare plurals, because a count goes before
  // them.
  std::string_view noun;  // "" where the text names the pieces or the stat instead
};

// clang-format off
constexpr Naming kNames[] = {
    {1, "Shurikens", ""}, {2, "Attack boost I", ""}, {3, "Dagger rain", ""},
    {4, "Multishot", ""}, {5, "Speed boost I", ""}, {6, "Serrated lance", "a serrated lance"},
    {7, "Fireball", "a fireball"}, {8, "Magic boost I", ""}, {9, "Egg fairy", "an egg fairy"},
    {10, "Throwing axe", "an axe"}, {11, "Defence boost I", ""}, {12, "Guttural roar", ""},
    {13, "Toxic puddle", "a flask of poison"}, {14, "Resistance boost I", ""},
    {15, "Minighosts", ""}, {16, "Sacred cross", "a cross"},
    {17, "Constitution boost I", ""}, {18, "Purifier fire", ""}, {19, "Piercing darts", ""},
    {20, "Dash", ""}, {21, "Twin blades", ""}, {22, "Flyer javelin", "a javelin"},
    {23, "Wombat", "a wombat"}, {24, "Boomerang", "a boomerang"}, {25, "Forked bolt", "a bolt"},
    {26, "Ice storm", ""}, {27, "Magic shell", "a magic shell"}, {28, "Fierce attack", "a blow"},
    {29, "Battle stomp", "a shock wave"}, {30, "Cutting air", ""},
    {31, "Draining ball", "a ball"}, {32, "Evil soul", "an evil soul"}, {33, "Rotten breath", ""},
    {34, "Penitence", ""}, {35, "Divine shield", "a divine shield"},
    {36, "Shotlight", "a shot of light"}, {37, "Acid flask", "a flask of acid"},
    {38, "Needle barrage", ""}, {39, "Attack boost II", ""}, {40, "Alluvium", ""},
    {41, "Speed boost II", ""}, {42, "Dracobaby", "a baby dragon"},
    {43, "Chaos vortex", "a vortex"}, {44, "Magic boost II", ""}, {45, "Avalanche", ""},
    {46, "Arsenal", ""}, {47, "Defence boost II", ""}, {48, "Onslaught", "a blade"},
    {49, "Resistance boost II", ""}, {50, "Corruption", "a ball of corruption"},
    {51, "Blood rain", ""}, {52, "Sentence", "a shard of light"}, {53, "Light beams", ""},
    {54, "Constitution boost II", ""}, {55, "Chidori", ""}, {56, "Shadowy step", ""},
    {57, "Murder", "a blade"}, {58, "Nidhogg's claw", "a claw"}, {59, "Tornado", "a tornado"},
    {60, "Spiked trap", "a trap"}, {61, "Tiamat's breath", ""},
    {62, "Permafrost", "a shell of ice"}, {63, "Rejuvenation", ""},
    {64, "Megarhino", "a rhino"}, {65, "Giant punch", "a fist"}, {66, "Echoscream", ""},
    {67, "Psychopain", "a wave of pain"}, {68, "Nightmare", ""}, {69, "Share pain", "a shot"},
    {70, "Judgment", ""}, {71, "Sacred runes", ""}, {72, "Golden sun", "a sun"},
    {73, "Chakram waves", ""}, {74, "Attack boost III", ""}, {75, "Halfmoon", ""},
    {76, "Triceratops", "a triceratops"}, {77, "Speed boost III", ""},
    {78, "Ivory trident", "a trident"}, {79, "Circle of pain", "a flask of pain"},
    {80, "Magic boost III", ""}, {81, "Praesidium", "a barrier"}, {82, "Sword dance", ""},
    {83, "Defence boost III", ""}, {84, "Ultrashield", "a shield"}, {85, "Bone cage", "bones"},
    {86, "Resistance boost III", ""}, {87, "Necrofire ring", ""},
    {88, "Faith wave", "a wave of light"}, {89, "Constitution boost III", ""},
    {90, "Sacred water", ""}, {91, "Blade wall", "blades"}, {92, "Crimson death", ""},
    {93, "Steel rain", ""}, {94, "Rouken storm", ""}, {95, "Ultralife potion", ""},
    {96, "Telearrows", ""}, {97, "Laser rays", ""}, {98, "Nitrofire twins", ""},
    {99, "Supernova", "a star"}, {100, "Ragnarok", "a great blade"}, {101, "Megaxe", "a huge axe"},
    {102, "Bastion", "a bastion"}, {103, "Toxic bubbles", ""}, {104, "Path to death", ""},
    {105, "Face of fear", "a face of fear"}, {106, "Winged guardian", "a winged guardian"},
    {107, "Templar's verdict", "a verdict of light"}, {108, "Consecration", "a flask of holy oil"},
};
// clang-format on

const Naming& NamingOf(int id) {
  // The result refers into the constant table, so callers may keep it. Describe calls this for
  // each player skill, so a new skill id needs an entry in kNames or its text throws.
  for (const Naming& n : kNames)
    if (n.id == id) return n;
  throw std::logic_error("skill " + std::to_string(id) + " has no name");
}

// ---- Writing numbers and damage

// A number as a player reads it: at most two decimals, no trailing zeros.
std::string Num(float v) {
  char buf[32];
  // Two decimals are always printed, so there is a point for the trimming below to stop at: 130
  // becomes "130.00", then "130.", then "130", and keeps the zero that belongs to it. 1.8 goes
  // from "1.80" to "1.8".
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  // A tiny negative such as -0.001 prints as "-0.00" and trims to "-0", which is shown as plain
  // zero.
  return s == "-0" ? "0" : s;
}

std::string Capital(std::string_view s) {
  std::string out(s);
  // Only a plain a to z letter is raised. An empty string or one that starts with a digit, such as
  // "12 daggers", comes back unchanged, so counts can pass through here as well.
  if (!out.empty() && out[0] >= 'a' && out[0] <= 'z')
    out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out;
}

std::string_view TypeWord(int type) {
  switch (type) {
    case 0:
      return "true damage";
    case 1:
      return "physical";
    case 2:
      return "magical";
    case 3:
      return "physical and magical";
  }
  // Any type outside 0 to 3 ends up here.
  return "no damage";
}

// "1.8 x Atk + 1.6 x Mag", scaled by `by`.
std::string Formula(const Hit& h, float by = 1) {
  // Terms with a zero multiplier are left out and the rest are joined with " + ". With 1.8 attack,
  // no magic and `by` at 0.5 the result is "0.9 x Atk".
  std::string s;
  auto term = [&s](std::string t) { s += (s.empty() ? "" : " + ") + t; };
  if (h.atk != 0) term(Num(h.atk * by) + " x Atk");
  if (h.mag != 0) term(Num(h.mag * by) + " x Mag");
  // The fixed part is also written when nothing else was, so the formula is never empty: a hit
  // with no damage at all reads "0".
  if (h.fixed != 0 || s.empty()) term(Num(h.fixed * by));
  return s;
}

// The damage line: the formula (a range where it varies), the type and, for a skill that hits
// more than once, what each hit is.
std::string DamageLine(const Hit& h, std::string_view each = "") {
  // low and high are factors on the whole hit, not damage values. When they are equal one formula
  // is enough; a hit of 1.2 magic with low 0.5 and high 1 reads "0.6 x Mag to 1.2 x Mag".
  std::string s =
      h.low == h.high ? Formula(h, h.low) : Formula(h, h.low) + " to " + Formula(h, h.high);
  s += ", ";
  s += TypeWord(h.type);
  if (!each.empty()) {
    s += ", ";
    s += each;
  }
  return s;
}

// The damage line of skills that do not hurt; these also return no Hit.
constexpr std::string_view kNoDamage = "none";
constexpr std::string_view kOnce = " Once a battle.";

// Shots and volleys keep their damage in separate types, hence two overloads. Both set only the
// multipliers, the fixed part and the type, and leave low and high at the defaults of Hit; callers
// change those where the damage varies.
Hit HitOf(const shots::ShotDamage& d, int type) { return {d.atk, d.mag, d.fixed, type}; }
Hit HitOf(const shots::VolleyDamage& d, int type) { return {d.atk, d.mag, d.fixed, type}; }

std::string Seconds(float s) { return Num(s) + " s"; }

// ---- Shots

// The shot of a skill (its class the skill table's), by the class of its row, which knows the
// numbers of its rule.
template <typename S>
std::optional<Described> ShotText(const Naming& n) {
  // The row is a compile-time constant, so the rule can be tested with if constexpr below. That
  // matters because constants such as kLieSeconds or kArmings are looked up only in the branch
  // that is kept, and a shot class needs just those of its own rule.
  constexpr const ShotRow& row = S::kRow;
  const std::string noun = Capital(n.noun);
  const std::string flight = Seconds(float(row.Duration));
  Hit hit = HitOf(row.damage, row.type);
  std::string text;
  std::string each;
  using shots::ShotRule;
  if constexpr (row.extra.rule == ShotRule::Straight) {
    text = noun + " flies straight toward the far end of the arena for " + flight +
           "; the first foe it touches takes the hit.";
    if (row.extra.gain > 0) text += " It speeds up as it flies.";
    // Without attack and magic multipliers only the fixed part is left, which the caster's stats
    // do not enter.
    if (row.damage.atk == 0 && row.damage.mag == 0) text += " Your stats do not change it.";
  } else if constexpr (row.extra.rule == ShotRule::ZigZag) {
    text = noun + " zig-zags across the arena toward the far end for " + flight +
           "; the first foe it touches takes the hit.";
  } else if constexpr (row.extra.rule == ShotRule::Growing) {
    // The row's magic multiplier is replaced by the one the shot starts with, and high becomes the
    // ratio to the top one, since Formula multiplies the two again. A start of 0.5 and a top of 2
    // give a high of 4, and 0.5 x 4 prints the top as 2.
    hit.mag = S::kStartMult;
    hit.high = S::kTopMult / S::kStartMult;
    text = noun + " flies toward the far end for " + flight +
           ", growing as it goes: the bigger it is when it reaches a foe, the harder it hits.";
  } else if constexpr (row.extra.rule == ShotRule::Returning) {
    text = noun + " flies out for " + flight +
           ", then comes back to you; it can hit a foe once on the way out and once on the way "
           "back.";
    // This shot can land twice, so the damage line has to say that the formula is for one hit and
    // not for the whole cast.
    each = "per hit";
  } else if constexpr (row.extra.rule == ShotRule::Lying) {
    text = noun + " flies ahead for " + flight + ", then lies still for " +
           Seconds(S::kLieSeconds) + "; the first foe that touches it takes the hit.";
  } else if constexpr (row.extra.rule == ShotRule::SelfWound) {
    // The share is a fraction and is shown as a percentage: 0.1 reads "10%". The noun is not
    // capitalised here, as it stands in the middle of the sentence.
    text = "You first lose " + Num(S::kWoundShare * 100) + "% of the health you have; then " +
           std::string(n.noun) + " flies toward the far end for " + flight +
           " and the first foe it touches takes the hit.";
  } else if constexpr (row.extra.rule == ShotRule::Draining) {
    // The time between hits and their greatest number both come from the shot's class, so the text
    // gives the most a foe can take from one ball, while the damage line stays per hit.
    text = noun + " rolls toward the far end. While it touches a foe it hits it every " +
           Seconds(S::kArming) + ", up to " + std::to_string(S::kArmings) +
           " times, and heals you by each hit less the foe's resistance.";
    each = "per hit";
  } else if constexpr (row.extra.rule == ShotRule::Forking) {
    text = noun + " flies through everything for " + flight +
           ", hurting the first foe it touches, then forks into two small bolts that fly left and "
           "right and hit once each.";
    each = "per hit";
  } else {
    // A rule without a branch above has no text. The skill then passes to the later families, and
    // Describe throws if none of them takes it.
    return std::nullopt;
  }
  // The empty second field is the mana cost, which Describe fills in. The hit goes out beside the
  // text with the same numbers the damage line was written from.
  return Described{{std::string(n.name), "", text, DamageLine(hit, each)}, hit};
}

template <std::size_t I>
void TellShot(const battle::SkillRow& skill, const Naming& n, std::optional<Described>& out) {
  using S = shots::Shot<shots::rows::kShots[I].id, shots::rows::kShots[I].n>;
  // Only the first match is told, and only rows whose n is 0 count. The class name must equal the
  // skill's, so an equal id alone is not enough. The test is made at run time, which means
  // ShotText is compiled for each shot row.
  if (!out && S::kRow.n == 0 && S::kRow.className == skill.behaviourClass) out = ShotText<S>(n);
}

std::optional<Described> Shot(const battle::SkillRow& skill, const Naming& n) {
  std::optional<Described> out;
  // The row index arrives as a type, not a plain number, because TellShot needs it as a template
  // argument to name the shot's class.
  kit::ForEachRow<shots::rows::kShots>(
      [&](auto i) { TellShot<decltype(i)::value>(skill, n, out); });
  return out;
}

const ShotRow* FindShot(std::string_view className) {
  // Unlike Shot, this compares class names alone and needs no skill. CompanionShot uses it for
  // shots that a companion fires, and reads null as "not a shot" before trying volleys and
  // carriers.
  for (const ShotRow& row : shots::rows::kShots)
    if (row.className == className) return &row;
  return nullptr;
}

// ---- Volleys

// What the texts call a volley's pieces, by the skill whose volley makes them.
struct PieceWords {
  // The id is that of the volley row. `one` ends the damage line, as in "per dagger", and `many`
  // follows a count, as in "three daggers".
  int id;
  std::string_view one, many;
};

// clang-format off
constexpr PieceWords kPieceWords[] = {
    {1, "shuriken", "shurikens"}, {3, "dagger", "daggers"}, {4, "arrow", "arrows"},
    {40, "arrow", "arrows"}, {12, "roar", "roars"}, {18, "flame", "flames"}, {45, "rock", "rocks"},
    {46, "weapon", "weapons"}, {26, "shard of ice", "shards of ice"}, {38, "needle", "needles"},
    {34, "sword of light", "swords of light"}, {98, "blue flame", "blue flames"},
    {93, "chakram", "chakrams"}, {61, "flame", "flames"}, {70, "hammer of light", "hammers of light"},
    {19, "dart", "darts"}, {104, "soul", "souls"}, {82, "sword", "swords"},
    {30, "blade of air", "blades of air"}, {71, "rune", "runes"}, {94, "rouken", "rouken"},
    {73, "chakram", "chakrams"}, {55, "thunderbird", "thunderbirds"},
    {33, "rotten lump", "rotten lumps"}, {92, "crimson dagger", "crimson daggers"},
    {51, "drop of blood", "drops of blood"}, {76, "horn", "horns"}, {96, "arrow", "arrows"},
    {97, "laser ray", "laser rays"}, {15, "ghost", "ghosts"}, {68, "ghoul", "ghouls"},
    {66, "scream", "screams"}, {75, "halfmoon blade", "halfmoon blades"},
    {21, "curved blade", "curved blades"}, {103, "toxic bubble", "toxic bubbles"},
    {53, "beam of light", "beams of light"},
};
// clang-format on

const PieceWords& WordsOf(const VolleyRow& row) {
  // The result points into the constant table and is kept by VolleyTold. A volley that Tell is
  // built for must have words here, or building the list in Volleys throws.
  for (const PieceWords& w : kPieceWords)
    if (w.id == row.id) return w;
  throw std::logic_error("no words for the pieces of " + std::string(row.className));
}

// How many pieces a volley makes, and how long from its first to its last.
struct VolleyTiming {
  // Waves and the stream are added together. The span runs from the first piece made to the last,
  // so a wait after the last piece is not in it.
  int pieces = 0;
  float span = 0;
};

VolleyTiming TimingOf(const VolleyRow& row) {
  VolleyTiming t;
  for (std::size_t w = 0; w < row.waves.size(); ++w) {
    t.pieces += int(row.waves[w].dx.size());
    // The wait after a wave counts only if something follows it: another wave, or the stream.
    // Waves of 3 and 2 pieces with waits of 0.5 give 5 pieces over 0.5 s.
    if (w + 1 < row.waves.size() || row.streamCount > 0) t.span += row.waves[w].waitAfter;
  }
  t.pieces += row.streamCount;
  // A stream of n pieces has n - 1 gaps. Four pieces 0.1 apart add 0.3, so after the two waves of
  // the example above the total is 9 pieces over 1.3 s, both wave waits now counting.
  if (row.streamCount > 1) t.span += float(row.streamCount - 1) * row.streamWait;
  return t;
}

std::string Count(int n) {
  constexpr std::string_view kWords[] = {"no",  "one",   "two",   "three", "four", "five",
                                         "six", "seven", "eight", "nine",  "ten"};
  // Numbers from 0 to 10 are words and the rest are digits: 3 gives "three", 12 gives "12". The
  // range check also keeps the index inside the array.
  return n >= 0 && n <= 10 ? std::string(kWords[n]) : std::to_string(n);
}

// A volley as the texts tell it, from its class (which knows its piece's rule and numbers).
struct VolleyTold {
  // Both pointers lead to constants that live as long as the program, so a VolleyTold can be
  // copied and kept freely.
  const VolleyRow* row;
  const PieceWords* words;
  std::string text;  // how its pieces are made, and what they do
  Hit hit;           // each piece's
};

template <typename V>
VolleyTold Tell() {
  // The text comes in two parts: `made` says how the pieces set off, `does` what they do
  // afterwards. The volley's row decides most of the first, the rule of its piece class most of
  // the second.
  constexpr const VolleyRow& row = V::kRow;
  using P = typename V::PieceClass;
  constexpr shots::PieceRule rule = P::kRow.extra.rule;
  using shots::PieceRule;
  const PieceWords& w = WordsOf(row);
  const VolleyTiming t = TimingOf(row);
  const std::string many = Count(t.pieces) + " " + std::string(w.many);
  constexpr bool homing = rule == PieceRule::Homing;
  std::string made;
  // The order of these cases matters, since a volley can fit several. Homing, rain and aimed
  // volleys are told first, because they may have a stream too and would otherwise read as a plain
  // spread.
  if (homing) {
    made = Capital(many) + " appear beside you and chase your foe until they reach it.";
  } else if (row.at == shots::MadeAt::RainLine) {
    // Rain pieces come one by one, so the text gives the gap between two of them and not the whole
    // span.
    made = Capital(many) + " fall from the far half of the arena toward your end, one every " +
           Seconds(row.streamWait) + ", each anywhere across it.";
  } else if (row.aimsAtTarget) {
    made = Capital(many) + " fly at your foe, one every " + Seconds(row.streamWait) +
           ", each turning after it.";
  } else if (row.streamCount > 0 && (row.routine.empty() || row.streamWait == 0)) {
    // A stream with no routine, or with no wait between its pieces, is told as a single throw;
    // only the remaining streams get a gap in their text.
    made = "Throws " + many + " toward the far end at once, in a spread.";
  } else if (row.streamCount > 0) {
    made = "Throws " + many + " toward the far end, one every " + Seconds(row.streamWait) +
           ", in a spread.";
  } else if (row.waves.size() == 1) {
    made = "Throws " + many + " in a fan toward the far end.";
  } else {
    // Several waves and no stream: the span holds just the waits between the fans, so two fans 0.5
    // apart read "in two fans over 0.5 s".
    made = "Throws " + many + " toward the far end in " + Count(int(row.waves.size())) +
           " fans over " + Seconds(t.span) + ".";
  }
  std::string does =
      homing ? " Each hurts the foe it reaches." : " Each hurts the first foe it touches.";
  // kHalfShare exists only for splitting pieces, so this must be if constexpr; a plain if would
  // not compile for the others. A share of 0.5 reads "50%".
  if constexpr (rule == PieceRule::Splitting)
    does += " One that hits nothing splits into two halves of " + Num(P::kHalfShare * 100) +
            "% of its damage.";
  if constexpr (rule == PieceRule::Bouncing) does += " They bounce between the sides of the arena.";
  if constexpr (rule == PieceRule::Curving) does += " They curve back toward the middle.";
  if constexpr (rule == PieceRule::Pulsing)
    does += " Each swells and shrinks, and hits harder the bigger it is.";
  if constexpr (rule == PieceRule::Bending) does += " The side beams bend across the middle one.";
  if (row.roots) {
    // The caster is held from the first piece to the last, and for one more gap if the row waits
    // after the last piece too. Four pieces 0.2 apart span 0.6 s, which makes 0.8 s with that
    // extra wait.
    const float held = t.span + (row.waitAfterLast ? row.streamWait : 0);
    does += " You stand still for " + Seconds(held) + " while you cast it.";
  }
  constexpr const shots::PieceExtra& x = P::kRow.extra;
  // A piece with an attack multiplier of its own uses that alone, and the volley's attack, magic
  // and fixed parts are all dropped. The damage type is the piece's in both cases.
  Hit hit = x.ownAtk != 0 ? Hit{x.ownAtk, 0, 0, P::kRow.type} : HitOf(row.damage, P::kRow.type);
  if constexpr (rule == PieceRule::Pulsing) {
    // These factors make DamageLine write a range: a multiplier of 1.2 shows as 0.6 to 1.2.
    hit.low = 0.5f;  // its size, which its damage follows
    hit.high = 1;
  }
  return {&row, &w, made + does, hit};
}

template <std::size_t I>
void TellVolley(std::vector<VolleyTold>& out) {
  // Rows above the last player skill are dropped while compiling, so they are never told and need
  // no entry in kPieceWords.
  if constexpr (shots::rows::kVolleys[I].id <= battle::kLastPlayerSkillId)
    out.push_back(Tell<shots::VolleySpawner<shots::rows::kVolleys[I].id>>());
}

// Every volley of a player skill or a companion, told once.
const std::vector<VolleyTold>& Volleys() {
  // Built on the first call and shared from then on, by Volley for skills and by CompanionShot for
  // companions. If a volley has no words the build throws, and as the static is then still unset,
  // the next call tries again.
  static const std::vector<VolleyTold> told = [] {
    std::vector<VolleyTold> out;
    kit::ForEachRow<shots::rows::kVolleys>([&out](auto i) { TellVolley<decltype(i)::value>(out); });
    return out;
  }();
  return told;
}

std::optional<Described> Volley(const battle::SkillRow& skill, const Naming& n) {
  for (const VolleyTold& v : Volleys()) {
    // Id and class must both match. A row that has the skill's id but another class is not what
    // the skill itself casts, so the skill is left to a later family.
    if (v.row->id != skill.id || v.row->className != skill.behaviourClass) continue;
    return Described{
        {std::string(n.name), "", v.text, DamageLine(v.hit, "per " + std::string(v.words->one))},
        v.hit};
  }
  return std::nullopt;
}

// ---- Effects that stay or change fighters

template <typename Table>
const auto* Find(const Table& table, int id) {
  // Works for any table whose rows have an id; the first row with that id is returned, or null,
  // which the families below take to mean that the skill is not theirs.
  for (const auto& row : table)
    if (row.id == id) return &row;
  // The null is cast to the row pointer type because the return type is deduced, and both returns
  // have to agree on it.
  return static_cast<decltype(&*std::begin(table))>(nullptr);
}

std::optional<Described> StatBuff(const battle::SkillRow& skill, const Naming& n) {
  const et::StatBuffRow* row = Find(et::kStatBuffs, skill.id);
  if (row == nullptr) return std::nullopt;
  const std::string a = Num(row->localAmount);
  std::string text;
  // The amount comes from the row, but each stat needs its own sentence, because attack and magic
  // act on later casts while defence and resistance lessen each hit of one kind.
  switch (row->field) {
    case profile::Stat::Attack:
      text = "Raises your attack by " + a +
             " for the rest of the battle: your skills cast after it hit harder.";
      break;
    case profile::Stat::Magic:
      text = "Raises your magic by " + a +
             " for the rest of the battle: your skills cast after it hit harder.";
      break;
    case profile::Stat::Defence:
      text = "Raises your defence by " + a +
             " for the rest of the battle: every physical hit on you does " + a + " less.";
      break;
    case profile::Stat::Resistance:
      text = "Raises your resistance by " + a +
             " for the rest of the battle: every magical hit on you does " + a + " less.";
      break;
    case profile::Stat::Constitution:
      text = "Raises your health and its maximum by " + a + " for the rest of the battle.";
      break;
    case profile::Stat::Speed:
      text = "You move " + a + " units a second faster for the rest of the battle.";
      break;
    default:
      // The skill does have a buff row here, so returning nothing would hide the real cause behind
      // the general error in Describe. A new stat in the table needs a case above.
      throw std::logic_error("no text for the buff of skill " + std::to_string(skill.id));
  }
  // Each buff is told as once a battle, and has no Hit since it does no damage.
  return Described{{std::string(n.name), "", text + std::string(kOnce), std::string(kNoDamage)},
                   std::nullopt};
}

std::optional<Described> Puddle(const battle::SkillRow& skill, const Naming& n) {
  const et::PuddleRow* row = Find(et::kPuddles, skill.id);
  if (row == nullptr) return std::nullopt;
  // The multipliers are for a single tick. With 5 ticks of 0.4 the text says "up to 5 times" and
  // the damage line gives 0.4 "per tick", not the sum of 2.
  const Hit hit{row->atk, row->mag, 0, row->type};
  const std::string text = "Throws " + std::string(n.noun) + " that bursts on your foe, or after " +
                           Seconds(row->flaskDuration) +
                           ", into a puddle. It hurts a foe standing in it every " +
                           Seconds(et::kPuddleTick) + ", up to " + std::to_string(row->ticks) +
                           " times, and shrinks as it goes.";
  return Described{{std::string(n.name), "", text, DamageLine(hit, "per tick")}, hit};
}

std::string CarrierText(const et::CarrierRow& row, std::string_view what) {
  // The duration and the number of flames come from the row; the caller supplies only the opening
  // words.
  return std::string(what) + " of " + Count(row.flames) + " flames flies toward the far end for " +
         Seconds(row.time) + ", turning as it goes; each flame hurts the first foe it touches.";
}

std::optional<Described> Carrier(const battle::SkillRow& skill, const Naming& n) {
  const et::CarrierRow* row = Find(et::kCarriers, skill.id);
  // The class is checked as well as the id, so a carrier row that merely shares the skill's id
  // does not describe it. CompanionShot searches the same table by class alone.
  if (row == nullptr || row->behaviourClass != skill.behaviourClass) return std::nullopt;
  const Hit hit{row->atk, row->mag, 0, row->type};
  return Described{
      {std::string(n.name), "", CarrierText(*row, "A ring"), DamageLine(hit, "per flame")}, hit};
}

std::optional<Described> SacredCross(const battle::SkillRow& skill, const Naming& n) {
  const et::CrossRow* row = Find(et::kCrosses, skill.id);
  if (row == nullptr) return std::nullopt;
  // The cross hits with one fixed strength, so low and high stay as Hit sets them and no "per" is
  // passed to the damage line.
  const Hit hit{row->atk, row->mag, 0, row->type};
  const std::string text = Capital(n.noun) + " rises " + Num(row->distance) +
                           " units in front of you and fades in " + Seconds(row->fadeTime) +
                           " while you stand still; the first foe that touches it takes the hit.";
  return Described{{std::string(n.name), "", text, DamageLine(hit)}, hit};
}

std::optional<Described> Sweep(const battle::SkillRow& skill, const Naming& n) {
  const et::SweepRow* row = Find(et::kSweeps, skill.id);
  if (row == nullptr) return std::nullopt;
  const float m = row->localMultiplier;
  // The row holds one multiplier and a flag that says which stat it applies to: 1.6 with `magic`
  // set is 1.6 x Mag, otherwise 1.6 x Atk. The damage type is a separate field and does not follow
  // from the flag.
  const Hit hit{row->magic ? 0 : m, row->magic ? m : 0, 0, row->type};
  const std::string text = "You stand still and sweep " + std::string(n.noun) + " " +
                           Num(row->reach) + " units long around you for " +
                           Seconds(row->Duration) +
                           "; the first foe it reaches takes the hit, and you walk again at once.";
  return Described{{std::string(n.name), "", text, DamageLine(hit)}, hit};
}

std::optional<Described> Wave(const battle::SkillRow& skill, const Naming& n) {
  const et::WaveRow* row = Find(et::kWaves, skill.id);
  if (row == nullptr) return std::nullopt;
  // The multiplier falls by frames: 60 a second.
  const float last = row->startMult - row->decay * std::round(row->Duration * 60);
  Hit hit{row->magic ? 0 : row->startMult, row->magic ? row->startMult : 0, 0, row->type};
  // Stored as a share of the start, because Formula multiplies it back: 0.5 out of 2 is 0.25, and
  // 2 x 0.25 prints 0.5. The start multiplier must not be zero, as it is the divisor.
  hit.low = last / row->startMult;
  const std::string text = Capital(n.noun) + " grows around you for " + Seconds(row->Duration) +
                           " while you stand still; it hits the first foe it reaches once, the "
                           "harder the sooner.";
  // The line is put together here and not by DamageLine, which would write the weak end first; a
  // wave begins strong, so the text runs from the start value down to the last.
  std::string line = Formula(hit) + " falling to " + Formula(hit, hit.low) + ", ";
  line += TypeWord(row->type);
  return Described{{std::string(n.name), "", text, line}, hit};
}

// The first shot of a companion: a self-cast shot, a volley or a flame carrier of its own.
std::optional<std::pair<std::string, Hit>> CompanionShot(const et::CompanionRow& row,
                                                         std::string& each) {
  // The companions' own shots, by class.
  struct ShotWords {
    std::string_view className, one;
  };
  // `one` is used both after "a " and after "per ", so a new entry must be a singular that reads
  // well with "a".
  constexpr ShotWords kShotWords[] = {{"MagicDartOffline", "magic dart"},
                                      {"SpikeOffline", "spike"},
                                      {"Firedraco", "fireball"},
                                      {"Ram", "ram's head"}};
  // The shot class is sought among the shots, then the volleys, then the flame carriers. `each` is
  // set only when a shot is found, and always together with the result.
  if (const ShotRow* shot = FindShot(row.shotClass)) {
    for (const ShotWords& w : kShotWords)
      if (w.className == row.shotClass) {
        each = "per " + std::string(w.one);
        return std::pair{"a " + std::string(w.one), HitOf(shot->damage, shot->type)};
      }
    // A shot that has a row but no words ends the search here; the volleys and carriers are not
    // tried, and Companion throws.
    return std::nullopt;
  }
  for (const VolleyTold& v : Volleys())
    if (v.row->className == row.shotClass) {
      each = "per " + std::string(v.words->one);
      // The phrase counts all the pieces of one volley, while the hit stays that of a single
      // piece, which is why `each` names the piece.
      return std::pair{Count(TimingOf(*v.row).pieces) + " " + std::string(v.words->many), v.hit};
    }
  for (const et::CarrierRow& carrier : et::kCarriers)
    if (carrier.behaviourClass == row.shotClass) {
      each = "per flame";
      // The phrase is shorter than CarrierText because the companion's sentence already says where
      // the flames fly and how often.
      return std::pair{"a ring of " + Count(carrier.flames) + " flames",
                       Hit{carrier.atk, carrier.mag, 0, carrier.type}};
    }
  return std::nullopt;
}

std::optional<Described> Companion(const battle::SkillRow& skill, const Naming& n) {
  const et::CompanionRow* row = Find(et::kCompanions, skill.id);
  if (row == nullptr) return std::nullopt;
  std::string each;
  const auto shot = CompanionShot(*row, each);
  // The skill is surely a companion at this point, so a shot that cannot be told is an error in
  // the tables and not a reason to try the next family.
  if (!shot) throw std::logic_error("no shot for " + std::string(row->behaviourClass));
  const std::string text = "Summons " + std::string(n.noun) +
                           " that stays beside you for the rest of the battle and fires " +
                           shot->first + " toward the far end every " + Seconds(row->period) + "." +
                           std::string(kOnce);
  // The damage is that of the companion's shot, since the summoning itself does none. The same Hit
  // goes into the result for callers that need the numbers.
  return Described{{std::string(n.name), "", text, DamageLine(shot->second, each)}, shot->second};
}

std::optional<Described> Heal(const battle::SkillRow& skill, const Naming& n) {
  const et::HealRow* row = Find(et::kHeals, skill.id);
  if (row == nullptr) return std::nullopt;
  // The multiplier applies to magic or attack by the row's flag, so 1.5 with `magic` set reads
  // "1.5 x your magic". Healing is told in the text only: the damage line says none and there is
  // no Hit.
  const std::string text = "Heals you at once by " + Num(row->localMultiplier) + " x your " +
                           (row->magic ? "magic" : "attack") +
                           ", never past your maximum health, and holds you still for " +
                           Seconds(row->rootTime) + ".";
  return Described{{std::string(n.name), "", text, std::string(kNoDamage)}, std::nullopt};
}

std::optional<Described> Dash(const battle::SkillRow& skill, const Naming& n) {
  const et::DashRow* row = Find(et::kDashes, skill.id);
  if (row == nullptr) return std::nullopt;
  std::string text =
      "You move " + Num(row->amount) + " units a second faster for " + Seconds(row->time) + ".";
  // The shadow is an extra of some dashes only, so its sentence is added at the end and the first
  // one reads the same without it.
  if (row->afterImage) text += " A shadow of you stays where you set off, fading.";
  return Described{{std::string(n.name), "", text, std::string(kNoDamage)}, std::nullopt};
}

std::optional<Described> Shield(const battle::SkillRow& skill, const Naming& n) {
  const et::ShieldRow* row = Find(et::kShields, skill.id);
  if (row == nullptr) return std::nullopt;
  std::string text;
  // The blocking rule is tested before `follows`, because a shield that ends with its first block
  // is told by that and not by a time; its lifetime and rooting are not mentioned.
  if (row->blocking == et::Blocking::OneBlock) {
    text = Capital(n.noun) + " on you stops the next attack that reaches it, then is gone.";
  } else if (row->follows) {
    // This shield moves with the caster, so rooting is worth telling here; the last case covers
    // one that stays at the spot where it was cast.
    text = Capital(n.noun) + " on you stops every attack that reaches it for " +
           Seconds(row->lifetime) + (row->roots ? ", while you stand still." : ".");
  } else {
    text = Capital(n.noun) + " stands where you cast it for " + Seconds(row->lifetime) +
           " and stops every attack that reaches it.";
  }
  // Added after whichever of the three sentences was chosen, as the speed reset does not depend on
  // the kind of shield.
  if (row->speedReset) text += " Each attack it stops sets your foe back to its normal speed.";
  return Described{{std::string(n.name), "", text, std::string(kNoDamage)}, std::nullopt};
}

std::optional<Described> Wall(const battle::SkillRow& skill, const Naming& n) {
  const et::WallRow* row = Find(et::kWalls, skill.id);
  if (row == nullptr) return std::nullopt;
  // The count comes first, so it is the count that is capitalised: 4 pieces read "Four blades
  // circle you". Above ten it is written in digits, which Capital leaves alone.
  const std::string text = Capital(Count(row->pieces)) + " " + std::string(n.noun) +
                           " circle you for " + Seconds(float(row->time)) +
                           "; each stops one attack that reaches it.";
  return Described{{std::string(n.name), "", text, std::string(kNoDamage)}, std::nullopt};
}

using Family = std::optional<Described> (*)(const battle::SkillRow&, const Naming&);
// Order counts where a skill could fit two families, as the first to answer wins. A new family
// must return nothing for skills that are not its own and be listed here to be asked at all.
constexpr Family kFamilies[] = {
    Shot, Volley,    StatBuff, Puddle, Carrier, SacredCross, Sweep,
    Wave, Companion, Heal,     Dash,   Shield,  Wall,
};

}  // namespace

Described Describe(int id) {
  // The check comes before the lookup because the row found is dereferenced at once; each id
  // inside these bounds must therefore have a row in the skill table.
  if (id < battle::kFirstSkillId || id > battle::kLastPlayerSkillId)
    throw std::out_of_range("no player skill " + std::to_string(id));
  const battle::SkillRow& skill = *battle::FindSkill(id);
  const Naming& n = NamingOf(id);
  for (Family family : kFamilies) {
    if (auto d = family(skill, n)) {
      // The cost belongs to the skill's row and not to any family's, so it is set in this one
      // place for all of them.
      d->texts.cost = std::to_string(skill.manaCost);
      return *d;
    }
  }
  // Reached when no family knows the skill, for example when its class matches no shot or volley
  // row and its id is in none of the effect tables.
  throw std::logic_error("skill " + std::to_string(id) + " (" + std::string(skill.behaviourClass) +
                         ") has no row in any family");
}

std::vector<SkillText> AllSkillTexts() {
  std::vector<SkillText> all;
  // Texts are in id order without gaps, so the text of a skill is at its id less kFirstSkillId.
  // One skill that cannot be told throws and no list is returned.
  for (int id = battle::kFirstSkillId; id <= battle::kLastPlayerSkillId; ++id)
    all.push_back(Describe(id).texts);
  return all;
}

}  // namespace skirmish::skill_texts
