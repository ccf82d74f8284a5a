/*
 * Places the element over the target at start and each frame while keepAligned is set; without a
 * target it stays where it is.
 */
#include "toolkit/ui/UIAlignToWorldTarget.h"

#include "platform/core/GameObject.h"
#include "toolkit/ui/UIUtils.h"

namespace Kesta::Toolkit {

void UIAlignToWorldTarget::Start() {
  rectTransform = gameObject().GetComponent<Engine::RectTransform>();
  Align();
}

void UIAlignToWorldTarget::Align() {
  if (target && rectTransform) UIUtils::AlignToWorldObject(*target, *rectTransform);
}

}  // namespace Kesta::Toolkit
