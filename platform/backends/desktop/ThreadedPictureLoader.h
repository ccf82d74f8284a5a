#pragma once
// The desktop's picture loader: pictures hinted at are read on a thread of its own, oldest hint
// first; a picture needed before its turn is read on the spot, one being read is waited for.
// What was read waits for its texture to ask for it.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "platform/core/PictureLoader.h"

namespace Engine {

class ThreadedPictureLoader : public PictureLoader {
 public:
  ThreadedPictureLoader();
  ~ThreadedPictureLoader() override;
  ThreadedPictureLoader(const ThreadedPictureLoader&) = delete;
  ThreadedPictureLoader& operator=(const ThreadedPictureLoader&) = delete;

  void Prefetch(const std::shared_ptr<Texture2D>& texture) override;
  void Finish(const Texture2D& texture) override;

 private:
  struct Job {
    std::weak_ptr<Texture2D> texture;
    Texture2D::PixelSource source;
  };
  struct Done {
    std::weak_ptr<Texture2D> texture;  // tells a freed texture from a new one at its address
    PictureRead read;
  };

  void Run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> queued_;
  const Texture2D* reading_ = nullptr;
  std::unordered_map<const Texture2D*, Done> done_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace Engine
