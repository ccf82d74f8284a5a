#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/PictureFile.h"
#include "platform/core/Runtime.h"
#include "support/FakeAssetPackages.h"
#include "support/ScratchRuntime.h"

namespace {

const std::string fixtures = (std::filesystem::path(SPOTLESS_SOURCE_DIR) / "tests" / "core" / "fixtures").string();

}  // namespace

// An empty first data chunk is legal PNG (the sanitizer builds once stopped on it inside the decoder).
TEST(PictureFile, ReadsAPictureWhoseFirstDataChunkIsEmpty) {
  const Engine::Runtime runtime;
  const auto picture = Engine::PictureFile::Load(runtime, fixtures + "/empty_first_data_chunk.png", "corners");
  ASSERT_EQ(picture->width(), 2);
  ASSERT_EQ(picture->height(), 2);
  // Bottom-up: the first row held is the picture's bottom row (blue, white).
  const uint8_t* pixels = picture->data();
  EXPECT_EQ((std::array<int, 4>{pixels[0], pixels[1], pixels[2], pixels[3]}), (std::array<int, 4>{0, 0, 255, 255}));
  EXPECT_EQ((std::array<int, 4>{pixels[8], pixels[9], pixels[10], pixels[11]}), (std::array<int, 4>{255, 0, 0, 255}));
}

TEST(PictureFile, ReadsPicturesUpTo4096OnASide) {
  const Engine::Runtime runtime;
  EXPECT_EQ(Engine::PictureFile::Load(runtime, fixtures + "/widest_4096x1.png", "wide")->width(), 4096);
  for (const char* name : {"too_wide_4097x1.png", "too_tall_1x4097.png"}) {
    try {
      Engine::PictureFile::Load(runtime, fixtures + "/" + name, "large");
      ADD_FAILURE() << name << " was read";
    } catch (const Engine::IoError& error) {
      EXPECT_NE(std::string(error.what()).find("more than 4096 x 4096"), std::string::npos) << error.what();
    }
  }
}

TEST(PictureFile, RefusesBrokenPicturesNamingTheFile) {
  const std::string valid = Engine::Files::ReadAllText(fixtures + "/empty_first_data_chunk.png");
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"text.png", "not a picture"},
      {"empty.png", ""},
      {"truncated.png", valid.substr(0, 45)},
      {"no_data.png", valid.substr(0, 45) + valid.substr(valid.size() - 12)},
      // A data chunk claiming 2.3 GB, which the decoder once tried to make room for.
      {"huge_chunk.png", valid.substr(0, 33) + std::string("\x89PNG", 4) + "IDAT" + valid.substr(41)},
      // Read as a TGA, these 34 bytes once asked for 2 GB of pixels.
      {"targa.png", std::string("`\0\2G\x92]\x89\0GN#P\r$\0\xe0 G\0\xe0 \x89P\r\0\0\0\0\0\0\0\0\0\x1a", 34)},
  };
  ScratchRuntime folder;
  for (const auto& broken : cases) {
    folder.Write(broken.name, broken.bytes);
    try {
      Engine::PictureFile::Load(folder.runtime, folder.File(broken.name), "broken");
      ADD_FAILURE() << broken.name << " was read";
    } catch (const Engine::IoError& error) {
      EXPECT_NE(std::string(error.what()).find(folder.File(broken.name)), std::string::npos) << error.what();
    }
  }
}

// The browser page carries its pictures as lossless WebP where that is smaller: the same pixels.
TEST(PictureFile, ReadsLosslessWebpAsThePngItWasMadeFrom) {
  const Engine::Runtime runtime;
  const auto png = Engine::PictureFile::Load(runtime, fixtures + "/empty_first_data_chunk.png", "png");
  const auto webp = Engine::PictureFile::Load(runtime, fixtures + "/corners.webp", "webp");
  ASSERT_EQ(webp->width(), png->width());
  ASSERT_EQ(webp->height(), png->height());
  EXPECT_EQ(std::vector<uint8_t>(webp->data(), webp->data() + webp->ByteSize()),
            std::vector<uint8_t>(png->data(), png->data() + png->ByteSize()));
}

TEST(PictureFile, AWebpCutShortIsRefusedNamingTheFile) {
  const Engine::Runtime runtime;
  const std::string path = fixtures + "/cut_short.webp";
  try {
    const auto picture = Engine::PictureFile::Load(runtime, path, "cut");
    Engine::PictureFile::Decode(path, picture->width(), picture->height());
    ADD_FAILURE() << "a picture was read";
  } catch (const Engine::IoError& error) {
    EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
  }
}

// A later city's picture in the browser: known by its package's size until its file arrives, drawn
// as nothing (without an error) if something shows it before, and read again once it is here.
TEST(PictureFile, APictureOnItsWayIsSizedFromItsPackageAndReadOnceHere) {
  ScratchRuntime folder;
  const std::string path = folder.File("later.png");
  FakeAssetPackages& packages =
      FakeAssetPackages::GiveTo(folder.runtime, [&path](const std::string& asked) { return asked == path; });
  packages.listedSize = {2, 2};
  const auto picture = Engine::PictureFile::Load(folder.runtime, path, "later");
  EXPECT_EQ(picture->width(), 2);
  EXPECT_EQ(picture->height(), 2);
  EXPECT_FALSE(picture->HasPixels());

  const Engine::LogCapture log;
  const auto corner = [&picture] {
    const uint8_t* pixels = picture->data();
    return std::array<int, 4>{pixels[0], pixels[1], pixels[2], pixels[3]};
  };
  EXPECT_EQ(corner(), (std::array<int, 4>{0, 0, 0, 0})) << "shown before it came";
  picture->TakeChangedRects();
  const uint64_t version = picture->version();

  std::filesystem::copy_file(fixtures + "/empty_first_data_chunk.png", path);
  packages.Arrive({path});
  EXPECT_GT(picture->version(), version) << "its copies (the GPU's, an atlas's) are made again";
  EXPECT_EQ(picture->PendingChangedRect().width, 2);
  EXPECT_EQ(corner(), (std::array<int, 4>{0, 0, 255, 255}));
  EXPECT_TRUE(log.Entries().empty()) << log.Messages().front();
}
