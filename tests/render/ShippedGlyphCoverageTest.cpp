// Every character of every shipped table has a glyph in the fonts the game ships for that
// language (the build's, cut to the tables' characters), in every interface family: no text a
// player reads is ever left out or drawn as a box.
#include <gtest/gtest.h>

#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/InterfaceFonts.h"
#include "platform/render/text/TextRuns.h"
#include "platform/render/text/Utf8.h"
#include "toolkit/localization/LocalesList.h"

TEST(ShippedGlyphCoverage, EveryTablesCharactersAreInItsLanguagesFonts) {
  const auto locales = Kesta::Toolkit::Localization::LocalesList::Load(Engine::AssetDatabase::DefaultRoot());
  ASSERT_EQ(locales->locales.size(), 14u);
  Engine::LogCapture log;
  Engine::FontLibrary fonts;
  fonts.Load(Engine::DefaultInterfaceFonts());
  for (const auto& locale : locales->locales) {
    fonts.SetLanguage(locale->languageCode);
    for (const char* family : {"body", "display"}) {
      for (const bool bold : {false, true}) {
        const Engine::FontChain& chain = fonts.Find(family, bold);
        ASSERT_NE(chain.lines, nullptr);
        for (const auto& [key, text] : locale->keys) {
          const std::u32string characters = Engine::DecodeUtf8(text);
          EXPECT_TRUE(Engine::SplitIntoRuns(characters, 0, characters.size(), chain).uncovered.empty())
              << locale->languageCode << " " << key << " in " << family;
        }
      }
    }
  }
  // Each face came from the build's own files, none from a stand-in.
  EXPECT_TRUE(log.Messages(Engine::LogLevel::Warning).empty()) << log.Messages(Engine::LogLevel::Warning)[0];
  for (const Engine::FontFace* face : fonts.Faces()) {
    EXPECT_EQ(face->name().rfind(Engine::InterfaceFontFolder(), 0), 0u) << face->name();
  }
}

// The language setting shows each language's name in its own words whatever the current language:
// a name asks for its own language's fonts, which the current one's chain may not hold.
TEST(ShippedGlyphCoverage, EachLanguagesNameIsCoveredWhateverTheCurrentLanguage) {
  const auto locales = Kesta::Toolkit::Localization::LocalesList::Load(Engine::AssetDatabase::DefaultRoot());
  Engine::FontLibrary fonts;
  fonts.Load(Engine::DefaultInterfaceFonts());
  for (const auto& current : locales->locales) {
    fonts.SetLanguage(current->languageCode);
    for (const auto& named : locales->locales) {
      const std::string* text = named->keys.Find("language.name");
      ASSERT_NE(text, nullptr) << named->languageCode;
      const std::u32string name = Engine::DecodeUtf8(*text);
      const Engine::FontChain& chain = fonts.Find("display", true, named->languageCode);
      EXPECT_TRUE(Engine::SplitIntoRuns(name, 0, name.size(), chain).uncovered.empty())
          << named->languageCode << "'s name while the language is " << current->languageCode;
    }
    EXPECT_EQ(fonts.Find("display", true).language, current->languageCode) << "the current language's chain";
  }
}
