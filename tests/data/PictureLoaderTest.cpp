#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "game/flow/CoreController.h"
#include "platform/backends/desktop/ThreadedPictureLoader.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"
#include "platform/core/PictureLoader.h"
#include "tests/data/TempDataFolder.h"

namespace {

// A 2 x 2 picture whose reads are counted; every pixel holds its read's number.
std::shared_ptr<Engine::Texture2D> CountedPicture(std::shared_ptr<std::atomic<int>> reads, bool fails = false) {
  return std::make_shared<Engine::Texture2D>(2, 2, Engine::TextureFormat::RGBA32, "counted", [reads, fails] {
    const int read = ++*reads;
    if (fails) throw std::runtime_error("the file is gone");
    return std::vector<uint8_t>(16, static_cast<uint8_t>(read));
  });
}

struct LoaderKind {
  const char* name;
  std::function<std::shared_ptr<Engine::PictureLoader>()> make;
};

const LoaderKind loaderKinds[] = {
    {"lazy", [] { return std::make_shared<Engine::LazyPictureLoader>(); }},
    {"threaded", [] { return std::make_shared<Engine::ThreadedPictureLoader>(); }},
};

}  // namespace

TEST(PictureLoader, APictureIsReadOnceWhenFirstNeededOrAheadAndAgainOnlyAfterBeingLetGo) {
  for (const LoaderKind& kind : loaderKinds) {
    SCOPED_TRACE(kind.name);
    const Engine::ScopedPictureLoader loader(kind.make());
    auto reads = std::make_shared<std::atomic<int>>(0);
    const auto hinted = CountedPicture(reads);
    const auto unhinted = CountedPicture(reads);
    EXPECT_FALSE(hinted->HasPixels());
    EXPECT_EQ(hinted->ByteSize(), 16u);
    Engine::PictureLoader::Current().Prefetch(hinted);
    Engine::PictureLoader::Current().Prefetch(hinted);
    EXPECT_NE(hinted->data()[0], 0);
    EXPECT_NE(unhinted->data()[15], 0);
    EXPECT_NE(hinted->data()[3], 0);
    EXPECT_EQ(reads->load(), 2);
    Engine::PictureLoader::Current().Prefetch(hinted);  // already in memory: nothing to read
    EXPECT_EQ(reads->load(), 2);

    hinted->ReleasePixels();  // its GPU copy holds it now
    EXPECT_FALSE(hinted->HasPixels());
    EXPECT_NE(hinted->data()[0], 0);
    EXPECT_EQ(reads->load(), 3);
  }
}

TEST(PictureLoader, APictureThatCannotBeReadIsTransparentAndSaidOnce) {
  for (const LoaderKind& kind : loaderKinds) {
    SCOPED_TRACE(kind.name);
    const Engine::ScopedPictureLoader loader(kind.make());
    auto reads = std::make_shared<std::atomic<int>>(0);
    const auto broken = CountedPicture(reads, true);
    Engine::LogCapture log;
    Engine::PictureLoader::Current().Prefetch(broken);
    EXPECT_EQ(broken->data()[0], 0);
    EXPECT_EQ(broken->data()[15], 0);
    ASSERT_EQ(log.Messages(Engine::LogLevel::Error).size(), 1u);
    EXPECT_NE(log.Messages(Engine::LogLevel::Error)[0].find("counted: the file is gone"), std::string::npos);
  }
}

// Many pictures hinted at once are all read on the loader's thread, each once, and a picture
// asked for while still waiting its turn is read on the spot.
TEST(PictureLoader, HintedPicturesAreReadAheadEachOnce) {
  const Engine::ScopedPictureLoader loader(std::make_shared<Engine::ThreadedPictureLoader>());
  auto reads = std::make_shared<std::atomic<int>>(0);
  std::vector<std::shared_ptr<Engine::Texture2D>> pictures;
  for (int i = 0; i < 64; ++i) pictures.push_back(CountedPicture(reads));
  for (const auto& picture : pictures) Engine::PictureLoader::Current().Prefetch(picture);
  for (auto it = pictures.rbegin(); it != pictures.rend(); ++it) EXPECT_NE((*it)->data()[0], 0);
  EXPECT_EQ(reads->load(), 64);
}

// A run that draws nothing reads no picture: only their sizes, from the files' headers.
TEST(PictureLoader, AHeadlessGameReadsNoPicture) {
  TempDataFolder folder;
  Engine::Scene scene;
  AppController& app = GameScene::Assemble(scene);
  Engine::HeadlessRunner runner(scene);
  runner.Run(5, 1.0f / 60.0f);
  ASSERT_TRUE(app.coreGame && app.coreGame->currentSurface);
  const CleanableSurface& surface = *app.coreGame->currentSurface;
  ASSERT_TRUE(surface.dirtSprite && surface.dirtSprite->sprite);
  const Engine::Texture2D& dirt = *surface.dirtSprite->sprite->texture();
  EXPECT_GT(surface.Width(), 0);
  EXPECT_EQ(surface.Width(), dirt.width());
  EXPECT_FALSE(dirt.HasPixels());
  EXPECT_FALSE(surface.spriteRenderer->sprite->texture()->HasPixels());
}
