/*
 * Keeps the active elements below a canvas in one flat list, parents before children, and places
 * them in screen pixels on demand. The layout getters go through UpdateLayout, which returns at
 * once when nothing is stale. Otherwise it rebuilds the list after a structure change, recomputes
 * every element after a structure or screen size change, or redoes just the subtrees of the
 * elements in dirtyElements_. A registry of enabled canvases, shared by all scenes, supplies the
 * back-to-front order used for a scene.
 */
#include "platform/core/ui/Canvas.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/ui/Graphic.h"
#include "platform/core/ui/RectTransform.h"

namespace Engine {

namespace {

// Holds plain pointers in enabling order; OnEnable adds a canvas and OnDisable takes it out.
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

int64_t NextEnableOrder() {
  static int64_t order = 0;
  return ++order;
}

}  // namespace

// The layout state keeps its defaults, so the copy starts with structureDirty_ set and builds its
// own list instead of pointing at the other canvas's elements.
Canvas::Canvas(const Canvas& other)
    : ComponentT<Canvas>(other), referenceResolution(other.referenceResolution), sortingOrder(other.sortingOrder) {}

std::vector<Canvas*> Canvas::Enabled(const Scene& scene) {
  std::vector<Canvas*> found;
  for (Canvas* canvas : Registry()) {
    if (&canvas->scene() == &scene && !canvas->IsNested()) found.push_back(canvas);
  }
  // Equal sortingOrder falls back to the enabling order: of two canvases at 0, the one enabled
  // last is in front.
  std::stable_sort(found.begin(), found.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->enableOrder_ < b->enableOrder_;
  });
  return found;
}

// Only enabled canvases above count, so an inner canvas stands on its own while the outer one is
// disabled.
bool Canvas::IsNested() const {
  for (const GameObject* above = gameObject().parent(); above; above = above->parent()) {
    if (const Canvas* canvas = above->GetComponent<Canvas>(); canvas && canvas->isActiveAndEnabled()) return true;
  }
  return false;
}

void Canvas::OnEnable() {
  // A new number each time moves a re-enabled canvas in front of others with the same
  // sortingOrder.
  enableOrder_ = NextEnableOrder();
  structureDirty_ = true;
  Registry().push_back(this);
}

void Canvas::OnDisable() { std::erase(Registry(), this); }

void Canvas::UpdateLayout() {
  const Vec2 screen = scene().input().ScreenSize();
  const bool screenChanged = screen != laidOutScreen_;
  if (!screenChanged && !structureDirty_ && dirtyElements_.empty()) return;
  ++layoutPasses_;
  if (structureDirty_) Rebuild();
  // structureDirty_ is still set after Rebuild, so new nodes get their placements here. A new
  // screen size alone recomputes them all but keeps the list.
  if (screenChanged || structureDirty_) {
    structureDirty_ = false;
    dirtyElements_.clear();
    ComputeRoot(screen);
    ComputeRange(0, static_cast<int>(nodes_.size()));
    return;
  }
  // The list is taken over before the loop, so marks added while computing would go to the member
  // and not disturb the iteration.
  const std::vector<Ref<RectTransform>> dirty = std::move(dirtyElements_);
  dirtyElements_.clear();
  for (const Ref<RectTransform>& ref : dirty) {
    RectTransform* element = ref.Get();
    // Already redone as part of a changed parent, or not laid out by this canvas any more.
    if (!element || !element->dirty_ || !InList(*element)) continue;
    const int index = element->listIndex_;
    // A subtree is one unbroken run of nodes, so this range covers the element and everything
    // below it.
    ComputeRange(index, nodes_[index].subtreeEnd);
  }
}

const std::vector<RectTransform*>& Canvas::Elements() {
  UpdateLayout();
  return elements_;
}

const std::vector<Graphic*>& Canvas::Graphics() {
  UpdateLayout();
  if (graphicsDirty_) {
    graphicsDirty_ = false;
    graphics_.clear();
    for (RectTransform* element : elements_) {
      Graphic* found = nullptr;
      for (const auto& component : element->gameObject().components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->isActiveAndEnabled()) {
          found = graphic;
          break;
        }
      }
      // An element without an enabled graphic still gets a null entry: graphics_[i] must belong to
      // elements_[i], which RaycastAll relies on.
      graphics_.push_back(found);
    }
  }
  return graphics_;
}

