/*
 * Generates clips from oscillators and seeded noise, shapes them in place and layers them with
 * mix. tune combines these: voice renders each note through tone, envelope, decay and mix, for the
 * melody and then the bass, before the hi-hats, a trim and normalize. The thread's t_measuring
 * flag skips the sample work but not the sizing, so lengths match a real run.
 */
#include "platform/synth.h"

#include <algorithm>
#include <cmath>

namespace velmora::synth {

static std::size_t samples_of(double seconds) {
  // Truncates to whole samples, and a negative time counts as zero: 0.5 s gives 22050.
  return std::size_t(std::max(0.0, seconds) * kRate);
}

static double wave_at(Wave w, double phase) {  // phase in cycles
  double p = phase - std::floor(phase);
  switch (w) {
    case Wave::sine:
      return std::sin(2 * M_PI * p);
    case Wave::square:
      return p < 0.5 ? 1 : -1;
    case Wave::triangle:
      // Climbs from -1 at p = 0 to 1 at p = 0.5, then falls back; p = 0.25 and 0.75 give 0.
      return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Wave::saw:
      return 2 * p - 1;
  }
  return 0;
}

namespace {
thread_local bool t_measuring = false;
}

// Saves the earlier flag, so ending a nested Measuring leaves the outer one in force.
Measuring::Measuring() : was_(t_measuring) { t_measuring = true; }
Measuring::~Measuring() { t_measuring = was_; }
bool measuring() { return t_measuring; }

Clip silence(double seconds) { return Clip(samples_of(seconds), 0.f); }

Clip tone(double freq, double seconds, double amp, Wave w) {
  return sweep(freq, freq, seconds, amp, w);
}

Clip sweep(double f0, double f1, double seconds, double amp, Wave w) {
  Clip c(samples_of(seconds));
  if (t_measuring) return c;
  // An exponential glide moves the frequency by the same ratio every sample.
  double ratio = c.size() > 1 && f1 != f0 ? std::pow(f1 / f0, 1.0 / double(c.size() - 1)) : 1.0;
  // Phase is summed step by step to keep the wave continuous while f changes. 440 to 880 over 3
  // samples runs 440, 622, 880.
  double phase = 0, f = f0;
  for (std::size_t i = 0; i < c.size(); ++i) {
    c[i] = float(amp * wave_at(w, phase));
    phase += f / kRate;
    f *= ratio;
  }
  return c;
}

Clip noise(double seconds, double amp, std::uint32_t seed) {
  Clip c(samples_of(seconds));
  if (t_measuring) return c;
  // Xorshift never leaves zero, so a zero seed becomes 1.
  std::uint32_t s = seed ? seed : 1;
  for (auto& v : c) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    v = float(amp * (double(s) / 2147483648.0 - 1.0));
  }
  return c;
}

void envelope(Clip& c, double attack, double dec, double sustain, double release) {
  if (t_measuring) return;
  std::size_t n = c.size(), a = samples_of(attack), d = samples_of(dec),
              r = std::min(samples_of(release), n);
  for (std::size_t i = 0; i < n; ++i) {
    double g;
    if (i < a)
      g = double(i) / double(a);
    else if (i < a + d)
      g = 1 - (1 - sustain) * double(i - a) / double(d);
    else
      g = sustain;
    // Scales whichever stage is running: with r = 4 the last samples get 1, 0.75, 0.5 and 0.25.
    // The cap of r at n keeps n - r from wrapping.
    if (i >= n - r && r > 0) g *= double(n - i) / double(r);
    c[i] = float(c[i] * g);
  }
}

void decay(Clip& c, double half_life) {
  if (t_measuring) return;
  // Per-sample factor whose product reaches one half after half_life * kRate samples.
  double k = std::pow(0.5, 1.0 / (half_life * kRate));
  double g = 1;
  for (auto& v : c) {
    v = float(v * g);
    g *= k;
  }
}

