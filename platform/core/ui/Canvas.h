#pragma once
// A screen-space overlay over the scene: lays out the interface elements below it in screen pixels,
// scaled from a reference resolution so that the reference rectangle always fits the window (tall
// windows gain height, wide ones width). Canvases are drawn and hit in sortingOrder (higher in
// front); inside a canvas, later elements in the hierarchy are in front of earlier ones.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/ui/Affine2.h"

namespace Engine {

class Graphic;
class RectTransform;
class Scene;

class Canvas final : public ComponentT<Canvas> {
 public:
  Canvas() = default;
  Canvas(const Canvas& other);

  Vec2 referenceResolution{1080, 1920};
  int sortingOrder = 0;

  // Every enabled canvas of the scene, back to front (ascending sortingOrder, then enabling order).
  // A canvas inside another is laid out, drawn and hit as part of the outer one.
  static std::vector<Canvas*> Enabled(const Scene& scene);
  bool IsNested() const;

  // Brings the layout up to date: nothing is recomputed when nothing changed.
  void UpdateLayout();
  // The elements of the canvas that are active, in drawing order (back to front), laid out.
  const std::vector<RectTransform*>& Elements();
  // For each of Elements(), its enabled graphic (nothing when it has none).
  const std::vector<Graphic*>& Graphics();
  // Canvas units to screen pixels.
  float scaleFactor();
  // The canvas rectangle in canvas units (centred on the screen's centre).
  Rect rect();
  const Affine2& canvasToScreen();

  // Something below changed in a way the canvas cannot see (the elements mark themselves).
  void MarkStructureDirty() { structureDirty_ = true; }
  // A graphic below was switched on or off.
  void MarkGraphicsDirty() { graphicsDirty_ = true; }

  // How many updates recomputed something, and how many element placements were computed.
  int64_t layoutPasses() const { return layoutPasses_; }
  int64_t elementsComputed() const { return elementsComputed_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RectTransform;

  struct Node {
    RectTransform* element;
    int parent;       // index in nodes_, -1 for the canvas itself
    int subtreeEnd;   // one past the last node below this one
  };

  void Rebuild();
  void ComputeRoot(Vec2 screen);
  void ComputeRange(int first, int end);
  void ComputeNode(int index);
  bool InList(const RectTransform& element) const;

  // Layout state (not copied).
  std::vector<Node> nodes_;
  std::vector<RectTransform*> elements_;
  std::vector<Graphic*> graphics_;
  std::vector<Ref<RectTransform>> dirtyElements_;
  Vec2 laidOutScreen_{-1, -1};
  Rect rect_;
  Affine2 canvasToScreen_;
  float scaleFactor_ = 1;
  int generation_ = 0;
  bool structureDirty_ = true;
  bool graphicsDirty_ = true;
  int64_t enableOrder_ = 0;
  int64_t layoutPasses_ = 0;
  int64_t elementsComputed_ = 0;
};

}  // namespace Engine
