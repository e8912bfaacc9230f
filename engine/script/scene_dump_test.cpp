/*
 * Builds a small scene, runs it for two frames and parses the dump back, so the checks compare
 * JSON values and not text layout. The scene has an active branch, a switched-off branch and a
 * second root, which together cover texts, both active flags, nesting and root order.
 */
#include "engine/script/scene_dump.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

// Its fixed TypeName gives the dump a known component name to show.
struct Marker : Behaviour {
  std::string TypeName() const override { return "Marker"; }
};

TEST(SceneDump, ListsTheTreeWithStateTextsAndComponentNames) {
  Engine e;
  e.RegisterScene("Menu", [](Engine& en) {
    Object& canvas = en.CreateObject("Canvas");
    canvas.AddComponent<ui::Canvas>();
    Object& status = en.CreateObject("Status", &canvas);
    status.AddComponent<ui::Label>().text = "Ready";
    Object& panel = en.CreateObject("Panel", &canvas);
    // Only the panel itself is switched off, so the password object below it keeps activeSelf true
    // while its activeInHierarchy turns false.
    panel.SetActive(false);
    en.CreateObject("password", &panel).AddComponent<ui::InputField>().SetText("typed");
    Object& hero = en.CreateObject("Hero");
    hero.SetTag("Player");
    hero.SetLayer(8);
    // 1.5 and -2 are exact in binary, so the floats still equal the expected doubles after the
    // trip through JSON.
    hero.transform().SetPosition({1.5f, -2, 0});
    hero.AddComponent<Marker>();
  });
  e.LoadSceneNow("Menu");
  e.Frame(1.0f / 60);
  e.Frame(1.0f / 60);

  nlohmann::json dump = nlohmann::json::parse(SceneDumpJson(e));
  EXPECT_EQ(dump["scene"], "Menu");
  EXPECT_EQ(dump["frame"], 2);
  ASSERT_EQ(dump["objects"].size(), 2u);

  const nlohmann::json& canvas = dump["objects"][0];
  EXPECT_EQ(canvas["name"], "Canvas");
  EXPECT_EQ(canvas["components"][0], "Canvas");
  EXPECT_FALSE(canvas.contains("text"));
  ASSERT_EQ(canvas["children"].size(), 2u);
  const nlohmann::json& status = canvas["children"][0];
  EXPECT_EQ(status["name"], "Status");
  EXPECT_EQ(status["text"], "Ready");
  // Searches the whole list, so the check does not depend on where the label stands among the
  // components.
  EXPECT_NE(std::find(status["components"].begin(), status["components"].end(), "Label"),
            status["components"].end());
  const nlohmann::json& panel = canvas["children"][1];
  EXPECT_EQ(panel["activeSelf"], false);
  EXPECT_EQ(panel["activeInHierarchy"], false);
  const nlohmann::json& password = panel["children"][0];
  EXPECT_EQ(password["name"], "password");
  EXPECT_EQ(password["activeSelf"], true);
  EXPECT_EQ(password["activeInHierarchy"], false);
  EXPECT_EQ(password["text"], "typed");

  const nlohmann::json& hero = dump["objects"][1];
  EXPECT_EQ(hero["tag"], "Player");
  EXPECT_EQ(hero["layer"], 8);
  EXPECT_EQ(hero["position"], (nlohmann::json{1.5, -2.0, 0.0}));
  EXPECT_EQ(hero["components"], (nlohmann::json{"Marker"}));
  EXPECT_TRUE(hero["children"].empty());
}

}  // namespace
}  // namespace engine
