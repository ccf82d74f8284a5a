/*
 * Shows promoted games in a cycle. Awake wires the button and the player's loop event, OnEnable
 * starts at a drawn index, and each loop point moves on to the following item. Playback and taps
 * meet in currentPlayingItem, which decides the page a tap opens.
 */
#include "toolkit/crosspromo/CrossPromoVideo.h"

#include "platform/core/Log.h"
#include "platform/core/Prng.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimePlatform.h"
#include "platform/core/UrlOpener.h"
#include "toolkit/crosspromo/CrossPromoLinks.h"

namespace Kesta::Toolkit::CrossPromo {

void CrossPromoVideo::Awake() {
  if (Engine::Button* tapped = button.Get()) tapped->onClick.AddListener(*this, [this] { OpenLink(); });
  if (Engine::VideoPlayer* player = videoPlayer.Get()) {
    player->loopPointReached.AddListener(*this, [this](Engine::VideoPlayer& source) { PlayNextVideo(source); });
  }
  const bool ios = Engine::Application::Platform() == Engine::RuntimePlatform::IPhonePlayer;
  if (iosBadge) iosBadge->SetActive(ios);
  if (androidBadge) androidBadge->SetActive(!ios);
}

void CrossPromoVideo::OnEnable() {
  if (!HasItems()) {
    Engine::Log::Warning("The cross-promotion card {0} has no games to show", gameObject().name);
    return;
  }
  PlayCrossPromo(Engine::Random::Range(0, static_cast<int>(def->items.size())));
}

// Indexes the list unchecked, so callers test HasItems first and pass an index below the list's
// size.
void CrossPromoVideo::PlayCrossPromo(int index) {
  currentPlayingVideoIdx = index;
  currentPlayingItem = def->items[static_cast<size_t>(index)];
  if (Engine::VideoPlayer* player = videoPlayer.Get()) {
    player->clip = currentPlayingItem->videoClip;
    player->Play();
  }
  if (TextWrapper* title = tilte.Get()) title->SetText(currentPlayingItem->name);
}

void CrossPromoVideo::PlayNextVideo(Engine::VideoPlayer&) {
  if (!HasItems()) return;
  // Wraps at the end: with three items, index 2 gives (2 + 1) % 3 = 0. A single item starts again.
  PlayCrossPromo((currentPlayingVideoIdx + 1) % static_cast<int>(def->items.size()));
}

void CrossPromoVideo::OpenLink() {
  // Until a first item has been started there is no page to open, and the event is not raised
  // either.
  if (!currentPlayingItem) return;
  runtime().urlOpener().OpenURL(
      LinkForPlatform(currentPlayingItem->androidLink, currentPlayingItem->iosLink, currentPlayingItem->webLink));
  onClickCrossPromo.Invoke(gameObject().name);
}

}  // namespace Kesta::Toolkit::CrossPromo
