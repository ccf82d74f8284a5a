/*
 * Reads pictures ahead on one thread and keeps each result under its texture's address until
 * Finish takes it. Hint sorts jobs by order, Run takes them from the back once MakeRoom finds room
 * in the budget, and Finish uses a finished read, waits for one under way or reads on the calling
 * thread. ReadAside has its own queue, outside the budget. One mutex guards this state, and the
 * condition variable signals new work, freed room and finished reads.
 */
#include "platform/backends/desktop/ThreadedPictureLoader.h"

#include <algorithm>

#include "platform/core/FrameProfile.h"

namespace Engine {

ThreadedPictureLoader::ThreadedPictureLoader(size_t budgetBytes) : budgetBytes_(budgetBytes), thread_([this] { Run(); }) {}

ThreadedPictureLoader::~ThreadedPictureLoader() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    queued_.clear();
    aside_.clear();
  }
  changed_.notify_all();
  thread_.join();
}

void ThreadedPictureLoader::Hint(const std::shared_ptr<Texture2D>& texture, uint64_t order) {
  if (!texture || texture->HasPixels() || texture->Released()) return;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    const Texture2D* key = texture.get();
    const auto done = done_.find(key);
    // A result left by a freed texture at the same address does not count; the new texture is
    // queued as usual.
    if (done != done_.end() && done->second.texture.lock() == texture) {
      done->second.hint = std::max(done->second.hint, order);
      return;
    }
    if (reading_ == key) return;
    const auto known = std::find_if(queued_.begin(), queued_.end(), [&](const Job& job) { return job.texture.lock() == texture; });
    if (known != queued_.end()) {
      // A repeated hint never moves a job back: hinted at 9 and then at 4, it stays at 9.
      order = std::max(order, known->hint);
      queued_.erase(known);
    }
    const auto place = std::upper_bound(queued_.begin(), queued_.end(), order,
                                        [](uint64_t hint, const Job& job) { return hint < job.hint; });
    queued_.insert(place, Job{texture, texture->Source(), texture->ByteSize(), order});
  }
  changed_.notify_all();
}

void ThreadedPictureLoader::Finish(const Texture2D& texture) {
  const ProfileScope profile(ProfileArea::Pictures);
  std::unique_lock<std::mutex> lock(mutex_);
  // The wait comes before the search, because a read under way enters done_ only when it ends.
  changed_.wait(lock, [&] { return reading_ != &texture; });
  const auto done = done_.find(&texture);
  if (done != done_.end()) {
    // Compared before Forget, which destroys the entry this looks at.
    const bool same = done->second.texture.lock().get() == &texture;
    PictureRead read = std::move(done->second.read);
    Forget(done);
    // The bytes just freed may let the thread start a job the budget held back.
    changed_.notify_all();
    if (same) {
      lock.unlock();
      read.Into(texture);
      return;
    }
  }
  // Withdrawn so that the thread does not read again what is read here.
  std::erase_if(queued_, [&](const Job& job) { return job.texture.lock().get() == &texture; });
  lock.unlock();
  PictureRead::From(texture.Source()).Into(texture);
}

std::shared_ptr<AsideRead> ThreadedPictureLoader::ReadAside(Texture2D::PixelSource source) {
  auto aside = std::make_shared<AsideRead>();
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    aside_.emplace_back(std::move(source), aside);
  }
  changed_.notify_all();
  return aside;
}

size_t ThreadedPictureLoader::WaitingBytes() {
  const std::lock_guard<std::mutex> lock(mutex_);
  return waitingBytes_;
}

void ThreadedPictureLoader::Forget(std::unordered_map<const Texture2D*, Done>::iterator done) {
  waitingBytes_ -= done->second.bytes;
  done_.erase(done);
}

bool ThreadedPictureLoader::MakeRoom() {
  if (queued_.empty()) return false;
  for (auto it = done_.begin(); it != done_.end();) {
    const auto next = std::next(it);
    if (it->second.texture.expired()) Forget(it);
    it = next;
  }
  const Job& job = queued_.back();
  // With a budget of 24 MB, 20 waiting and a job of 6, the oldest read goes; if it held 8, then 12
  // + 6 fits. With nothing waiting the loop ends, so a picture larger than the whole budget can
  // still be read.
  while (waitingBytes_ > 0 && waitingBytes_ + job.bytes > budgetBytes_) {
    const auto oldest = std::min_element(done_.begin(), done_.end(),
                                         [](const auto& a, const auto& b) { return a.second.hint < b.second.hint; });
    // A newer read is not given up for an older hint; the job stays queued.
    if (oldest->second.hint > job.hint) return false;
    Forget(oldest);
  }
  return true;
}

void ThreadedPictureLoader::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    // MakeRoom changes state inside this condition: each check may drop reads. When it returns
    // true, queued_ is not empty and its last job fits.
    changed_.wait(lock, [this] { return stopping_ || !aside_.empty() || MakeRoom(); });
    if (stopping_) return;
    if (!aside_.empty()) {
      auto [source, aside] = std::move(aside_.front());
      aside_.pop_front();
      lock.unlock();
      aside->Give(PictureRead::From(source));
      lock.lock();
      continue;
    }
    Job job = std::move(queued_.back());
    queued_.pop_back();
    // Held through the read, so that no other texture can take the address that reading_ and done_
    // use.
    const std::shared_ptr<Texture2D> texture = job.texture.lock();
    if (!texture) continue;
    reading_ = texture.get();
    lock.unlock();
    // The source is a file's path and size: reading it touches nothing the frame uses.
    PictureRead read = PictureRead::From(job.source);
    lock.lock();
    const auto stale = done_.find(texture.get());
    // Forget also takes the old entry's bytes off waitingBytes_; overwriting the entry alone would
    // leave them counted.
    if (stale != done_.end()) Forget(stale);
    done_[texture.get()] = Done{texture, std::move(read), job.bytes, job.hint};
    waitingBytes_ += job.bytes;
    reading_ = nullptr;
    changed_.notify_all();
  }
}

}  // namespace Engine
