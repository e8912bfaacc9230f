/*
 * Turns a gear kind and an item number into a display name by indexing one constant table, with a
 * row for each item and a column for each kind. Callers count both from one and the table counts
 * from zero, so the lookup checks the range first and then shifts. The position of a text is its
 * only key: inserting, removing or swapping rows renames items without any error from the
 * compiler. The names are views of string literals, so a returned view stays valid for the whole
 * run and no text is copied.
 */
#include "rewards/recipe_names.h"

#include <array>

namespace skirmish::rewards {
namespace {

// Items 1 to 40 by kind: helmet, armour, arms, legs, weapon, trinket. Some armour and legs rows
// carry another kind's name on purpose; they are shown as written.
constexpr std::array<std::array<std::string_view, 6>, 40> kNames{{
    {"Basic bucket", "Basic clothes", "Basic gloves", "Basic boots", "Knife", "Big sack"},
    {"Sparker hat", "Sparker attire", "Sparker gloves", "Sparker shoes", "Bone blade",
     "Tribal mask"},
    {"Hunter beret", "Hunter clothes", "Hunter gloves", "Hunter boots", "Wooden rod", "Black flag"},
    {"Farmer helmet", "Farmer chestplate", "Farmer gauntlets", "Farmer grebes", "Sickle", "Torch"},
    {"Wizard hat", "Wizard attire", "Wizard gloves", "Wizard shoes", "Fork", "Health potion"},
    {"Squire helmet", "Squire chestplate", "Squire gauntlets", "Squire grebes", "Magic wand",
     "Glass ball"},
    {"Bandit hood", "Bandit clothes", "Bandit gloves", "Bandit boots", "Spiked mace",
     "Remote bomb"},
    {"Sapling tiara", "Sapling attire", "Sapling braces", "Sapling shoes", "Mage rod", "Gamepad"},
    {"Astronaut scuba", "Astronaut suit", "Astronaut gloves", "Astronaut boots", "Short bow",
     "Banner"},
    {"Barbarian band", "Barbarian attire", "Barbarian wristbands", "Barbarian protections",
     "Laser gun", "Giant tooth"},
    {"Solar knight helmet", "Solar knight armor", "Solar knight gauntlets", "Solar knight grebes",
     "Solar sword", "Sunlight lantern"},
    {"Conjurer hood", "Conjurer attire", "Conjurer gloves", "Conjurer shoes", "Big club",
     "War painting"},
    {"Ninja hood", "Ninja suit", "Ninja wristbands", "Ninja shoes", "Kunai", "Moonlight lantern"},
    {"Berserker band", "Berserker paintings", "Berserker wristbands", "Berserker paintings",
     "Doomaxe", "Mr. Somber"},
    {"Desert blade hood", "Desert blade hood", "Desert blade gloves", "Desert blade boots",
     "Togoma bow", "Dream catcher"},
    {"Druid tiara", "Druid tiara", "Druid bracelets", "Druid shoes", "Moon idol", "Rakki totem"},
    {"TEC soldier helmet", "TEC soldier helmet", "TEC soldier gloves", "TEC soldier boots",
     "Scimitar", "Radio"},
    {"Hawkeye helmet", "Hawkeye helmet", "Hawkeye braces", "Hawkeye boots", "Solar staff",
     "Motherboard"},
    {"Moonseeker hat", "Moonseeker hat", "Moonseeker gloves", "Moonseeker shoes", "Silver scepter",
     "Soft flag"},
    {"Shadowalker helmet", "Shadowalker helmet", "Shadowalker gauntlets", "Shadowalker grebes",
     "Plasma shotgun", "Silver statue"},
    {"Iudex helmet", "Iudex chestplate", "Iudex gauntlets", "Iudex grebes", "Heavy halberd",
     "Ettin heart"},
    {"Magister hat", "Magister tunic", "Magister wrath", "Magister boots", "Stone broadsword",
     "Bejeweled cup"},
    {"Samurai helmet", "Samurai armor", "Samurai gauntlets", "Samurai grebes", "Sandai kitetsu",
     "Hunting trophy"},
    {"Aquiline helmet", "Aquiline attire", "Aquiline gloves", "Aquiline grebes", "Aetherian dagger",
     "Aether flag"},
    {"Geomancer hat", "Geomancer tunic", "Geomancer gloves", "Geomancer boots", "Piercerer",
     "Golden statue"},
    {"Freelancer visor", "Freelancer chestplate", "Freelancer gloves", "Freelancer boots",
     "Tectonic wand", "Arctic rock"},
    {"Scarlet bolt mask", "Scarlet bolt attire", "Scarlet bolt gloves", "Scarlet bolt boots",
     "M4000", "Manticore tail"},
    {"Pokkari mask", "Pokkari attire", "Pokkari ambraces", "Pokkari ankles", "Jade hand",
     "Golem lamp"},
    {"Velwind helmet", "Velwind suit", "Velwind gloves", "Velwind grebes", "Gorgon's eye",
     "Aetherian cup"},
    {"Primeval helmet", "Primeval chestplate", "Primeval gauntlets", "Primeval grebes",
     "Tohunga o mui", "Liquid winter"},
    {"Arcangel halo", "Arcangel chestplate", "Arcangel gauntlets", "Arcangel grebes", "Vanquisher",
     "Ouroboros ring"},
    {"Archmage hat", "Archmage hat", "Archmage gloves", "Archmage boots", "Apotheosis",
     "Saphire statue"},
    {"Griffin knight helmet", "Griffin knight chestplate", "Griffin knight gauntlets",
     "Griffin knight grebes", "Requiem", "Ankh of Ra"},
    {"King hunter helmet", "King hunter armor", "King hunter ambraces", "King hunter boots",
     "Gae Bolg", "Ember amulet"},
    {"Dreadwake collar", "Dreadwake suit", "Dreadwake ambraces", "Dreadwake boots", "Bonecrusher",
     "Bifrost's motor"},
    {"Archbishop miter", "Archbishop habit", "Archbishop gloves", "Archbishop gloves", "Trinity",
     "Gaia's blood"},
    {"Neoagent scuba", "Neoagent suit", "Neoagent gloves", "Neoagent grebes", "Terminator",
     "Buhen wall"},
    {"Titanic head", "Titanic body", "Titanic hands", "Titanic tracks", "Worldbreaker",
     "Tyr's hand"},
    {"Zalassar hood", "Zalassar tunic", "Zalassar gloves", "Zalassar boots", "Soul reaper",
     "Void compass"},
    {"Millennial helmet", "Millennial armor", "Millennial ambraces", "Millennial grebes",
     "Windstalker", "Millenium"},
}};

}  // namespace

// Pure lookup with no state, so it can be called at any time and from any thread. An empty view
// stands for "no name" and covers both a bad kind and an item past the last row, so a caller that
// must tell these apart has to check the numbers itself.
std::string_view RecipeName(int kind, int item) {
  // This must come before the subtraction below: item 0 would become -1, wrap to a huge
  // std::size_t, and the array's operator[] does not check its index. The item limit follows the
  // table's size, but the 6 is written by hand and has to match the inner array's width. A row
  // given fewer than six texts still compiles, and its last columns then read as empty.
  if (kind < 1 || kind > 6 || item < 1 || item > static_cast<int>(kNames.size())) return {};
  // The item picks the row and the kind the column, the reverse of the parameter order.
  // RecipeName(5, 3) reads row 2, column 4, "Wooden rod"; RecipeName(4, 40) reads row 39, column
  // 3, "Millennial grebes".
  return kNames[static_cast<std::size_t>(item - 1)][static_cast<std::size_t>(kind - 1)];
}

}  // namespace skirmish::rewards
