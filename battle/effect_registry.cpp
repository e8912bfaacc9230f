/*
 * Maps the names in the skill table to the code that starts an effect, and works out which art to
 * prepare for a battle. Starting goes through Find, by a joined class and method key. Preparing
 * goes from skill ids to templates in InPlay, then to matching steps in StepsFor, which Prepare
 * runs. Registration has to come before either, since a name not yet added is simply not found.
 */
#include "battle/effect_registry.h"

#include <algorithm>
#include <charconv>

#include "battle/skill_table.h"
#include "engine/core/engine.h"

namespace skirmish::battle {

namespace {
std::string Key(std::string_view behaviourClass, std::string_view startMethod) {
  std::string key;
  key.reserve(behaviourClass.size() + 1 + startMethod.size());
  key.append(behaviourClass).append(".").append(startMethod);
  return key;
}
}  // namespace

EffectRegistry& EffectRegistry::Of(engine::Engine& e) { return e.services().Get<EffectRegistry>(); }

void EffectRegistry::Add(std::string_view behaviourClass, std::string_view startMethod,
                         EffectStarter start) {
  starters_[Key(behaviourClass, startMethod)] = std::move(start);
}

bool EffectRegistry::Has(std::string_view behaviourClass, std::string_view startMethod) const {
  return Find(behaviourClass, startMethod) != nullptr;
}

const EffectStarter* EffectRegistry::Find(std::string_view behaviourClass,
                                          std::string_view startMethod) const {
  const auto it = starters_.find(Key(behaviourClass, startMethod));
  // Points into the map, whose entries stay in place when others are added; registering the same
  // names again changes the starter behind this pointer.
  return it != starters_.end() ? &it->second : nullptr;
}

bool EffectRegistry::Start(engine::Object& effect, std::string_view behaviourClass,
                           std::string_view startMethod, const CastContext& cast) const {
  const EffectStarter* start = Find(behaviourClass, startMethod);
  if (start == nullptr) return false;
  (*start)(effect, cast);
  return true;
}

// The empty path marks the step as one for every battle, which StepsFor tests for.
void EffectRegistry::AddPrepare(PrepareStep step) { prepares_.push_back({"", std::move(step)}); }

void EffectRegistry::AddPrepare(std::string_view templatePath, PrepareStep step) {
  prepares_.push_back({std::string(templatePath), std::move(step)});
}

void EffectRegistry::AddMade(std::string_view templatePath, std::string_view made) {
  made_.emplace(std::string(templatePath), std::string(made));
}

std::vector<std::string> EffectRegistry::InPlay(std::span<const int> ids) const {
  std::vector<std::string> out;
  // Refusing duplicates also ends the search below when templates make each other: if A makes B
  // and B makes A, the second A is not appended.
  auto add = [&out](std::string_view path) {
    if (std::find(out.begin(), out.end(), path) != out.end()) return false;
    out.emplace_back(path);
    return true;
  };
  for (int id : ids)
    if (const SkillRow* row = id != 0 ? FindSkill(id) : nullptr) add(row->templatePath);
  // What the effects make, and what that makes in turn.
  for (std::size_t i = 0; i < out.size(); ++i) {
    // `out` grows while it is walked, so it is indexed rather than iterated; an append may move
    // its elements, but `from` and `to` belong to `made_` and stay valid.
    const auto [from, to] = made_.equal_range(out[i]);
    for (auto it = from; it != to; ++it) add(it->second);
  }
  return out;
}

std::vector<const EffectRegistry::PrepareStep*> EffectRegistry::StepsFor(
    std::span<const std::string> templates) const {
  // The pointers lead into `prepares_`, so they hold only until another step is added, which may
  // move the vector's elements.
  std::vector<const PrepareStep*> out;
  for (const Keyed& k : prepares_)
    if (k.templatePath.empty() ||
        std::find(templates.begin(), templates.end(), k.templatePath) != templates.end())
      out.push_back(&k.step);
  return out;
}

void EffectRegistry::Prepare(engine::Engine& e, std::span<const int> ids) const {
  const std::vector<std::string> templates = InPlay(ids);
  for (const PrepareStep* step : StepsFor(templates)) (*step)(e);
}

std::vector<int> SkillIds(std::string_view skills) {
  std::vector<int> ids;
  // Steps by three digits and a separator: "007,025" is read at 0 and 4, giving 7 and 25. A tail
  // shorter than three characters is dropped, not counted as 0.
  for (std::size_t at = 0; at + 3 <= skills.size(); at += 4) {
    int id = 0;
    const auto [end, ec] = std::from_chars(skills.data() + at, skills.data() + at + 3, id);
    // All three characters must be used up: "12x" parses as 12 but stops early, so it becomes 0
    // and the later ids keep their slots.
    ids.push_back(ec == std::errc() && end == skills.data() + at + 3 ? id : 0);
  }
  return ids;
}

}  // namespace skirmish::battle
