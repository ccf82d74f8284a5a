#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/HintLog.h"
#include "platform/backends/desktop/ThreadedPictureLoader.h"
#include "platform/core/Log.h"
#include "platform/core/PictureLoader.h"
#include "platform/core/Runtime.h"

namespace {

// A 2 x 2 picture of the runtime whose reads are counted; every pixel holds its read's number.
std::shared_ptr<Engine::Texture2D> CountedPicture(const Engine::Runtime& runtime, std::shared_ptr<std::atomic<int>> reads,
                                                  bool fails = false) {
  return std::make_shared<Engine::Texture2D>(
      2, 2, Engine::TextureFormat::RGBA32, "counted",
      [reads, fails] {
        const int read = ++*reads;
        if (fails) throw std::runtime_error("the file is gone");
        return std::vector<uint8_t>(16, static_cast<uint8_t>(read));
      },
      runtime.pictureLoading());
}

// A picture whose read holds the reading thread until it is opened, so that what queues behind it
// is met all at once.
struct Gate {
  explicit Gate(const Engine::Runtime& runtime)
      : picture(std::make_shared<Engine::Texture2D>(
            2, 2, Engine::TextureFormat::RGBA32, "gate",
            [opened = open, holding = held] {
              holding->store(true);
              while (!opened->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
              return std::vector<uint8_t>(16, 0);
            },
            runtime.pictureLoading())) {}
  std::shared_ptr<std::atomic<bool>> open = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<std::atomic<bool>> held = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<Engine::Texture2D> picture;
};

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
    Engine::Runtime runtime;
    runtime.SetPictureLoader(kind.make());
    auto reads = std::make_shared<std::atomic<int>>(0);
    const auto hinted = CountedPicture(runtime, reads);
    const auto unhinted = CountedPicture(runtime, reads);
    EXPECT_FALSE(hinted->HasPixels());
    EXPECT_EQ(hinted->ByteSize(), 16u);
    runtime.pictureLoader().Prefetch(hinted);
    runtime.pictureLoader().Prefetch(hinted);
    EXPECT_NE(hinted->data()[0], 0);
    EXPECT_NE(unhinted->data()[15], 0);
    EXPECT_NE(hinted->data()[3], 0);
    EXPECT_EQ(reads->load(), 2);
    runtime.pictureLoader().Prefetch(hinted);  // already in memory: nothing to read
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
    Engine::Runtime runtime;
    runtime.SetPictureLoader(kind.make());
    auto reads = std::make_shared<std::atomic<int>>(0);
    const auto broken = CountedPicture(runtime, reads, true);
    Engine::LogCapture log;
    runtime.pictureLoader().Prefetch(broken);
    EXPECT_EQ(broken->data()[0], 0);
    EXPECT_EQ(broken->data()[15], 0);
    ASSERT_EQ(log.Messages(Engine::LogLevel::Error).size(), 1u);
    EXPECT_NE(log.Messages(Engine::LogLevel::Error)[0].find("counted: the file is gone"), std::string::npos);
  }
}

// Many pictures hinted at once are all read on the loader's thread, each once, and a picture
// asked for while still waiting its turn is read on the spot.
TEST(PictureLoader, HintedPicturesAreReadAheadEachOnce) {
  Engine::Runtime runtime;
  runtime.SetPictureLoader(std::make_shared<Engine::ThreadedPictureLoader>());
  auto reads = std::make_shared<std::atomic<int>>(0);
  std::vector<std::shared_ptr<Engine::Texture2D>> pictures;
  for (int i = 0; i < 64; ++i) pictures.push_back(CountedPicture(runtime, reads));
  for (const auto& picture : pictures) runtime.pictureLoader().Prefetch(picture);
  for (auto it = pictures.rbegin(); it != pictures.rend(); ++it) EXPECT_NE((*it)->data()[0], 0);
  EXPECT_EQ(reads->load(), 64);
}

