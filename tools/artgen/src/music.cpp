// Calm, upbeat 16-second loop: 8 bars at 120 bpm over C - G - Am - F with a
// triangle pad, plucked bass, a bell melody and a whisper of hi-hat.
#include <cmath>

#include "sounds.h"

namespace artgen {

namespace {

constexpr float kBeat = 0.5f;
constexpr int kBars = 8;

struct Note {
    float beat, length, pitch;
};

}  // namespace

Buffer musicLoop() {
    const float loopSeconds = float(kBars * 4) * kBeat;
    const int loopSamples = toSamples(loopSeconds);
    // Render with a tail, then fold the tail over the start so the loop is seamless.
    Buffer out = silence(loopSeconds + 2.f);
    const float chords[4][3] = {{60, 64, 67}, {59, 62, 67}, {57, 60, 64}, {57, 60, 65}};
    const float roots[4] = {36, 43, 45, 41};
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
    // Melody in C major pentatonic, two 4-bar phrases (second answers the first).
    const Note melody[] = {
        {0, 1, 76}, {1, 0.5f, 79}, {1.5f, 0.5f, 81}, {2, 1.5f, 79}, {4, 1, 74}, {5, 0.5f, 76}, {5.5f, 0.5f, 79},
        {6, 1.5f, 74}, {8, 1, 72}, {9, 1, 76}, {10, 1, 81}, {11, 0.5f, 79}, {11.5f, 0.5f, 76}, {12, 1, 77},
        {13, 1, 76}, {14, 2, 72}, {16, 1, 76}, {17, 0.5f, 79}, {17.5f, 0.5f, 81}, {18, 1.5f, 84}, {20, 1, 83},
        {21, 0.5f, 79}, {21.5f, 0.5f, 74}, {22, 1.5f, 79}, {24, 1, 81}, {25, 1, 79}, {26, 1, 76}, {27, 1, 74},
        {28, 1, 77}, {29, 1, 76}, {30, 2, 72},
    };
    Voice lead{.wave = Wave::Bell, .attack = 0.01f, .decay = 0.45f, .release = 0.1f};
    for (const Note& n : melody) addNote(out, n.beat * kBeat, n.length * kBeat + 0.3f, midiToHz(n.pitch), 0.16f, lead);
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

}  // namespace artgen
