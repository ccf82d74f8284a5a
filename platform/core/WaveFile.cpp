/*
 * Decodes RIFF WAVE bytes into a mono clip of float samples. Decode checks the header, then walks
 * the chunks to gather the format and the place of the sample data, and converts only after the
 * walk, so those two chunks may come in either order. SampleAt scales a single sample, and Load
 * feeds Decode with a file's contents. Refusals leave Decode as an IoError thrown by its lambda,
 * so the code after a check can rely on it.
 */
#include "platform/core/WaveFile.h"

#include <cstdint>
#include <cstring>

#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace Engine {

namespace {

// Assembles a little-endian value whatever the machine's byte order: 44 AC 00 00 gives 44100. The
// caller must make sure that four bytes follow at.
uint32_t ReadU32(const std::string& bytes, size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

uint16_t ReadU16(const std::string& bytes, size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}

float SampleAt(const std::string& bytes, size_t at, int bits, bool isFloat) {
  if (isFloat) {
    float value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
  }
  // 8-bit samples are unsigned with silence at 128, so 0 gives -1 and 192 gives 0.5; 16-bit ones
  // are signed.
  if (bits == 8) return (static_cast<float>(static_cast<unsigned char>(bytes[at])) - 128.0f) / 128.0f;
  return static_cast<float>(static_cast<int16_t>(ReadU16(bytes, at))) / 32768.0f;
}

}  // namespace

std::shared_ptr<AudioClip> WaveFile::Decode(const std::string& bytes, const std::string& path, std::string clipName) {
  auto refuse = [&path](const std::string& why) { throw IoError("cannot read the sound '" + path + "': " + why); };
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    refuse("not a RIFF WAVE file");
  }
  int channels = 0;
  int bits = 0;
  int rate = 0;
  bool isFloat = false;
  // Zero can stand for "no data chunk", since the earliest chunk body starts at byte 20.
  size_t dataAt = 0;
  size_t dataSize = 0;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const size_t size = ReadU32(bytes, at + 4);
    const size_t body = at + 8;
    // The size is compared with what is left, not added to body, so a huge value cannot wrap
    // around; the loop condition keeps body within the bytes.
    if (size > bytes.size() - body) refuse("chunk '" + bytes.substr(at, 4) + "' runs past the end");
    if (bytes.compare(at, 4, "fmt ") == 0) {
      if (size < 16) refuse("format chunk too short");
      const uint16_t format = ReadU16(bytes, body);
      channels = ReadU16(bytes, body + 2);
      rate = static_cast<int>(ReadU32(bytes, body + 4));
      bits = ReadU16(bytes, body + 14);
      isFloat = format == 3;
      if (format != 1 && format != 3) refuse("compressed format " + std::to_string(format) + " is not supported");
      if (isFloat ? bits != 32 : (bits != 8 && bits != 16)) refuse(std::to_string(bits) + "-bit samples are not supported");
      if (channels < 1 || channels > 2) refuse(std::to_string(channels) + " channels are not supported");
      if (rate <= 0 || rate > 384000) refuse("sample rate " + std::to_string(rate) + " is not plausible");
    } else if (bytes.compare(at, 4, "data") == 0) {
      dataAt = body;
      dataSize = size;
    }
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  if (channels == 0) refuse("no format chunk");
  if (dataAt == 0) refuse("no data chunk");
  // The format checks leave 1 to 8 bytes here, so the division below is never by zero.
  const size_t frameBytes = static_cast<size_t>(bits / 8 * channels);
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(clipName);
  clip->sampleRate = rate;
  // A partial frame at the end is dropped: 10 bytes of 16-bit stereo make 2 frames.
  const size_t frames = dataSize / frameBytes;
  clip->samples.resize(frames);
  for (size_t frame = 0; frame < frames; ++frame) {
    float sum = 0;
    for (int channel = 0; channel < channels; ++channel) {
      sum += SampleAt(bytes, dataAt + frame * frameBytes + static_cast<size_t>(channel * bits / 8), bits, isFloat);
    }
    clip->samples[frame] = sum / static_cast<float>(channels);
  }
  return clip;
}

std::shared_ptr<AudioClip> WaveFile::Load(const std::string& path, std::string clipName) {
  return Decode(Files::ReadAllText(path), path, std::move(clipName));
}

}  // namespace Engine
