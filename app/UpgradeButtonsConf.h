#pragma once
// The authored values of the upgrade buttons (assets/scene/upgrade_buttons.json): which stats get
// a button, their texts by localisation key, and the buttons' look. Every field has a playable
// default, so a missing or broken file logs one error and the buttons still build.
#include <string>
#include <vector>

#include "app/CleaningSceneConf.h"
#include "game/meta/SavedDataTUType.h"

struct UpgradeButtonConf {
  std::string name;
  SavedDataTUType type;
  std::string titleKey;
  // The value's format, with "{0}" for the stat's value.
  std::string formatKey;
  // A picture of the stat; empty for none.
  std::string icon;
  // Locked until the first autonomous cleaner is bought.
  bool needsCleaner = false;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("name", self.name);
    visit("type", self.type);
    visit("titleKey", self.titleKey);
    visit("formatKey", self.formatKey);
    visit("icon", self.icon);
    visit("needsCleaner", self.needsCleaner);
  }
};

struct UpgradeButtonsConf {
  static constexpr const char* FileName = "scene/upgrade_buttons.json";

  std::vector<UpgradeButtonConf> buttons;
  // Canvas units (the canvas is 1080 wide).
  Vec2Conf size{330, 262};
  // Between the buttons of a row, and between rows.
  Vec2Conf spacing{24, 24};
  int columns = 3;
  std::string panelPicture = "ui_button";
  std::string coinPicture = "ui_coin";
  // Beside the "free" text and over a locked button; empty for none.
  std::string videoPicture;
  std::string lockPicture;
  std::string levelKey = "level.short";
  std::string priceKey = "upgrade.price";
  std::string freeKey = "upgrade.free";
  std::string maxKey = "upgrade.max";
  std::string lockedKey = "upgrade.locked";
  float titleSize = 42;
  float valueSize = 40;
  float priceSize = 44;
  ColorConf readyColor{0.17f, 0.6f, 0.98f, 1};
  ColorConf unaffordableColor{0.55f, 0.62f, 0.72f, 1};
  ColorConf freeColor{1.0f, 0.74f, 0.16f, 1};
  ColorConf maxColor{0.36f, 0.8f, 0.46f, 1};
  ColorConf lockColor{0.11f, 0.14f, 0.22f, 1};

  static UpgradeButtonsConf Load(const std::string& assetsRoot);

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("buttons", self.buttons);
    visit("size", self.size);
    visit("spacing", self.spacing);
    visit("columns", self.columns);
    visit("panelPicture", self.panelPicture);
    visit("coinPicture", self.coinPicture);
    visit("videoPicture", self.videoPicture);
    visit("lockPicture", self.lockPicture);
    visit("levelKey", self.levelKey);
    visit("priceKey", self.priceKey);
    visit("freeKey", self.freeKey);
    visit("maxKey", self.maxKey);
    visit("lockedKey", self.lockedKey);
    visit("titleSize", self.titleSize);
    visit("valueSize", self.valueSize);
    visit("priceSize", self.priceSize);
    visit("readyColor", self.readyColor);
    visit("unaffordableColor", self.unaffordableColor);
    visit("freeColor", self.freeColor);
    visit("maxColor", self.maxColor);
    visit("lockColor", self.lockColor);
  }
};
