// The live scene tree as JSON, for scripts and for the --dump-scene option of the shell:
//
//   { "scene": "Login", "frame": 42,
//     "objects": [ { "name": "Canvas", "tag": "Untagged", "layer": 5,
//                    "activeSelf": true, "activeInHierarchy": true,
//                    "position": [0, 0, 0], "components": ["Canvas"],
//                    "text": "...",          (labels and input fields only)
//                    "children": [ ... ] } ] }
//
// Root objects come in creation order, children in index order.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class Engine;

// The dump as indented JSON text.
std::string SceneDumpJson(const Engine& engine);

// Writes the dump; false with `error` set when the file cannot be written.
bool WriteSceneDump(const Engine& engine, const std::filesystem::path& file, std::string& error);

}  // namespace engine
