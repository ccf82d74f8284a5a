/*
 * Places the element over targetPosition once at start, then each frame while keepAligned is set.
 */
#include "toolkit/ui/UIAlignToWorldPosition.h"

#include "platform/core/GameObject.h"
#include "toolkit/ui/UIUtils.h"

namespace Kesta::Toolkit {

void UIAlignToWorldPosition::Start() {
  rectTransform = gameObject().GetComponent<Engine::RectTransform>();
  AlignNow();
}

void UIAlignToWorldPosition::AlignNow() {
  // AlignNow is public and may run before Start, so it looks the rectangle up itself.
  if (!rectTransform) rectTransform = gameObject().GetComponent<Engine::RectTransform>();
  if (rectTransform) UIUtils::AlignToWorldPosition(targetPosition, *rectTransform);
}

}  // namespace Kesta::Toolkit
