/*
 * Checks that edited picture, slice and sound files reach objects already handed out, and that an
 * unusable file leaves the old content standing. The tests rewrite files in the fixture's writable
 * copy, ask for a reload and look at the sprite or clip obtained earlier. Pictures go through two
 * steps: Start either answers at once or returns nothing and leaves a read that SwapRead
 * completes. Slices and sounds give their outcome in a single call.
 */
#include <stb/stb_image_write.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/AssetDatabase.h"
#include "platform/core/PictureReloads.h"
#include "platform/core/WaveFile.h"
#include "support/QuietLog.h"
#include "watch/ReloadFixture.h"

using Engine::AssetDatabase;

namespace {

// A picture of one colour.
void WritePng(const std::string& path, int width, int height, uint8_t red) {
  // Green, blue and alpha stay 255 and only red varies, so the first byte of a loaded texture
  // tells which save it came from.
  std::vector<uint8_t> pixels(static_cast<size_t>(width * height * 4), 255);
  for (size_t i = 0; i < pixels.size(); i += 4) pixels[i] = red;
  // The last argument is the row stride in bytes. A failed assertion leaves only this helper; the
  // calling test runs on.
  ASSERT_NE(stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4), 0);
}

// Low byte first, as RIFF stores numbers: 8000 is 0x1F40 and becomes 40 1F. Building from two
// chars keeps zero bytes, which a C string would end at.
std::string U16(uint16_t v) { return {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)}; }
std::string U32(uint32_t v) { return U16(static_cast<uint16_t>(v & 0xffff)) + U16(static_cast<uint16_t>(v >> 16)); }

// 16-bit mono at 8 kHz, every sample at this value.
std::string Wave(int16_t value, int samples) {
  std::string data;
  // The cast keeps the two's complement bits: -16384 becomes 0xC000, stored as 00 C0.
  for (int i = 0; i < samples; ++i) data += U16(static_cast<uint16_t>(value));
  // PCM, one channel, 8000 samples a second, 16000 bytes a second (8000 * 2), 2 bytes a frame, 16
  // bits a sample: 16 bytes in all.
  const std::string fmt = U16(1) + U16(1) + U32(8000) + U32(16000) + U16(2) + U16(16);
  const std::string body = "WAVE" + std::string("fmt ") + U32(static_cast<uint32_t>(fmt.size())) + fmt + "data" +
                           U32(static_cast<uint32_t>(data.size())) + data;
  // The size leaves out the "RIFF" tag and itself. Four samples give 4 + 8 + 16 + 8 + 8 = 44, in a
  // file of 52 bytes.
  return "RIFF" + U32(static_cast<uint32_t>(body.size())) + body;
}

// The picture reloads' one result.
Engine::PictureReloads::Swapped OnlySwap(Engine::AssetDatabase& assets, Engine::PictureReloads& reloads) {
  const std::vector<Engine::PictureReloads::Swapped> swapped = reloads.SwapRead(assets);
  // ASSERT cannot be used in a function that returns a value, so an empty result is reported here
  // and a default one returned, keeping front() off an empty vector.
  EXPECT_EQ(swapped.size(), 1u);
  return swapped.empty() ? Engine::PictureReloads::Swapped{} : swapped.front();
}

// The picture's pixel data: its IDAT chunk's first bytes, where the compressed stream's header is.
void BreakPixelData(const std::string& path) {
  std::string bytes = Engine::Files::ReadAllText(path);
  const size_t data = bytes.find("IDAT");
  ASSERT_NE(data, std::string::npos);
  // The chunk's data follows its four-letter type. FF FF cannot start a zlib stream, whose low
  // four bits must be 8, while the picture's size in the earlier IHDR chunk stays readable. The
  // failure therefore shows at the swap, not in Start.
  bytes[data + 4] = '\xff';
  bytes[data + 5] = '\xff';
  Engine::Files::WriteAllText(path, bytes);
}

}  // namespace

