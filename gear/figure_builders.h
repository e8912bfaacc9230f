// Ready-made paper dolls for the scenes that hold the figures: each builder lays the body and
// gear pieces out under a root object at the art's anchors, with the base sorting orders of
// `figure_layout.h`, and adds the figure's behaviour with its pieces wired. The same builders are
// registered as object templates ("Figures/SearchCardFigure", "Figures/OpponentFighter",
// "Figures/LocalFighter", "Figures/Portrait", "Figures/ArenaFighter"). The main menu's preview is
// a bare `BuildUiFigure` whose pieces the main-menu loader dresses itself.
//
// UI figures (menu preview, search card, portrait) stand on their root's bottom centre; put the
// root under a canvas. World figures stand on their root's origin, about 1.5 units tall.
#pragma once

#include <array>

#include "gear/battle_fighter_look.h"
#include "gear/figure_pieces.h"
#include "profile/appearance.h"

namespace engine {
class Engine;
class Object;
class SpriteRenderer;
}  // namespace engine

namespace skirmish::gear {

class SearchCardFigure;
class VisorEnemyBattle;
class PlayerBattleInfo;

// UI units per base pixel of the art (the figure is about 150 base pixels tall).
inline constexpr float kSearchFigureScale = 2;
inline constexpr float kPortraitScale = 2.5f;

struct UiFigureParts {
  std::array<engine::ui::Image*, profile::kBodyPartCount> body{};  // in profile::BodyPart order
  UiPieces gear{};
};

// The front-view doll shared by the menu figure and the search card: every piece an image with a
// canvas of its own, so the armour and glove orders the setters write fall between the body's.
UiFigureParts BuildUiFigure(engine::Object& root, float unitsPerBasePixel, bool withTrinket);

SearchCardFigure& BuildSearchCardFigure(engine::Object& root,
                                        float unitsPerBasePixel = kSearchFigureScale);

struct FighterRig {
  // In profile::BodyPart order; the back view has no face and no eyes (nullptr).
  std::array<engine::SpriteRenderer*, profile::kBodyPartCount> body{};
  BattleFighterLook* look = nullptr;
};
FighterRig BuildFighterRig(engine::Object& root, FighterView view);

// The 17 children of a portrait, male body sprites, gear pieces empty. The caller points the
// portrait's seven references at the portrayed fighter's pieces.
VisorEnemyBattle& BuildPortrait(engine::Object& root, float unitsPerBasePixel = kPortraitScale);

// An arena fighter (tag "Player", a data holder, the rig the arena's dresser addresses).
PlayerBattleInfo& BuildArenaFighter(engine::Object& root);

void RegisterFigureTemplates(engine::Engine& engine);

}  // namespace skirmish::gear
