/*
 * Passes glyph orders through a queue to one thread and keeps the finished bitmaps until Collect
 * puts them into the atlas. Request makes sure the thread has its own face before it queues a
 * glyph, and Run renders with the lock released. One mutex guards the queue, the finished list and
 * the count between them.
 */
#include "platform/backends/desktop/ThreadedGlyphRasterizer.h"

namespace Engine {

ThreadedGlyphRasterizer::ThreadedGlyphRasterizer() : thread_([this] { Run(); }) {}

ThreadedGlyphRasterizer::~ThreadedGlyphRasterizer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void ThreadedGlyphRasterizer::Request(const std::vector<GlyphOrder>& glyphs) {
  std::vector<Job> jobs;
  for (const GlyphOrder& order : glyphs) {
    std::unique_ptr<FontFace>* own = nullptr;
    {
      std::lock_guard lock(mutex_);
      // A map's entries stay in place when others are added, so this pointer holds after the lock
      // is released.
      own = &faces_[order.face->id()];
    }
    // Opened here, so that the thread never touches the frame's faces.
    if (!*own) {
      std::unique_ptr<FontFace> reopened = order.face->Reopen();
      std::lock_guard lock(mutex_);
      *own = std::move(reopened);
    }
    // A face that could not be reopened leaves its entry empty: its glyphs are skipped, and the
    // next request for it tries again.
    if (*own) jobs.push_back({own->get(), order.glyph});
  }
  {
    std::lock_guard lock(mutex_);
    queued_.insert(queued_.end(), jobs.begin(), jobs.end());
  }
  changed_.notify_one();
}

void ThreadedGlyphRasterizer::Collect(GlyphAtlas& atlas) {
  std::vector<Done> done;
  {
    std::lock_guard lock(mutex_);
    done.swap(done_);
  }
  for (const Done& glyph : done) atlas.Insert(glyph.faceId, glyph.glyph, glyph.bitmap);
}

size_t ThreadedGlyphRasterizer::pending() const {
  std::lock_guard lock(mutex_);
  // Counted until collected: 3 queued, 1 rendering and 2 done give 6.
  return queued_.size() + rendering_ + done_.size();
}

void ThreadedGlyphRasterizer::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
    // Unlike finished work, glyphs still queued are dropped at the stop.
    if (stopping_) return;
    const Job job = queued_.front();
    queued_.pop_front();
    ++rendering_;
    lock.unlock();
    Done done{job.face->id(), job.glyph, {}};
    job.face->RenderSdf(job.glyph, GlyphAtlas::Spread, done.bitmap);
    lock.lock();
    --rendering_;
    done_.push_back(std::move(done));
  }
}

}  // namespace Engine