// A level's hints name every surface up to it, most of them shown before: a picture whose pixels
// went to the GPU is not read again for a hint, only when something needs its pixels.
TEST(PictureLoader, HintsSkipPicturesAlreadyOnTheGpu) {
  auto log = std::make_shared<HintLog>();
  Engine::Runtime runtime;
  runtime.SetPictureLoader(log);
  auto reads = std::make_shared<std::atomic<int>>(0);
  const auto shown = CountedPicture(runtime, reads);
  const auto fresh = CountedPicture(runtime, reads);
  const auto shownSprite = Engine::Sprite::Create(shown, Engine::Rect{0, 0, 2, 2}, Engine::Vec2{0.5f, 0.5f}, 100, "shown");
  const auto freshSprite = Engine::Sprite::Create(fresh, Engine::Rect{0, 0, 2, 2}, Engine::Vec2{0.5f, 0.5f}, 100, "fresh");
  EXPECT_NE(shown->data()[0], 0);
  shown->ReleasePixels();  // uploaded
  runtime.pictureLoader().PrefetchSprites({shownSprite.get(), freshSprite.get(), nullptr});
  EXPECT_EQ(log->hinted, std::vector<const Engine::Texture2D*>{fresh.get()});
  EXPECT_NE(shown->data()[0], 0);  // needed again, say by a new renderer
  EXPECT_FALSE(shown->Released());
  EXPECT_EQ(reads->load(), 2);
}

// A picture kept past its runtime (a sprite held elsewhere) still reads its file, on the spot.
TEST(PictureLoader, APictureOutlivingItsRuntimeIsReadOnTheSpot) {
  auto reads = std::make_shared<std::atomic<int>>(0);
  auto log = std::make_shared<HintLog>();
  std::shared_ptr<Engine::Texture2D> kept;
  {
    Engine::Runtime runtime;
    runtime.SetPictureLoader(log);
    kept = CountedPicture(runtime, reads);
    EXPECT_EQ(Engine::PictureLoader::Of(*kept), log.get());
  }
  EXPECT_EQ(Engine::PictureLoader::Of(*kept), nullptr);
  EXPECT_EQ(kept->data()[0], 1);
  EXPECT_EQ(reads->load(), 1);
}

