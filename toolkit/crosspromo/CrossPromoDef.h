/*
 * Plain data for the promoted games: a list of items, each with its name, three links and a shared
 * clip.
 */
#pragma once
// The studio's other games that the cross-promotion card advertises.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/VideoClip.h"

namespace Kesta::Toolkit::CrossPromo {

struct CrossPromoItemDef {
  std::string name;
  std::string androidLink;
  std::string iosLink;
  std::string webLink;
  std::shared_ptr<const Engine::VideoClip> videoClip;

  // Self is deduced, so one field list serves const and mutable objects; the visitor knows a field
  // by the string, which need not follow a renamed member.
  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("name", self.name);
    visit("androidLink", self.androidLink);
    visit("iosLink", self.iosLink);
    visit("webLink", self.webLink);
    visit("videoClip", self.videoClip);
  }
};

struct CrossPromoDef {
  std::vector<CrossPromoItemDef> items;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("items", self.items);
  }
};

}  // namespace Kesta::Toolkit::CrossPromo
