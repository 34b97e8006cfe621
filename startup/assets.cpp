#include "startup/assets.h"

#include <cmath>
#include <functional>

#include "platform/fonts.h"
#include "platform/services.h"
#include "platform/sound.h"
#include "platform/synth.h"

#ifndef VELMORA_VOICE_DIR
#define VELMORA_VOICE_DIR ""
#endif

namespace velmora {

using namespace synth;

namespace {

// Sounds are made when first played (or ahead, in the background), never at start-up.
void add(const std::string& name, std::function<Clip()> make) {
  sound_register(name, std::move(make));
}

Clip pluck(int midi, double len, double amp = 0.5, Wave w = Wave::square) {
  Clip c = tone(note_freq(midi), len, amp, w);
  envelope(c, 0.004, len * 0.2, 0.7, std::min(0.05, len / 3));
  decay(c, len / 3);
  return c;
}

// Notes one after the other, each `step` seconds apart.
Clip jingle(const std::vector<int>& notes, double step, Wave w = Wave::square, double tail = 0.25) {
  Clip out;
  for (std::size_t i = 0; i < notes.size(); ++i)
    if (notes[i] >= 0)
      mix(out, pluck(notes[i], step + (i + 1 == notes.size() ? tail : 0.02), 0.4, w), i * step);
  normalize(out, 0.7);
  return out;
}

Clip coin() {
  Clip a = tone(note_freq(83), 0.07, 0.4, Wave::square);  // B5
  Clip b = tone(note_freq(88), 0.35, 0.4, Wave::square);  // E6
  envelope(b, 0.002, 0.05, 0.6, 0.3);
  Clip out = concat({a, b});
  lowpass(out, 6000);
  normalize(out, 0.6);
  return out;
}

Clip click(double len = 0.02, std::uint32_t seed = 3) {
  Clip c = noise(len, 0.8, seed);
  decay(c, len / 5);
  Clip t = tone(1800, len, 0.4);
  decay(t, len / 4);
  mix(c, t);
  return c;
}

// The wheel's ratchet: clicks at a steady rate for the length of a turn.
Clip spin_ticks() {
  Clip out = silence(2.4);
  for (int i = 0; i < 24; ++i) mix(out, click(0.025, 11u + unsigned(i)), i * 0.1, 0.6);
  normalize(out, 0.6);
  return out;
}

Clip applause(double len) {
  Clip out = silence(len);
  std::uint32_t s = 12345;
  auto rnd = [&s] {
    s = s * 1664525u + 1013904223u;
    return double(s >> 8) / double(1u << 24);
  };
  for (int i = 0; i < int(len * 90); ++i) {
    Clip c = noise(0.03, 0.5, s | 1);
    lowpass(c, 2500 + 3000 * rnd());
    decay(c, 0.006);
    double at = rnd() * (len - 0.05);
    // Loud at once, dying away towards the end.
    mix(out, c, at, 1.0 - 0.7 * at / len);
  }
  envelope(out, 0.05, 0.1, 1, len * 0.5);
  normalize(out, 0.6);
  return out;
}

Clip cheer() {
  Clip out = jingle({72, 76, 79, 84, 79, 84}, 0.11, Wave::square, 0.5);
  mix(out, applause(2.2), 0.15, 0.8);
  normalize(out, 0.75);
  return out;
}

Clip buzzer() {
  Clip a = tone(110, 0.6, 0.5, Wave::saw);
  mix(a, tone(116, 0.6, 0.4, Wave::square));
  lowpass(a, 1800);
  envelope(a, 0.01, 0.1, 0.8, 0.15);
  normalize(a, 0.6);
  return a;
}

Clip sad_trombone() {
  Clip out;
  const double f[4] = {note_freq(58), note_freq(57), note_freq(56), note_freq(55)};
  for (int i = 0; i < 4; ++i) {
    double len = i == 3 ? 1.1 : 0.4;
    Clip n = sweep(f[i], i == 3 ? f[i] * 0.94 : f[i], len, 0.5, Wave::saw);
    if (i == 3) tremolo(n, 6, 0.25);  // the wobble of the last note
    lowpass(n, 1200);
    envelope(n, 0.03, 0.1, 0.85, 0.12);
    mix(out, n, i * 0.42);
  }
  normalize(out, 0.65);
  return out;
}

Clip warble(double f0, double f1, double len, double rate, double depth, Wave w = Wave::sine) {
  Clip c = sweep(f0, f1, len, 0.5, w);
  tremolo(c, rate, depth);
  envelope(c, 0.02, 0.05, 0.9, len * 0.3);
  normalize(c, 0.6);
  return c;
}

Clip buzz(double f, double len, double vib) {
  Clip c = warble(f, f * 1.05, len, vib, 0.35, Wave::square);
  lowpass(c, 4000);
  normalize(c, 0.45);
  return c;
}

Clip chirps(int n, double f0, double f1, double each, double gap) {
  Clip out;
  for (int i = 0; i < n; ++i) {
    Clip c = sweep(f0, f1, each, 0.5);
    envelope(c, 0.003, 0.01, 0.8, each / 3);
    mix(out, c, i * (each + gap));
  }
  normalize(out, 0.55);
  return out;
}

// The taunts' voices, whistles, bells and smacks: oscillators that follow
// pitch and loudness paths, through the resonances of a mouth.
constexpr double kTau = 6.283185307179586;

// A value along a path of (seconds, value) points: straight between them,
// held before the first and after the last.
struct Ponto {
  double t, v;
};
double along(const std::vector<Ponto>& p, double t) {
  if (p.empty()) return 0;
  if (t <= p.front().t) return p.front().v;
  for (std::size_t i = 1; i < p.size(); ++i)
    if (t <= p[i].t) {
      const double u = (t - p[i - 1].t) / std::max(1e-9, p[i].t - p[i - 1].t);
      return p[i - 1].v + (p[i].v - p[i - 1].v) * u;
    }
  return p.back().v;
}

double wave(Wave w, double phase) {  // phase in 0..1
  static const std::vector<float> kSeno = [] {
    std::vector<float> t(4097);
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = float(std::sin(kTau * double(i) / 4096));
    return t;
  }();
  switch (w) {
    case Wave::sine: {
      const double x = phase * 4096;
      const auto i = std::size_t(x);
      return kSeno[i] + (kSeno[i + 1] - kSeno[i]) * (x - double(i));
    }
    case Wave::square:
      return phase < 0.5 ? 1 : -1;
    case Wave::triangle:
      return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
    case Wave::saw:
      return 2 * phase - 1;
  }
  return 0;
}

// Control values are worked out every kBloco samples and eased in between,
// so the paths cost nothing per sample.
constexpr std::size_t kBloco = 32;

// A voice, a whistle or a bell's partial: one oscillator whose pitch (Hz) and
// loudness (0..1) follow their paths, with a vibrato (a share of the pitch)
// and a flutter of the loudness (a growl's roll).
struct Voz {
  std::vector<Ponto> tom, volume;
  Wave onda = Wave::saw;
  double vib_hz = 0, vib = 0, flutter_hz = 0, flutter = 0;
};
Clip voz(double len, const Voz& v) {
  Clip c = silence(len);
  if (measuring()) return c;
  auto ctl = [&](double t, double& f, double& a) {
    f = along(v.tom, t) * (1 + v.vib * std::sin(kTau * v.vib_hz * t));
    a = along(v.volume, t) * (1 - v.flutter * (0.5 + 0.5 * std::sin(kTau * v.flutter_hz * t)));
  };
  double phase = 0, f = 0, a = 0, df = 0, da = 0;
  ctl(0, f, a);
  for (std::size_t i = 0; i < c.size(); ++i) {
    if (i % kBloco == 0) {
      double f1, a1;
      ctl(double(i + kBloco) / kRate, f1, a1);
      df = (f1 - f) / kBloco;
      da = (a1 - a) / kBloco;
    }
    c[i] = float(a * wave(v.onda, phase));
    phase += f / kRate;
    phase -= std::floor(phase);
    f += df;
    a += da;
  }
  return c;
}

// Three resonances of the mouth moving from vowel to vowel: a buzz becomes
// a voice saying "uau", "buuu" or "ha".
struct Vogal {
  double f[3];
};
constexpr Vogal kVogalA{{800, 1200, 2500}}, kVogalE{{480, 1850, 2550}}, kVogalI{{300, 2250, 3000}},
    kVogalO{{500, 880, 2400}}, kVogalU{{330, 760, 2300}}, kVogalGrr{{560, 1300, 2450}};
struct PontoVogal {
  double t;
  Vogal v;
};
void falar(Clip& c, const std::vector<PontoVogal>& path) {
  if (measuring() || path.empty()) return;
  const double bw[3] = {90, 120, 160}, gain[3] = {1, 0.7, 0.35};
  std::vector<Ponto> k[3];
  for (const PontoVogal& p : path)
    for (int j = 0; j < 3; ++j) k[j].push_back({p.t, p.v.f[j]});
  double y1[3] = {}, y2[3] = {}, a1[3] = {}, a2[3] = {}, g[3] = {};
  for (std::size_t i = 0; i < c.size(); ++i) {
    if (i % kBloco == 0) {
      const double t = double(i) / kRate;
      for (int j = 0; j < 3; ++j) {
        const double th = kTau * along(k[j], t) / kRate, r = std::exp(-M_PI * bw[j] / kRate);
        a1[j] = 2 * r * std::cos(th);
        a2[j] = r * r;
        // Each resonance peaks at its own gain, whatever its frequency.
        g[j] = gain[j] * (1 - r) * std::sqrt(1 - 2 * r * std::cos(2 * th) + r * r);
      }
    }
    const double x = c[i];
    double y = 0;
    for (int j = 0; j < 3; ++j) {
      const double o = g[j] * x + a1[j] * y1[j] - a2[j] * y2[j];
      y2[j] = y1[j];
      y1[j] = o;
      y += o;
    }
    c[i] = float(y);
  }
}

// One resonance: noise becomes a hiss, a click or a smack of that colour.
void ressoar(Clip& c, double f, double bw) {
  if (measuring()) return;
  const double th = kTau * f / kRate, r = std::exp(-M_PI * bw / kRate), a1 = 2 * r * std::cos(th),
               a2 = r * r, g = (1 - r) * std::sqrt(1 - 2 * r * std::cos(2 * th) + r * r);
  double y1 = 0, y2 = 0;
  for (auto& s : c) {
    const double o = g * s + a1 * y1 - a2 * y2;
    y2 = y1;
    y1 = o;
    s = float(o);
  }
}

// Loudness along a path, sample by sample.
void shape(Clip& c, const std::vector<Ponto>& volume) {
  if (measuring()) return;
  for (std::size_t i = 0; i < c.size(); ++i) c[i] = float(c[i] * along(volume, double(i) / kRate));
}

// A tiny seeded draw for the crowds, the same on every run.
struct Sorteio {
  std::uint32_t s;
  double operator()() {
    s = s * 1664525u + 1013904223u;
    return double(s >> 8) / double(1u << 24);
  }
};

// A struck bell: inharmonic partials, each dying at its own pace.
Clip sino(double f, double len, double amp) {
  Clip out = silence(len);
  const double ratio[4] = {1, 2.0, 2.76, 5.4}, level[4] = {1, 0.45, 0.35, 0.15},
               half[4] = {0.3, 0.18, 0.12, 0.06};
  for (int k = 0; k < 4; ++k) {
    Clip p = voz(len, {{{0, f * ratio[k]}}, {{0, 0}, {0.003, amp * level[k]}}, Wave::sine});
    decay(p, half[k]);
    mix(out, p);
  }
  return out;
}

// "Uaaau!": a voice sliding up in amazement and down again, u to a to u.
Clip taunt_uau() {
  const double len = 0.95;
  Voz v{{{0, 200}, {0.35, 360}, {0.7, 300}, {0.95, 230}},
        {{0, 0}, {0.05, 1}, {0.7, 0.9}, {0.95, 0}},
        Wave::saw,
        5.5,
        0.02};
  Clip c = voz(len, v);
  falar(c, {{0.02, kVogalU}, {0.3, kVogalA}, {0.6, kVogalA}, {0.85, kVogalU}});
  normalize(c, 0.7);
  return c;
}

// The wolf whistle: a quick glide up, a breath, then up and a long fall.
Clip taunt_assovio() {
  Voz v{{{0, 1100}, {0.24, 2500}, {0.3, 2500}, {0.36, 1000}, {0.5, 2300}, {1.05, 900}},
        {{0, 0}, {0.03, 0.9}, {0.22, 1}, {0.27, 0}, {0.36, 0}, {0.4, 1}, {0.9, 0.8}, {1.05, 0}},
        Wave::sine,
        6,
        0.006};
  Clip c = voz(1.05, v);
  Clip breath = noise(1.05, 0.05, 91);
  ressoar(breath, 2000, 1500);
  shape(breath, v.volume);  // the breath only while the lips blow
  mix(c, breath);
  normalize(c, 0.65);
  return c;
}

// A kiss: a hum, the lips' smack and a little "ah".
Clip taunt_beijo() {
  Clip out = silence(0.42);
  Clip hum =
      voz(0.14,
          {{{0, 210}, {0.14, 240}}, {{0, 0}, {0.04, 0.5}, {0.12, 0.6}, {0.14, 0}}, Wave::triangle});
  lowpass(hum, 500);
  mix(out, hum);
  Clip pop = noise(0.03, 1, 17);
  ressoar(pop, 1800, 900);
  decay(pop, 0.004);
  mix(out, pop, 0.13, 2.5);
  Clip squeak =
      voz(0.05, {{{0, 700}, {0.05, 1900}}, {{0, 0}, {0.005, 0.5}, {0.05, 0}}, Wave::sine});
  mix(out, squeak, 0.13);
  Clip ah = voz(0.22, {{{0, 330}, {0.22, 260}}, {{0, 0}, {0.02, 0.6}, {0.22, 0}}, Wave::saw});
  falar(ah, {{0, kVogalA}});
  mix(out, ah, 0.17, 0.5);
  normalize(out, 0.7);
  return out;
}

// Boos: a crowd of low voices holding "buuu", each its own pitch and start.
Clip taunt_vaia() {
  const double len = 1.5;
  Clip out = silence(len);
  Sorteio r{31};
  for (int k = 0; k < 7; ++k) {
    const double f = 105 + 90 * r(), at = 0.2 * r(), l = len - at;
    Voz v{{{0, f * 1.08}, {0.2, f}, {l, f * 0.88}},
          {{0, 0}, {0.18, 1}, {l - 0.35, 0.9}, {l, 0}},
          Wave::saw,
          4.5 + 2 * r(),
          0.015};
    Clip c = voz(l, v);
    falar(c, {{0, kVogalO}, {0.2, kVogalU}});
    mix(out, c, at, 0.7 + 0.3 * r());
  }
  Clip murmur = noise(len, 0.05, 33);
  lowpass(murmur, 500);
  envelope(murmur, 0.2, 0.1, 1, 0.4);
  mix(out, murmur);
  normalize(out, 0.65);
  return out;
}

// A cheer: a crowd's rising "êêê!" over clapping.
Clip taunt_arrasou() {
  const double len = 1.7;
  Clip out = applause(len);
  normalize(out, 0.35);  // the crowd's voices in front of its clapping
  Sorteio r{57};
  for (int k = 0; k < 6; ++k) {
    const double f = 190 + 160 * r(), at = 0.12 * r(), l = 1.0 + 0.4 * r();
    Voz v{{{0, f * 0.8}, {0.15, f * 1.15}, {l, f * 1.05}},
          {{0, 0}, {0.06, 1}, {l - 0.3, 0.8}, {l, 0}},
          Wave::saw,
          5 + 2 * r(),
          0.025};
    Clip c = voz(l, v);
    falar(c, {{0, kVogalE}, {0.25, kVogalE}, {l, kVogalI}});
    normalize(c, 0.4);
    mix(out, c, at);
  }
  normalize(out, 0.7);
  return out;
}

// A cry: "buá, buá, buáááá", wobbling and falling.
Clip taunt_choro() {
  Clip out;
  const double at[3] = {0, 0.32, 0.64}, len[3] = {0.26, 0.26, 0.8};
  for (int k = 0; k < 3; ++k) {
    const double l = len[k], f = k == 2 ? 560 : 520;
    // A soft "b-u" opening into a loud "á" that falls.
    Voz v{{{0, f * 0.85}, {0.07, f}, {l, f * (k == 2 ? 0.66 : 0.85)}},
          {{0, 0}, {0.04, 0.3}, {0.09, 1}, {l - 0.08, 0.8}, {l, 0}},
          Wave::saw,
          7.5,
          0.04};
    Clip c = voz(l, v);
    falar(c, {{0, kVogalU}, {0.07, kVogalA}, {l, kVogalA}});
    Clip sob = noise(l, 0.04, 60u + unsigned(k));
    ressoar(sob, 1200, 1500);
    shape(sob, v.volume);
    mix(c, sob);
    mix(out, c, at[k]);
  }
  normalize(out, 0.65);
  return out;
}

// The crazy warble: a wide, fast wobble of pitch that climbs and dives.
Clip taunt_louco() {
  Voz v{{{0, 380}, {0.3, 900}, {0.55, 320}, {0.85, 850}, {1.1, 300}},
        {{0, 0}, {0.03, 1}, {0.95, 1}, {1.1, 0}},
        Wave::triangle,
        11,
        0.2};
  Clip c = voz(1.1, v);
  lowpass(c, 3000);
  normalize(c, 0.65);
  return c;
}

// An angry grumble: a low, rolling "grrr... hmph!".
Clip taunt_bravo() {
  Clip out = silence(1.0);
  Voz grr{
      {{0, 88}, {0.4, 118}}, {{0, 0}, {0.05, 1}, {0.35, 1}, {0.42, 0}}, Wave::saw, 0, 0, 27, 0.8};
  Clip a = voz(0.42, grr);
  falar(a, {{0, kVogalGrr}});
  mix(out, a);
  Voz hmph{
      {{0, 125}, {0.5, 78}}, {{0, 0}, {0.04, 1}, {0.3, 0.8}, {0.5, 0}}, Wave::saw, 0, 0, 24, 0.6};
  Clip b = voz(0.5, hmph);
  falar(b, {{0, kVogalGrr}, {0.3, kVogalO}});
  mix(out, b, 0.48);
  lowpass(out, 2500);
  normalize(out, 0.7);
  return out;
}

// "Ya-hoo!": a short "ya", a breath, a high "hoo" that yodels down.
Clip taunt_yahoo() {
  Clip out = silence(0.95);
  Clip ya =
      voz(0.22,
          {{{0, 300}, {0.22, 420}}, {{0, 0}, {0.03, 1}, {0.17, 1}, {0.22, 0}}, Wave::saw, 6, 0.01});
  falar(ya, {{0, kVogalI}, {0.08, kVogalA}});
  mix(out, ya);
  Clip h = noise(0.06, 0.3, 71);
  ressoar(h, 1400, 1200);
  envelope(h, 0.02, 0.01, 1, 0.03);
  mix(out, h, 0.22);
  Clip hoo = voz(0.67, {{{0, 620}, {0.12, 740}, {0.67, 460}},
                        {{0, 0}, {0.03, 1}, {0.45, 0.9}, {0.67, 0}},
                        Wave::saw,
                        6.5,
                        0.025});
  falar(hoo, {{0, kVogalU}, {0.67, kVogalO}});
  mix(out, hoo, 0.27);
  normalize(out, 0.7);
  return out;
}

// Laughter: "ha-ha-ha-ha-ha", each "h" a breath, faster and lower as it goes.
Clip taunt_risada() {
  Clip out;
  double at = 0;
  for (int k = 0; k < 6; ++k) {
    const double f = 340 - 22 * k, l = 0.13 - 0.008 * k;
    Clip h = noise(0.035, 0.5, 40u + unsigned(k));
    ressoar(h, 1300, 1400);
    envelope(h, 0.01, 0.005, 1, 0.01);
    mix(out, h, at);
    Clip a = voz(
        l,
        {{{0, f * 1.06}, {l, f * 0.92}}, {{0, 0}, {0.015, 1}, {l * 0.6, 0.8}, {l, 0}}, Wave::saw});
    falar(a, {{0, kVogalA}});
    mix(out, a, at + 0.03, 3);
    at += l + 0.06 - 0.004 * k;
  }
  envelope(out, 0, 0, 1, 0.03);  // the last "ha" rings on in its resonances
  normalize(out, 0.7);
  return out;
}

// The camera: the shutter's click and clack, then the film winding on.
Clip taunt_foto() {
  Clip out = silence(0.55);
  auto clique = [](std::uint32_t seed, double f) {
    Clip c = noise(0.04, 1, seed);
    ressoar(c, f, 1800);
    decay(c, 0.005);
    Clip thunk =
        voz(0.04, {{{0, 260}, {0.04, 140}}, {{0, 0}, {0.002, 0.6}, {0.04, 0}}, Wave::sine});
    mix(c, thunk);
    return c;
  };
  mix(out, clique(5, 4200));
  mix(out, clique(9, 3000), 0.075, 0.8);
  Voz whir{{{0, 520}, {0.3, 780}},
           {{0, 0}, {0.05, 0.25}, {0.25, 0.25}, {0.3, 0}},
           Wave::saw,
           0,
           0,
           45,
           0.6};
  Clip w = voz(0.3, whir);
  lowpass(w, 2200);
  mix(out, w, 0.2);
  normalize(out, 0.7);
  return out;
}

// The deal chime: a register's click, then two bright bells ringing out.
Clip taunt_deal() {
  Clip out = silence(1.2);
  Clip click = noise(0.02, 1, 23);
  ressoar(click, 5000, 2500);
  decay(click, 0.003);
  mix(out, click, 0, 0.5);
  mix(out, sino(note_freq(88), 1.1, 0.5), 0.03);   // E6
  mix(out, sino(note_freq(95), 1.0, 0.45), 0.16);  // B6
  envelope(out, 0.001, 0.01, 1, 0.2);
  normalize(out, 0.65);
  return out;
}

// A facepalm: the slap of a hand on a forehead, then a weary sigh.
Clip taunt_facepalm() {
  Clip out = silence(0.75);
  Clip crack = noise(0.08, 1, 77);
  ressoar(crack, 1600, 2600);
  decay(crack, 0.012);
  mix(out, crack, 0, 1.4);
  Clip thud = voz(0.12, {{{0, 210}, {0.12, 90}}, {{0, 0}, {0.002, 0.8}, {0.12, 0}}, Wave::sine});
  decay(thud, 0.03);
  mix(out, thud);
  Clip sigh = noise(0.45, 0.5, 78);
  falar(sigh, {{0, kVogalA}, {0.45, kVogalO}});
  envelope(sigh, 0.08, 0.05, 0.8, 0.3);
  mix(out, sigh, 0.25, 0.25);
  normalize(out, 0.7);
  return out;
}

// A stand-in for a spoken letter: a short two-note call of the letter's own pitch.
Clip letter_tone(char letter) {
  int k = letter - 'a';
  int base = 60 + (k * 5) % 24;
  return jingle({base, base + 7}, 0.16, Wave::triangle, 0.2);
}

}  // namespace

std::vector<float> load_voice_clip(const std::string& dir, char letter) {
  if (dir.empty()) return {};
  std::string path = dir + "/" + letter + ".wav";
  std::vector<float> out = sound_load_wav(path);
  // The speaker's silence before and after the letter would only delay the game.
  std::size_t a = 0, b = out.size();
  while (a < b && std::abs(out[a]) < 0.01f) ++a;
  while (b > a && std::abs(out[b - 1]) < 0.01f) --b;
  std::size_t pad = kRate / 50;
  a = a > pad ? a - pad : 0;
  b = std::min(out.size(), b + pad);
  return std::vector<float>(out.begin() + long(a), out.begin() + long(b));
}

void register_game_fonts_and_sounds() {
  // Fonts: bold faces for everything read at a glance, sized to their places.
  const std::string bold = font_file("DejaVuSans-Bold.ttf"), plain = font_file("DejaVuSans.ttf");
  struct F {
    const char* name;
    const std::string* face;
    int size;
    int shift_x = 0, shift_y = 0;
  };
  // The letter tiles' fonts: one size for the whole alphabet. "W" has its own
  // font because the room writes it lower (and on the board further right)
  // than its neighbours; that font's shift puts it back in line with them.
  const F fonts[] = {
      {"font_padrao", &plain, 28},
      {"font0", &bold, 34},
      {"font_quadro", &bold, 54},
      {"font_quadro2", &bold, 54, -8, -20},  // "W" on the board
      // The keys' letters stand in from their points, so that the caps round
      // them keep clear of the screen's left and top edges (the first keys'
      // points lie 11 px from the left edge, the first row's above the top).
      // The rooms write "W" 12 px (the fast duel 16 px) lower than its row:
      // its font meets both halfway, a size smaller to fit the narrower caps.
      {"font_tecla", &bold, 50, 14, 18},
      {"font_tecla2", &bold, 47, 14, 18 - 12},  // "W" on the keys
      {"font_tempo", &bold, 40},
      {"font_tempo_online", &bold, 36},
      {"font_msg", &bold, 36},
      {"font_msg_grande", &bold, 48},
      {"font_msg_personagem", &bold, 32},
      {"font_msg_sem_moedas", &bold, 32},
      {"font_moedas_grande", &bold, 52},
      {"font_placar", &bold, 30},
      {"font_pre_game", &bold, 120},
      {"font_preco_roupa", &bold, 26},
      {"font_responder_info", &bold, 40},
      {"font_roda", &bold, 40},
      {"font_sf", &bold, 40},
      {"font_sf_pontos", &bold, 28},
  };
  for (auto& f : fonts) font_register(f.name, *f.face, f.size, f.shift_x, f.shift_y);

  // Effects.
  add("snd_coin", [=] { return coin(); });
  add("snd_certo", [=] { return jingle({72, 76, 79, 84}, 0.09, Wave::square, 0.35); });
  add("snd_erro", [=] { return buzzer(); });
  add("snd_rodou", [=] { return spin_ticks(); });
  add("snd_muito_bem", [=] { return cheer(); });
  add("snd_perdeu_tudo", [=] { return sad_trombone(); });
  add("snd_quantas_tem", [=] {
    return jingle({67, 71, 74, 76}, 0.13, Wave::triangle, 0.3);
  });  // a rising question

  // The host's prompts and comments: short calls that differ from each other.
  const std::vector<std::vector<int>> letra = {{67, 72}, {64, 67, 72}, {72, 67, 72}, {69, 74}};
  for (int i = 0; i < 4; ++i)
    add("snd_letra" + std::to_string(i + 1),
        [=] { return jingle(letra[std::size_t(i)], 0.14, Wave::triangle); });
  for (int i = 0; i < 11; ++i) {
    int b = 60 + (i * 3) % 12;
    add("snd_palavra" + std::to_string(i + 1), [=] {
      return jingle({b, b + 4, b + 7, b + 4 + (i % 3) * 3}, 0.1, Wave::square, 0.3);
    });
  }
  const std::vector<std::vector<int>> roda = {
      {60, 64, 67, 72}, {67, 72, 76}, {72, 71, 72, 79}, {65, 69, 72, 77}};
  for (int i = 0; i < 4; ++i)
    add("snd_roda" + std::to_string(i + 1), [=] { return jingle(roda[std::size_t(i)], 0.1); });
  add("snd_passa_vez_1", [=] { return jingle({72, 67}, 0.22, Wave::triangle, 0.4); });
  add("snd_passa_vez_2", [=] { return jingle({71, 66, 62}, 0.18, Wave::triangle, 0.4); });

  // Letter announcements: the spoken clip when the build made one, else a tone.
  for (char c = 'a'; c <= 'z'; ++c)
    add(std::string("snd_letra_") + c, [c] {
      Clip v = load_voice_clip(VELMORA_VOICE_DIR, c);
      return v.empty() ? letter_tone(c) : v;
    });

  // Music: the theme and its faster twin for the last seconds.
  const std::vector<Note> melody = {{72, 1},   {76, 0.5}, {79, 0.5}, {84, 1}, {79, 1},
                                    {77, 0.5}, {76, 0.5}, {74, 1},   {72, 1}, {-1, 1},
                                    {74, 1},   {77, 0.5}, {81, 0.5}, {84, 1}, {83, 1},
                                    {81, 0.5}, {79, 0.5}, {77, 1},   {79, 2}, {-1, 1}};
  const std::vector<Note> bass = {{48, 1}, {55, 1}, {48, 1}, {55, 1},
                                  {53, 1}, {60, 1}, {55, 1}, {50, 1}};
  add("snd_tema", [=] { return tune(melody, bass, 132); });
  add("snd_tema_rapido", [=] { return tune(melody, bass, 176); });

  // Taunts: each recognisable at once, and peaking well below full scale.
  add("snd_taunt_uau", [] { return taunt_uau(); });
  add("snd_taunt_assovio", [] { return taunt_assovio(); });
  add("snd_taunt_arrasou", [] { return taunt_arrasou(); });
  add("snd_taunt_choro", [] { return taunt_choro(); });
  add("snd_taunt_beijo", [] { return taunt_beijo(); });
  add("snd_taunt_louco", [] { return taunt_louco(); });
  add("snd_taunt_bravo", [] { return taunt_bravo(); });
  add("snd_taunt_vaia", [] { return taunt_vaia(); });
  add("snd_taunt_yahoo", [] { return taunt_yahoo(); });
  add("snd_taunt_risada", [] { return taunt_risada(); });
  add("snd_taunt_deal", [] { return taunt_deal(); });
  add("snd_taunt_facepalm", [] { return taunt_facepalm(); });
  add("snd_taunt_foto", [] { return taunt_foto(); });

  // The mascots' own calls.
  add("snd_porco", [=] { return warble(260, 180, 0.35, 30, 0.6, Wave::saw); });
  add("snd_mosquito", [=] { return buzz(620, 1.0, 28); });
  add("snd_pernilongo", [=] { return buzz(880, 1.0, 40); });
  add("snd_morcego", [=] { return chirps(4, 3200, 2200, 0.05, 0.06); });
  add("snd_galinha", [=] { return chirps(5, 700, 500, 0.07, 0.08); });
  add("snd_tucano", [=] { return warble(420, 300, 0.5, 12, 0.7, Wave::square); });
}

void set_stand_in_texts() {
  StandInTexts& t = stand_in_texts();
  t.video_title = "VÍDEO DE RECOMPENSA";
  t.video_watching = "Assistindo ao vídeo...";
  t.ok = "OK";
  t.cancel = "CANCELAR";
  t.yes = "SIM";
  t.no = "NÃO";
  t.achievements = "CONQUISTAS";
  t.leaderboards = "PLACARES";
  t.achievement_row = "Conquista ";
  t.nothing_yet = "Nada por aqui ainda.";
  t.tap_to_close = "Toque para fechar";
}

}  // namespace velmora
