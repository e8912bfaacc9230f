/*
 * Builds the shared widgets on top of the menu's widget helpers and fills the stats table.
 * StatsTable places captions and values at the same column centres, and SetStatsRow later reaches
 * the values by child index under the row label, so the order they are created in is the order of
 * the stats.
 */
#include "equipment/panel_widgets.h"

#include <array>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menu/mainmenu/menu_sounds.h"
#include "menu/mainmenu/menu_stats.h"
#include "menu/mainmenu/menu_widgets.h"
#include "menu/startup/scene_widgets.h"

namespace skirmish::equipment {

engine::ui::Button& SoundButton(engine::Object& parent, std::string_view name,
                                std::string_view caption, engine::Vec2 size, engine::Vec2 position,
                                std::function<void()> onClick) {
  engine::ui::Button& button =
      menu::widgets::AddButton(parent, name, caption, size, position, std::move(onClick));
  // The sound is a component of its own on the button's object, separate from onClick.
  button.object().AddComponent<menu::AudioSoundButton>().sound = menu::MenuClickSound();
  return button;
}

engine::ui::Image& Picture(engine::Object& parent, std::string_view name, engine::Vec2 position,
                           float size, std::string_view sprite) {
  engine::ui::Image& image =
      menu::widgets::AddImage(parent, name, {size, size}, position, engine::Color::White());
  image.SetSpriteWhenShown(sprite);
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

engine::ui::Label& StatsTable(engine::Object& parent, std::string_view name, float width,
                              float captionY, float valuesY, int fontSize) {
  // The size comes from the menu's column count: more captions than columns would not compile,
  // while fewer would leave the last ones empty.
  constexpr std::array<std::string_view, menu::kStatColumns> kCaptions = {
      "Con", "Atk", "Def", "Mag", "Res", "Spd", "Mana", "Cdr"};
  const float column = width / static_cast<float>(kCaptions.size());
  // Line height for both rows; a font size of 20 gives 32.
  const float height = static_cast<float>(fontSize) * 1.6f;
  engine::Object& head =
      menu::widgets::AddGroup(parent, std::string(name) + "Head", {width, height}, {0, captionY});
  engine::ui::Label& row =
      menu::widgets::AddLabel(parent, name, "", {width, height}, {0, valuesY}, fontSize);
  // Turns off the label component alone, not its object, so the value labels parented to it below
  // can still draw.
  row.SetEnabled(false);
  for (std::size_t i = 0; i < kCaptions.size(); ++i) {
    // The centre of column i, measured from the middle of the row. With width 800 a column is 100
    // wide: i = 0 gives 50 - 400 = -350 and i = 7 gives 750 - 400 = 350.
    const float x = column * (static_cast<float>(i) + 0.5f) - width / 2;
    const std::string number = std::to_string(i + 1);
    menu::widgets::AddLabel(head, std::string(name) + "Head" + number, kCaptions[i],
                            {column, height}, {x, 0}, fontSize);
    // Must stay a direct child added in caption order; another child added to the row before these
    // would shift each value by one column in SetStatsRow.
    menu::widgets::AddLabel(row.object(), std::string(name) + number, "", {column, height}, {x, 0},
                            fontSize);
  }
  return row;
}

void SetStatsRow(const engine::ComponentRef<engine::ui::Label>& row, std::string_view text) {
  engine::ui::Label* label = row.Get();
  // A reference that no longer leads to a label is ignored.
  if (label == nullptr) return;
  label->text = std::string(text);
  const auto columns = menu::StatColumnTexts(text);
  engine::Object& o = label->object();
  // Bounded by the children as well as the columns, so a label with fewer children is not read
  // past its last one.
  for (std::size_t i = 0; i < columns.size() && i < o.ChildCount(); ++i)
    if (auto* value = o.GetChild(i)->GetComponent<engine::ui::Label>()) value->text = columns[i];
}

}  // namespace skirmish::equipment
