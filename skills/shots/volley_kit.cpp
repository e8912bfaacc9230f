#include "skills/shots/volley_kit.h"

#include "skills/shots/piece_motions.h"

namespace skirmish::shots {

float DrawStreamDx(engine::Engine& e, const VolleyRow& row) {
  return row.dxFrom == row.dxTo ? row.dxFrom : e.random().Range(row.dxFrom, row.dxTo);
}

engine::Vec3 PieceOrigin(engine::Engine& e, const VolleyRow& row, engine::Vec3 own,
                         const engine::Object* caster, bool local, const engine::ObjectRef& left,
                         const engine::ObjectRef& right) {
  const engine::Vec3 at =
      row.at == MadeAt::CasterNow && caster != nullptr ? caster->transform().Position() : own;
  if (row.at != MadeAt::RainLine) return at;
  // Absolute heights by the caster's side; the x anywhere across the markers' band.
  const float from = left ? left->transform().Position().x : at.x;
  const float to = right ? right->transform().Position().x : at.x;
  return {e.random().Range(from, to), local ? row.localY : row.otherY, 0};
}

engine::Vec3 PieceAim(engine::Engine& e, const VolleyRow& row, float dx,
                      const std::string& caster) {
  if (row.at == MadeAt::RainLine) return {0, -1, 0};
  if (row.aimsAtTarget) {
    // Looked up again for every piece: a target that moves is aimed at where it is now.
    const engine::Object* target = ChaseTarget(e, caster);
    return target != nullptr ? target->transform().Position() : engine::Vec3{};
  }
  return {dx, 1, 0};
}

}  // namespace skirmish::shots
