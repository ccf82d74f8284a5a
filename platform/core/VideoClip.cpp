#include "platform/core/VideoClip.h"

#include <filesystem>
#include <map>

#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"

namespace Engine {

namespace {

std::shared_ptr<VideoCodec>& InstalledCodec() {
  static std::shared_ptr<VideoCodec> codec;
  return codec;
}

}  // namespace

VideoCodec* VideoCodec::Current() { return InstalledCodec().get(); }
void VideoCodec::Install(std::shared_ptr<VideoCodec> codec) { InstalledCodec() = std::move(codec); }

std::shared_ptr<const VideoClip> Videos::Load(const std::string& name) {
  static std::map<std::string, std::shared_ptr<const VideoClip>> loaded;
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
  std::shared_ptr<const VideoClip>& slot = loaded[name];
  if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name.find("..") != std::string::npos) {
    Log::Error("Video \"{0}\" is no clip name (names carry no folders)", name);
    return slot;
  }
  if (!VideoCodec::Current()) {
    Log::Error("Video {0} cannot play: no video codec is installed", name);
    return slot;
  }
  auto clip = std::make_shared<VideoClip>();
  clip->name = name;
  clip->path = AssetDatabase::Root() + "/videos/" + name + ".mp4";
  std::error_code error;
  if (!std::filesystem::is_regular_file(clip->path, error)) {
    Log::Error("Video {0} cannot play ({1}): no such file", name, clip->path);
    return slot;
  }
  slot = clip;
  return slot;
}

}  // namespace Engine
