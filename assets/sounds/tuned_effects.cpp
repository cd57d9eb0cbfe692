// The effects built from pitched tones: jingles, blips, chimes, the laser and the bubble.

#include <algorithm>
#include <cmath>

#include "sounds/effects.h"

namespace soundgen {
namespace {

// Semitone offsets from A4.
constexpr int kC5 = 3;
constexpr int kE5 = 7;
constexpr int kG5 = 10;
constexpr int kB5 = 14;
constexpr int kC6 = 15;
constexpr int kD6 = 17;
constexpr int kE6 = 19;
constexpr int kG6 = 22;
constexpr int kB6 = 26;
constexpr int kC7 = 27;
constexpr int kD7 = 29;
constexpr int kG7 = 34;
constexpr int kC3 = -21;
constexpr int kG2 = -26;

// A brassy lead note: two detuned saws and a square under a filter that opens on the attack
// and closes as the note settles.
Samples BrassNote(double hz, double seconds, double release) {
  Oscillator sawA(Wave::kSaw);
  Oscillator sawB(Wave::kSaw, 0.5, 0.31);
  Oscillator square(Wave::kSquare, 0.5, 0.17);
  Oscillator vibrato(Wave::kSine);
  Biquad filter;
  return Render(seconds + release, [&](double t) {
    // Vibrato fades in so that short notes stay steady.
    const double depth = 0.006 * std::min(1.0, std::max(0.0, t - 0.12) / 0.25);
    const double f = hz * (1.0 + depth * vibrato.Next(5.5));
    filter.LowPass(hz * (1.5 + 5.0 * std::exp(-t / 0.07)) + 400.0, 1.1);
    const double tone =
        0.4 * sawA.Next(f * 1.003) + 0.4 * sawB.Next(f * 0.997) + 0.25 * square.Next(f * 0.5);
    return filter.Process(tone) * AhrEnvelope(t, 0.004, seconds - 0.004, release);
  });
}

// A soft round bass note.
Samples BassNote(double hz, double seconds, double release) {
  Oscillator tri(Wave::kTriangle);
  Oscillator sub(Wave::kSine);
  return Render(seconds + release, [&](double t) {
    return (0.8 * tri.Next(hz) + 0.4 * sub.Next(hz)) *
           AhrEnvelope(t, 0.006, seconds - 0.006, release);
  });
}

// A chip-style pulse note with its own quick decay.
Samples PulseNote(double hz, double seconds, double duty, double decayTime) {
  Oscillator pulse(Wave::kSquare, duty);
  Oscillator octave(Wave::kTriangle);
  OnePole smooth;
  smooth.LowPass(7000.0);
  return Render(seconds, [&](double t) {
    const double env =
        PercEnvelope(t, 0.002, decayTime) * AhrEnvelope(t, 0.0, seconds - 0.01, 0.01);
    return smooth.Process(0.7 * pulse.Next(hz) + 0.3 * octave.Next(hz * 2.0)) * env;
  });
}

// A bell: a sine carrier with an inharmonic modulator whose brightness dies away first.
Samples BellNote(double hz, double seconds, double decayTime) {
  Oscillator modulator(Wave::kSine);
  double phase = 0.0;
  return Render(seconds, [&](double t) {
    // High notes get less modulation, so their sidebands stay below the top of the band.
    const double index = 2.2 * std::min(1.0, 1200.0 / hz) * std::exp(-t / (0.35 * decayTime));
    const double m = modulator.Next(hz * 3.5) * index;
    phase += hz / kSampleRate;
    phase -= std::floor(phase);
    const double carrier = std::sin(2.0 * kPi * phase + m);
    const double shimmer = 0.25 * std::sin(2.0 * kPi * phase * 2.0);
    return (carrier + shimmer) * PercEnvelope(t, 0.001, decayTime);
  });
}

}  // namespace

// A rising call to arms over a bass: C E G, then a held high C with its chord.
Samples MakeStart() {
  Samples out;
  constexpr double kStep = 0.095;
  const int melody[] = {kC5, kE5, kG5};
  for (int i = 0; i < 3; ++i) {
    MixInto(out, BrassNote(NoteHz(melody[i]), kStep * 0.85, 0.04), kStep * i, 0.55);
  }
  const double held = 3 * kStep;
  MixInto(out, BrassNote(NoteHz(kC6), 0.62, 0.35), held, 0.6);
  MixInto(out, BrassNote(NoteHz(kG5), 0.62, 0.35), held, 0.32);
  MixInto(out, BrassNote(NoteHz(kE5), 0.62, 0.35), held, 0.28);
  MixInto(out, BassNote(NoteHz(kC3), kStep * 1.8, 0.03), 0.0, 0.5);
  MixInto(out, BassNote(NoteHz(kG2), kStep * 0.9, 0.03), kStep * 2, 0.5);
  MixInto(out, BassNote(NoteHz(kC3), 0.62, 0.35), held, 0.55);
  Echo room(0.11, 0.22, 0.18);
  for (float& s : out) {
    s = static_cast<float>(room.Process(s));
  }
  return out;
}

// Two quick rising blips: a fourth up, like a switch clicking into place.
Samples MakeChange() {
  Samples out;
  MixInto(out, PulseNote(NoteHz(kB5), 0.05, 0.25, 0.04), 0.0, 0.6);
  MixInto(out, PulseNote(NoteHz(kE6), 0.085, 0.25, 0.05), 0.048, 0.6);
  return out;
}

// A falling zap with a buzzing edge and a resonant filter that follows the pitch down.
Samples MakeLaser() {
  Oscillator saw(Wave::kSaw);
  Oscillator square(Wave::kSquare, 0.3);
  Oscillator buzz(Wave::kSine);
  Biquad filter;
  Echo slap(0.031, 0.3, 0.25);
  constexpr double kLength = 0.26;
  return Render(kLength, [&](double t) {
    const double pitch = Glide(2400.0, 360.0, 0.2, t, Curve::kExponential);
    const double f = pitch * (1.0 + 0.05 * buzz.Next(38.0));
    filter.LowPass(pitch * 2.6, 3.5);
    const double tone = 0.6 * saw.Next(f) + 0.4 * square.Next(f * 1.005);
    const double env = AhrEnvelope(t, 0.002, 0.04, 0.17) * (0.6 + 0.4 * std::exp(-t / 0.03));
    return slap.Process(filter.Process(tone) * env);
  });
}

// Two bubbles rising to the surface: sines whose pitch climbs as they shrink, after a soft pop.
Samples MakeBubble() {
  auto bubble = [](double fromHz, double toHz, double seconds, double decayTime) {
    Oscillator sine(Wave::kSine);
    return Render(seconds, [&](double t) {
      const double f = Glide(fromHz, toHz, seconds * 0.7, t, Curve::kExponential);
      return sine.Next(f) * PercEnvelope(t, 0.0015, decayTime) *
             AhrEnvelope(t, 0.0, seconds - 0.012, 0.012);
    });
  };
  Samples out;
  MixInto(out, bubble(300.0, 1050.0, 0.12, 0.045), 0.0, 0.8);
  MixInto(out, bubble(520.0, 1500.0, 0.09, 0.03), 0.068, 0.45);
  Noise noise(0xB0B1u);
  Biquad pop;
  pop.LowPass(1800.0, 0.7);
  const Samples click = Render(
      0.012, [&](double t) { return pop.Process(noise.Next()) * PercEnvelope(t, 0.0005, 0.003); });
  MixInto(out, click, 0.0, 0.5);
  out.resize(SampleCount(0.17), 0.0f);
  return out;
}

// A bright fanfare an octave above the start call: a fast climb, then a shimmering trill that
// echoes away.
Samples MakeExtraLife() {
  Samples out;
  constexpr double kStep = 0.06;
  const int climb[] = {kG5, kB5, kD6, kG6};
  for (int i = 0; i < 4; ++i) {
    MixInto(out, PulseNote(NoteHz(climb[i]), kStep, 0.125, 0.08), kStep * i, 0.5);
  }
  const double trillStart = 4 * kStep;
  constexpr double kTrill = 0.035;
  for (int i = 0; i < 12; ++i) {
    const int note = (i % 2 == 0) ? kB6 : kD7;
    const double fade = std::exp(-i / 6.0);
    MixInto(out, PulseNote(NoteHz(note), kTrill, 0.25, 0.05), trillStart + kTrill * i, 0.45 * fade);
  }
  MixInto(out, BellNote(NoteHz(kG7), 0.5, 0.18), trillStart, 0.2);
  Echo echo(0.09, 0.35, 0.35);
  out.resize(out.size() + SampleCount(0.2), 0.0f);
  for (float& s : out) {
    s = static_cast<float>(echo.Process(s));
  }
  return out;
}

// A sparkling pick-up chime: three bell notes a fifth and an octave apart.
Samples MakeItem() {
  Samples out;
  MixInto(out, BellNote(NoteHz(kC6), 0.3, 0.12), 0.0, 0.45);
  MixInto(out, BellNote(NoteHz(kG6), 0.3, 0.12), 0.055, 0.4);
  MixInto(out, BellNote(NoteHz(kC7), 0.34, 0.14), 0.11, 0.4);
  Echo echo(0.075, 0.25, 0.22);
  out.resize(SampleCount(0.55), 0.0f);
  for (float& s : out) {
    s = static_cast<float>(echo.Process(s));
  }
  FadeTail(out, 0.1);
  return out;
}

}  // namespace soundgen
