// Three looping 3-second cards, 270 x 480 at 20 frames a second: a harbour with rising bubbles,
// a garden with a hopping ladybird, a bakery with a cupcake under spinning stars. Encoded with
// one thread and bit-exact flags so that the same frames give the same bytes.
#include "promo_videos.h"

#include <algorithm>
#include <cmath>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "canvas.h"
#include "draw.h"
#include "paint.h"
#include "shape.h"
#include "text.h"

namespace artgen {

namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;
constexpr int kFps = 20;
// One loop is 60 frames, and the drawing functions below receive time as a fraction of it.
constexpr int kFrames = 3 * kFps;
constexpr float kTau = 6.2831853f;

// Width is measured at size 26 and scaled in proportion. A text 300 wide at that size gets 26 *
// 242 / 300, about 21, while one of 242 or less stays at 26.
void title(Canvas& canvas, const char* text, Color color) {
    // Cap height: as large as fits the card's width with a margin.
    const float height = std::min(26.f, 26.f * float(kWidth - 28) / textWidth(text, 26));
    const Shape shape = textShape(text, {float(kWidth) / 2, 430}, height);
    shadow(canvas, shape, {0, 3}, 4, {0, 0, 0, 0.45f});
    fill(canvas, shape, color);
}

// Time t runs from 0 up to, but not including, 1. Every motion here completes whole cycles in that
// span, so the frame after the last one would equal the first.
Canvas harbour(float t) {
    Canvas canvas(kWidth, kHeight);
    fill(canvas, box({0, 0, float(kWidth), float(kHeight)}), vertical(0, float(kHeight), hex(0x6fd3ff), hex(0x0b4f8a)));
    for (int i = 0; i < 9; ++i) {
        // The offset spreads the bubbles over the climb. At t = 0.5 bubble 2 has phase 0.24 and
        // sits at y = 308.8. Opacity falls to 0 as phase nears 1, which hides the jump from the
        // top back to the bottom.
        const float phase = std::fmod(t + float(i) * 0.37f, 1.f);
        const Vec2 centre{30 + float(i) * 27 + 6 * std::sin((t + float(i)) * kTau), 400 - phase * 380};
        const float radius = 6 + float(i % 3) * 4;
        fill(canvas, outline(circle(centre, radius), 2.5f), withAlpha(kWhite, 0.8f * (1 - phase)));
    }
    const float bob = 6 * std::sin(t * kTau);
    const Shape hull = polygon({{70, 250 + bob}, {200, 250 + bob}, {180, 285 + bob}, {90, 285 + bob}});
    fill(canvas, hull, hex(0xe2483d));
    fill(canvas, box({128, 170 + bob, 134, 252 + bob}), hex(0x5a3b22));
    fill(canvas, polygon({{136, 175 + bob}, {190, 235 + bob}, {136, 235 + bob}}), hex(0xfff4d6));
    title(canvas, "Bubble Harbor", hex(0xffffff));
    return canvas;
}

Canvas garden(float t) {
    Canvas canvas(kWidth, kHeight);
    fill(canvas, box({0, 0, float(kWidth), float(kHeight)}), vertical(0, float(kHeight), hex(0xbff3ff), hex(0x5cc46a)));
    fill(canvas, box({0, 330, float(kWidth), float(kHeight)}), hex(0x3f9b4a));
    for (int i = 0; i < 4; ++i) {
        const Vec2 head{40 + float(i) * 64, 200 + 10 * std::sin((t + float(i) * 0.25f) * kTau)};
        fill(canvas, capsule(head, {head.x, 335}, 4), hex(0x2f7a2c));
        for (int petal = 0; petal < 8; ++petal) {
            // The flower makes only a quarter turn per loop, but that is exactly two of its eight
            // petal spacings, so the petals line up again when the clip restarts.
            const float angle = float(petal) / 8 * kTau + t * kTau * 0.25f;
            fill(canvas, circle({head.x + 16 * std::cos(angle), head.y + 16 * std::sin(angle)}, 9), hex(0xffd23f));
        }
        fill(canvas, circle(head, 10), hex(0x7a4a1c));
    }
    const float x = 20 + t * 230;
    // The absolute value folds three sine cycles into six hops, each up to 28 pixels high and none
    // dipping below the resting height.
    const float hop = std::fabs(std::sin(t * kTau * 3)) * 28;
    const Vec2 bug{x, 318 - hop};
    fill(canvas, ellipse(bug, {18, 14}), hex(0xe2302d));
    fill(canvas, circle({bug.x + 16, bug.y - 2}, 7), hex(0x1d1d1d));
    fill(canvas, circle({bug.x - 6, bug.y - 4}, 3.5f), hex(0x1d1d1d));
    fill(canvas, circle({bug.x + 4, bug.y + 5}, 3.5f), hex(0x1d1d1d));
    title(canvas, "Garden Dash", hex(0xfffbe8));
    return canvas;
}

Canvas bakery(float t) {
    Canvas canvas(kWidth, kHeight);
    fill(canvas, box({0, 0, float(kWidth), float(kHeight)}), vertical(0, float(kHeight), hex(0xffd9a8), hex(0xe0733a)));
    for (int i = 0; i < 6; ++i) {
        // The same angle places a star on the ring and is passed to its shape, so both change
        // together. One full turn per loop brings each star back to its start.
        const float angle = float(i) / 6 * kTau + t * kTau;
        const Vec2 at{135 + 95 * std::cos(angle), 220 + 95 * std::sin(angle)};
        fill(canvas, star(at, 5, 14, 6, angle), hex(0xfff27a));
    }
    // Width is multiplied and height divided by the same factor, which keeps the icing's area
    // constant. At 1.06 the radii are about 50.9 and 28.3 instead of 48 and 30.
    const float squash = 1 + 0.06f * std::sin(t * kTau * 2);
    fill(canvas, polygon({{95, 240}, {175, 240}, {163, 300}, {107, 300}}), hex(0xd98b4a));
    fill(canvas, ellipse({135, 236}, {48 * squash, 30 / squash}), hex(0xff8fc7));
    fill(canvas, circle({135, 200 - 4 * std::sin(t * kTau * 2)}, 10), hex(0xd3212d));
    title(canvas, "Star Bakery", hex(0xffffff));
    return canvas;
}

// Ties a public clip name to the function that draws it, so adding a clip means one new entry in
// the table below.
struct Clip {
    PromoVideo video;
    Canvas (*frame)(float t);
};

const std::vector<Clip>& clips() {
    // Built once on first use and unchanged afterwards, so pointers to its entries stay valid for
    // the rest of the run.
    static const std::vector<Clip> all{{{"promo_bubble_harbor"}, harbour}, {{"promo_garden_dash"}, garden},
                                       {{"promo_star_bakery"}, bakery}};
    return all;
}

}  // namespace

