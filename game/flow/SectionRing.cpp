/*
 * Slides a window of up to three sections along and gives them back when they leave. Advance only
 * shifts the references and returns the outgoing section unreleased, PlaceNext fills the slot left
 * empty, and Align brings the positions back around x 0.
 */
#include "game/flow/SectionRing.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "toolkit/pooling/PoolsManager.h"

using Kesta::Toolkit::Pooling::PooledObject;
using Kesta::Toolkit::Pooling::PoolsManager;

Engine::Vec3 SectionRing::RestPosition(int index) const {
  return {sectionDeltaX * static_cast<float>(index), wallY, 0};
}

Engine::Ref<CleanableSurface> SectionRing::Advance() {
  Engine::Ref<CleanableSurface> left = prevSurface;
  prevSurface = currentSurface;
  currentSurface = nextSurface;
  nextSurface = nullptr;
  return left;
}

void SectionRing::PlaceNext(CleanableSurface& section) {
  nextSurface = &section;
  // Measured from where the current section stands now, not from its rest position. With a spacing
  // of 10, a section that has just become current still stands at 10, so the next one goes to 20
  // until Align moves them to 0 and 10.
  const float currentX = currentSurface ? currentSurface->transform().position().x : 0;
  section.transform().SetPosition({currentX + sectionDeltaX, wallY, 0});
}

void SectionRing::Align() {
  if (prevSurface) prevSurface->transform().SetPosition(RestPosition(-1));
  if (currentSurface) currentSurface->transform().SetPosition(RestPosition(0));
  if (nextSurface) nextSurface->transform().SetPosition(RestPosition(1));
}

void SectionRing::Listen(const CleanableSurface& section, Engine::Subscription subscription) {
  listeners_.Add(section, subscription);
}

void SectionRing::Release(CleanableSurface& section) {
  listeners_.Remove(section);
  Engine::GameObject& root = section.gameObject();
  // Read before anything is released; only a root without a PooledObject needs the separate
  // ReleaseObject call below.
  const bool pooledRoot = root.GetComponent<PooledObject>() != nullptr;
  PoolsManager::ReleaseAllPooledChildren(section.transform());
  if (!pooledRoot) PoolsManager::ReleaseObject(root);
}

void SectionRing::Clear(Engine::Transform& container) {
  listeners_.RemoveAll();
  ++generation_;
  PoolsManager::ReleaseAllPooledChildren(container);
  std::vector<Engine::GameObject*> remaining;
  // Copied out first, because releasing a child may change the list being walked.
  for (const auto& child : container.gameObject().children()) remaining.push_back(child.get());
  for (Engine::GameObject* child : remaining) PoolsManager::ReleaseObject(*child);
  prevSurface = nullptr;
  currentSurface = nullptr;
  nextSurface = nullptr;
}

void SectionRing::VisitRefs(Engine::RefVisitor& visit) {
  visit(prevSurface);
  visit(currentSurface);
  visit(nextSurface);
}
