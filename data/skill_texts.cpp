/*
 * Reads and writes the tab-separated table of skill texts, where skill id n sits at index n - 1.
 * Reading takes rows in any order and places each by its id, while writing emits them in id order
 * and refuses cells that would break a row.
 */
#include "data/skill_texts.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "data/data_dir.h"

namespace skirmish {
namespace {

// Both lines start with "#", so ReadSkillTexts skips them.
constexpr std::string_view kHeader =
    "# Written from the skills' rows by skirmish-skill-texts: change the rows, then run it.\n"
    "# id\tname\tcost\ttext\tdamage\n";

bool IsDigits(std::string_view s) {
  // all_of is true for an empty range, hence the separate check for empty text.
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> SplitTabs(std::string_view line) {
  std::vector<std::string> cells;
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find('\t', start);
    // Empty cells are kept: a trailing tab adds an empty last cell, which counts towards the five
    // columns.
    cells.emplace_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) return cells;
    start = tab + 1;
  }
}

}  // namespace

std::filesystem::path SkillTextsPath() { return DataDir() / "server" / "skills.tsv"; }

std::vector<SkillText> ReadSkillTexts(const std::filesystem::path& file) {
  const auto fail = [&file](int line, const std::string& what) {
    throw std::runtime_error(file.string() + ": " +
                             (line > 0 ? "line " + std::to_string(line) + ": " : "") + what);
  };
  std::ifstream in(file);
  if (!in) fail(0, "cannot be read");
  std::vector<SkillText> texts(kTextedSkills);
  std::vector<bool> seen(kTextedSkills, false);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    std::vector<std::string> cells = SplitTabs(line);
    if (cells.size() != 5) fail(number, "needs 5 tab-separated columns");
    // The three-digit cap keeps std::stoi from overflowing. Anything else becomes 0, which the
    // range check refuses: "007" is skill 7, "0108" is an error.
    const int id = IsDigits(cells[0]) && cells[0].size() <= 3 ? std::stoi(cells[0]) : 0;
    if (id < 1 || id > kTextedSkills) fail(number, "id \"" + cells[0] + "\" is not 1..108");
    if (!IsDigits(cells[2])) fail(number, "bad cost");
    if (seen[id - 1]) fail(number, "skill listed twice");
    seen[id - 1] = true;
    texts[id - 1] = {std::move(cells[1]), std::move(cells[2]), std::move(cells[3]),
                     std::move(cells[4])};
  }
  // Catches gaps, including an empty file, once every row has been placed.
  if (std::count(seen.begin(), seen.end(), false) > 0) fail(0, "needs all 108 skills");
  return texts;
}

std::string SkillTextsFile(std::span<const SkillText> texts) {
  if (texts.size() != kTextedSkills) throw std::invalid_argument("needs all 108 skills");
  std::string out(kHeader);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const SkillText& t = texts[i];
    // A tab would add a column and a line break would split the row when read back.
    for (std::string_view cell : {std::string_view(t.name), std::string_view(t.cost),
                                  std::string_view(t.text), std::string_view(t.damage)})
      if (cell.find_first_of("\t\r\n") != std::string_view::npos)
        throw std::invalid_argument("skill " + std::to_string(i + 1) +
                                    ": a text holds a tab or a line break");
    if (!IsDigits(t.cost))
      throw std::invalid_argument("skill " + std::to_string(i + 1) + ": cost is not digits");
    out += std::to_string(i + 1) + '\t' + t.name + '\t' + t.cost + '\t' + t.text + '\t' + t.damage +
           '\n';
  }
  return out;
}

}  // namespace skirmish
