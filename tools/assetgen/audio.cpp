/*
 * Synthesises mono sounds from an entry's parameters and writes or inspects 16-bit WAV files. For
 * an effect, synth picks a recipe by name; the recipe creates a Buf, mixes tones and filtered
 * noise into it, and synth then fades the ends and scales the peak. Music takes another path:
 * music_track lays notes and drums on a grid of steps, and its level is changed only if it is too
 * loud. Randomness comes from generators seeded by the entry or the theme, so the order in which a
 * recipe draws from them is part of its sound.
 */
#include "audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>

#include "image.h"  // Rng, hash_text

namespace assetgen {

namespace {

constexpr double kPeak = 0.89;    // -1 dBFS: effects are normalised to this
constexpr double kTwoPi = 2 * M_PI;

// ---- Building blocks ----

struct Buf {
  // Holds at least one sample, even for a zero or negative length. Since len() is computed from
  // the real sample count it is never zero, and recipes can divide by it.
  std::vector<double> s;
  explicit Buf(double seconds) : s(static_cast<size_t>(std::max(1.0, seconds * kSampleRate))) {}
  size_t n() const { return s.size(); }
  double t(size_t i) const { return static_cast<double>(i) / kSampleRate; }
  double len() const { return static_cast<double>(n()) / kSampleRate; }
};

// One-pole low-pass and high-pass, cut-off in hertz.
struct OnePole {
  // The filter's memory. It carries over from one sample to the next, so each signal needs its own
  // OnePole. There is no high-pass method: callers get one by subtracting low(x) from x, as fuse
  // and add_drum do.
  double y = 0;
  double low(double x, double hz) {
    // For a positive cut-off this lies between 0 and 1, so y moves towards x without overshooting.
    // It is recomputed on each call, which lets a caller sweep the cut-off, as boom and moo do.
    const double a = 1 - std::exp(-kTwoPi * hz / kSampleRate);
    y += a * (x - y);
    return y;
  }
};

// State-variable band-pass (the trapezoidal form, stable up to Nyquist) with a resonance q.
struct BandPass {
  // The two integrator states, carried between calls. Feeding two signals through one instance
  // would mix their ringing, which is why scream keeps a filter for each band.
  double ic1 = 0, ic2 = 0;
  double run(double x, double hz, double q) {
    // The centre is held below 0.45 of the sample rate because the tangent runs off to infinity at
    // half the rate.
    const double g = std::tan(M_PI * std::min(hz, kSampleRate * 0.45) / kSampleRate);
    // A higher q narrows the band and also raises the gain at its centre, which equals q. Changing
    // a recipe's q therefore changes its loudness too. It must not be zero.
    const double k = 1 / q;
    const double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
    const double v3 = x - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    return v1;
  }
};

// These three take the phase in cycles, not radians, and expect it not to be negative, since fmod
// keeps the sign. The duty is the share of a cycle spent at +1: 0.25 gives a thinner tone than
// 0.5.
double square(double phase, double duty = 0.5) { return std::fmod(phase, 1.0) < duty ? 1 : -1; }
double triangle(double phase) { return 4 * std::abs(std::fmod(phase, 1.0) - 0.5) - 1; }
double saw(double phase) { return 2 * std::fmod(phase, 1.0) - 1; }

// Exponential decay that reaches about -60 dB at `seconds`.
double decay(double t, double seconds) { return std::exp(-6.9 * t / seconds); }

// Each next() advances the generator. Bursts that share one Noise thus get different stretches of
// it, and adding or reordering bursts in a recipe changes the ones that follow.
class Noise {
 public:
  explicit Noise(uint64_t seed) : rng_(seed) {}
  double next() { return rng_.real() * 2 - 1; }

