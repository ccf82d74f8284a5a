// Video clips decoded by FFmpeg into a texture, frame by frame in real time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backends/ffmpeg/FfmpegVideoCodec.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/VideoPlayer.h"
#include "support/ScratchRuntime.h"

namespace {

class VideoTest : public ::testing::Test {
 protected:
  VideoTest() { Engine::VideoCodec::Install(std::make_shared<Engine::FfmpegVideoCodec>()); }
  ~VideoTest() override { Engine::VideoCodec::Install(nullptr); }

  Engine::Scene scene;
  Engine::HeadlessRunner runner{scene};
};

}  // namespace

TEST_F(VideoTest, AClipPlaysIntoItsPictureAndSaysWhenItEnds) {
  const auto clip = Engine::Videos::Load("promo_garden_dash");
  ASSERT_TRUE(clip);
  EXPECT_EQ(Engine::Videos::Load("promo_garden_dash"), clip) << "one clip per name";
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
  EXPECT_FALSE(Engine::Videos::Load("no_such_clip"));
  EXPECT_FALSE(Engine::Videos::Load("../pictures/paris_wall"));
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
