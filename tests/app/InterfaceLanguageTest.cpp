#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/InterfaceLanguage.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimePlatform.h"

// A code names a shipped locale in any case and with or without its region; anything else is
// refused with the codes the game speaks.
TEST(InterfaceLanguage, CodesMatchInAnyCaseWithOrWithoutARegion) {
  struct Case {
    const char* code;
    Engine::SystemLanguage language;
  };
  const Case cases[] = {
      {"fr", Engine::SystemLanguage::French},       {"FR", Engine::SystemLanguage::French},
      {"fr-FR", Engine::SystemLanguage::French},    {"fr_CA.UTF-8", Engine::SystemLanguage::French},
      {"De", Engine::SystemLanguage::German},       {"pt-BR", Engine::SystemLanguage::Portuguese},
      {"en_GB@euro", Engine::SystemLanguage::English},
  };
  const Engine::Runtime runtime;
  for (const Case& test : cases) {
    Engine::Application::SetSystemLanguage(Engine::SystemLanguage::Dutch);
    EXPECT_EQ(InterfaceLanguage::Choose(runtime, test.code), "") << test.code;
    EXPECT_EQ(Engine::Application::SystemLanguage(), test.language) << test.code;
  }
  for (const char* code : {"xx", "f", "french", "-fr"}) {
    EXPECT_EQ(InterfaceLanguage::Choose(runtime, code),
              "unknown language '" + std::string(code) + "' (the game speaks: en, fr, de, es, pt, nl, it, pl, tr, ru, ja, ko, zh, ar)");
  }
  Engine::Application::SetSystemLanguage(std::nullopt);
}

// The device's languages in the player's order (a browser's navigator.languages): the first the
// game speaks wins, whatever the ones before it.
TEST(InterfaceLanguage, TheFirstOfTheDevicesLanguagesTheGameSpeaksIsTaken) {
  struct Case {
    std::vector<std::string> tags;
    std::optional<Engine::SystemLanguage> language;
  };
  const Case cases[] = {
      {{"ja-JP", "en-US"}, Engine::SystemLanguage::Japanese},
      {{"gsw-CH", "de-CH", "en"}, Engine::SystemLanguage::German},
      {{"sv-SE", "fi", "ru-RU"}, Engine::SystemLanguage::Russian},
      {{"", "AR-eg"}, Engine::SystemLanguage::Arabic},
      {{"sv-SE", "th"}, std::nullopt},
      {{}, std::nullopt},
  };
  const Engine::Runtime runtime;
  for (const Case& test : cases) {
    const std::string tags = ::testing::PrintToString(test.tags);
    EXPECT_EQ(InterfaceLanguage::FirstSpoken(runtime, test.tags), test.language) << tags;
  }
}
