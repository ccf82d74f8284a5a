// Video clips decoded by FFmpeg into a texture, frame by frame in real time.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "platform/backends/ffmpeg/FfmpegVideoCodec.h"
#include "platform/backends/ffmpeg/VideoModule.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/BesideExecutable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/VideoPlayer.h"
#include "support/ScratchRuntime.h"

namespace {

class VideoTest : public ::testing::Test {
 protected:
  VideoTest() { scene.runtime().SetVideoCodec(std::make_shared<Engine::FfmpegVideoCodec>()); }

  Engine::Scene scene;
  // Built from scene, so it must stay declared after it: members are initialised in declaration
  // order.
  Engine::HeadlessRunner runner{scene};
};

}  // namespace

TEST_F(VideoTest, AClipPlaysIntoItsPictureAndSaysWhenItEnds) {
  const auto clip = scene.runtime().assets().videos().Load("promo_garden_dash");
  ASSERT_TRUE(clip);
  EXPECT_EQ(scene.runtime().assets().videos().Load("promo_garden_dash"), clip) << "one clip per name";
  Engine::VideoClip probed;
  std::string error;
  ASSERT_TRUE(Engine::FfmpegVideoCodec().Open(clip->path, probed, error)) << error;
  EXPECT_EQ(probed.width, 270);
  EXPECT_EQ(probed.height, 480);
  EXPECT_NEAR(probed.length, 3.0, 0.1);

  auto& player = scene.CreateObject("video").AddComponent<Engine::VideoPlayer>();
  player.clip = clip;
  int ends = 0;
  player.loopPointReached.AddListener([&](Engine::VideoPlayer&) { ++ends; });
  player.Play();
  ASSERT_TRUE(player.sprite());
  Engine::Texture2D& picture = *player.sprite()->texture();
  EXPECT_EQ(picture.width(), 270);
  EXPECT_EQ(picture.height(), 480);
  // The sky at the top of the picture (last row, as rows run from the bottom) is light blue.
  const uint8_t* top = picture.data() + (picture.ByteSize() - 4 * 270) + 4 * 135;
  EXPECT_GT(top[2], 200);
  const uint64_t version = picture.version();
  runner.Run(10, 0.1f);
  EXPECT_GT(picture.version(), version) << "frames keep arriving";
  EXPECT_EQ(ends, 0);
  runner.Run(25, 0.1f);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(player.isPlaying());
}

TEST_F(VideoTest, AMissingOrBrokenClipIsNamedAndNothingPlays) {
  Engine::LogCapture log;
  EXPECT_FALSE(scene.runtime().assets().videos().Load("no_such_clip"));
  EXPECT_FALSE(scene.runtime().assets().videos().Load("../pictures/paris_wall"));
  EXPECT_EQ(log.Messages(Engine::LogLevel::Error).size(), 2u);

  ScratchRuntime folder;
  folder.Write("broken.mp4", std::string(4096, 'x'));
  Engine::VideoClip clip;
  std::string error;
  EXPECT_FALSE(Engine::FfmpegVideoCodec().Open(folder.File("broken.mp4"), clip, error));
  EXPECT_FALSE(error.empty());

  auto& player = scene.CreateObject("video").AddComponent<Engine::VideoPlayer>();
  player.Play();
  EXPECT_FALSE(player.isPlaying());
}

// A clip whose pictures grow on the way (16 x 16, then 64 x 48) ends where they grow: its frames
// are written into a picture of the size it opened with, and a larger one overran it.
TEST_F(VideoTest, AClipThatChangesSizeOnTheWayEndsThere) {
  Engine::VideoClip clip;
  std::string error;
  const std::unique_ptr<Engine::VideoDecoder> decoder = Engine::FfmpegVideoCodec().Open(
      std::string(SPOTLESS_SOURCE_DIR) + "/tests/render/fixtures/clip_grows_midstream.mp4", clip, error);
  ASSERT_TRUE(decoder) << error;
  EXPECT_EQ(clip.width, 16);
  EXPECT_EQ(clip.height, 16);
  std::vector<uint8_t> rgba;
  double seconds = 0;
  int frames = 0;
  while (frames < 10 && decoder->NextFrame(rgba, seconds)) ++frames;
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(rgba.size(), 16u * 16u * 4u);
}

// Each frame fills the picture and not a byte after it: the scaler writes whole blocks of pixels,
// and a clip 270 pixels wide (the game's own) wrote 8 bytes past every frame.
TEST(VideoModule, AFrameIsWrittenWithinItsPicture) {
  void* module = dlopen(Engine::FindBesideExecutable(SPOTLESS_VIDEO_MODULE).c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr) << dlerror();
  const auto open = reinterpret_cast<SpotlessVideoOpen>(dlsym(module, SPOTLESS_VIDEO_OPEN));
  const auto next = reinterpret_cast<SpotlessVideoNext>(dlsym(module, SPOTLESS_VIDEO_NEXT));
  const auto close = reinterpret_cast<SpotlessVideoClose>(dlsym(module, SPOTLESS_VIDEO_CLOSE));
  ASSERT_TRUE(open && next && close);
  const std::string path = std::string(SPOTLESS_SOURCE_DIR) + "/assets/videos/promo_garden_dash.mp4";
  SpotlessVideoInfo info{};
  char error[256] = {};
  SpotlessVideo* video = open(path.c_str(), 2048, &info, error, sizeof error);
  ASSERT_NE(video, nullptr) << error;
  const size_t picture = static_cast<size_t>(info.width) * static_cast<size_t>(info.height) * 4;
  constexpr uint8_t guard = 0xAB;
  std::vector<uint8_t> rgba(picture + 256, guard);
  double seconds = 0;
  int frames = 0;
  while (frames < 5 && next(video, rgba.data(), &seconds) != 0) ++frames;
  close(video);
  EXPECT_EQ(frames, 5);
  EXPECT_EQ(std::count(rgba.begin() + static_cast<std::ptrdiff_t>(picture), rgba.end(), guard), 256);
}
