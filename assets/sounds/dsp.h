#pragma once
// The building blocks of our sound effects: oscillators, noise, envelopes, filters and a few
// helpers to lay sounds into a buffer. Everything runs on mono float samples in [-1, 1] at
// kSampleRate and is deterministic: noise comes from a seeded generator, never from the clock.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<float>;

// Samples in a span of seconds (rounded to the nearest sample).
size_t SampleCount(double seconds);
double TimeOf(size_t sample);

// Uniform white noise in [-1, 1) from a 32-bit xorshift generator.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}
  float Next();
  // A draw in [0, 1).
  double Uniform();

 private:
  uint32_t state_;
};

enum class Wave { kSine, kTriangle, kSquare, kSaw };

// A phase-accumulating oscillator; the square and saw are band-limited (PolyBLEP) so that
// high notes and fast sweeps stay clean.
class Oscillator {
 public:
  explicit Oscillator(Wave wave, double duty = 0.5, double phase = 0.0)
      : wave_(wave), duty_(duty), phase_(phase) {}
  // One sample at the given frequency in Hz; the frequency may change every sample.
  double Next(double frequency);
  void SetDuty(double duty) { duty_ = duty; }

 private:
  Wave wave_;
  double duty_;
  double phase_;
};

// A value that glides from `from` to `to` over `seconds`: kLinear in a straight line,
// kExponential with a constant ratio per second (both ends must be positive).
enum class Curve { kLinear, kExponential };
double Glide(double from, double to, double seconds, double t, Curve curve);

// Envelopes as functions of time in seconds.
// Rises linearly over `attack`, then decays exponentially with the given time constant.
double PercEnvelope(double t, double attack, double decayTime);
// Attack, hold at 1, then a linear release to 0; 0 outside [0, attack + hold + release].
double AhrEnvelope(double t, double attack, double hold, double release);

// Biquad filters after the Audio EQ Cookbook; the coefficients may be set again every sample
// for sweeps.
class Biquad {
 public:
  void LowPass(double frequency, double q);
  void HighPass(double frequency, double q);
  void BandPass(double frequency, double q);  // peak gain 1
  void HighShelf(double frequency, double q, double gainDb);
  double Process(double x);

 private:
  void Set(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double z1_ = 0, z2_ = 0;
};

// One-pole smoothing low-pass, cheap and gentle.
class OnePole {
 public:
  void LowPass(double frequency);
  double Process(double x);

 private:
  double a_ = 1.0;
  double y_ = 0.0;
};

// Feedback delay for a short echo or a bit of room.
class Echo {
 public:
  Echo(double delaySeconds, double feedback, double mix);
  double Process(double x);

 private:
  std::vector<double> line_;
  size_t pos_ = 0;
  double feedback_;
  double mix_;
};

// Adds `part` into `into` starting `atSeconds` in, scaled by gain; grows `into` as needed.
void MixInto(Samples& into, const Samples& part, double atSeconds, double gain);

// Fades the last `seconds` of the buffer to silence, so that a part cut short never clicks.
void FadeTail(Samples& samples, double seconds);

// Smooth saturation that keeps small signals linear.
double SoftClip(double x);

// Semitones from A4 (440 Hz) to Hz.
double NoteHz(int semitonesFromA4);

}  // namespace soundgen
