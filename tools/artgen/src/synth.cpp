/*
 * Synthesises mono sound into float buffers and saves it as 16-bit WAV. A buffer starts as silence
 * or noise, notes are mixed into it by addition, and filters run over it one sample at a time.
 * Levels may exceed 1 while mixing, so normalize belongs after the last note and before writeWav,
 * which clips whatever is still out of range.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "geometry.h"
#include "noise.h"

namespace artgen {

Buffer silence(float seconds) { return Buffer(size_t(toSamples(seconds)), 0.f); }
int toSamples(float seconds) { return int(std::lround(double(seconds) * kSampleRate)); }
// Note 69 gives 440 Hz and every 12 notes double it, so 81 gives 880 Hz.
float midiToHz(float note) { return 440.f * std::pow(2.f, (note - 69.f) / 12.f); }

namespace {

float oscillator(Wave w, float phase) {
    float s = std::sin(2 * kPi * phase);
    switch (w) {
        case Wave::Sine: return s;
        case Wave::Triangle: {
            float f = phase - std::floor(phase);
            // Phase 0 gives 1, 0.25 gives 0 and 0.5 gives -1.
            return 4.f * std::fabs(f - 0.5f) - 1.f;
        }
        case Wave::SoftSquare:
            return (s + std::sin(6 * kPi * phase) / 3.f + std::sin(10 * kPi * phase) / 5.f) * 0.8f;
        case Wave::Bell:
            return s * 0.7f + std::sin(2 * kPi * phase * 2.76f) * 0.2f + std::sin(2 * kPi * phase * 5.4f) * 0.1f;
    }
    return s;
}

}  // namespace

void addNote(Buffer& out, float start, float length, float hz, float amplitude, const Voice& v) {
    int first = toSamples(start);
    int count = toSamples(length);
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        int idx = first + i;
        // A note starting before the buffer loses its head, but its envelope still counts from the
        // true start.
        if (idx < 0) continue;
        if (size_t(idx) >= out.size()) break;
        float t = float(i) / float(kSampleRate);
        // With a zero attack the first branch is never taken, so nothing divides by zero.
        float env = t < v.attack ? t / v.attack : std::exp(-(t - v.attack) / v.decay);
        float remaining = length - t;
        if (remaining < v.release) env *= std::max(0.f, remaining / v.release);
        float pitch = hz * std::pow(v.sweep, 1.f - std::exp(-t / v.sweepTime));
        // Summing phase step by step keeps the wave continuous while the pitch glides from hz
        // towards hz * sweep.
        phase += double(pitch) / kSampleRate;
        out[size_t(idx)] += amplitude * env * oscillator(v.wave, float(phase - std::floor(phase)));
    }
}

// Coefficients are divided by a0 so process can omit it; q must be above zero. Gain is 1 at 0 Hz.
Biquad Biquad::lowpass(float hz, float q) {
    Biquad f;
    float w = 2 * kPi * hz / kSampleRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    float a0 = 1 + alpha;
    f.b0_ = (1 - c) / 2 / a0;
    f.b1_ = (1 - c) / a0;
    f.b2_ = (1 - c) / 2 / a0;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

Biquad Biquad::highpass(float hz, float q) {
    Biquad f;
    float w = 2 * kPi * hz / kSampleRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    float a0 = 1 + alpha;
    f.b0_ = (1 + c) / 2 / a0;
    f.b1_ = -(1 + c) / a0;
    f.b2_ = (1 + c) / 2 / a0;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

Biquad Biquad::bandpass(float hz, float q) {
    Biquad f;
    float w = 2 * kPi * hz / kSampleRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    float a0 = 1 + alpha;
    f.b0_ = alpha / a0;
    f.b1_ = 0;
    f.b2_ = -alpha / a0;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

// State carries over between calls, so use a separate filter for each signal.
float Biquad::process(float x) {
    // Transposed direct form II.
    float y = b0_ * x + z1_;
    // Needs the previous z2_, so it must run before the next line.
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
}

Buffer whiteNoise(int samples, uint64_t seed) {
    Rng rng(seed);
    Buffer b(static_cast<size_t>(samples));
    for (float& s : b) s = rng.range(-1.f, 1.f);
    return b;
}

void normalize(Buffer& b, float peak) {
    // The tiny floor keeps a silent buffer from dividing by zero.
    float m = 1e-6f;
    for (float s : b) m = std::max(m, std::fabs(s));
    for (float& s : b) s = std::tanh(s / m * peak * 1.1f) / std::tanh(1.1f);
}

bool writeWav(const std::string& path, const Buffer& samples) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    auto u32 = [&](uint32_t v) {
        unsigned char b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
        std::fwrite(b, 1, 4, f);
    };
    auto u16 = [&](uint16_t v) {
        unsigned char b[2] = {uint8_t(v), uint8_t(v >> 8)};
        std::fwrite(b, 1, 2, f);
    };
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // 36 is 4 for WAVE, 24 for the fmt chunk and 8 for the data header.
    u32(36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kSampleRate);
    u32(kSampleRate * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(dataBytes);
    // Without the clamp, 1.5 would become 49151, beyond the int16_t maximum of 32767.
    for (float s : samples) u16(uint16_t(int16_t(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f))));
    return std::fclose(f) == 0;
}

}  // namespace artgen
