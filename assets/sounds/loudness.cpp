#include "sounds/loudness.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

double MomentaryLoudnessDb(const Samples& samples) {
  Biquad shelf;
  shelf.HighShelf(1500.0, 0.707, 4.0);
  Biquad rumble;
  rumble.HighPass(60.0, 0.5);
  std::vector<double> squared(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    const double w = rumble.Process(shelf.Process(samples[i]));
    squared[i] = w * w;
  }
  const size_t window = SampleCount(0.1);
  // Running sums over a 100 ms window; a shorter sound is measured over the window all the same,
  // so a brief click counts quieter than a held tone of the same level, as it sounds.
  double sum = 0.0;
  double best = 0.0;
  for (size_t i = 0; i < squared.size(); ++i) {
    sum += squared[i];
    if (i >= window) {
      sum -= squared[i - window];
    }
    best = std::max(best, sum);
  }
  const double meanSquare = best / static_cast<double>(window);
  // +3 dB so that a sine's level reads as its peak level, as meters do.
  return 10.0 * std::log10(std::max(meanSquare, 1e-12)) + 3.01;
}

double Peak(const Samples& samples) {
  double peak = 0.0;
  for (float s : samples) {
    peak = std::max(peak, static_cast<double>(std::abs(s)));
  }
  return peak;
}

namespace {

// Linear below the knee, then bends smoothly towards the ceiling without reaching it.
double Limit(double x) {
  constexpr double kKnee = 0.75 * kPeakCeiling;
  const double a = std::abs(x);
  if (a <= kKnee) {
    return x;
  }
  const double span = kPeakCeiling - kKnee;
  const double bent = kKnee + span * std::tanh((a - kKnee) / span);
  return x < 0.0 ? -bent : bent;
}

}  // namespace

void Finish(Samples& samples, double trimDb) {
  if (samples.empty()) {
    return;
  }
  Biquad dcBlock;
  dcBlock.HighPass(18.0, 0.707);
  for (float& s : samples) {
    s = static_cast<float>(dcBlock.Process(s));
  }
  FadeTail(samples, 0.006);
  const double gainDb = kTargetLoudnessDb + trimDb - MomentaryLoudnessDb(samples);
  const double gain = std::pow(10.0, gainDb / 20.0);
  for (float& s : samples) {
    s = static_cast<float>(Limit(s * gain));
  }
}

}  // namespace soundgen