 private:
  Rng rng_;
};

// A sine whose pitch glides from f0 to f1 over the buffer, added with an envelope.
void add_glide(Buf& b, double start, double dur, double f0, double f1, double amp, double decay_s,
               double (*wave)(double) = nullptr) {
  // The phase is summed sample by sample instead of computed as f * t, because f changes all the
  // time and the product would not follow the glide correctly.
  double phase = 0;
  // The start must not be negative. A start beyond the buffer adds nothing, and a tone that would
  // run past the end is cut there.
  const size_t i0 = static_cast<size_t>(start * kSampleRate);
  for (size_t i = i0; i < b.n() && b.t(i) < start + dur; ++i) {
    const double t = b.t(i) - start;
    // The glide is even in musical intervals, not in hertz: from 90 to 35 it passes about 56 Hz
    // halfway, the geometric mean. Both ends must be above zero.
    const double f = f0 * std::pow(f1 / f0, t / dur);
    phase += f / kSampleRate;
    const double v = wave ? wave(phase) : std::sin(kTwoPi * phase);
    // The last factor is a 2.5 ms attack against clicks. The decay time is separate from dur: with
    // a decay longer than dur the tone stops while still audible, with a shorter one it has died
    // away before.
    b.s[i] += v * amp * decay(t, decay_s) * std::min(1.0, t * 400);
  }
}

// Band-passed noise whose centre moves from c0 to c1, shaped by env(t in 0..1).
void add_noise(Buf& b, Noise& nz, double start, double dur, double c0, double c1, double q, double amp,
               const std::function<double(double)>& env) {
  // A new filter for each burst, so that no ringing from an earlier one leaks in. There is no
  // built-in attack here: env has to start and end near zero, as hump and hit do.
  BandPass bp;
  const size_t i0 = static_cast<size_t>(start * kSampleRate);
  for (size_t i = i0; i < b.n() && b.t(i) < start + dur; ++i) {
    const double u = (b.t(i) - start) / dur;
    const double c = c0 * std::pow(c1 / c0, u);
    b.s[i] += bp.run(nz.next(), c, q) * amp * env(u);
  }
}

// Zero at both ends and 1 in the middle, for swells such as a whoosh.
double hump(double u) { return std::sin(M_PI * std::clamp(u, 0.0, 1.0)); }
// For impacts: full after the first 1/200 of the burst, then falling to about 0.0025 at its end.
// The attack scales with the burst's duration, unlike the fixed one in add_glide.
double hit(double u) { return std::exp(-6 * u) * std::min(1.0, u * 200); }

// ---- Effect recipes (each fills a buffer; pitch and seed vary the takes) ----

struct Params {
  // The pitch is a factor on a recipe's frequencies. A len of zero or less selects the recipe's
  // own default; recipes with a fixed length ignore it.
  double pitch = 1, len = 0;
  uint64_t seed = 1;
  // Must be set before num() is called, which dereferences it without a check. synth does so
  // before it runs a recipe.
  const Entry* e = nullptr;
  double num(const char* k, double d) const { return e->real(k, d); }
};

// An explosion from two layers: noise whose low-pass closes as it fades, and a falling bass tone
// for the weight.
Buf boom(const Params& p) {
  Buf b(p.len > 0 ? p.len : 1.0);
  Noise nz(p.seed);
  OnePole lp;
  for (size_t i = 0; i < b.n(); ++i) {
    const double u = b.t(i) / b.len();
    // Falls from 3500 Hz to 6% of that, 210 Hz, at pitch 1; halfway it is near 857 Hz. The sound
    // grows duller as it fades.
    const double cut = 3500 * p.pitch * std::pow(0.06, u);
    b.s[i] += lp.low(nz.next(), cut) * 2.2 * decay(b.t(i), b.len()) * std::min(1.0, b.t(i) * 300);
  }
  add_glide(b, 0, b.len(), 90 * p.pitch, 35 * p.pitch, 0.9, b.len() * 0.6);
  return b;
}

Buf fuse(const Params& p) {
  Buf b(p.len > 0 ? p.len : 1.0);
  Noise nz(p.seed);
  // A second generator with its own seed keeps the timing of the crackles apart from the noise
  // samples.
  Rng r(p.seed + 9);
  OnePole hp;
  double spark = 0;
  for (size_t i = 0; i < b.n(); ++i) {
    // A hit sets the spark back to 1 instead of adding to it, so crowded hits cannot pile up. It
    // then halves in about 870 samples, and the gain stays between 0.35 and 1.
    if (r.below(900) == 0) spark = 1;
    spark *= 0.9992;
    const double x = nz.next();
    const double high = x - hp.low(x, 2500);
    b.s[i] = high * (0.35 + 0.65 * spark);
  }
  return b;
}

Buf tick(const Params& p) {
  Buf b(0.12);
  add_glide(b, 0, 0.06, 1600 * p.pitch, 1500 * p.pitch, 0.6, 0.05, [](double ph) { return square(ph); });
  Noise nz(p.seed);
  add_noise(b, nz, 0, 0.02, 4000, 3000, 2, 1.5, hit);
  return b;
}

Buf crunch(const Params& p) {
  Buf b(0.45);
  Noise nz(p.seed);
  Rng r(p.seed * 3 + 1);
  for (int g = 0; g < 5; ++g) {
    // Grains start roughly 60 ms apart with a random shift, so the crunch is not a regular rattle.
    // Each is weaker than the one before: the amplitude goes from 2.5 down to 1.0 for the fifth.
    const double start = g * 0.06 + r.range(0, 0.03);
    add_noise(b, nz, start, 0.08, 900 * p.pitch * r.range(0.8, 1.4), 500 * p.pitch, 3, 2.5 * (1 - g * 0.15), hit);
  }
  return b;
}

Buf smack(const Params& p) {
  Buf b(0.3);
  Noise nz(p.seed);
  const bool soft = p.num("soft", 0) != 0;
  add_glide(b, 0, 0.25, 180 * p.pitch, 60 * p.pitch, 0.9, 0.12);
  // The soft variant keeps the same body tone but has a duller, weaker noise burst.
  add_noise(b, nz, 0, 0.15, (soft ? 700 : 1500) * p.pitch, 400, 1.5, soft ? 1.5 : 2.5, hit);
  return b;
}

Buf splat(const Params& p) {
  Buf b(0.4);
  Noise nz(p.seed);
  add_noise(b, nz, 0, 0.3, 1400 * p.pitch, 300 * p.pitch, 1.2, 2.5, hit);
  Rng r(p.seed + 4);
  // Three short tones that glide upwards give the wet part of the sound on top of the falling
  // noise.
  for (int k = 0; k < 3; ++k)
    add_glide(b, 0.02 + k * 0.05, 0.08, 250 * p.pitch * r.range(0.8, 1.3), 600 * p.pitch, 0.35, 0.06);
  return b;
}

Buf chime(const Params& p) {
  Buf b(p.len > 0 ? p.len : 0.6);
  // The partials stand at 1, 1.5 and 3 times the base. The higher ones are quieter and die sooner,
  // which makes the tone mellow as it rings.
  add_glide(b, 0, b.len(), 880 * p.pitch, 880 * p.pitch, 0.5, b.len());
  add_glide(b, 0, b.len(), 1320 * p.pitch, 1320 * p.pitch, 0.3, b.len() * 0.7);
  add_glide(b, 0, b.len(), 2640 * p.pitch, 2640 * p.pitch, 0.12, b.len() * 0.3);
  return b;
}

Buf thud(const Params& p) {
  Buf b(0.35);
  Noise nz(p.seed);
  add_glide(b, 0, 0.35, 130 * p.pitch, 45 * p.pitch, 1.0, 0.2);
  add_noise(b, nz, 0, 0.12, 500 * p.pitch, 200, 1, 1.5, hit);
  return b;
}

Buf crack(const Params& p) {
  Buf b(0.5);
  Noise nz(p.seed);
  Rng r(p.seed + 2);
  add_noise(b, nz, 0, 0.06, 5000 * p.pitch, 2500, 1, 3, hit);
  for (int g = 0; g < 7; ++g) add_noise(b, nz, 0.04 + g * 0.05 + r.range(0, 0.03), 0.03, 2500 * r.range(0.6, 1.5), 1500, 3, 1.5, hit);
  add_glide(b, 0, 0.2, 200 * p.pitch, 90 * p.pitch, 0.5, 0.1);
  return b;
}

Buf cut(const Params& p) {
  Buf b(0.3);
  Noise nz(p.seed);
  // The noise climbs from 2000 to 7000 Hz under a hump, like a passing blade; the optional wet
  // layer below moves downwards instead.
  add_noise(b, nz, 0, 0.18, 2000 * p.pitch, 7000 * p.pitch, 4, 2.5, hump);
  add_glide(b, 0.05, 0.2, 3000 * p.pitch, 2900 * p.pitch, 0.2, 0.1);
  if (p.num("wet", 0) != 0) add_noise(b, nz, 0.05, 0.2, 900, 300, 1.2, 1.5, hit);
  return b;
}

Buf fall(const Params& p) {
  Buf b(0.7);
  Noise nz(p.seed);
  add_noise(b, nz, 0, 0.45, 1800 * p.pitch, 400 * p.pitch, 2, 1.4, hump);
  // The impact starts at 0.42 s, while the rush of air above still has 30 ms to go, so no gap is
  // heard between them.
  add_glide(b, 0.42, 0.28, 110 * p.pitch, 45 * p.pitch, 0.9, 0.15);
  add_noise(b, nz, 0.42, 0.2, 600, 200, 1, 2, hit);
  return b;
}

Buf clang(const Params& p) {
  Buf b(p.len > 0 ? p.len : 0.7);
  // The ratios are deliberately not whole numbers: a harmonic series would sound like a string or
  // a pipe, not like struck metal.
  static const double partials[4] = {1, 2.76, 5.4, 8.93};
  static const double amps[4] = {0.5, 0.3, 0.2, 0.12};
  Rng r(p.seed);
  for (int k = 0; k < 4; ++k) {
    const double f = 420 * p.pitch * partials[k] * r.range(0.98, 1.02);
    // Higher partials die faster: at the default 0.7 s the four decay times are about 0.70, 0.44,
    // 0.32 and 0.25 s.
    add_glide(b, 0, b.len(), f, f * 0.995, amps[k], b.len() / (1 + k * 0.6));
  }
  Noise nz(p.seed);
  add_noise(b, nz, 0, 0.03, 6000, 4000, 1, 1.5, hit);
  return b;
}

Buf water(const Params& p) {
  Buf b(0.6);
  Noise nz(p.seed);
  add_noise(b, nz, 0, 0.35, 2500 * p.pitch, 600 * p.pitch, 1.3, 2.2, hit);
  Rng r(p.seed + 5);
  for (int k = 0; k < 8; ++k) {
    const double f = r.range(400, 1100) * p.pitch;
    // Each droplet rises by an octave within 60 ms, which the ear takes for a bubble.
    add_glide(b, r.range(0.02, 0.4), 0.06, f, f * 2, 0.25, 0.05);
  }
  return b;
}

Buf hay(const Params& p) {
  Buf b(0.55);
  Noise nz(p.seed);
  Rng r(p.seed + 6);
  for (int g = 0; g < 12; ++g) add_noise(b, nz, r.range(0, 0.4), 0.1, 1200 * p.pitch * r.range(0.7, 1.3), 800, 1, 1.2, hump);
  add_glide(b, 0.35, 0.2, 90, 50, 0.5, 0.1);
  return b;
}

Buf whoosh(const Params& p) {
  Buf b(p.len > 0 ? p.len : 0.35);
  Noise nz(p.seed);
  add_noise(b, nz, 0, b.len(), 600 * p.pitch, 2400 * p.pitch, 2.5, 2.2, hump);
  return b;
}

Buf pop(const Params& p) {
  Buf b(0.18);
  add_glide(b, 0, 0.14, 900 * p.pitch, 220 * p.pitch, 0.9, 0.08);
  Noise nz(p.seed);
  add_noise(b, nz, 0, 0.015, 3000, 2000, 1, 1.5, hit);
  return b;
}

Buf shatter(const Params& p) {
  Buf b(0.7);
  Noise nz(p.seed);
  Rng r(p.seed + 7);
  add_noise(b, nz, 0, 0.25, 4000 * p.pitch, 2000, 1, 2.5, hit);
  for (int k = 0; k < 14; ++k) {
    const double f = r.range(2000, 6000) * p.pitch;
    // Shards keep a constant pitch, so both ends of the glide are f. Their overlapping random
    // starts make the tinkle.
    add_glide(b, r.range(0, 0.45), 0.2, f, f, 0.15, 0.1);
  }
  return b;
}

Buf blip(const Params& p) {
  Buf b(0.09);
  add_glide(b, 0, 0.04, 880 * p.pitch, 880 * p.pitch, 0.5, 0.06, [](double ph) { return square(ph, 0.25); });
  add_glide(b, 0.04, 0.05, 1320 * p.pitch, 1320 * p.pitch, 0.5, 0.05, [](double ph) { return square(ph, 0.25); });
  return b;
}

Buf sweep(const Params& p) {
  Buf b(p.len > 0 ? p.len : 0.4);
  const bool sq = p.num("square", 0) != 0;
  // The ends are given in hertz by the entry and are not multiplied by pitch. The decay is longer
  // than the buffer, so the tone is still at about 1% when it ends and fade_ends closes it.
  add_glide(b, 0, b.len(), p.num("from", 300), p.num("to", 1200), 0.6, b.len() * 1.5,
            sq ? [](double ph) { return square(ph, 0.5); } : [](double ph) { return triangle(ph); });
  return b;
}

Buf coin(const Params& p) {
  Buf b(0.4);
  auto sq = [](double ph) { return square(ph, 0.5); };
  add_glide(b, 0, 0.07, 988 * p.pitch, 988 * p.pitch, 0.45, 0.2, sq);
  add_glide(b, 0.07, 0.33, 1319 * p.pitch, 1319 * p.pitch, 0.45, 0.3, sq);
  return b;
}

Buf sparkle(const Params& p) {
  Buf b(0.6);
  static const double notes[5] = {1047, 1319, 1568, 2093, 2637};
  // Notes start 70 ms apart but last 300 ms, so they overlap into a shimmer. The last ends at 0.58
  // s, just inside the buffer.
  for (int k = 0; k < 5; ++k) add_glide(b, k * 0.07, 0.3, notes[k] * p.pitch, notes[k] * p.pitch, 0.35, 0.25);
  return b;
}

Buf flap(const Params& p) {
  Buf b(0.16);
  Noise nz(p.seed);
  add_noise(b, nz, 0, 0.07, 700 * p.pitch, 1400 * p.pitch, 1.5, 2.5, hump);
  add_noise(b, nz, 0.07, 0.07, 600 * p.pitch, 1200 * p.pitch, 1.5, 1.8, hump);
  return b;
}

// A bird's cry: a frequency-modulated chirp that rises and falls.
void add_chirp(Buf& b, double start, double dur, double f, double amp) {
  double phase = 0;
  for (size_t i = static_cast<size_t>(start * kSampleRate); i < b.n() && b.t(i) < start + dur; ++i) {
    const double u = (b.t(i) - start) / dur;
    // Starts at f, is at 1.35 f halfway and ends at 0.7 f, with a 3% vibrato at 30 Hz on top.
    const double freq = f * (1 + 0.5 * std::sin(M_PI * u) - 0.3 * u) * (1 + 0.03 * std::sin(kTwoPi * 30 * b.t(i)));
    phase += freq / kSampleRate;
    b.s[i] += std::sin(kTwoPi * phase) * amp * hump(u);
  }
}

Buf cry(const Params& p) {
  Buf b(p.len > 0 ? p.len : 0.45);
  Rng r(p.seed);
  // A cry longer than half a second gets two drawn-out chirps, a shorter one three quick ones.
  // Each fills 90% of its slot, which leaves a short gap before the next.
  const int chirps = b.len() > 0.5 ? 2 : 3;
  for (int k = 0; k < chirps; ++k)
    add_chirp(b, k * b.len() / chirps, b.len() / chirps * 0.9, 1200 * p.pitch * r.range(0.9, 1.1), 0.6);
  return b;
}

Buf fire_sound(const Params& p) {
  Buf b(p.len > 0 ? p.len : 1.0);
  Noise nz(p.seed);
  OnePole lp;
  Rng r(p.seed + 3);
  for (size_t i = 0; i < b.n(); ++i) b.s[i] = lp.low(nz.next(), 700) * 1.8 * (0.7 + 0.3 * std::sin(kTwoPi * 6 * b.t(i)));
  // The number of crackles is fixed, so a longer fire crackles more sparsely. The 0.03 keeps a 20
  // ms crackle from being cut by the end.
  for (int k = 0; k < 25; ++k) add_noise(b, nz, r.range(0, b.len() - 0.03), 0.02, 3000, 2000, 2, 1.2, hit);
  return b;
}

Buf song(const Params& p) {
  Buf b(p.len > 0 ? p.len : 2.5);
  Rng r(p.seed + 11);
  double t = 0.1;
  // No trill starts in the last 0.3 s. With a len below 0.4 the loop never runs, and synth rejects
  // the silent buffer.
  while (t < b.len() - 0.3) {
    const int trill = 2 + r.below(4);
    const double f = r.range(1800, 2800);
    for (int k = 0; k < trill; ++k) add_chirp(b, t + k * 0.07, 0.06, f * (1 + 0.05 * k), 0.45);
    // Steps over the whole trill before adding a pause, so trills do not overlap.
    t += trill * 0.07 + r.range(0.15, 0.4);
  }
  return b;
}

Buf buzz(const Params& p) {
  Buf b(p.len > 0 ? p.len : 1.0);
  double phase = 0;
  OnePole lp;
  for (size_t i = 0; i < b.n(); ++i) {
    const double u = b.t(i) / b.len();
    // The pitch wobbles between 155 and 205 Hz seven times a second, while the volume below climbs
    // from 0.2 to 1 as if something came nearer.
    phase += (180 + 25 * std::sin(kTwoPi * 7 * b.t(i))) / kSampleRate;
    b.s[i] = lp.low(saw(phase), 1500) * (0.2 + 0.8 * u) * 0.8;
  }
  return b;
}

Buf gulp(const Params& p) {
  Buf b(0.3);
  add_glide(b, 0, 0.12, 350 * p.pitch, 160 * p.pitch, 0.8, 0.1);
  add_glide(b, 0.12, 0.15, 250 * p.pitch, 500 * p.pitch, 0.5, 0.08);
  return b;
}

Buf scream(const Params& p) {
  Buf b(p.len > 0 ? p.len : 1.2);
  double phase = 0;
  BandPass f1, f2;
  for (size_t i = 0; i < b.n(); ++i) {
    const double u = b.t(i) / b.len();
    phase += (520 + 350 * std::sin(M_PI * u) + 30 * std::sin(kTwoPi * 8 * b.t(i))) / kSampleRate;
    const double x = saw(phase);
    // Two fixed bands side by side act as the resonances of a throat: the pitch of the saw moves,
    // but the vowel stays.
    b.s[i] = (f1.run(x, 900, 4) + f2.run(x, 2600, 5) * 0.6) * hump(u) * 1.5;
  }
  return b;
}

Buf moo(const Params& p) {
  Buf b(1.0);
  double phase = 0;
  OnePole lp;
  BandPass formant;
  for (size_t i = 0; i < b.n(); ++i) {
    const double u = b.t(i) / b.len();
    phase += (115 * p.pitch * (1 - 0.15 * u)) / kSampleRate;
    const double x = saw(phase);
    // The mouth opens and half closes: the cut-off goes from 300 Hz to 1000 Hz a little past the
    // middle, then back to about 516 Hz.
    const double open = 300 + 700 * hump(u * 0.9);
    b.s[i] = (lp.low(x, open) + formant.run(x, open * 1.2, 3) * 0.5) * hump(std::min(1.0, u * 1.1)) * 1.2;
  }
  return b;
}

Buf countdown(const Params&) {
  Buf b(1.6);
  auto sq = [](double ph) { return square(ph, 0.5); };
  // Three equal beeps half a second apart; the fourth, an octave higher, follows on the same beat
  // at 1.5 s.
  for (int k = 0; k < 3; ++k) add_glide(b, k * 0.5, 0.15, 660, 660, 0.5, 0.2, sq);
  add_glide(b, 1.5, 0.1, 1320, 1320, 0.3, 0.1, sq);
  return b;
}

Buf buzzer(const Params& p) {
  Buf b(0.3);
  add_glide(b, 0, 0.28, 160 * p.pitch, 150 * p.pitch, 0.5, 0.5, [](double ph) { return square(ph, 0.5); });
  return b;
}

Buf unlock(const Params& p) {
  Buf b(0.9);
  Noise nz(p.seed);
  add_noise(b, nz, 0, 0.03, 3500, 2500, 2, 2, hit);
  add_noise(b, nz, 0.12, 0.03, 2500, 1800, 2, 2, hit);
  static const double notes[4] = {523, 659, 784, 1047};
  // The rising chord starts after the two clicks of the lock. It is not affected by pitch, unlike
  // most tonal recipes here.
  for (int k = 0; k < 4; ++k) add_glide(b, 0.2 + k * 0.08, 0.45, notes[k], notes[k], 0.35, 0.4);
  return b;
}

Buf roll(const Params& p) {
  Buf b(p.len > 0 ? p.len : 1.0);
  Noise nz(p.seed);
  // Fifteen clicks a second, rounded down. A len shorter than 1/15 s gives none, and synth then
  // refuses the result as silent.
  const int clicks = static_cast<int>(b.len() * 15);
  for (int k = 0; k < clicks; ++k) {
    add_noise(b, nz, static_cast<double>(k) / 15, 0.02, 2500 * p.pitch, 2000, 3, 2, hit);
    add_glide(b, static_cast<double>(k) / 15, 0.03, 700 * p.pitch, 650 * p.pitch, 0.2, 0.02);
  }
  return b;
}

// ---- Notes and tunes ----

double midi_hz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A chiptune voice: square or triangle, with an envelope that closes before the note ends.
void add_note(std::vector<double>& s, size_t start, size_t len, int note, double amp, int wave) {
  // Both rests (0) and holds (-1) end here, so callers may pass them without a check.
  if (note <= 0 || len == 0) return;
  const double f = midi_hz(note);
  // The caps of a quarter and a third of the length keep attack and release from overlapping in
  // short notes. If a note is so short that one of them becomes zero, its branch below never runs,
  // so nothing is divided by zero.
  const size_t attack = std::min<size_t>(len / 4, static_cast<size_t>(0.004 * kSampleRate));
  const size_t release = std::min<size_t>(len / 3, static_cast<size_t>(0.02 * kSampleRate));
  double phase = 0;
  for (size_t i = 0; i < len && start + i < s.size(); ++i) {
    phase += f / kSampleRate;
    double env = 1;
    if (i < attack) env = static_cast<double>(i) / attack;
    if (i + release > len) env = static_cast<double>(len - i) / release;
    const double t = static_cast<double>(i) / kSampleRate;
    env *= wave == 1 ? 1.0 : 0.55 + 0.45 * std::exp(-t * 6);  // leads decay to a sustain
    // Wave 1 is the triangle, 2 the thin square and any other value the even square.
    const double v = wave == 1 ? triangle(phase) : square(phase, wave == 2 ? 0.25 : 0.5);
    s[start + i] += v * amp * env;
  }
}

// Single bits, so one step can carry several drums at once; add_drum tests each bit and sums the
// parts.
enum Drum { kKick = 1, kSnare = 2, kHat = 4 };

void add_drum(std::vector<double>& s, size_t start, size_t len, int kind, Noise& nz) {
  const size_t n = std::min(len, static_cast<size_t>(0.15 * kSampleRate));
  double phase = 0;
  OnePole hp;
  for (size_t i = 0; i < n && start + i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Opens over a millisecond and closes before the next step: no clicks at either end.
    const double fade = std::min(1.0, i / (0.001 * kSampleRate)) * static_cast<double>(n - i) / n;
    double v = 0;
    if (kind & kKick) {
      // The kick's pitch drops from 170 Hz towards 50 Hz, which gives it a knock at the start.
      phase += (50 + 120 * std::exp(-t * 30)) / kSampleRate;
      v += std::sin(kTwoPi * phase) * 0.32 * std::exp(-t * 18);
    }
    if (kind & kSnare) v += nz.next() * 0.2 * std::exp(-t * 25);
    if (kind & kHat) {
      const double x = nz.next();
      v += (x - hp.low(x, 6000)) * 0.12 * std::exp(-t * 60);
    }
    s[start + i] += v * fade;
  }
}

// The scale and the chords must not be empty, as both sizes serve as divisors. Chord degrees count
// from 0, so 0 is the chord on the root.
struct Theme {
  int bpm;
  int root;                  // MIDI note of the key
  std::vector<int> scale;    // semitones
  std::vector<int> chords;   // scale degree of each bar's chord
  int lead_wave;             // 0 square, 2 thin square
  uint64_t seed;
};

const std::map<std::string, Theme>& themes() {
  static const std::map<std::string, Theme> t = {
      {"1", {132, 60, {0, 2, 4, 5, 7, 9, 11}, {0, 4, 5, 3}, 0, 11}},
      {"2", {140, 62, {0, 2, 4, 5, 7, 9, 11}, {0, 3, 4, 4}, 2, 22}},
      {"3", {124, 57, {0, 2, 3, 5, 7, 8, 10}, {0, 5, 2, 6}, 0, 33}},
      {"water", {108, 62, {0, 2, 3, 5, 7, 9, 10}, {0, 3, 0, 4}, 2, 44}},
      {"egypt", {116, 64, {0, 1, 4, 5, 7, 8, 10}, {0, 1, 0, 6}, 2, 55}},
      {"menu", {112, 65, {0, 2, 4, 5, 7, 9, 11}, {0, 5, 3, 4}, 2, 66}},
      {"tutorial", {100, 67, {0, 2, 4, 5, 7, 9, 11}, {0, 3, 0, 4}, 0, 77}},
  };
  return t;
}

int degree_note(const Theme& th, int degree, int octave) {
  const int n = static_cast<int>(th.scale.size());
  // A melody can step below degree 0, and % keeps the sign in C++, hence the second addition. For
  // degree -1 in a seven-note scale d is 6 and oct is -1: with root 60 and a major scale, 60 + 11
  // - 12 = 59.
  const int d = ((degree % n) + n) % n;
  const int oct = (degree - d) / n;
  return th.root + th.scale[static_cast<size_t>(d)] + 12 * (oct + octave);
}

// Music: 16 steps a bar; the intro is two bars, the loop eight (phrases A A' B A).
std::vector<double> music_track(const Theme& th, bool intro) {
  // One step is a sixteenth note, about 0.114 s at 132 bpm. It is rounded to whole samples once,
  // so all bars have the same length and the loop does not drift against the intro.
  const size_t step = static_cast<size_t>(std::lround(kSampleRate * 60.0 / th.bpm / 4));
  const int bars = intro ? 2 : 8;
  std::vector<double> s(step * 16 * static_cast<size_t>(bars), 0.0);
  Noise nz(th.seed);
  // Two-bar melodic phrases built on the chords' tones.
  auto phrase = [&](uint64_t seed, int first_bar) {
    Rng r(seed);
    std::vector<int> notes(32, 0);
    int deg = 4;
    for (int k = 0; k < 32; ++k) {
      const int chord = th.chords[static_cast<size_t>((first_bar + k / 16) % static_cast<int>(th.chords.size()))];
      if (k % 4 == 0) deg = chord + 2 * r.below(3);           // a chord tone on the beat
      else if (r.below(3) == 0) { notes[static_cast<size_t>(k)] = -1; continue; }  // hold
      else deg += r.below(3) - 1;
      // Off-beat steps may turn into holds, yet deg has already moved, so the walk goes on unheard
      // and the next note can land further away.
      notes[static_cast<size_t>(k)] = (k % 2 == 1 && r.below(2)) ? -1 : degree_note(th, deg, 1);
    }
    return notes;
  };
  const auto a = phrase(th.seed * 7 + 1, 0), b = phrase(th.seed * 7 + 2, 2), a2 = phrase(th.seed * 7 + 3, 0);
  for (int bar = 0; bar < bars; ++bar) {
    const int chord = th.chords[static_cast<size_t>(bar % static_cast<int>(th.chords.size()))];
    const std::vector<int>* mel = nullptr;
    if (!intro) {
      // Bars 0 to 7 give 0 to 3; the last pair falls through to the first phrase again. The intro
      // leaves mel null and has no melody.
      const int ph = bar / 2;
      mel = ph == 2 ? &b : ph == 1 ? &a2 : &a;
    }
    for (int k = 0; k < 16; ++k) {
      const size_t at = (static_cast<size_t>(bar) * 16 + static_cast<size_t>(k)) * step;
      // Bass: root on the beats, fifth between, an octave jump at the end of the bar.
      if (k % 2 == 0) {
        // At step 14 both terms apply: for chord 0 the bass plays degree 0 on the beat, 4 between,
        // and 11 at the end, which is the fifth an octave up. The 7 is an octave because all
        // themes have seven-note scales.
        const int deg = chord + (k % 4 == 2 ? 4 : 0) + (k == 14 ? 7 : 0);
        add_note(s, at, step * 2, degree_note(th, deg, -2), 0.24, 1);
      }
      // Arpeggio on the thin square: the chord's tones, quietly.
      if (k % 2 == 1 || intro) add_note(s, at, step, degree_note(th, chord + 2 * (k % 3), 0), intro ? 0.1 : 0.07, 2);
      // Drums: kick on 1 and 3, snare on 2 and 4, hats on the off-steps.
      int drum = 0;
      if (k % 8 == 0) drum |= kKick;
      if (k % 8 == 4) drum |= kSnare;
      if (k % 2 == 1) drum |= kHat;
      if (intro && bar == 1 && k >= 12) drum |= kSnare;  // a fill into the loop
      if (drum) add_drum(s, at, step, drum, nz);
      // Melody: a note runs until the next note or rest.
      if (mel) {
        const size_t idx = static_cast<size_t>((bar % 2) * 16 + k);
        const int note = (*mel)[idx];
        if (note > 0) {
          // Counts the note's own step plus the holds after it: a note followed by two holds lasts
          // three steps. It stops at the bar's end, so the melody never rings past the last bar,
          // where the loop is cut.
          size_t len = 1;
          while (idx + len < 32 && (*mel)[idx + len] == -1 && (idx + len) % 16 != 0) ++len;
          add_note(s, at, step * len, note, 0.18, th.lead_wave);
        }
      }
    }
  }
  return s;
}

struct Tune {
  std::vector<std::array<int, 2>> notes;  // MIDI note and length in steps (0 note = rest)
  int bpm;
};

const std::map<std::string, Tune>& tunes() {
  static const std::map<std::string, Tune> t = {
      {"win", {{{72, 2}, {76, 2}, {79, 2}, {84, 6}, {0, 2}, {83, 2}, {84, 8}}, 180}},
      {"record", {{{72, 2}, {76, 2}, {79, 2}, {84, 4}, {79, 2}, {84, 2}, {88, 4}, {86, 2}, {88, 2}, {91, 10}}, 180}},
      {"lose", {{{67, 3}, {66, 3}, {65, 3}, {64, 9}, {0, 2}, {55, 8}}, 150}},
      {"lose_record", {{{67, 3}, {65, 3}, {64, 6}, {0, 2}, {67, 2}, {72, 2}, {76, 8}}, 150}},
  };
  return t;
}

Buf jingle(const Params& p) {
  auto it = tunes().find(p.e->str("tune"));
  // A missing or unknown tune quietly becomes "win", whereas synth reports an unknown theme or gen
  // as an error. The "win" entry must therefore stay in the table.
  const Tune& tune = it == tunes().end() ? tunes().at("win") : it->second;
  const size_t step = static_cast<size_t>(std::lround(kSampleRate * 60.0 / tune.bpm / 4));
  size_t total = 0;
  for (auto& n : tune.notes) total += step * static_cast<size_t>(n[1]);
  // The quarter second on top is a silent tail. Seven notes of "win" make 24 steps of 1/12 s, so
  // that jingle lasts about 2.25 s.
  Buf b(static_cast<double>(total) / kSampleRate + 0.25);
  size_t at = 0;
  for (auto& n : tune.notes) {
    const size_t len = step * static_cast<size_t>(n[1]);
    add_note(b.s, at, len, n[0], 0.3, 0);
    // The triangle doubles the tune an octave lower; a rest is passed on as 0 instead of being
    // shifted.
    add_note(b.s, at, len, n[0] > 0 ? n[0] - 12 : 0, 0.25, 1);
    at += len;
  }
  return b;
}

using SoundRecipe = Buf (*)(const Params&);

// Maps an entry's gen to its recipe. A new effect needs a line here; "music" is missing because
// synth handles it before looking here.
const std::map<std::string, SoundRecipe>& sound_recipes() {
  static const std::map<std::string, SoundRecipe> t = {
      {"boom", boom},     {"fuse", fuse},       {"tick", tick},       {"crunch", crunch},
      {"smack", smack},   {"splat", splat},     {"chime", chime},     {"thud", thud},
      {"crack", crack},   {"cut", cut},         {"fall", fall},       {"clang", clang},
      {"water", water},   {"hay", hay},         {"whoosh", whoosh},   {"pop", pop},
      {"shatter", shatter}, {"blip", blip},     {"sweep", sweep},     {"coin", coin},
      {"sparkle", sparkle}, {"flap", flap},     {"cry", cry},         {"fire", fire_sound},
      {"song", song},     {"buzz", buzz},       {"gulp", gulp},       {"scream", scream},
      {"moo", moo},       {"countdown", countdown}, {"buzzer", buzzer}, {"unlock", unlock},
      {"roll", roll},     {"jingle", jingle},
  };
  return t;
}

// Short fades at both ends so that no sound starts or stops with a click.
void fade_ends(std::vector<double>& s, double seconds) {
  // At most half the sound, so the two fades never cross in a very short one.
  const size_t n = std::min(s.size() / 2, static_cast<size_t>(seconds * kSampleRate));
  for (size_t i = 0; i < n; ++i) {
    const double g = static_cast<double>(i) / n;
    s[i] *= g;
    s[s.size() - 1 - i] *= g;
  }
}

}  // namespace

// On failure returns false with the reason in error and leaves out as it was; the samples are
// replaced only at the very end.
bool synth(const Entry& e, Sound& out, std::string& error) {
  std::vector<double> s;
  const std::string gen = e.str("gen");
  if (gen == "music") {
    auto it = themes().find(e.str("theme"));
    if (it == themes().end()) {
      error = "unknown theme '" + e.str("theme") + "'";
      return false;
    }
    // Any part other than "intro", an absent one included, yields the loop.
    s = music_track(it->second, e.str("part") == "intro");
    // Music keeps its own level (intro and loop must match): only a safety limit.
    double peak = 0;
    for (double v : s) peak = std::max(peak, std::abs(v));
    if (peak > kPeak)
      for (double& v : s) v *= kPeak / peak;
  } else {
    auto it = sound_recipes().find(gen);
    if (it == sound_recipes().end()) {
      error = "unknown gen '" + gen + "'";
      return false;
    }
    Params p;
    p.e = &e;
    p.pitch = e.real("pitch", 1);
    p.len = e.real("len", 0);
    // The name is part of the seed, so entries with the same recipe sound different, and renaming
    // an entry changes its noise. The seed field gives further takes.
    p.seed = hash_text(e.name) + static_cast<uint64_t>(e.num("seed", 0));
    s = it->second(p).s;
    // The fade comes before the peak is measured: a peak within the faded ends would otherwise
    // leave the result below kPeak.
    fade_ends(s, 0.004);
    double peak = 0;
    for (double v : s) peak = std::max(peak, std::abs(v));
    // Stops the scaling below from dividing by zero, or from flattening the finite samples to
    // nothing by an infinite peak.
    if (!(peak > 0) || !std::isfinite(peak)) {
      error = "came out silent or unstable";
      return false;
    }
    for (double& v : s) v *= kPeak / peak;
  }
  out.samples.assign(s.begin(), s.end());
  return true;
}

// ---- WAV files ----

namespace {
// WAV numbers are stored low byte first whatever the machine. Masking also handles negative
// samples: -1 becomes ff ff.
void put16(std::string& b, int v) {
  b.push_back(static_cast<char>(v & 0xff));
  b.push_back(static_cast<char>((v >> 8) & 0xff));
}
void put32(std::string& b, uint32_t v) {
  for (int k = 0; k < 4; ++k) b.push_back(static_cast<char>((v >> (8 * k)) & 0xff));
}
uint32_t get32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
// Gives 0 to 65535, which suits header fields; samples need the cast to int16_t that read_wav_info
// applies.
int get16(const unsigned char* p) { return p[0] | p[1] << 8; }
}  // namespace

bool write_wav(const std::string& path, const Sound& s) {
  const uint32_t data = static_cast<uint32_t>(s.samples.size() * 2);
  std::string b;
  b += "RIFF";
  // This size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the data
  // header make 36. With 100 samples it is 236, and the file has 244 bytes.
  put32(b, 36 + data);
  b += "WAVEfmt ";
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, 1);  // mono
  put32(b, kSampleRate);
  put32(b, kSampleRate * 2);
  put16(b, 2);
  put16(b, 16);
  b += "data";
  put32(b, data);
  for (float v : s.samples) {
    // Clamping comes first so that a value beyond 1 cannot wrap round to the opposite sign. Full
    // scale is 32767 both ways; a peak of 0.89 becomes 29163.
    const int q = static_cast<int>(std::lround(std::clamp(static_cast<double>(v), -1.0, 1.0) * 32767));
    put16(b, q);
  }
  std::ofstream f(path, std::ios::binary);
  f.write(b.data(), static_cast<std::streamsize>(b.size()));
  return static_cast<bool>(f);
}

