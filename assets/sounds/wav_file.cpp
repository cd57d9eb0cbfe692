/*
 * Builds the whole WAV image in memory, a 44-byte header and then the samples, and writes it in
 * one go. Both helpers append to the same vector, so the order of their calls is the file layout.
 */
#include "sounds/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace soundgen {
namespace {

// Low byte first on any host: 44100 (0xAC44) in 4 bytes becomes 44 AC 00 00.
void PutLe(std::vector<char>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
  }
}

void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

bool WriteWav(const std::string& path, const Samples& samples) {
  constexpr uint32_t kChannels = 1;
  constexpr uint32_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<uint32_t>(samples.size() * kBytesPerSample);
  std::vector<char> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // Counts what follows this field: the 44-byte header less its first 8 bytes, plus the data.
  PutLe(out, 36 + dataBytes, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, kChannels, 2);
  PutLe(out, kSampleRate, 4);
  PutLe(out, kSampleRate * kChannels * kBytesPerSample, 4);
  PutLe(out, kChannels * kBytesPerSample, 2);
  PutLe(out, 16, 2);
  PutTag(out, "data");
  PutLe(out, dataBytes, 4);
  for (float s : samples) {
    // Full scale maps to 32767 either way, so -1.0 gives -32767.
    const long v = std::lround(std::clamp(static_cast<double>(s), -1.0, 1.0) * 32767.0);
    PutLe(out, static_cast<uint32_t>(static_cast<int32_t>(v)) & 0xFFFFu, 2);
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

}  // namespace soundgen
