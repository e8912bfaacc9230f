// Sprites and object templates by asset path ("Sets/IudexHelmet", "Skills/Nidhogg'sClaw",
// "SkillsPrefabsOffline/Atk+++"). Paths are plain keys: no file system is involved, so an
// apostrophe or a "+" is just a character.
//
// Templates are C++ factories registered by the subsystem that owns them. Sprites come from
// generator families registered per path prefix; a generated sprite is cached.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

class Object;

class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Fills the freshly created root object of an instance (components, children).
using TemplateFactory = std::function<void(Object& root)>;
// Draws the sprite for a path of the family, or returns nullopt when the path is unknown to it.
using SpriteGenerator = std::function<std::optional<Sprite>(std::string_view path)>;

class Assets {
 public:
  void RegisterTemplate(std::string path, TemplateFactory factory);
  bool HasTemplate(std::string_view path) const;
  // Throws AssetError naming the path when none is registered.
  const TemplateFactory& Template(std::string_view path) const;
  // The template at `path`, or null. Stays valid, the same template's, for the assets' life (a
  // second registration of the path replaces what it holds), so a template made again and again
  // is looked up once.
  const TemplateFactory* FindTemplate(std::string_view path) const;
  std::vector<std::string> TemplatePaths() const;

  // A family answers every path that starts with `prefix` ("" answers all); the longest
  // matching prefix wins.
  void RegisterSpriteFamily(std::string prefix, SpriteGenerator generator);
  // Registers one fixed sprite under an exact path.
  void AddSprite(std::string path, Sprite sprite);
  // nullptr when no family draws the path.
  std::shared_ptr<const Sprite> FindSprite(std::string_view path);
  // Throws AssetError naming the path when no family draws it.
  std::shared_ptr<const Sprite> GetSprite(std::string_view path);

  // The last segment of a path: the name an instance of the template gets before "(Clone)".
  static std::string BaseName(std::string_view path);

 private:
  std::map<std::string, TemplateFactory, std::less<>> templates_;
  std::vector<std::pair<std::string, SpriteGenerator>> families_;
  std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites_;
  uint64_t nextSpriteId_ = 1;
};

}  // namespace engine