bool read_wav_info(const std::string& path, WavInfo& info, std::string& error) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    error = "cannot read " + path;
    return false;
  }
  f.seekg(0, std::ios::end);
  // tellg gives -1 on failure; the clamp turns that into an empty string, which the header check
  // below rejects.
  std::string bytes(static_cast<size_t>(std::max<std::streamoff>(0, f.tellg())), '\0');
  f.seekg(0);
  f.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  if (bytes.size() < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0) {
    error = path + " is not a WAV file";
    return false;
  }
  size_t at = 12;
  bool have_fmt = false;
  while (at + 8 <= bytes.size()) {
    const uint32_t size = get32(p + at + 4);
    const size_t body = at + 8;
    // A chunk that claims more bytes than the file has ends the scan, so a truncated file is
    // reported as having no PCM data.
    if (body + size > bytes.size()) break;
    if (std::memcmp(p + at, "fmt ", 4) == 0 && size >= 16) {
      if (get16(p + body) != 1) {
        error = path + " is not PCM";
        return false;
      }
      info.channels = get16(p + body + 2);
      info.rate = static_cast<int>(get32(p + body + 4));
      info.bits = get16(p + body + 14);
      have_fmt = true;
    } else if (std::memcmp(p + at, "data", 4) == 0 && have_fmt) {
      // The format chunk must come before the data, since the loop below reads two-byte samples
      // and the frame count divides by the channels.
      if (info.bits != 16 || info.channels < 1) {
        error = path + " is not 16-bit";
        return false;
      }
      // A frame is one sample for each channel: 400 bytes in stereo are 100 frames. The peak is
      // taken over all channels together.
      info.frames = size / (2 * static_cast<uint32_t>(info.channels));
      for (size_t i = 0; i + 1 < size; i += 2) {
        const int v = static_cast<int16_t>(get16(p + body + i));
        // The peak is only ever raised, so info must arrive with a peak of zero to describe this
        // file alone.
        info.peak = std::max(info.peak, std::abs(v));
      }
      return true;
    }
    // Chunks are padded to an even length and the pad byte is not counted in size: a chunk of 5
    // bytes takes up 6.
    at = body + size + (size & 1);
  }
  error = path + " has no PCM data";
  return false;
}

}  // namespace assetgen
