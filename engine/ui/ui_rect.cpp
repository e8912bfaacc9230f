/*
 * Lays out rectangles by anchors, pivot and size delta, and keeps each in step with its object's
 * transform, which stores the resulting position. Sizes are worked out on demand up the parent
 * chain, while positions are written down it. Setters first Sync, then change a value, then place
 * this rectangle and its children again. A canvas with no rectangle above it is a root: it takes
 * the logical screen's size and centre instead of its own anchors.
 */
#include "engine/ui/ui_rect.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/placement.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 Mix(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
constexpr Vec2 kCentre{0.5f, 0.5f};
}  // namespace

UiRect& UiRect::Of(Object& object) {
  if (auto* r = object.GetComponent<UiRect>()) return *r;
  return object.AddComponent<UiRect>();
}

bool UiRect::IsScreenRoot() const {
  if (object().GetComponent<Canvas>() == nullptr) return false;
  Object* parent = object().parent();
  return parent == nullptr || parent->GetComponent<UiRect>() == nullptr;
}

UiRect::Frame UiRect::ParentFrame() const {
  Object* parent = object().parent();
  // Unparented: the screen, with its origin at the bottom left (world = screen units).
  if (parent == nullptr) return {LogicalScreenSize(engine()), {0, 0}};
  const UiRect* r = parent->GetComponent<UiRect>();
  // A plain object in the tree is a point at its own origin.
  if (r == nullptr) return {{0, 0}, kCentre};
  bool root = r->IsScreenRoot();
  // A root ignores the frame it is given, so an empty one will do and the recursion stops there.
  return r->ChildFrame(r->SizeIn(root ? Frame{} : r->ParentFrame(), root), root);
}

UiRect::Frame UiRect::ChildFrame(Vec2 ownSize, bool root) const {
  return {ownSize, root ? kCentre : pivot_};
}

// With equal anchors sizeDelta_ is the size itself; with anchors 0 to 1 in a parent 800 wide, a
// delta of -40 gives 760.
Vec2 UiRect::SizeIn(const Frame& parent, bool root) const {
  if (root) return LogicalScreenSize(engine());
  return Mul(anchorMax_ - anchorMin_, parent.size) + sizeDelta_;
}

Vec2 UiRect::Size() const {
  if (IsScreenRoot()) return LogicalScreenSize(engine());
  return SizeIn(ParentFrame(), false);
}

// The point, relative to the parent's pivot, from which anchoredPosition_ is measured. For a
// parent 200 wide with pivot 0.5, anchors 0.5 to 1 span 0 to 100, and an own pivot of 0.5 puts the
// reference at 50.
Vec2 UiRect::AnchorReference(const Frame& parent) const {
  Vec2 parentMin = -Mul(parent.pivot, parent.size);
  Vec2 areaMin = parentMin + Mul(anchorMin_, parent.size);
  Vec2 areaMax = parentMin + Mul(anchorMax_, parent.size);
  return Mix(areaMin, areaMax, pivot_);
}

// Expects the parent to be in place already. It reconciles two writers: code that moves the
// transform directly, and the setters here.
void UiRect::SyncIn(const Frame& parent, bool root) const {
  Transform& t = object().transform();
  if (root) {
    Vec2 s = LogicalScreenSize(engine());
    Vec3 centre{s.x / 2, s.y / 2, t.Position().z};
    if (t.Position().xy() != centre.xy()) t.SetPosition(centre);
    return;
  }
  Vec2 ref = AnchorReference(parent);
  Vec2 current = t.localPosition.xy();
  const Object* p = object().parent();
  // Moved through the transform (or first seen): the transform is right, the rect follows.
  if (!synced_ || current != lastLocal_ || p != lastParent_) anchoredPosition_ = current - ref;
  Vec2 pos = ref + anchoredPosition_;
  t.localPosition.x = pos.x;
  t.localPosition.y = pos.y;
  // Remembering exactly what was written lets the next sync tell an outside move from its own.
  lastLocal_ = pos;
  lastParent_ = p;
  synced_ = true;
}

void UiRect::Sync() const {
  // Top-down, so that each rectangle sees its parent already in place.
  std::vector<const UiRect*> chain{this};
  for (Object* o = object().parent(); o != nullptr; o = o->parent())
    if (const UiRect* r = o->GetComponent<UiRect>()) chain.push_back(r);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    bool root = (*it)->IsScreenRoot();
    (*it)->SyncIn(root ? Frame{} : (*it)->ParentFrame(), root);
  }
}

Vec2 UiRect::anchoredPosition() const {
  Sync();
  return anchoredPosition_;
}

// The children follow because their references depend on this rectangle's size and pivot.
void UiRect::AfterChange() {
  bool root = IsScreenRoot();
  SyncIn(root ? Frame{} : ParentFrame(), root);
  RelayoutChildren();
}

void UiRect::RelayoutChildren() {
  Frame frame = ChildFrame(Size(), IsScreenRoot());
  for (Object* child : object().children()) {
    auto* r = child->GetComponent<UiRect>();
    if (r == nullptr) continue;
    r->SyncIn(frame, r->IsScreenRoot());
    // Only a stretched child changes size with its parent, and so moves its own children.
    if (r->anchorMin_ != r->anchorMax_) r->RelayoutChildren();
  }
}

// Without Sync first, a pending move of the transform would be measured against the new anchors
// instead of the old ones.
void UiRect::SetAnchorMin(Vec2 v) {
  Sync();
  anchorMin_ = v;
  AfterChange();
}

void UiRect::SetAnchorMax(Vec2 v) {
  Sync();
  anchorMax_ = v;
  AfterChange();
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
  Sync();
  anchorMin_ = min;
  anchorMax_ = max;
  AfterChange();
}

void UiRect::SetPivot(Vec2 v) {
  Sync();
  pivot_ = v;
  AfterChange();
}

void UiRect::SetAnchoredPosition(Vec2 v) {
  Sync();
  // Had the transform moved without a Sync, SyncIn would recompute this value from it and lose v.
  anchoredPosition_ = v;
  AfterChange();
}

void UiRect::SetSizeDelta(Vec2 v) {
  Sync();
  sizeDelta_ = v;
  AfterChange();
}

Rect UiRect::LocalRect() const {
  Vec2 s = Size();
  Vec2 p = IsScreenRoot() ? kCentre : pivot_;
  // The pivot is the local origin: a 100 x 40 rectangle with pivot (0.5, 0) runs from -50 to 50
  // across and 0 to 40 up.
  return {-p.x * s.x, -p.y * s.y, s.x, s.y};
}

Rect UiRect::ScreenRect() const {
  Sync();
  Placement at = Placement::Of(transform());
  Rect local = LocalRect();
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  // All four corners are needed, as under rotation any of them can be the outermost; the result is
  // the upright box around them.
  for (Vec2 c : {local.Min(), local.Max(), Vec2{local.x, local.y + local.height},
                 Vec2{local.x + local.width, local.y}}) {
    Vec2 w = at.Apply(Vec3(c)).xy();
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool UiRect::ContainsScreenPoint(Vec2 screen) const {
  Sync();
  Vec3 local;
  // Testing in local space follows a rotated rectangle exactly, unlike ScreenRect's box. A
  // placement that cannot be inverted contains no point.
  if (!Placement::Of(transform()).Unapply(Vec3(screen), &local)) return false;
  return LocalRect().Contains(local.xy());
}

}  // namespace engine::ui
