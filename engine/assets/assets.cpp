/*
 * Keeps two registries keyed by path: template factories, which are stored and looked up, and
 * sprites, which are drawn on first request. FindSprite tries the stored sprites first, then asks
 * the best matching family and stores its answer, so later requests share one object. Fixed and
 * generated sprites take their ids from the same counter.
 */
#include "engine/assets/assets.h"

namespace engine {

void Assets::RegisterTemplate(std::string path, TemplateFactory factory) {
  // Assigning to an existing key keeps the map node, so pointers handed out by FindTemplate stay
  // valid.
  templates_[std::move(path)] = std::move(factory);
}

bool Assets::HasTemplate(std::string_view path) const {
  return templates_.find(path) != templates_.end();
}

const TemplateFactory& Assets::Template(std::string_view path) const {
  auto it = templates_.find(path);
  if (it == templates_.end())
    throw AssetError("no object template at path \"" + std::string(path) + "\"");
  return it->second;
}

const TemplateFactory* Assets::FindTemplate(std::string_view path) const {
  auto it = templates_.find(path);
  return it != templates_.end() ? &it->second : nullptr;
}

std::vector<std::string> Assets::TemplatePaths() const {
  std::vector<std::string> out;
  for (auto& [path, _] : templates_) out.push_back(path);
  return out;
}

void Assets::RegisterSpriteFamily(std::string prefix, SpriteGenerator generator) {
  families_.emplace_back(std::move(prefix), std::move(generator));
}

void Assets::AddSprite(std::string path, Sprite sprite) {
  // Copied here because the path itself is moved into the key below.
  sprite.path = path;
  sprite.id = nextSpriteId_++;
  sprites_[std::move(path)] = std::make_shared<const Sprite>(std::move(sprite));
}

std::shared_ptr<const Sprite> Assets::FindSprite(std::string_view path) {
  std::string key(path);
  if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
  const SpriteGenerator* best = nullptr;
  size_t bestLen = 0;
  for (auto& [prefix, gen] : families_) {
    // On equal lengths the later registration wins, because of the >=.
    if (path.substr(0, prefix.size()) == prefix && (best == nullptr || prefix.size() >= bestLen)) {
      best = &gen;
      bestLen = prefix.size();
    }
  }
  if (best == nullptr) return nullptr;
  std::optional<Sprite> made = (*best)(path);
  // A refusal is not stored and no shorter prefix is tried, so the next request asks the same
  // family again.
  if (!made) return nullptr;
  made->path = key;
  made->id = nextSpriteId_++;
  auto shared = std::make_shared<const Sprite>(std::move(*made));
  sprites_[key] = shared;
  return shared;
}

std::shared_ptr<const Sprite> Assets::GetSprite(std::string_view path) {
  auto s = FindSprite(path);
  if (!s) throw AssetError("no sprite at path \"" + std::string(path) + "\"");
  return s;
}

std::string Assets::BaseName(std::string_view path) {
  auto slash = path.find_last_of('/');
  // "Sets/IudexHelmet" gives "IudexHelmet"; a path without a slash comes back whole.
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace engine
