/*
 * Checks that an overlay font without a usable file reports so in the log and then lays out
 * nothing.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/render/OverlayFont.h"

namespace {

TEST(OverlayFont, AMissingFontIsNamedAndDrawsNothing) {
  Engine::LogCapture log;
  Engine::OverlayFont font;
  EXPECT_FALSE(font.Load({"/no/such/font.ttf"}, 20));
  EXPECT_FALSE(font.loaded());
  ASSERT_EQ(log.Messages(Engine::LogLevel::Warning).size(), 2u) << "the file, then the overlay";
  EXPECT_NE(log.Messages(Engine::LogLevel::Warning)[0].find("'/no/such/font.ttf'"), std::string::npos);
  std::vector<Engine::Quad> quads;
  // Layout may be called although loading failed: it returns 0 and adds no quads.
  EXPECT_EQ(font.Layout("text", 0, 0, {}, quads), 0);
  EXPECT_TRUE(quads.empty());
}

}  // namespace
