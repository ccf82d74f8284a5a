// Music loops of 8 bars: a triangle pad, plucked bass, a bell melody and a whisper of hi-hat.
// The calm loop plays over the first city; the evening loop takes over, cross-faded, on a level-up.
#include <cmath>
#include <vector>

#include "sounds.h"

namespace artgen {

namespace {

constexpr int kBars = 8;

struct Note {
    float beat, length, pitch;
};

struct Song {
    float beat;  // seconds
    float chords[4][3];
    float roots[4];
    std::vector<Note> melody;
};

Buffer render(const Song& song) {
    const float kBeat = song.beat;
    const auto& chords = song.chords;
    const auto& roots = song.roots;
    const float loopSeconds = float(kBars * 4) * kBeat;
    const int loopSamples = toSamples(loopSeconds);
    // Render with a tail, then fold the tail over the start so the loop is seamless.
    Buffer out = silence(loopSeconds + 2.f);
    Voice pad{.wave = Wave::Triangle, .attack = 0.25f, .decay = 3.f, .release = 0.4f};
    Voice bass{.wave = Wave::Sine, .attack = 0.01f, .decay = 0.35f, .release = 0.08f};
    Voice pluck{.wave = Wave::Triangle, .attack = 0.005f, .decay = 0.18f, .release = 0.05f};
    for (int bar = 0; bar < kBars; ++bar) {
        const int c = bar % 4;
        const float t0 = float(bar * 4) * kBeat;
        for (float n : chords[c]) addNote(out, t0, 4 * kBeat, midiToHz(n), 0.07f, pad);
        for (int beat : {0, 2, 3}) addNote(out, t0 + float(beat) * kBeat, kBeat * 0.9f, midiToHz(roots[c]), 0.28f, bass);
        // Off-beat chord plucks an octave up.
        for (int beat = 0; beat < 4; ++beat)
            addNote(out, t0 + (float(beat) + 0.5f) * kBeat, kBeat * 0.4f, midiToHz(chords[c][beat % 3] + 12), 0.05f, pluck);
    }
    Voice lead{.wave = Wave::Bell, .attack = 0.01f, .decay = 0.45f, .release = 0.1f};
    for (const Note& n : song.melody) addNote(out, n.beat * kBeat, n.length * kBeat + 0.3f, midiToHz(n.pitch), 0.16f, lead);
    // Soft hi-hat on the off-beats: short high-passed noise bursts.
    Buffer noise = whiteNoise(int(out.size()), 99);
    Biquad hat = Biquad::highpass(7000);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / float(kSampleRate);
        float inBeat = std::fmod(t, kBeat) - kBeat * 0.5f;
        float env = inBeat >= 0 ? std::exp(-inBeat / 0.025f) : 0.f;
        out[i] += hat.process(noise[i]) * env * 0.035f;
    }
    Buffer loop(out.begin(), out.begin() + loopSamples);
    for (size_t i = size_t(loopSamples); i < out.size(); ++i) loop[i - size_t(loopSamples)] += out[i];
    normalize(loop, 0.6f);
    return loop;
}

}  // namespace

// 16 s at 120 bpm over C - G - Am - F, a melody in C major pentatonic in two answering phrases.
Buffer musicLoop() {
    return render({0.5f,
                   {{60, 64, 67}, {59, 62, 67}, {57, 60, 64}, {57, 60, 65}},
                   {36, 43, 45, 41},
                   {
                       {0, 1, 76}, {1, 0.5f, 79}, {1.5f, 0.5f, 81}, {2, 1.5f, 79}, {4, 1, 74}, {5, 0.5f, 76},
                       {5.5f, 0.5f, 79}, {6, 1.5f, 74}, {8, 1, 72}, {9, 1, 76}, {10, 1, 81}, {11, 0.5f, 79},
                       {11.5f, 0.5f, 76}, {12, 1, 77}, {13, 1, 76}, {14, 2, 72}, {16, 1, 76}, {17, 0.5f, 79},
                       {17.5f, 0.5f, 81}, {18, 1.5f, 84}, {20, 1, 83}, {21, 0.5f, 79}, {21.5f, 0.5f, 74},
                       {22, 1.5f, 79}, {24, 1, 81}, {25, 1, 79}, {26, 1, 76}, {27, 1, 74}, {28, 1, 77},
                       {29, 1, 76}, {30, 2, 72},
                   }});
}

// 19.2 s at 100 bpm over F - Am - Dm - Bb, a slower, warmer melody.
Buffer musicLoopEvening() {
    return render({0.6f,
                   {{65, 69, 72}, {64, 69, 72}, {62, 65, 69}, {62, 65, 70}},
                   {41, 45, 38, 46},
                   {
                       {0, 2, 72}, {2, 1, 74}, {3, 1, 76}, {4, 2, 77}, {6, 2, 76}, {8, 1.5f, 74}, {9.5f, 0.5f, 72},
                       {10, 2, 69}, {12, 2, 70}, {14, 2, 69}, {16, 2, 72}, {18, 1, 77}, {19, 1, 79},
                       {20, 2, 81}, {22, 2, 79}, {24, 1, 77}, {25, 1, 76}, {26, 2, 74}, {28, 2, 70},
                       {30, 2, 72},
                   }});
}

}  // namespace artgen
