/*
 * Plays clips through three C functions looked up at run time in a shared library. Open gets them
 * from LoadedModule, opens the clip and wraps the handle in a ModuleDecoder, which fetches frames
 * through the same functions and closes the handle when destroyed. The function table is static,
 * so decoders can keep a reference to it.
 */
#include "platform/backends/ffmpeg/FfmpegVideoCodec.h"

#include <dlfcn.h>

#include "platform/backends/ffmpeg/VideoModule.h"
#include "platform/core/BesideExecutable.h"
#include "platform/core/Log.h"

namespace Engine {

namespace {

// A null open marks the whole module as unusable, even when only one of the other functions is
// missing; problem then holds the reason.
struct Module {
  SpotlessVideoOpen open = nullptr;
  SpotlessVideoNext next = nullptr;
  SpotlessVideoClose close = nullptr;
  std::string problem;  // why it is not there
};

// Loaded once, when the first clip opens; it stays for the run.
const Module& LoadedModule() {
  // Runs once, failure included: later clips get the stored problem without another load or log
  // line.
  static const Module module = [] {
    Module loaded;
    const std::string found = FindBesideExecutable(SPOTLESS_VIDEO_MODULE);
    // Not beside the game: wherever the system keeps libraries.
    void* handle = dlopen(found.empty() ? SPOTLESS_VIDEO_MODULE : found.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle) {
      loaded.open = reinterpret_cast<SpotlessVideoOpen>(dlsym(handle, SPOTLESS_VIDEO_OPEN));
      loaded.next = reinterpret_cast<SpotlessVideoNext>(dlsym(handle, SPOTLESS_VIDEO_NEXT));
      loaded.close = reinterpret_cast<SpotlessVideoClose>(dlsym(handle, SPOTLESS_VIDEO_CLOSE));
    }
    if (!handle || !loaded.open || !loaded.next || !loaded.close) {
      const char* reason = dlerror();
      loaded.problem = std::string("the video module ") + SPOTLESS_VIDEO_MODULE + " could not be loaded (" +
                       (reason ? reason : "it lacks its functions") + ")";
      loaded.open = nullptr;
      Log::Error("Videos cannot play: {0}", loaded.problem);
    }
    return loaded;
  }();
  return module;
}

// Owns the clip's handle. It cannot be copied, since two owners would close the same handle twice.
class ModuleDecoder final : public VideoDecoder {
 public:
  ModuleDecoder(const Module& module, SpotlessVideo* video, const VideoClip& clip)
      : module_(module), video_(video), bytes_(static_cast<size_t>(clip.width) * static_cast<size_t>(clip.height) * 4) {}
  ModuleDecoder(const ModuleDecoder&) = delete;
  ModuleDecoder& operator=(const ModuleDecoder&) = delete;
  ~ModuleDecoder() override { module_.close(video_); }

  bool NextFrame(std::vector<uint8_t>& rgba, double& seconds) override {
    // The module is given no buffer size, so a whole picture must fit before the call: 640 x 360
    // pixels take 640 x 360 x 4 = 921600 bytes.
    rgba.resize(bytes_);
    return module_.next(video_, rgba.data(), &seconds) != 0;
  }

 private:
  const Module& module_;
  SpotlessVideo* video_;
  size_t bytes_;
};

}  // namespace

std::unique_ptr<VideoDecoder> FfmpegVideoCodec::Open(const std::string& path, VideoClip& clip, std::string& error) {
  const Module& module = LoadedModule();
  if (!module.open) {
    error = module.problem;
    return nullptr;
  }
  SpotlessVideoInfo info{};
  // Zeroed, so that error becomes an empty text if the module writes no reason.
  char reason[256] = {};
  SpotlessVideo* video = module.open(path.c_str(), MaxSide, &info, reason, sizeof reason);
  if (!video) {
    error = reason;
    return nullptr;
  }
  // Filled in only on success, and before the decoder is made, whose buffer size comes from this
  // width and height.
  clip.width = info.width;
  clip.height = info.height;
  clip.frameRate = info.frameRate;
  clip.length = info.length;
  return std::make_unique<ModuleDecoder>(module, video, clip);
}

}  // namespace Engine
