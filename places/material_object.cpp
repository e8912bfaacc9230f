/*
 * Builds a gathering material and moves it until it is picked or escapes. SpawnMaterial fills the
 * fields, OnStart uses row to choose the position, and OnUpdate tests the pointer before it moves
 * the object. Both endings set done_ and destroy the object, but an escape releases the spawner at
 * once, while a pick leaves that to the closing of the popup.
 */
#include "places/material_object.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/pointer_ray.h"
#include "engine/render/sprite_renderer.h"
#include "places/gathering_rows.h"
#include "places/material_layer.h"
#include "places/material_spawner.h"

namespace skirmish::places {
namespace {

// A missing marker counts as the origin, which spares OnStart a null test for each lookup.
engine::Vec3 PositionOf(engine::Object* o) {
  return o != nullptr ? o->transform().Position() : engine::Vec3{};
}

}  // namespace

// The component keeps the address of `row`, so the row must outlive the object.
void SpawnMaterial(engine::Engine& engine, const GatheringRow& row, int tier,
                   engine::ComponentRef<MaterialSpawner> spawner) {
  engine::Object& o = engine.CreateObject("Material");
  // Provisional: OnStart replaces it unless a moving material finds fewer than ten positions.
  o.transform().SetPosition({1, 1, 1});
  auto& sprite = o.AddComponent<engine::SpriteRenderer>();
  sprite.SetSprite(row.picture);
  engine::Object& box = engine.CreateObject(std::string(kPickBoxName), &o);
  auto& collider = box.AddComponent<engine::BoxCollider>();
  collider.size = {kPickSize, kPickSize};
  collider.isTrigger = true;
  auto& material = o.AddComponent<MaterialObject>();
  material.row = &row;
  material.rarityMat = tier;
  material.speed = row.speed;
  material.spawner = std::move(spawner);
}

void MaterialObject::OnStart() {
  engine::Engine& e = engine();
  if (engine::Object* layer = e.Find("LayerPickMaterial"))
    layerMat_ = layer->GetComponent<MaterialLayer>();
  engine::Random& random = e.random();
  if (row->motion == Motion::None) {
    const engine::Vec3 left = PositionOf(e.Find("LeftPick"));
    const engine::Vec3 right = PositionOf(e.Find("RightPick"));
    // Sorting the bounds lets the two markers stand either way round: x values of 3 and -3 still
    // give a range from -3 to 3.
    const float x = random.Range(std::min(left.x, right.x), std::max(left.x, right.x));
    const float y = random.Range(std::min(left.y, right.y), std::max(left.y, right.y));
    object().transform().SetPosition({x, y, 0.5f});
    return;
  }
  engine::Object* positions = e.Find("Positions");
  // Starts come from children 0 to 4 and targets from 5 to 9, so a target is never the starting
  // child; hence the ten children needed below.
  const int start = random.Range(0, 5);
  const int end = row->motion == Motion::ToTarget ? random.Range(5, 10) : start;
  if (positions == nullptr || positions->ChildCount() < 10) return;
  object().transform().SetPosition(
      PositionOf(positions->GetChild(static_cast<std::size_t>(start))));
  target_ = PositionOf(positions->GetChild(static_cast<std::size_t>(end)));
}

void MaterialObject::OnUpdate() {
  if (done_) return;
  const engine::PointerHit hit = engine::PointerRay(engine());
  if (hit && hit.object->parent() == &object() && hit.object->name() == kPickBoxName)
    return PickMaterial();
  engine::Transform& t = object().transform();
  const float step = speed * engine().time().deltaTime;
  if (row->motion == Motion::ToTarget) {
    // The equality test below needs this to stop exactly on target_, not step past it.
    t.SetPosition(engine::MoveTowards(t.Position(), target_, step));
    if (t.Position() == target_) {
      // Escaped: nothing found, but the spawner makes the next one.
      done_ = true;
      engine().Destroy(&object());
      if (auto* s = spawner.Get()) s->Release();
    }
  } else if (row->motion == Motion::Fall) {
    t.Translate({0, -step, 0});
    // A landed material stays and can still be picked, as the pointer test above goes on running.
    if (t.Position().y <= kFloorY) speed = 0;
  }
}

// done_ keeps a second call from counting the same find twice.
void MaterialObject::PickMaterial() {
  if (done_) return;
  done_ = true;
  if (auto* layer = layerMat_.Get()) layer->SetInfo(rarityMat);
  engine().Destroy(&object());
}

}  // namespace skirmish::places
