/*
 * Provides the building blocks for synthesising sounds sample by sample: noise and oscillators as
 * sources, envelopes and glides as control curves, filters and an echo as processors, and helpers
 * that combine finished buffers. Times are given in seconds and turned into sample counts at one
 * shared rate. Sources, filters and the echo keep state between calls, so each needs one call per
 * sample, in order, and a separate object per voice. Envelopes and glides depend only on the time
 * passed in.
 */
#include "sounds/dsp.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

// Rounds to the nearest sample and treats a negative time as zero, which keeps the cast to an
// unsigned type valid.
size_t SampleCount(double seconds) {
  return static_cast<size_t>(std::lround(std::max(0.0, seconds) * kSampleRate));
}

double TimeOf(size_t sample) { return static_cast<double>(sample) / kSampleRate; }

float Noise::Next() { return static_cast<float>(Uniform() * 2.0 - 1.0); }

// A xorshift generator: the same seed repeats the same noise. The state must not be zero, because
// shifts and XORs would then leave it at zero for good.
double Noise::Uniform() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24);
}

namespace {

// The band-limited step correction around a discontinuity at phase 0.
double PolyBlep(double t, double dt) {
  // t is the phase and dt the phase step per sample, so only the samples right beside the jump are
  // changed. The correction is -1 at phase 0 and nears +1 just before the wrap. With dt = 0
  // neither branch is taken, so nothing divides by zero.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double Wrap(double phase) { return phase - std::floor(phase); }

}  // namespace

// Returns the value at the current phase and then advances it. Since the phase carries over, the
// frequency may change on every call without a click. The step is limited to half a cycle per
// sample.
double Oscillator::Next(double frequency) {
  const double dt = std::clamp(frequency / kSampleRate, 0.0, 0.5);
  const double p = phase_;
  double out = 0.0;
  switch (wave_) {
    case Wave::kSine:
      out = std::sin(2.0 * kPi * p);
      break;
    case Wave::kTriangle:
      // Runs from -1 at phase 0 to 1 at phase 0.5 and back. It has no jumps, so it needs no
      // correction.
      out = 1.0 - 4.0 * std::abs(p - 0.5);
      break;
    case Wave::kSquare:
      // The upward jump at phase 0 adds the correction and the downward one at duty_ subtracts it.
      // Adding 1 - duty_ and wrapping moves the second jump to phase 0, where PolyBlep expects it.
      out = (p < duty_ ? 1.0 : -1.0) + PolyBlep(p, dt) - PolyBlep(Wrap(p - duty_ + 1.0), dt);
      break;
    case Wave::kSaw:
      out = 2.0 * p - 1.0 - PolyBlep(p, dt);
      break;
  }
  phase_ = Wrap(p + dt);
  return out;
}

double Glide(double from, double to, double seconds, double t, Curve curve) {
  if (seconds <= 0.0 || t >= seconds) {
    return to;
  }
  const double x = std::max(0.0, t) / seconds;
  if (curve == Curve::kLinear) {
    return from + (to - from) * x;
  }
  // Moves by equal ratios, which the ear hears as an even slide: halfway from 220 to 880 is 440.
  // Both ends must be non-zero and have the same sign.
  return from * std::pow(to / from, x);
}

// Peaks at 1 when t reaches attack, then falls to about 0.37 after each further decayTime. An
// attack of 0 skips the division and starts at the peak.
double PercEnvelope(double t, double attack, double decayTime) {
  if (t < 0.0) {
    return 0.0;
  }
  if (t < attack) {
    return t / attack;
  }
  return std::exp(-(t - attack) / decayTime);
}

double AhrEnvelope(double t, double attack, double hold, double release) {
  if (t < 0.0) {
    return 0.0;
  }
  if (t < attack) {
    return t / attack;
  }
  if (t < attack + hold) {
    return 1.0;
  }
  const double r = (t - attack - hold) / release;
  return r >= 1.0 ? 0.0 : 1.0 - r;
}

// Dividing everything by a0 once spares Process a division per sample. The filter's memory is left
// alone, so retuning in mid-sound does not restart it.
void Biquad::Set(double b0, double b1, double b2, double a0, double a1, double a2) {
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = a1 / a0;
  a2_ = a2 / a0;
}

void Biquad::LowPass(double frequency, double q) {
  // The clamp keeps the cutoff above zero and below half the sample rate, where these formulas
  // hold.
  const double w = 2.0 * kPi * std::clamp(frequency, 10.0, 0.45 * kSampleRate) / kSampleRate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  Set((1.0 - c) / 2.0, 1.0 - c, (1.0 - c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

void Biquad::HighPass(double frequency, double q) {
  const double w = 2.0 * kPi * std::clamp(frequency, 10.0, 0.45 * kSampleRate) / kSampleRate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  Set((1.0 + c) / 2.0, -(1.0 + c), (1.0 + c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

void Biquad::BandPass(double frequency, double q) {
  const double w = 2.0 * kPi * std::clamp(frequency, 10.0, 0.45 * kSampleRate) / kSampleRate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  Set(alpha, 0.0, -alpha, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

void Biquad::HighShelf(double frequency, double q, double gainDb) {
  // This is the square root of the wanted gain, since the shelf's top reaches a squared: +6 dB
  // gives a of about 1.41 and a gain of about 2.
  const double a = std::pow(10.0, gainDb / 40.0);
  const double w = 2.0 * kPi * frequency / kSampleRate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  const double s = 2.0 * std::sqrt(a) * alpha;
  Set(a * ((a + 1.0) + (a - 1.0) * c + s), -2.0 * a * ((a - 1.0) + (a + 1.0) * c),
      a * ((a + 1.0) + (a - 1.0) * c - s), (a + 1.0) - (a - 1.0) * c + s,
      2.0 * ((a - 1.0) - (a + 1.0) * c), (a + 1.0) - (a - 1.0) * c - s);
}

double Biquad::Process(double x) {
  // Transposed direct form II: steady under coefficient changes from sample to sample.
  const double y = b0_ * x + z1_;
  // z1_ takes the old z2_, so it must be updated before z2_ is overwritten.
  z1_ = b1_ * x - a1_ * y + z2_;
  z2_ = b2_ * x - a2_ * y;
  return y;
}

void OnePole::LowPass(double frequency) {
  // The share of the remaining distance covered per sample: 0 Hz freezes the output, and high
  // frequencies approach 1, which passes the input through.
  a_ = 1.0 - std::exp(-2.0 * kPi * frequency / kSampleRate);
}

double OnePole::Process(double x) {
  y_ += a_ * (x - y_);
  return y_;
}

Echo::Echo(double delaySeconds, double feedback, double mix)
    : line_(std::max<size_t>(1, SampleCount(delaySeconds)), 0.0), feedback_(feedback), mix_(mix) {}

double Echo::Process(double x) {
  const double delayed = line_[pos_];
  // The old value is read before this overwrites it. With feedback 0.5 and mix 0.4, a single 1
  // comes back as 0.4, 0.2, 0.1 and so on; feedback must stay below 1 for the echoes to die away.
  line_[pos_] = x + delayed * feedback_;
  pos_ = (pos_ + 1) % line_.size();
  return x + delayed * mix_;
}

void MixInto(Samples& into, const Samples& part, double atSeconds, double gain) {
  const size_t start = SampleCount(atSeconds);
  // Grows the target with silence when the part runs past its end. Sums are not limited here. part
  // must be a different buffer from into, whose size may change.
  if (into.size() < start + part.size()) {
    into.resize(start + part.size(), 0.0f);
  }
  for (size_t i = 0; i < part.size(); ++i) {
    into[start + i] += static_cast<float>(part[i] * gain);
  }
}

void FadeTail(Samples& samples, double seconds) {
  const size_t fade = std::min(samples.size(), SampleCount(seconds));
  for (size_t i = 0; i < fade; ++i) {
    const double x = static_cast<double>(i) / static_cast<double>(fade);
    // Works backwards from the end: the last sample becomes exactly 0, and the smooth curve passes
    // 0.5 midway, with no corner at either end of the fade. An empty buffer is left alone.
    samples[samples.size() - 1 - i] *= static_cast<float>(x * x * (3.0 - 2.0 * x));
  }
}

// Nearly linear for small values and never beyond 1 in size: an input of 1 gives about 0.76.
double SoftClip(double x) { return std::tanh(x); }

// 12 gives 880 Hz and -9 gives about 261.6 Hz, middle C.
double NoteHz(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

}  // namespace soundgen