const std::vector<PromoVideo>& promoVideos() {
    static const std::vector<PromoVideo> videos = [] {
        std::vector<PromoVideo> list;
        for (const Clip& clip : clips()) list.push_back(clip.video);
        return list;
    }();
    return videos;
}

bool writePromoVideo(const PromoVideo& video, const std::string& path) {
    // Names are compared by content, so a caller may pass its own PromoVideo. An unknown name
    // returns false before any pipe or process exists.
    const Clip* clip = nullptr;
    for (const Clip& candidate : clips())
        if (std::string(candidate.video.name) == video.name) clip = &candidate;
    if (!clip) return false;
    // Run without a shell: the output path is passed as one argument, whatever it holds.
    const std::string size = std::to_string(kWidth) + "x" + std::to_string(kHeight);
    const std::string rate = std::to_string(kFps);
    // Raw frames have no header, so pixel format, size and rate must be given before the input,
    // and they must match the bytes written below. The lone "-" makes ffmpeg read them from
    // standard input.
    std::vector<std::string> args{"ffmpeg", "-loglevel", "error", "-y", "-f", "rawvideo", "-pixel_format", "rgba",
                                  "-video_size", size, "-framerate", rate, "-i", "-", "-c:v", "libx264",
                                  "-threads", "1", "-preset", "medium", "-crf", "30", "-pix_fmt", "yuv420p",
                                  "-flags", "+bitexact", "-fflags", "+bitexact", "-map_metadata", "-1",
                                  "-movflags", "+faststart", path};
    // These pointers refer to the strings in args, so args must stay alive and unmodified until
    // the spawn. The closing null marks the end of the list.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child reads the pipe as its standard input. It must also drop its copy of the write end,
    // or it would hold its own input open and never see the end of the stream.
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, "ffmpeg", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[0]);
    // posix_spawnp returns an error number directly, with 0 for success. The read end is already
    // closed by now, so only the write end is left to release.
    if (spawned != 0) {
        close(fds[1]);
        return false;
    }
    FILE* pipe = fdopen(fds[1], "w");
    // Without a stream no frames can be sent. Closing the descriptor ends the child's input, and
    // waiting for it avoids leaving a zombie process.
    if (!pipe) {
        close(fds[1]);
        waitpid(child, nullptr, 0);
        return false;
    }
    // One frame takes 270 * 480 * 4 = 518,400 bytes, and the buffer is reused for all of them.
    std::vector<unsigned char> bytes(size_t(kWidth) * kHeight * 4);
    bool written = true;
    for (int frame = 0; frame < kFrames && written; ++frame) {
        // Dividing by the frame count makes the last time 59/60. Reaching 1 would repeat the first
        // picture and make the loop stutter.
        const Canvas canvas = clip->frame(float(frame) / float(kFrames));
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Color& c = canvas.at(x, y);
                // Rows are packed without padding: pixel (2, 1) starts at byte (270 + 2) * 4 =
                // 1088.
                unsigned char* out = &bytes[(size_t(y) * kWidth + size_t(x)) * 4];
                // Clamping comes first because a channel outside 0..1 would wrap when narrowed to
                // a byte. A value of 0.5 becomes 127.5 and rounds to 128.
                out[0] = (unsigned char)std::lround(clamp01(c.r) * 255.f);
                out[1] = (unsigned char)std::lround(clamp01(c.g) * 255.f);
                out[2] = (unsigned char)std::lround(clamp01(c.b) * 255.f);
                out[3] = 255;
            }
        written = std::fwrite(bytes.data(), 1, bytes.size(), pipe) == bytes.size();
    }
    // Closing flushes buffered bytes and signals the end of input, so it must come before the
    // wait, or both processes would wait for each other. It stands first in the condition so that
    // it also runs after a failed write.
    written = std::fclose(pipe) == 0 && written;
    int status = 0;
    // The wait comes first so the child is collected even when writing failed. Success needs a
    // normal exit, code 0 and every byte delivered.
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 && written;
}

}  // namespace artgen