TEST_F(ReloadFixture, APictureInUseIsReadAsideThenShowsItsNewPixelsAtTheirSizeInTheSameSprite) {
  Write("pictures/slices.json", R"({"town_wall": {"left": 1, "bottom": 1, "right": 1, "top": 1}})");
  const auto sprite = scene.runtime().assets().LoadSprite("town_wall");
  ASSERT_NE(sprite, nullptr);
  ASSERT_EQ(sprite->border, (Engine::SpriteBorder{1, 1, 1, 1}));
  struct Case {
    const char* name;
    int width, height;
  };
  // The width also sets the red value, 40 or 100. Returning to 4 by 6 shows that edges dropped for
  // the one-pixel-high picture come back.
  for (const Case& c : {Case{"the same size", 4, 6}, Case{"another size", 10, 1}, Case{"back again", 4, 6}}) {
    SCOPED_TRACE(c.name);
    // Holding the old texture keeps its address from being reused, so the pointer comparison after
    // the swap is reliable.
    const std::shared_ptr<const Engine::Texture2D> before = sprite->texture();
    WritePng(Path("pictures/town_wall.png"), c.width, c.height, static_cast<uint8_t>(c.width * 10));
    Engine::PictureReloads reloads;
    EXPECT_FALSE(reloads.Start(scene.runtime().assets(), "town_wall")) << "its pixels are read aside";
    EXPECT_EQ(sprite->texture(), before) << "the old pixels show until the swap";
    const Engine::PictureReloads::Swapped swapped = OnlySwap(scene.runtime().assets(), reloads);
    EXPECT_EQ(swapped.name, "town_wall");
    EXPECT_TRUE(swapped.outcome.taken);
    EXPECT_FALSE(swapped.outcome.problem);
    EXPECT_FALSE(reloads.Reading());
    EXPECT_EQ(scene.runtime().assets().LoadSprite("town_wall"), sprite);
    const Engine::Texture2D& texture = *sprite->texture();
    EXPECT_NE(&texture, before.get()) << "a new texture: every copy of the old one (the GPU's) is made again";
    EXPECT_EQ(texture.width(), c.width);
    EXPECT_EQ(texture.height(), c.height);
    EXPECT_EQ(sprite->rect().width, static_cast<float>(c.width));
    EXPECT_EQ(sprite->rect().height, static_cast<float>(c.height));
    EXPECT_TRUE(texture.HasPixels());
    EXPECT_EQ(texture.data()[0], c.width * 10);
    // At 10 by 1, bottom 1 plus top 1 exceeds the height, and the whole border goes to zero, even
    // the left and right edges that would fit.
    EXPECT_EQ(sprite->border, c.height > 1 ? (Engine::SpriteBorder{1, 1, 1, 1}) : Engine::SpriteBorder{})
        << "edges that no longer fit are dropped";
  }
}

TEST_F(ReloadFixture, APictureThatCannotBeTakenKeepsItsPixels) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> save;
    const char* reason;
    bool refusedAtOnce;  // from its header, before any pixel is read
  };
  const Case cases[] = {
      {"cut short", [](const std::string& path) {
         const std::string bytes = Engine::Files::ReadAllText(path);
         Engine::Files::WriteAllText(path, bytes.substr(0, bytes.size() / 2));
       },
       "cut short", true},
      {"not a picture", [](const std::string& path) { Engine::Files::WriteAllText(path, "hello"); }, "cannot read", true},
      {"deleted", [](const std::string& path) { std::filesystem::remove(path); }, "cannot read", true},
      {"its pixel data broken", BreakPixelData, "cannot read", false},
  };
  const auto sprite = scene.runtime().assets().LoadSprite("town_wall");
  ASSERT_NE(sprite, nullptr);
  const std::shared_ptr<const Engine::Texture2D> texture = sprite->texture();
  // A copy of the bytes, because an unchanged texture pointer alone would not reveal pixels
  // overwritten in place.
  const std::vector<uint8_t> pixels(texture->data(), texture->data() + texture->ByteSize());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a valid picture, which undoes the previous case's damage or deletion
    // and gives BreakPixelData a chunk to find.
    WritePng(Path("pictures/town_wall.png"), 4, 6, 0);
    c.save(Path("pictures/town_wall.png"));
    Engine::PictureReloads reloads;
    std::optional<Engine::ReloadOutcome> outcome = reloads.Start(scene.runtime().assets(), "town_wall");
    EXPECT_EQ(outcome.has_value(), c.refusedAtOnce);
    // A refusal may come from either step; from here on both are held to the same checks.
    if (!outcome) outcome = OnlySwap(scene.runtime().assets(), reloads).outcome;
    EXPECT_FALSE(outcome->taken);
    const std::optional<Engine::FileProblem>& problem = outcome->problem;
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->file, Path("pictures/town_wall.png"));
    EXPECT_NE(problem->reason.find(c.reason), std::string::npos) << problem->reason;
    EXPECT_EQ(sprite->texture(), texture);
    EXPECT_EQ(std::vector<uint8_t>(texture->data(), texture->data() + texture->ByteSize()), pixels);
  }
}

