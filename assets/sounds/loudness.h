#pragma once
// How loud an effect sounds, and the last steps that make every effect equally loud without
// ever reaching full scale.

#include "sounds/dsp.h"

namespace soundgen {

// Loudest 100 ms of the sound, in dB of mean square, after a weighting that counts deep bass
// less and presence more, as the ear does (close to the broadcast K-weighting). A full-scale
// 1 kHz sine measures about 0 dB.
double MomentaryLoudnessDb(const Samples& samples);

// Highest absolute sample value.
double Peak(const Samples& samples);

// The level every effect is brought to, and the ceiling no sample passes (about -1 dBFS). The
// target leaves room for a busy moment of play, when a dozen effects overlap in the mixer,
// without the sum clipping.
constexpr double kTargetLoudnessDb = -17.0;
constexpr double kPeakCeiling = 0.89;

// Removes any DC offset, fades the last few milliseconds out, brings the loudness to
// kTargetLoudnessDb + trimDb and rounds off peaks that would pass kPeakCeiling.
void Finish(Samples& samples, double trimDb);

}  // namespace soundgen
