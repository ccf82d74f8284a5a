/*
 * Opens the running platform's link when the button is tapped, then raises onClickCrossPromo with
 * the object's name, so listeners are told only after the open request was made.
 */
#include "toolkit/crosspromo/CrossPromoLink.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/UrlOpener.h"
#include "toolkit/crosspromo/CrossPromoLinks.h"

namespace Kesta::Toolkit::CrossPromo {

void CrossPromoLink::Awake() {
  if (Engine::Button* tapped = button.Get()) tapped->onClick.AddListener(*this, [this] { OpenLink(); });
}

void CrossPromoLink::OpenLink() {
  runtime().urlOpener().OpenURL(LinkForPlatform(androidLink, iosLink, winLink));
  onClickCrossPromo.Invoke(gameObject().name);
}

}  // namespace Kesta::Toolkit::CrossPromo