namespace {

bool Eventually(const std::function<bool()>& condition) {
  for (int i = 0; i < 5000 && !condition(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return condition();
}

}  // namespace

// Read-ahead holds at most its budget: the newest hints are read first, older ones wait their turn
// until pictures are asked for, and a newer hint pushes out the read hinted longest ago.
TEST(PictureLoader, ReadAheadStaysWithinItsBudgetNewestHintsFirst) {
  auto loader = std::make_shared<Engine::ThreadedPictureLoader>(32);  // two 16-byte pictures
  Engine::Runtime runtime;
  runtime.SetPictureLoader(loader);
  auto reads = std::make_shared<std::atomic<int>>(0);
  const auto a = CountedPicture(runtime, reads), b = CountedPicture(runtime, reads);
  const auto c = CountedPicture(runtime, reads), d = CountedPicture(runtime, reads);
  // The reading thread is held on a first picture while the three hints queue, so that it meets
  // them all at once (otherwise it may take a before b and c are hinted).
  const Gate gate(runtime);
  loader->Prefetch(gate.picture);
  ASSERT_TRUE(Eventually([&] { return gate.held->load(); }));
  for (const auto& picture : {a, b, c}) loader->Prefetch(picture);
  gate.open->store(true);
  EXPECT_EQ(gate.picture->data()[0], 0);  // asked for, so it holds none of the budget
  ASSERT_TRUE(Eventually([&] { return loader->WaitingBytes() == 32; }));
  EXPECT_EQ(reads->load(), 2);  // c and b; a waits for room

  EXPECT_EQ(c->data()[0], 1);  // the newest hint was read first
  ASSERT_TRUE(Eventually([&] { return reads->load() == 3 && loader->WaitingBytes() == 32; }));

  loader->Prefetch(d);  // pushes out a, the oldest hint still waiting
  ASSERT_TRUE(Eventually([&] { return reads->load() == 4 && loader->WaitingBytes() == 32; }));
  EXPECT_EQ(b->data()[0], 2);
  EXPECT_EQ(d->data()[0], 4);
  EXPECT_EQ(a->data()[0], 5);  // read again, on the spot
  EXPECT_EQ(loader->WaitingBytes(), 0u);
}

// A hint given again in an earlier hint's place (a picture whose GPU copy went before it was read)
// pushes out no read hinted after it: it waits until there is room.
TEST(PictureLoader, AHintGivenAgainInItsOldPlacePushesOutNothingNewer) {
  auto loader = std::make_shared<Engine::ThreadedPictureLoader>(32);  // two 16-byte pictures
  Engine::Runtime runtime;
  runtime.SetPictureLoader(loader);
  auto reads = std::make_shared<std::atomic<int>>(0);
  const auto a = CountedPicture(runtime, reads), b = CountedPicture(runtime, reads);
  const auto again = CountedPicture(runtime, reads);
  const uint64_t earlier = Engine::PictureLoader::NextHintOrder();
  loader->Prefetch(a);
  loader->Prefetch(b);
  ASSERT_TRUE(Eventually([&] { return reads->load() == 2 && loader->WaitingBytes() == 32; }));
  loader->Hint(again, earlier);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(reads->load(), 2) << "a and b stay; the older hint waits";
  EXPECT_NE(a->data()[0], 0);  // asked for: room for the waiting one
  EXPECT_TRUE(Eventually([&] { return reads->load() == 3; }));
  EXPECT_EQ(reads->load(), 3) << "b was not read again";
}

// A picture whose file changed is read aside, away from the frame, before any hint waiting, and a
// read that fails says why instead of giving pixels.
TEST(PictureLoader, AnAsideReadGoesBeforeWaitingHintsAndKeepsItsError) {
  auto loader = std::make_shared<Engine::ThreadedPictureLoader>();
  Engine::Runtime runtime;
  runtime.SetPictureLoader(loader);
  const Gate gate(runtime);
  loader->Prefetch(gate.picture);
  ASSERT_TRUE(Eventually([&] { return gate.held->load(); }));
  auto reads = std::make_shared<std::atomic<int>>(0);
  const auto hinted = CountedPicture(runtime, reads);
  loader->Prefetch(hinted);
  const std::shared_ptr<Engine::AsideRead> aside = loader->ReadAside(CountedPicture(runtime, reads)->Source());
  const std::shared_ptr<Engine::AsideRead> failed = loader->ReadAside(CountedPicture(runtime, reads, true)->Source());
  EXPECT_FALSE(aside->Done()) << "the thread is held on the gate";
  gate.open->store(true);
  ASSERT_TRUE(Eventually([&] { return aside->Done() && failed->Done(); }));
  const Engine::PictureRead read = aside->Take();
  EXPECT_EQ(read.pixels, std::vector<uint8_t>(16, 1)) << "read first, before the hint";
  EXPECT_TRUE(read.error.empty());
  const Engine::PictureRead refused = failed->Take();
  EXPECT_TRUE(refused.pixels.empty());
  EXPECT_EQ(refused.error, "the file is gone");
  EXPECT_EQ(hinted->data()[0], 3);
}

TEST(PictureLoader, ALoaderWithoutAThreadReadsAsideAtOnce) {
  Engine::Runtime runtime;
  runtime.SetPictureLoader(std::make_shared<Engine::LazyPictureLoader>());
  auto reads = std::make_shared<std::atomic<int>>(0);
  const std::shared_ptr<Engine::AsideRead> aside = runtime.pictureLoader().ReadAside(CountedPicture(runtime, reads)->Source());
  ASSERT_TRUE(aside->Done());
  EXPECT_EQ(aside->Take().pixels, std::vector<uint8_t>(16, 1));
}
