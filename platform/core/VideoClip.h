#pragma once
// Short videos: a clip names a file under assets/videos; the platform's codec decodes it frame by
// frame into RGBA pixels. A backend gives its runtime the codec; without one, clips cannot play.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// What Videos::Load gives is a name and a file; the size, rate and length are what the codec
// reads from the file when it opens it (a clip is opened when it plays, not before).
struct VideoClip {
  std::string name;
  std::string path;
  int width = 0;
  int height = 0;
  double frameRate = 0;
  double length = 0;  // seconds
};

// One clip being decoded, from its first frame on.
class VideoDecoder {
 public:
  virtual ~VideoDecoder() = default;
  // The next frame, width x height RGBA with rows from the bottom up, and its time in seconds;
  // false at the end of the clip or when it cannot be decoded further.
  virtual bool NextFrame(std::vector<uint8_t>& rgba, double& seconds) = 0;
};

class VideoCodec {
 public:
  virtual ~VideoCodec() = default;
  // Opens a clip's file and fills its size, rate and length; nothing (with the reason) when the
  // file is missing or is no video the codec reads.
  virtual std::unique_ptr<VideoDecoder> Open(const std::string& path, VideoClip& clip, std::string& error) = 0;
};

class AssetDatabase;

// The clips of an asset database by name.
class Videos {
 public:
  explicit Videos(const AssetDatabase& assets) : assets_(&assets) {}
  // videos/<name>.mp4, one clip per name; nothing (logged once) for a name that is no clip name, a
  // file that is not there or a runtime without a codec. The file is read only when the clip plays.
  std::shared_ptr<const VideoClip> Load(const std::string& name);

 private:
  const AssetDatabase* assets_;
  std::map<std::string, std::shared_ptr<const VideoClip>> loaded_;
};

}  // namespace Engine
