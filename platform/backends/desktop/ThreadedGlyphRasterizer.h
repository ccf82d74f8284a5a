#pragma once
// The desktop's glyph rasterizer: glyphs asked for are rendered on a thread of its own, with faces
// of its own opened on the same font bytes, first asked first done; each frame takes what is done.
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/render/text/GlyphRasterizer.h"

namespace Engine {

class ThreadedGlyphRasterizer final : public GlyphRasterizer {
 public:
  ThreadedGlyphRasterizer();
  ~ThreadedGlyphRasterizer() override;
  ThreadedGlyphRasterizer(const ThreadedGlyphRasterizer&) = delete;
  ThreadedGlyphRasterizer& operator=(const ThreadedGlyphRasterizer&) = delete;

  void Request(const std::vector<GlyphOrder>& glyphs) override;
  void Collect(GlyphAtlas& atlas) override;
  size_t pending() const override;

 private:
  struct Job {
    FontFace* face;  // the thread's own copy
    uint32_t glyph;
  };
  struct Done {
    int faceId;
    uint32_t glyph;
    SdfBitmap bitmap;
  };
  void Run();

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::map<int, std::unique_ptr<FontFace>> faces_;  // by the frame's face id; used by the thread only
  std::deque<Job> queued_;
  std::vector<Done> done_;
  size_t rendering_ = 0;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace Engine
