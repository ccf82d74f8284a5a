/*
 * Gives level definitions a polymorphic base, so a handler can recover the concrete class, such as
 * the float one, by dynamic cast.
 */
#pragma once
// One stat level's definition.

class UpgradableBase {
 public:
  virtual ~UpgradableBase() = default;
};

class UpgradableFloat : public UpgradableBase {
 public:
  float value = 0.0f;

  UpgradableFloat() = default;
  explicit UpgradableFloat(float valueIn) : value(valueIn) {}

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("value", self.value);
  }
};
