// The effects built mostly from noise: the Gatling shot, the hit tick and the three explosions.

#include <cmath>

#include "sounds/effects.h"

namespace soundgen {
namespace {

// Noise held for a while between new values: the gritty, crunchy grain of an old sound chip.
// The rate of new values may change every sample.
class CrunchNoise {
 public:
  explicit CrunchNoise(uint32_t seed) : noise_(seed) {}
  double Next(double rateHz) {
    phase_ += rateHz / kSampleRate;
    if (phase_ >= 1.0) {
      phase_ -= std::floor(phase_);
      value_ = noise_.Next();
    }
    return value_;
  }

 private:
  Noise noise_;
  double phase_ = 1.0;
  double value_ = 0.0;
};

// A falling sine thump, the weight under an explosion or a shot.
Samples Thump(double fromHz, double toHz, double sweep, double decayTime, double seconds,
              double drive) {
  Oscillator sine(Wave::kSine);
  Samples out = Render(seconds, [&](double t) {
    const double f = Glide(fromHz, toHz, sweep, t, Curve::kExponential);
    // A little drive adds overtones, so the thump is still heard on small speakers.
    return SoftClip(drive * sine.Next(f)) / SoftClip(drive) * PercEnvelope(t, 0.002, decayTime);
  });
  FadeTail(out, 0.03);
  return out;
}

// A blast of filtered noise whose filter closes as it dies: bright at the flash, dull in the
// smoke. Crunch mixes in the held-noise grain.
struct BlastShape {
  double seconds;
  double openHz;
  double closedHz;
  double decayTime;
  double crunchFromHz;
  double crunchToHz;
  double crunch;
  uint32_t seed;
};

Samples Blast(const BlastShape& s) {
  Noise noise(s.seed);
  CrunchNoise grain(s.seed * 2654435761u + 1u);
  Biquad filter;
  Biquad filter2;
  return Render(s.seconds, [&](double t) {
    const double cutoff = Glide(s.openHz, s.closedHz, s.seconds * 0.85, t, Curve::kExponential);
    filter.LowPass(cutoff, 0.8);
    filter2.LowPass(cutoff * 1.4, 0.6);
    const double crunchRate =
        Glide(s.crunchFromHz, s.crunchToHz, s.seconds, t, Curve::kExponential);
    const double raw = (1.0 - s.crunch) * noise.Next() + s.crunch * grain.Next(crunchRate);
    return filter2.Process(filter.Process(raw)) * PercEnvelope(t, 0.0015, s.decayTime) *
           AhrEnvelope(t, 0.0, s.seconds * 0.8, s.seconds * 0.2);
  });
}

// Scattered debris: sparse clicks through a band-pass, thinning out over time.
Samples Crackle(double seconds, double perSecond, double bandHz, uint32_t seed) {
  Noise noise(seed);
  Biquad band;
  band.BandPass(bandHz, 1.2);
  Biquad soften;
  soften.LowPass(bandHz * 2.0, 0.7);
  double spark = 0.0;
  Samples out = Render(seconds, [&](double t) {
    const double density = perSecond * std::exp(-t / (0.45 * seconds));
    if (noise.Uniform() < density / kSampleRate) {
      spark = 0.6 + 0.4 * noise.Uniform();
    }
    spark *= 0.93;
    return soften.Process(band.Process(spark * noise.Next())) * 3.0;
  });
  FadeTail(out, 0.05);
  return out;
}

}  // namespace

// A short mechanical bark: a bright noise crack over a fast downward chirp and a small kick.
Samples MakeGatling() {
  Noise noise(0x6A7u);
  Biquad band;
  band.BandPass(2600.0, 0.9);
  Biquad air;
  air.HighPass(5000.0, 0.7);
  Oscillator chirp(Wave::kSquare, 0.3);
  OnePole smooth;
  smooth.LowPass(6000.0);
  Samples out = Render(0.11, [&](double t) {
    const double n = noise.Next();
    const double crack = band.Process(n) * PercEnvelope(t, 0.0008, 0.022) +
                         0.35 * air.Process(n) * PercEnvelope(t, 0.0005, 0.008);
    const double f = Glide(1500.0, 210.0, 0.06, t, Curve::kExponential);
    const double body = smooth.Process(chirp.Next(f)) * PercEnvelope(t, 0.001, 0.025);
    return 1.2 * crack + 0.35 * body;
  });
  MixInto(out, Thump(190.0, 85.0, 0.05, 0.022, 0.1, 1.5), 0.0, 0.5);
  out.resize(SampleCount(0.11), 0.0f);
  return out;
}

// A dry metallic tick: two inharmonic pulses and a breath of high noise, gone in 60 ms.
Samples MakeHit() {
  Oscillator ringA(Wave::kSquare, 0.5);
  Oscillator ringB(Wave::kSquare, 0.5, 0.4);
  Oscillator body(Wave::kSine);
  Noise noise(0x417u);
  Biquad hiss;
  hiss.BandPass(6500.0, 1.0);
  Biquad tame;
  tame.LowPass(9000.0, 0.7);
  return Render(0.06, [&](double t) {
    const double metal = 0.5 * (ringA.Next(2110.0) * ringB.Next(3170.0));
    const double knock = body.Next(Glide(1100.0, 620.0, 0.03, t, Curve::kExponential));
    const double tick = 0.8 * metal * PercEnvelope(t, 0.0005, 0.011) +
                        0.6 * knock * PercEnvelope(t, 0.0008, 0.014) +
                        0.5 * hiss.Process(noise.Next()) * PercEnvelope(t, 0.0003, 0.005);
    return tame.Process(tick);
  });
}

// A popping small enemy: a quick bright burst with crunch and a light thump.
Samples MakeSmallExplosion() {
  Samples out = Blast({.seconds = 0.28,
                       .openHz = 7000.0,
                       .closedHz = 450.0,
                       .decayTime = 0.065,
                       .crunchFromHz = 9000.0,
                       .crunchToHz = 1800.0,
                       .crunch = 0.45,
                       .seed = 0xB41u});
  MixInto(out, Thump(170.0, 48.0, 0.12, 0.055, 0.25, 2.0), 0.0, 0.55);
  out.resize(SampleCount(0.28), 0.0f);
  return out;
}

// The ship, or a row of the boss, going up: a heavier blast, a second burst close behind, a
// deep thump and debris crackling in the tail.
Samples MakeMediumExplosion() {
  Samples out = Blast({.seconds = 0.75,
                       .openHz = 5500.0,
                       .closedHz = 170.0,
                       .decayTime = 0.19,
                       .crunchFromHz = 6000.0,
                       .crunchToHz = 700.0,
                       .crunch = 0.5,
                       .seed = 0xB42u});
  MixInto(out,
          Blast({.seconds = 0.5,
                 .openHz = 3500.0,
                 .closedHz = 200.0,
                 .decayTime = 0.12,
                 .crunchFromHz = 4000.0,
                 .crunchToHz = 600.0,
                 .crunch = 0.5,
                 .seed = 0xB43u}),
          0.11, 0.55);
  MixInto(out, Thump(120.0, 36.0, 0.3, 0.16, 0.7, 2.5), 0.0, 0.75);
  MixInto(out, Crackle(0.7, 60.0, 3200.0, 0xC42u), 0.05, 0.25);
  out.resize(SampleCount(0.8), 0.0f);
  return out;
}

// The heaviest boom: three rolling blasts over a sub-bass drop, a rumbling tail and debris.
Samples MakeLargeExplosion() {
  constexpr double kLength = 1.25;
  Samples out = Blast({.seconds = 1.2,
                       .openHz = 5000.0,
                       .closedHz = 110.0,
                       .decayTime = 0.33,
                       .crunchFromHz = 5000.0,
                       .crunchToHz = 400.0,
                       .crunch = 0.55,
                       .seed = 0xB44u});
  const BlastShape roll{.seconds = 0.8,
                        .openHz = 3000.0,
                        .closedHz = 130.0,
                        .decayTime = 0.2,
                        .crunchFromHz = 3500.0,
                        .crunchToHz = 450.0,
                        .crunch = 0.55,
                        .seed = 0xB45u};
  MixInto(out, Blast(roll), 0.09, 0.6);
  BlastShape lastRoll = roll;
  lastRoll.seed = 0xB46u;
  lastRoll.openHz = 2200.0;
  MixInto(out, Blast(lastRoll), 0.22, 0.45);
  MixInto(out, Thump(85.0, 27.0, 0.7, 0.38, 1.2, 3.0), 0.0, 0.9);

  Noise noise(0xB47u);
  Biquad deep;
  deep.LowPass(240.0, 0.7);
  Biquad deeper;
  deeper.LowPass(240.0, 0.7);
  Oscillator wobble(Wave::kSine);
  Samples rumble = Render(1.2, [&](double t) {
    const double swell = 0.7 + 0.3 * wobble.Next(7.0);
    return 3.0 * deeper.Process(deep.Process(noise.Next())) * swell * PercEnvelope(t, 0.04, 0.45);
  });
  FadeTail(rumble, 0.15);
  MixInto(out, rumble, 0.05, 0.8);
  MixInto(out, Crackle(1.1, 45.0, 2600.0, 0xC44u), 0.1, 0.3);
  out.resize(SampleCount(kLength), 0.0f);
  FadeTail(out, 0.1);
  return out;
}

}  // namespace soundgen
