#pragma once
// Writes small WAV files for the sound service tests.

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace soundtest {

inline void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    out.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFFu));
  }
}

// A mono 16-bit tone at 22050 Hz, long enough to still be playing when a test looks.
inline void WriteToneWav(const std::string& path, double seconds) {
  constexpr uint32_t kRate = 22050;
  const auto frames = static_cast<uint32_t>(seconds * kRate);
  std::vector<uint8_t> out;
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  PutLe(out, 36 + frames * 2, 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, 1, 2);  // mono
  PutLe(out, kRate, 4);
  PutLe(out, kRate * 2, 4);
  PutLe(out, 2, 2);
  PutLe(out, 16, 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  PutLe(out, frames * 2, 4);
  for (uint32_t i = 0; i < frames; ++i) {
    const double s = 8000.0 * std::sin(2.0 * 3.141592653589793 * 440.0 * i / kRate);
    PutLe(out, static_cast<uint32_t>(static_cast<int32_t>(s)) & 0xFFFFu, 2);
  }
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace soundtest