float Canvas::scaleFactor() {
  UpdateLayout();
  return scaleFactor_;
}

Rect Canvas::rect() {
  UpdateLayout();
  return rect_;
}

const Affine2& Canvas::canvasToScreen() {
  UpdateLayout();
  return canvasToScreen_;
}

void Canvas::Rebuild() {
  // The new number makes the stamps of elements that dropped out of the list stale, so InList
  // rejects them.
  ++generation_;
  graphicsDirty_ = true;
  nodes_.clear();
  elements_.clear();
  if (RectTransform* own = gameObject().GetComponent<RectTransform>()) own->canvas_ = this;
  auto walk = [&](auto& self, const GameObject& object, int parent) -> void {
    for (const auto& child : object.children()) {
      if (!child->activeInHierarchy()) continue;
      // An object without a RectTransform gets no node; elements below it attach to the nearest
      // element above.
      int below = parent;
      if (RectTransform* element = child->GetComponent<RectTransform>()) {
        below = static_cast<int>(nodes_.size());
        element->canvas_ = this;
        element->listIndex_ = below;
        element->generation_ = generation_;
        nodes_.push_back({element, parent, 0});
        elements_.push_back(element);
      }
      self(self, *child, below);
      // Known only after the walk below is done, and set by index because nodes_ may have
      // reallocated meanwhile. For A holding B and C, followed by D, the nodes are A 0, B 1, C 2,
      // D 3, and A's subtreeEnd is 3.
      if (below != parent) nodes_[below].subtreeEnd = static_cast<int>(nodes_.size());
    }
  };
  walk(walk, gameObject(), -1);
}

void Canvas::ComputeRoot(Vec2 screen) {
  laidOutScreen_ = screen;
  const float byWidth = referenceResolution.x > 0 ? screen.x / referenceResolution.x : 1;
  const float byHeight = referenceResolution.y > 0 ? screen.y / referenceResolution.y : 1;
  // The smaller ratio keeps the whole reference visible. A 540 x 1200 screen against 1080 x 1920
  // gives 0.5 and 0.625, so the scale is 0.5 and the canvas measures 1080 x 2400 units.
  scaleFactor_ = std::min(byWidth, byHeight);
  if (!(scaleFactor_ > 0)) scaleFactor_ = 1;  // a window with no area still gets a usable layout
  const Vec2 size{screen.x / scaleFactor_, screen.y / scaleFactor_};
  rect_ = {-size.x / 2, -size.y / 2, size.x, size.y};
  canvasToScreen_ = Affine2::Place({screen.x / 2, screen.y / 2}, 0, {scaleFactor_, scaleFactor_});
  if (RectTransform* own = gameObject().GetComponent<RectTransform>()) {
    own->rect_ = rect_;
    own->localToScreen_ = canvasToScreen_;
    own->dirty_ = false;
  }
}

void Canvas::ComputeRange(int first, int end) {
  // Ascending order places a parent before its children, which read its rectangle and map.
  for (int index = first; index < end; ++index) ComputeNode(index);
}

void Canvas::ComputeNode(int index) {
  const Node& node = nodes_[index];
  if (node.parent < 0) {
    node.element->Compute(rect_, canvasToScreen_);
  } else {
    const RectTransform& parent = *nodes_[node.parent].element;
    node.element->Compute(parent.rect_, parent.localToScreen_);
  }
  ++elementsComputed_;
}

// The stamps on an element can be left over from an earlier list, so the index is used only after
// canvas, generation and bounds match.
bool Canvas::InList(const RectTransform& element) const {
  return element.canvas_.Get() == this && element.generation_ == generation_ && element.listIndex_ >= 0 &&
         element.listIndex_ < static_cast<int>(nodes_.size()) && nodes_[element.listIndex_].element == &element;
}

}  // namespace Engine
