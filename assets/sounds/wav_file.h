#pragma once
// Writes mono 16-bit PCM WAV files.

#include <string>

#include "sounds/dsp.h"

namespace soundgen {

// Rounds each sample to 16 bits (clamped to the 16-bit range). Returns false when the file
// cannot be written.
bool WriteWav(const std::string& path, const Samples& samples);

}  // namespace soundgen
