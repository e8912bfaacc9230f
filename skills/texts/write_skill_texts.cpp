// skirmish-skill-texts [FILE]: writes every player skill's texts, as the skills' rows give them,
// to FILE (by default the data folder's server/skills.tsv, the file the game server serves and
// the menus show). Run it after changing a skill's row; a test fails while the file lags behind.
#include <exception>
#include <fstream>
#include <iostream>

#include "data/skill_texts.h"
#include "skills/texts/skill_texts.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: skirmish-skill-texts [FILE]\n";
    return 2;
  }
  const std::filesystem::path file = argc == 2 ? argv[1] : skirmish::SkillTextsPath();
  try {
    const std::string text = skirmish::SkillTextsFile(skirmish::skill_texts::AllSkillTexts());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
      std::cerr << "skirmish-skill-texts: cannot write " << file << "\n";
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << "skirmish-skill-texts: " << e.what() << "\n";
    return 1;
  }
  std::cout << "wrote " << file.string() << "\n";
  return 0;
}
