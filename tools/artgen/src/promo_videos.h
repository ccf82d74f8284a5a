#pragma once
// Short promotional clips of the studio's other games, for the cross-promotion card: frames drawn
// here, encoded by the ffmpeg tool into small H.264 files.
#include <string>
#include <vector>

namespace artgen {

struct PromoVideo {
    const char* name;  // file name without .mp4
};

const std::vector<PromoVideo>& promoVideos();
// Draws and encodes one clip; false when ffmpeg is missing or fails.
bool writePromoVideo(const PromoVideo& video, const std::string& path);

}  // namespace artgen