void mix(Clip& into, const Clip& c, double at, double gain) {
  std::size_t off = samples_of(at);
  // Must come before the measuring check, or measured lengths would miss the growth.
  if (into.size() < off + c.size()) into.resize(off + c.size(), 0.f);
  if (t_measuring) return;
  for (std::size_t i = 0; i < c.size(); ++i) into[off + i] += float(c[i] * gain);
}

Clip concat(const std::vector<Clip>& parts) {
  Clip out;
  for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

void normalize(Clip& c, double peak) {
  if (t_measuring) return;
  float m = 0;
  for (float v : c) m = std::max(m, std::abs(v));
  // A silent or empty clip has no peak to divide by.
  if (m <= 0) return;
  float k = float(peak / m);
  for (auto& v : c) v *= k;
}

void tremolo(Clip& c, double rate_hz, double depth) {
  if (t_measuring) return;
  // The sine turned by a fixed step each sample: one rotation instead of a sin() per sample.
  double step = 2 * M_PI * rate_hz / kRate, cs = std::cos(step), sn = std::sin(step);
  double re = 1, im = 0;  // cos and sin of the phase
  for (std::size_t k = 0; k < c.size(); ++k) {
    c[k] = float(c[k] * (1 - depth + depth * im));
    // Angle-addition formulas; im still needs the old re, so the new one waits in r.
    double r = re * cs - im * sn;
    im = re * sn + im * cs;
    re = r;
  }
}

void lowpass(Clip& c, double cutoff) {
  if (t_measuring) return;
  double rc = 1.0 / (2 * M_PI * cutoff), dt = 1.0 / kRate, a = dt / (rc + dt);
  double y = 0;
  for (auto& v : c) {
    y += a * (v - y);
    v = float(y);
  }
}

double note_freq(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

static double voice(Clip& out, const std::vector<Note>& notes, double beat, Wave w, double amp,
                    double hl) {
  double t = 0;
  for (auto& n : notes) {
    double len = n.beats * beat;
    if (n.midi >= 0) {
      Clip c = tone(note_freq(n.midi), len, amp, w);
      // Release is 40 ms, or 30% of a short note: 30 ms for one of 0.1 s.
      envelope(c, 0.005, len * 0.3, 0.6, std::min(0.04, len * 0.3));
      decay(c, hl);
      mix(out, c, t);
    }
    // Rests advance the time too, but a trailing rest doesn't lengthen out.
    t += len;
  }
  return t;
}

Clip tune(const std::vector<Note>& melody, const std::vector<Note>& bass, double bpm, Wave lead) {
  double beat = 60.0 / bpm;
  double beats = 0;
  for (auto& n : melody) beats += n.beats;
  // Four beats to a bar, rounded up: 10 beats make 3 bars, 6 s at 120 bpm.
  double bars = std::ceil(beats / 4);
  Clip out = silence(bars * 4 * beat);
  voice(out, melody, beat, lead, 0.22, 0.35);
  if (!bass.empty()) {
    // The bass line repeats to fill the melody's length.
    double bb = 0;
    for (auto& n : bass) bb += n.beats;
    Clip b;
    voice(b, bass, beat, Wave::triangle, 0.35, 0.5);
    // Steps by the counted beats, not b's length, so trailing rests survive. The 1e-9 stops
    // rounding error from adding a pass at the very end, and bb > 0 prevents an endless loop.
    for (double at = 0; bb > 0 && at + 1e-9 < bars * 4; at += bb) mix(out, b, at * beat);
  }
  // A soft hi-hat on every off-beat.
  for (int i = 0; i < int(bars * 4); ++i) {
    Clip h = noise(0.05, 0.12, 7u + unsigned(i));
    decay(h, 0.012);
    mix(out, h, (i + 0.5) * beat);
  }
  out.resize(samples_of(bars * 4 * beat));  // a whole number of bars, so it loops cleanly
  // After the trim, so a peak in the cut-off tail doesn't count.
  normalize(out, 0.7);
  return out;
}

}  // namespace velmora::synth
