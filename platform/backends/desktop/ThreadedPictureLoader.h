#pragma once
// The desktop's picture loader: pictures hinted at are read on a thread of its own, newest hint
// first; a picture needed before its turn is read on the spot, one being read is waited for.
// What was read waits for its texture to ask for it, within a budget: a level hints at every
// surface it may draw, most of which wait long, so past the budget the reads hinted longest ago
// make room for newer ones (and are read again when needed), and hints wait to be read. A read
// aside (a picture whose file changed while it shows) goes before every hint.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

#include "platform/core/PictureLoader.h"

namespace Engine {

class ThreadedPictureLoader : public PictureLoader {
 public:
  // About two walls with their dirt and a background.
  static constexpr size_t DefaultBudgetBytes = size_t{24} << 20;

  explicit ThreadedPictureLoader(size_t budgetBytes = DefaultBudgetBytes);
  ~ThreadedPictureLoader() override;
  ThreadedPictureLoader(const ThreadedPictureLoader&) = delete;
  ThreadedPictureLoader& operator=(const ThreadedPictureLoader&) = delete;

  void Hint(const std::shared_ptr<Texture2D>& texture, uint64_t order) override;
  void Finish(const Texture2D& texture) override;
  std::shared_ptr<AsideRead> ReadAside(Texture2D::PixelSource source) override;

  // Bytes read ahead and not yet asked for.
  size_t WaitingBytes();

 private:
  struct Job {
    std::weak_ptr<Texture2D> texture;
    Texture2D::PixelSource source;
    size_t bytes = 0;
    uint64_t hint = 0;  // when it was hinted: newer hints are read first and kept longer
  };
  struct Done {
    std::weak_ptr<Texture2D> texture;  // tells a freed texture from a new one at its address
    PictureRead read;
    size_t bytes = 0;
    uint64_t hint = 0;
  };

  void Run();
  // Whether the newest job may be read now, dropping older reads (and those of freed textures)
  // to make room for it. Called with the lock held.
  bool MakeRoom();
  void Forget(std::unordered_map<const Texture2D*, Done>::iterator done);

  const size_t budgetBytes_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> queued_;  // oldest hint first
  std::deque<std::pair<Texture2D::PixelSource, std::shared_ptr<AsideRead>>> aside_;  // first come first
  const Texture2D* reading_ = nullptr;
  std::unordered_map<const Texture2D*, Done> done_;
  size_t waitingBytes_ = 0;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace Engine
