/*
 * Builds the lit copy of a backdrop sticker and drives its animator from the app's events. Awake
 * creates the copy and subscribes, while OnEnable reads the found state from the app, so the sign
 * is right even if the find came earlier.
 */
#include "game/meta/BuildingSticker.h"

#include "game/meta/AppController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/core/Transform.h"

void BuildingSticker::Awake() {
  app = scene().FindObjectOfType<AppController>();
  Engine::GameObject& lit = scene().CreateObject(LitChildName, &gameObject());
  lit.transform().localScale = {1, 1, 1};
  lit.transform().localPosition = {0, 0, 0};
  Engine::SpriteRenderer& copy = lit.AddComponent<Engine::SpriteRenderer>();
  // The copy takes the same sprite, sorting and masking, so it covers the original exactly.
  if (const Engine::SpriteRenderer* own = gameObject().GetComponent<Engine::SpriteRenderer>()) {
    copy.sortingLayerName = own->sortingLayerName;
    copy.sortingOrder = own->sortingOrder;
    copy.maskInteraction = own->maskInteraction;
    copy.sprite = own->sprite;
  }
  if (!app) return;
  // Owned subscriptions end with this object, so a destroyed backdrop hears nothing more.
  if (app->coreGame) {
    app->coreGame->onStickerCleaned.AddListener(*this, [this](Sticker& found) {
      // A trigger plays once per find, unlike the lasting flag set on a first find below.
      if (found.Def() && IsMine(*found.Def()) && anim) anim->SetTrigger(FoundTrigger);
    });
  }
  app->onNewStickerFound.AddListener(*this, [this](const StickerDefScript& found) {
    if (IsMine(found) && anim) anim->SetBool(OnBool, true);
  });
}

void BuildingSticker::OnEnable() {
  const bool found = app && sticker && app->WasStickerFound(*sticker);
  // The animator is made only when none was assigned, and reused on later enables.
  if (!anim) {
    anim = &gameObject().AddComponent<Engine::Animator>();
    if (app && app->coreGame) anim->runtimeAnimatorController = app->coreGame->buildingAnim;
  }
  anim->SetBool(OnBool, found);
}
