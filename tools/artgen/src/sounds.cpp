// Sound effects: short, soft-edged and pitched in C major so they sit
// together with the music.
#include <cmath>

#include "geometry.h"
#include "sounds.h"

namespace artgen {

Buffer spraySound() {
    const int n = toSamples(2.f), fade = toSamples(0.25f), warm = toSamples(0.2f);
    // Holds a lead-in, the loop itself and a tail for the crossfade. The lead-in is never copied
    // to the output; it gives the filters time to settle.
    Buffer noise = whiteNoise(warm + n + fade, 4242);
    Biquad hiss = Biquad::bandpass(3200, 0.6f), body = Biquad::bandpass(900, 0.9f), air = Biquad::highpass(6000);
    Biquad smooth = Biquad::lowpass(9000);
    Buffer raw(noise.size());
    for (size_t i = 0; i < noise.size(); ++i) {
        float x = noise[i];
        // Three bands run side by side on the same input and their sum passes through the
        // low-pass. The filters carry state, so samples must be fed in order.
        raw[i] = smooth.process(hiss.process(x) * 0.9f + body.process(x) * 0.5f + air.process(x) * 0.12f);
    }
    // The loop's tail continues into the head through an equal-power crossfade.
    Buffer out(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        float v = raw[size_t(warm + i)];
        if (i < fade) {
            float t = float(i) / float(fade);
            // At i = 0 the output is purely raw[warm + n], the sample that directly follows the
            // last one of the loop, so the wrap has no jump. The squared weights add up to 1,
            // which holds the loudness of noise steady.
            v = v * std::sqrt(t) + raw[size_t(warm + n + i)] * std::sqrt(1 - t);
        }
        // Gentle pulsing with a whole number of cycles per loop.
        float phase = float(i) / float(n);
        // The gain stays between 0.76 and 1, as the two swings add up to at most 0.12 around 0.88.
        // Changing 3 or 7 to a fraction would make the level jump at the loop point.
        float wobble = 0.88f + 0.08f * std::sin(2 * kPi * 3 * phase) + 0.04f * std::sin(2 * kPi * 7 * phase + 1.f);
        out[size_t(i)] = v * wobble;
    }
    normalize(out, 0.5f);
    return out;
}

Buffer stickerPop() {
    Buffer out = silence(0.45f);
    addNote(out, 0, 0.16f, 320, 0.9f, {.wave = Wave::Sine, .attack = 0.003f, .decay = 0.06f, .release = 0.03f,
                                       .sweep = 2.6f, .sweepTime = 0.03f});
    Voice chime{.wave = Wave::Bell, .attack = 0.002f, .decay = 0.12f, .release = 0.05f};
    // Start plus length stays within the 0.45 s buffer: this note ends at 0.43 and the next two at
    // 0.45.
    addNote(out, 0.07f, 0.36f, midiToHz(88), 0.35f, chime);  // E6
    addNote(out, 0.12f, 0.33f, midiToHz(95), 0.28f, chime);  // B6
    addNote(out, 0.17f, 0.28f, midiToHz(100), 0.2f, chime);  // E7
    normalize(out, 0.7f);
    return out;
}

Buffer wallCleaned() {
    Buffer out = silence(1.2f);
    Voice bell{.wave = Wave::Bell, .attack = 0.004f, .decay = 0.35f, .release = 0.1f};
    const float notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
    // Each start is 0.09 s later and each length 0.09 s shorter, so the four notes all end
    // together at 1.1 s.
    for (int i = 0; i < 4; ++i) addNote(out, 0.09f * float(i), 1.1f - 0.09f * float(i), midiToHz(notes[i]), 0.45f, bell);
    Voice pad{.wave = Wave::Triangle, .attack = 0.05f, .decay = 0.5f, .release = 0.2f};
    for (float n : {60.f, 64.f, 67.f}) addNote(out, 0.36f, 0.84f, midiToHz(n), 0.16f, pad);
    Voice sparkle{.wave = Wave::Sine, .attack = 0.002f, .decay = 0.08f, .release = 0.04f};
    // Stepping by 5 modulo 12 scatters the pitches: offsets 0, 5, 10, 3, 8, 1 above note 96.
    for (int i = 0; i < 6; ++i) addNote(out, 0.38f + 0.06f * float(i), 0.2f, midiToHz(96 + float((i * 5) % 12)), 0.12f, sparkle);
    normalize(out, 0.75f);
    return out;
}

Buffer coinDing() {
    Buffer out = silence(0.32f);
    Voice ding{.wave = Wave::SoftSquare, .attack = 0.002f, .decay = 0.09f, .release = 0.04f};
    addNote(out, 0, 0.08f, midiToHz(83), 0.4f, ding);  // B5
    // Only the second note gets the longer decay, as the first is already mixed in.
    ding.decay = 0.14f;
    addNote(out, 0.065f, 0.25f, midiToHz(88), 0.45f, ding);  // E6
    // Filtering changes the peak, so it comes before normalize sets the final level.
    Biquad soften = Biquad::lowpass(6000);
    for (float& s : out) s = soften.process(s);
    normalize(out, 0.7f);
    return out;
}

}  // namespace artgen