TEST_F(ReloadFixture, APictureNotInUseIsLeftToBeReadWhenFirstShown) {
  WritePng(Path("pictures/town_thumb.png"), 2, 2, 40);
  Engine::PictureReloads reloads;
  const std::optional<Engine::ReloadOutcome> outcome = reloads.Start(scene.runtime().assets(), "town_thumb");
  ASSERT_TRUE(outcome);
  // Neither taken nor a problem: nothing has loaded this picture, so there is nothing to swap, and
  // the load below finds the red value 40 from the file.
  EXPECT_FALSE(outcome->taken);
  EXPECT_FALSE(outcome->problem);
  EXPECT_FALSE(reloads.Reading());
  EXPECT_EQ(scene.runtime().assets().LoadSprite("town_thumb")->texture()->data()[0], 40);
}

TEST_F(ReloadFixture, APictureSavedAgainBeforeItsSwapIsSwappedOnceWithTheLatestFile) {
  const auto sprite = scene.runtime().assets().LoadSprite("town_wall");
  Engine::PictureReloads reloads;
  WritePng(Path("pictures/town_wall.png"), 4, 6, 10);
  EXPECT_FALSE(reloads.Start(scene.runtime().assets(), "town_wall"));
  WritePng(Path("pictures/town_wall.png"), 4, 6, 20);
  // A second Start before the swap replaces the first request instead of queueing behind it:
  // OnlySwap expects one result, and the red value is 20, not 10.
  EXPECT_FALSE(reloads.Start(scene.runtime().assets(), "town_wall"));
  EXPECT_TRUE(OnlySwap(scene.runtime().assets(), reloads).outcome.taken);
  EXPECT_EQ(sprite->texture()->data()[0], 20);
}

TEST_F(ReloadFixture, EditedSlicesGiveEverySpriteInUseItsNewEdges) {
  const auto sprite = scene.runtime().assets().LoadSprite("town_wall");
  Write("pictures/slices.json", R"({"town_wall": {"left": 1, "bottom": 2, "right": 1, "top": 2}})");
  EXPECT_TRUE(scene.runtime().assets().ReloadSlices().taken);
  EXPECT_EQ(sprite->border, (Engine::SpriteBorder{1, 2, 1, 2}));

  Write("pictures/slices.json", R"({"town_wall": {"left": 1, )");
  const std::optional<Engine::FileProblem> problem = scene.runtime().assets().ReloadSlices().problem;
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->at.line, 1);
  EXPECT_EQ(sprite->border, (Engine::SpriteBorder{1, 2, 1, 2})) << "a broken file keeps the edges in use";
}

TEST_F(ReloadFixture, ASoundInUseTakesItsNewSamplesInTheSameClip) {
  std::filesystem::create_directories(Path("sounds"));
  // 16384 / 32768 is exactly 0.5 as a float, so the samples can be compared for equality.
  Write("sounds/coin.wav", Wave(16384, 4));
  const auto clip = scene.runtime().assets().sounds().Load("coin");
  ASSERT_NE(clip, nullptr);
  ASSERT_EQ(clip->samples, (std::vector<float>(4, 0.5f)));

  // Both the sign and the number of samples change, so the clip must resize as well as take new
  // values.
  Write("sounds/coin.wav", Wave(-16384, 6));
  EXPECT_TRUE(scene.runtime().assets().sounds().Reload("coin").taken);
  EXPECT_EQ(scene.runtime().assets().sounds().Load("coin"), clip);
  EXPECT_EQ(clip->samples, (std::vector<float>(6, -0.5f)));
  EXPECT_EQ(clip->name, "coin");

  Write("sounds/coin.wav", "RIFF");
  const std::optional<Engine::FileProblem> problem = scene.runtime().assets().sounds().Reload("coin").problem;
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->reason.find("not a RIFF WAVE file"), std::string::npos) << problem->reason;
  EXPECT_EQ(clip->samples, (std::vector<float>(6, -0.5f)));
}
