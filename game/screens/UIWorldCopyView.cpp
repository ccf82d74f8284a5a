/*
 * Mirrors the sprites of a scenery copy as interface images. Show discards the old images and
 * creates one per renderer that has a sprite; Follow then runs at once and on each Update,
 * carrying over activity, colour, position and size. The pairs in mirrors_ link the two sides, and
 * the first pair sets the scale for all.
 */
#include "game/screens/UIWorldCopyView.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/ui/Canvas.h"
#include "platform/core/ui/RectTransform.h"

void UIWorldCopyView::VisitRefs(Engine::RefVisitor& visit) {
  visit(copy_);
  for (Mirror& mirror : mirrors_) {
    visit(mirror.source);
    visit(mirror.image);
  }
}

void UIWorldCopyView::Show(Engine::GameObject& copy) {
  for (Mirror& mirror : mirrors_) {
    if (mirror.image) {
      // Hidden as well as destroyed, so the old picture leaves the view whenever the destruction
      // takes effect.
      mirror.image->gameObject().SetActive(false);
      scene().Destroy(mirror.image->gameObject());
    }
  }
  mirrors_.clear();
  copy_ = &copy;
  const auto renderers = copy.GetComponentsInChildren<Engine::SpriteRenderer>(false);
  for (Engine::SpriteRenderer* renderer : renderers) {
    // A renderer with no sprite at this moment gets no image, even if it is given one later.
    if (!renderer->sprite) continue;
    Engine::GameObject& object = scene().CreateObject(renderer->gameObject().name, &gameObject());
    object.AddComponent<Engine::RectTransform>();
    Engine::Image& image = object.AddComponent<Engine::Image>();
    // Presses pass through the pictures to what lies beneath them.
    image.raycastTarget = false;
    image.sprite = renderer->sprite;
    mirrors_.push_back({renderer, &image});
  }
  // Elements added below a laid-out canvas join its drawing list at its next rebuild.
  if (auto* rect = gameObject().GetComponent<Engine::RectTransform>(); rect && rect->canvas()) rect->canvas()->MarkStructureDirty();
  Follow();
}

void UIWorldCopyView::Follow() {
  if (!copy_ || mirrors_.empty() || !mirrors_.front().source) return;
  // The first picture fits the frame; its size is known once the picture has been read.
  const Engine::RectTransform* frame = gameObject().GetComponent<Engine::RectTransform>();
  const auto& first = mirrors_.front().source->sprite;
  const Engine::Vec2 firstSize = first ? first->WorldSize() : Engine::Vec2{};
  if (frame && firstSize.x > 0 && firstSize.y > 0) {
    const Engine::Rect area = frame->rect();
    // The smaller ratio keeps the whole picture inside the frame: an 8 by 10 sprite in a 400 by
    // 300 frame gives min(50, 30) = 30. Until both sizes are positive the previous scale stays.
    scale_ = std::min(area.width / firstSize.x, area.height / firstSize.y);
  }
  const Engine::Transform& root = copy_->transform();
  const Engine::Vec3 rootScale = root.lossyScale();
  for (Mirror& mirror : mirrors_) {
    if (!mirror.source || !mirror.image) continue;
    const Engine::SpriteRenderer& source = *mirror.source;
    Engine::Image& image = *mirror.image;
    image.gameObject().SetActive(source.isActiveAndEnabled());
    image.color = source.color;
    // Taken in the root's own space, so where the copy stands in the scene does not matter; 2
    // units right at scale 30 lands 60 canvas units right.
    const Engine::Vec3 local = root.InverseTransformPoint(source.transform().position());
    const Engine::Vec3 scale = source.transform().lossyScale();
    // Only the scale relative to the root counts: 3 under a root of 2 gives 1.5. A root scale of
    // zero gives size zero instead of a division by zero.
    const float sx = rootScale.x != 0 ? scale.x / rootScale.x : 0;
    const float sy = rootScale.y != 0 ? scale.y / rootScale.y : 0;
    const Engine::Vec2 size = source.sprite ? source.sprite->WorldSize() : Engine::Vec2{};
    Engine::RectTransform* rect = image.gameObject().GetComponent<Engine::RectTransform>();
    rect->SetAnchoredPosition({local.x * scale_, local.y * scale_});
    rect->SetSizeDelta({size.x * sx * scale_, size.y * sy * scale_});
  }
}
