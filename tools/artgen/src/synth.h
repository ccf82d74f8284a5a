#pragma once
// Tiny offline synthesiser: oscillators, envelopes, biquad filters and
// deterministic noise, mixing into float buffers at 44.1 kHz.
#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

constexpr int kSampleRate = 44100;
using Buffer = std::vector<float>;

Buffer silence(float seconds);
int toSamples(float seconds);
float midiToHz(float note);

enum class Wave { Sine, Triangle, SoftSquare, Bell };

struct Voice {
    Wave wave = Wave::Sine;
    float attack = 0.005f;  // seconds
    float decay = 0.3f;     // exponential decay time constant after the attack
    float release = 0.05f;  // fade at the end of the note's length
    float sweep = 1.f;      // pitch multiplier reached exponentially over `sweepTime`
    float sweepTime = 0.05f;
};

// Adds a note of `length` seconds starting at `start` seconds.
void addNote(Buffer& out, float start, float length, float hz, float amplitude, const Voice& voice);

// RBJ biquad, one filter state per instance.
class Biquad {
public:
    static Biquad lowpass(float hz, float q = 0.707f);
    static Biquad highpass(float hz, float q = 0.707f);
    static Biquad bandpass(float hz, float q);
    float process(float x);

private:
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float z1_ = 0, z2_ = 0;
};

// White noise in [-1, 1] from a fixed seed.
Buffer whiteNoise(int samples, uint64_t seed);

// Scales to the given peak and softly limits.
void normalize(Buffer& b, float peak);
bool writeWav(const std::string& path, const Buffer& samples);

}  // namespace artgen
