#pragma once
// Plays the promoted games' clips one after another, from a random one each time it is shown,
// with the game's title and the store badge of the platform; a tap opens the game's page.
#include <memory>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/VideoPlayer.h"
#include "platform/core/ui/Button.h"
#include "toolkit/crosspromo/CrossPomoEvent.h"
#include "toolkit/crosspromo/CrossPromoDef.h"
#include "toolkit/localization/TextWrapper.h"

namespace Kesta::Toolkit::CrossPromo {

class CrossPromoVideo final : public Engine::ComponentT<CrossPromoVideo> {
 public:
  std::shared_ptr<const CrossPromoDef> def;
  Engine::Ref<Engine::Button> button;
  Engine::Ref<TextWrapper> tilte;
  Engine::Ref<Engine::VideoPlayer> videoPlayer;
  Engine::Ref<Engine::GameObject> iosBadge;
  Engine::Ref<Engine::GameObject> androidBadge;
  CrossPomoEvent onClickCrossPromo;
  int currentPlayingVideoIdx = -1;
  std::optional<CrossPromoItemDef> currentPlayingItem;

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(button);
    visit(tilte);
    visit(videoPlayer);
    visit(iosBadge);
    visit(androidBadge);
  }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void PlayCrossPromo(int index);
  void PlayNextVideo(Engine::VideoPlayer& source);
  void OpenLink();
  bool HasItems() const { return def && !def->items.empty(); }
};

}  // namespace Kesta::Toolkit::CrossPromo
