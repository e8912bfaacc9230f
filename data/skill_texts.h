// The texts a player reads about each player skill: its name, its mana cost, what it does and
// its damage line. They live in one file, "server/skills.tsv" of the data folder, written from the
// skills' own rows (the tool skirmish-skill-texts); the game server serves them and the menus
// show them. Plain code, shared by the client and the server.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace skirmish {

struct SkillText {
  std::string name;
  std::string cost;  // the mana cost as decimal digits
  std::string text;
  std::string damage;
};

// Player skills 1..108 each have a row.
inline constexpr int kTextedSkills = 108;

// The file's place: <data dir>/server/skills.tsv.
std::filesystem::path SkillTextsPath();

// The rows of `file`, skill id - 1 to its texts. Lines starting with "#" are comments; a row is
// id, name, cost, text and damage, separated by tabs. Throws std::runtime_error naming the file and
// line of the first fault: a row of other columns, an id outside 1..108 or listed twice, a cost
// that is not decimal digits, a skill without a row.
std::vector<SkillText> ReadSkillTexts(const std::filesystem::path& file);

// The file's whole text for `texts` (skill id - 1 to its texts, all 108). Throws
// std::invalid_argument for a text that holds a tab or a line break, or a cost not in digits.
std::string SkillTextsFile(std::span<const SkillText> texts);

}  // namespace skirmish
