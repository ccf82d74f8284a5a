/*
 * Turns a sound description into a playing child object, either copied from the template or built
 * from scratch, then applies the clip and group to it the same way.
 */
#include "toolkit/effects/SFX.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Kesta::Toolkit {

SFXInstance* SFX::Play(Engine::Transform& parent) const {
  if (!customPrefab && !clip) return nullptr;
  Engine::Scene& scene = parent.scene();
  SFXInstance* player = nullptr;
  // The template wins when both are set, and the clip then replaces the template's own below.
  if (SFXInstance* prefab = customPrefab.Get()) {
    player = scene.Instantiate(prefab->gameObject(), &parent.gameObject()).GetComponent<SFXInstance>();
  } else {
    Engine::GameObject& object = scene.CreateObject("SFX", &parent.gameObject());
    auto& source = object.AddComponent<Engine::AudioSource>();
    source.spatialBlend = 0;
    source.playOnAwake = true;
    player = &object.AddComponent<SFXInstance>();
    player->autoDestroyOnEnd = true;
    player->audioSource = &source;
  }
  player->transform().localPosition = {};
  Engine::AudioSource* source = player->audioSource.Get();
  if (source) {
    if (clip) source->clip = clip;
    if (!group.empty()) source->outputAudioMixerGroup = group;
  }
  // A clip named "coin" gives "SFX_coin"; a template without any clip gives "SFX_noclip".
  player->gameObject().name = source && source->clip ? "SFX_" + source->clip->name : "SFX_noclip";
  if (source) source->Play();
  return player;
}

}  // namespace Kesta::Toolkit
