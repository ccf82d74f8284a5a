#pragma once
// The plain C face of the video decoding module (FFmpeg behind it), which the game loads only when
// a clip first plays: the 130-odd libraries FFmpeg brings cost every start otherwise, and most runs
// never show a clip. Nothing of the engine crosses it, so the module holds no copy of the engine.
#include <stddef.h>
#include <stdint.h>

extern "C" {

struct SpotlessVideo;

struct SpotlessVideoInfo {
  int width;
  int height;
  double frameRate;
  double length;  // seconds
};

// Opens a clip no larger than maxSide pixels a side; null with the reason in error when it cannot.
typedef SpotlessVideo* (*SpotlessVideoOpen)(const char* path, int maxSide, SpotlessVideoInfo* info, char* error,
                                            size_t errorSize);
// The next frame into rgba (width x height x 4 bytes, rows from the bottom up) and its time in
// seconds; 0 at the end of the clip or when it cannot be decoded further.
typedef int (*SpotlessVideoNext)(SpotlessVideo* video, uint8_t* rgba, double* seconds);
typedef void (*SpotlessVideoClose)(SpotlessVideo* video);

}

// The module's file and the names of its three functions.
#define SPOTLESS_VIDEO_MODULE "libspotless_video.so"
#define SPOTLESS_VIDEO_OPEN "spotless_video_open"
#define SPOTLESS_VIDEO_NEXT "spotless_video_next"
#define SPOTLESS_VIDEO_CLOSE "spotless_video_close"
