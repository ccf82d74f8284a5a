#include "platform/backends/desktop/ThreadedPictureLoader.h"

#include <algorithm>

#include "platform/core/FrameProfile.h"

namespace Engine {

ThreadedPictureLoader::ThreadedPictureLoader() : thread_([this] { Run(); }) {}

ThreadedPictureLoader::~ThreadedPictureLoader() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    queued_.clear();
  }
  changed_.notify_all();
  thread_.join();
}

void ThreadedPictureLoader::Prefetch(const std::shared_ptr<Texture2D>& texture) {
  if (!texture || texture->HasPixels() || texture->Released()) return;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    const Texture2D* key = texture.get();
    const auto done = done_.find(key);
    if (done != done_.end() && done->second.texture.lock() == texture) return;
    if (reading_ == key) return;
    const bool queued = std::any_of(queued_.begin(), queued_.end(),
                                    [&](const Job& job) { return job.texture.lock() == texture; });
    if (queued) return;
    queued_.push_back(Job{texture, texture->Source()});
  }
  changed_.notify_all();
}

void ThreadedPictureLoader::Finish(const Texture2D& texture) {
  const ProfileScope profile(ProfileArea::Pictures);
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [&] { return reading_ != &texture; });
  const auto done = done_.find(&texture);
  if (done != done_.end()) {
    const bool same = done->second.texture.lock().get() == &texture;
    PictureRead read = std::move(done->second.read);
    done_.erase(done);
    if (same) {
      lock.unlock();
      read.Into(texture);
      return;
    }
  }
  std::erase_if(queued_, [&](const Job& job) { return job.texture.lock().get() == &texture; });
  lock.unlock();
  PictureRead::From(texture.Source()).Into(texture);
}

void ThreadedPictureLoader::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
    if (stopping_) return;
    Job job = std::move(queued_.front());
    queued_.pop_front();
    const std::shared_ptr<Texture2D> texture = job.texture.lock();
    if (!texture) continue;
    reading_ = texture.get();
    lock.unlock();
    // The source is a file's path and size: reading it touches nothing the frame uses.
    PictureRead read = PictureRead::From(job.source);
    lock.lock();
    done_[texture.get()] = Done{texture, std::move(read)};
    reading_ = nullptr;
    changed_.notify_all();
  }
}

}  // namespace Engine
