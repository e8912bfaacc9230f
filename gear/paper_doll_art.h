// The placeholder paper-doll: body parts and the gear worn over them, as separate sprites that a
// figure stacks (body, then gear by sorting order).
//
// Body parts are drawn light (white with grey shading) so a renderer's colour tint gives them the
// skin, hair or eye colour; only the face carries colours of its own. Gear takes its colour.
//
// Every wearable piece is drawn on the canvas of the part it covers and shares that part's pivot,
// so a helmet at the head's anchor sits on the head, a glove at the arm's anchor covers forearm
// and hand, a boot at the leg's anchor covers shin and foot. Sizes are pixels at scale 1; a
// sprite's pixelsPerUnit is 100 x scale, so the figure's size in the world does not depend on the
// scale it was drawn at (about 1.5 units tall). "Left" is the part on the picture's left.
#pragma once

#include <cstdint>

#include "engine/math/vec.h"
#include "engine/render/sprite.h"

namespace skirmish::gear::art {

enum class BodyPart {
  Head,     // skull, ears and neck; pivot at the base of the neck
  Torso,    // chest and belly; pivot at its centre
  ArmLeft,  // upper arm, forearm and hand; pivot at the shoulder
  ArmRight,
  Hand,     // a hand on its own; pivot at the palm
  LegLeft,  // thigh, shin and foot; pivot at the hip
  LegRight,
  Foot,      // a foot on its own; pivot at its centre
  Hair,      // the front of the hair (over the head)
  HairBack,  // the hair behind the head (longer for the female figure)
  Face,      // brows, whites of the eyes, nose and mouth: never tinted
  Eyes,      // irises and pupils (tinted with the eye colour)
};

struct FigureStyle {
  bool female = false;
  float scale = 1;  // pixels per base pixel
};

engine::Sprite MakeBodyPartSprite(BodyPart part, const FigureStyle& style = {},
                                  engine::Color colour = engine::Color::White());

// Where the part's pivot sits in the assembled figure: base pixels from the ground point between
// the feet, y up. Head, hair, face and eyes share one anchor.
engine::Vec2 BodyPartAnchor(BodyPart part, bool female = false);

enum class GearKind {
  Helmet,       // on the head's canvas
  ChestArmour,  // on the torso's canvas
  Glove,        // on an arm's canvas: gauntlet over forearm and hand
  Boot,         // on a leg's canvas: boot over shin and foot
  Sword,        // weapons point up, pivot at the grip
  Staff,
  Bow,
  Trinket,  // an amulet on a chain, pivot at the top of the chain
};

struct GearStyle {
  bool back = false;     // seen from behind: no face opening, buckle or emblem
  bool left = true;      // gloves and boots: the piece for the picture's left limb
  int tier = 0;          // 0..5: more trim, studs, horns, gems and glow with each tier
  uint32_t variant = 0;  // picks among a few cuts of the same kind (e.g. from a key's hash)
  bool female = false;   // chest armour follows the female torso
  float scale = 1;
};

engine::Sprite MakeGearSprite(GearKind kind, engine::Color colour, const GearStyle& style = {});
// The size of a piece's picture in base pixels (times the style's scale in pixels).
engine::Vec2 GearFrameSize(GearKind kind);

// Where a piece's pivot goes in the assembled figure (as BodyPartAnchor): the anchor of the part
// it covers; weapons at the hand on the `left` or right side; the trinket at the neckline.
engine::Vec2 GearAnchor(GearKind kind, bool left = true, bool female = false);

}  // namespace skirmish::gear::art
