#pragma once
// Small sound synthesis helpers: clips are mono float samples at 44100 Hz.
#include <cstdint>
#include <string>
#include <vector>

namespace velmora::synth {

constexpr int kRate = 44100;
using Clip = std::vector<float>;

enum class Wave { sine, square, triangle, saw };

// While one of these lives on a thread, the helpers there only work out
// lengths: clips come back silent and the filters leave them alone, so a
// sound's length is known for the price of its shape, not of its samples.
class Measuring {
 public:
  Measuring();
  ~Measuring();
  Measuring(const Measuring&) = delete;
  Measuring& operator=(const Measuring&) = delete;

 private:
  bool was_;
};
bool measuring();

Clip silence(double seconds);
Clip tone(double freq, double seconds, double amp = 0.5, Wave w = Wave::sine);
// Frequency gliding from f0 to f1 (exponentially) over the clip.
Clip sweep(double f0, double f1, double seconds, double amp = 0.5, Wave w = Wave::sine);
Clip noise(double seconds, double amp = 0.5, std::uint32_t seed = 1);
// Attack, decay to the sustain level, release at the end (seconds; level 0..1).
void envelope(Clip& c, double attack, double decay, double sustain, double release);
// Fades the whole clip out exponentially (a plucked or struck sound).
void decay(Clip& c, double half_life);
// Adds c into `into` starting at `at` seconds, growing it when needed.
void mix(Clip& into, const Clip& c, double at = 0, double gain = 1);
Clip concat(const std::vector<Clip>& parts);
// Scales so that the loudest sample is `peak`.
void normalize(Clip& c, double peak = 0.8);
// Loudness swinging between 1 - 2 * depth and 1 at rate_hz (a wobble, a warble).
void tremolo(Clip& c, double rate_hz, double depth);
// One-pole low-pass, to soften noise and square waves.
void lowpass(Clip& c, double cutoff_hz);

double note_freq(int midi);  // 69 = A4 = 440 Hz

// A tune: notes as (midi, beats), midi < 0 is a rest; with a bass line and
// a light beat. Its length is a whole number of bars, so it loops cleanly.
struct Note {
  int midi;
  double beats;
};
Clip tune(const std::vector<Note>& melody, const std::vector<Note>& bass, double bpm,
          Wave lead = Wave::square);

}  // namespace velmora::synth
