#pragma once
// The listeners the flow adds to a live section and to its stickers, kept per section so that
// they leave with it: a recycled copy never calls back for its old life.
#include <map>
#include <vector>

#include "platform/core/Event.h"

class CleanableSurface;

class SectionListeners {
 public:
  void Add(const CleanableSurface& section, Engine::Subscription subscription);
  void Remove(const CleanableSurface& section);
  void RemoveAll();

 private:
  // Keyed on the section's scene object.
  std::map<int, std::vector<Engine::Subscription>> bySection_;
};
