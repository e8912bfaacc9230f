// Icon sprites from a recipe: a coloured, shaded shape with a short label on it. For anything the
// game shows as a badge (skill, class, material, reward pictures) while real art is missing.
#pragma once

#include <string_view>

#include "engine/render/sprite.h"

namespace engine::art {

enum class IconShape { RoundedSquare, Circle, Diamond, Hexagon, Shield };

// A `size` x `size` icon: the shape in `colour` (lit from the top, darker rim, a light inner
// border) with `label` centred on it in white with a dark shadow, shrunk to fit. An empty label
// draws the shape alone. Transparent outside the shape.
Sprite MakeShapeSprite(IconShape kind, int size, Color colour, std::string_view label);

// The label of an icon drawn with an empty label, put on later: a copy of one plain shape takes
// each of many labels for the cost of the text alone, with the same pixels as drawn at once.
void DrawShapeLabel(Image& icon, Color colour, std::string_view label);

}  // namespace engine::art
