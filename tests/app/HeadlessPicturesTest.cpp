/*
 * Plays five frames without a display, then checks that the current surface knows its width
 * although the textures behind it hold no pixels.
 */
#include <gtest/gtest.h>

#include "app/GameScene.h"
#include "game/flow/CoreController.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "support/ScratchRuntime.h"

// A run that draws nothing reads no picture: only their sizes, from the files' headers.
TEST(PictureLoader, AHeadlessGameReadsNoPicture) {
  ScratchRuntime folder;
  Engine::Scene scene{folder.runtime};
  AppController& app = GameScene::Assemble(scene);
  Engine::HeadlessRunner runner(scene);
  runner.Run(5, 1.0f / 60.0f);
  ASSERT_TRUE(app.coreGame && app.coreGame->currentSurface);
  const CleanableSurface& surface = *app.coreGame->currentSurface;
  ASSERT_TRUE(surface.dirtSprite && surface.dirtSprite->sprite);
  const Engine::Texture2D& dirt = *surface.dirtSprite->sprite->texture();
  // Checked apart from the comparison below, which would also pass if both widths had been left at
  // 0.
  EXPECT_GT(surface.Width(), 0);
  EXPECT_EQ(surface.Width(), dirt.width());
  EXPECT_FALSE(dirt.HasPixels());
  EXPECT_FALSE(surface.spriteRenderer->sprite->texture()->HasPixels());
}
