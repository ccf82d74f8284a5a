/*
 * Turns a clip name into a file path and remembers the outcome for each name, failures included.
 * Load checks the name, then the codec, then the file; a failed check leaves a null entry in the
 * map, which later calls return without logging again.
 */
#include "platform/core/VideoClip.h"

#include <filesystem>
#include <map>

#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace Engine {

std::shared_ptr<const VideoClip> Videos::Load(const std::string& name) {
  if (const auto found = loaded_.find(name); found != loaded_.end()) return found->second;
  std::shared_ptr<const VideoClip>& slot = loaded_[name];
  if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name.find("..") != std::string::npos) {
    Log::Error("Video \"{0}\" is no clip name (names carry no folders)", name);
    return slot;
  }
  if (!assets_->runtime().videoCodec()) {
    Log::Error("Video {0} cannot play: no video codec is installed", name);
    return slot;
  }
  auto clip = std::make_shared<VideoClip>();
  clip->name = name;
  clip->path = assets_->Root() + "/videos/" + name + ".mp4";
  std::error_code error;
  // With the error_code overload a path that cannot be examined counts as missing instead of
  // throwing.
  if (!std::filesystem::is_regular_file(clip->path, error)) {
    Log::Error("Video {0} cannot play ({1}): no such file", name, clip->path);
    return slot;
  }
  slot = clip;
  return slot;
}

}  // namespace Engine
