/*
 * Walks the object tree depth first from the root objects, turning each object into a JSON node
 * that holds its children's nodes, then serialises the whole as text. The file writer sends that
 * same text to disk and reports failures through its result and an error string.
 */
#include "engine/script/scene_dump.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/script/widget_text.h"

namespace engine {

namespace {

nlohmann::json DumpObject(const Object& o) {
  nlohmann::json j;
  j["name"] = o.name();
  j["tag"] = o.tag();
  j["layer"] = o.layer();
  j["activeSelf"] = o.activeSelf();
  j["activeInHierarchy"] = o.activeInHierarchy();
  Vec3 p = o.transform().Position();
  j["position"] = {p.x, p.y, p.z};
  nlohmann::json components = nlohmann::json::array();
  for (const auto& c : o.components()) components.push_back(c->TypeName());
  j["components"] = std::move(components);
  // The key is left out when WidgetText yields nothing, so a reader must test for its presence.
  if (auto text = WidgetText(o)) j["text"] = *text;
  nlohmann::json children = nlohmann::json::array();
  for (const Object* child : o.children()) children.push_back(DumpObject(*child));
  j["children"] = std::move(children);
  return j;
}

}  // namespace

std::string SceneDumpJson(const Engine& engine) {
  nlohmann::json root;
  root["scene"] = engine.ActiveSceneName();
  root["frame"] = engine.time().frameCount;
  nlohmann::json objects = nlohmann::json::array();
  for (const Object* o : engine.RootObjects()) objects.push_back(DumpObject(*o));
  root["objects"] = std::move(objects);
  // Texts may hold any bytes; what is not UTF-8 is shown replaced rather than failing the dump.
  return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool WriteSceneDump(const Engine& engine, const std::filesystem::path& file, std::string& error) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (out) out << SceneDumpJson(engine);
  // Closing flushes what is still buffered, so the check below also catches a write that fails
  // only then, as well as a failed open.
  out.close();
  if (!out) {
    error = "cannot write the scene dump " + file.string();
    return false;
  }
  return true;
}

}  // namespace engine
