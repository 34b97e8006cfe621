#pragma once
// Sounds by name: play with a priority and a loop flag, stop, is-playing.
// The window build plays them through SDL2_mixer; tests and --headless use a
// silent recorder that keeps each clip's real length.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

// A sound given with its samples (mono, 44100 Hz, -1..1).
struct SoundDef {
  std::string name;
  std::vector<float> samples;
};
using SoundSamples = std::shared_ptr<const std::vector<float>>;

void sound_register(SoundDef def);
// A sound made only when something needs its samples (or ahead of time, in
// the background): start-up pays nothing for it, and a silent run never
// makes it at all. `make` must be safe to run on another thread.
void sound_register(const std::string& name, std::function<std::vector<float>()> make);
bool sound_exists(const std::string& name);
// A WAV file's samples as a SoundDef holds them (mono, 44100 Hz, -1..1);
// empty when the file is missing or cannot be decoded.
std::vector<float> sound_load_wav(const std::string& path);
std::vector<std::string> sound_names();
// The samples, made now when they are not yet; null for an unknown name.
SoundSamples sound_samples(const std::string& name);
// The samples if they are made already, else null (and, while the background
// maker runs, the sound goes to the front of its queue). Never waits.
SoundSamples sound_samples_ready(const std::string& name);
// The length in seconds, found without making the sound (the synthesis runs
// in its measuring mode); -1 for an unknown name.
double sound_seconds(const std::string& name);
// Makes every sound not made yet on a thread of its own, the ones asked for
// first; sound_stop_background() (also run at exit) waits for it to end.
void sound_prepare_in_background();
void sound_stop_background();
// How many sounds were really made (their samples), for tests and benchmarks;
// a sound forgotten and made again counts again.
std::size_t sound_made_count();
// Made samples are kept within a budget of memory: beyond it the sounds asked
// for longest ago are forgotten (and made again when asked again); the
// background maker makes ahead only up to half of it. Sounds given with their
// samples (no recipe) are never forgotten.
void sound_set_budget(std::size_t bytes);
std::size_t sound_budget();
std::size_t sound_bytes();  // of the samples kept now
// Forgets a sound's samples now (a player that keeps its own copy, in the
// device's format, needs them no more); it is made again when asked.
void sound_forget(const std::string& name);

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Returns a handle (> 0), or -1 when nothing could play.
  virtual int play(const std::string& name, int priority, bool loop) = 0;
  virtual void stop(const std::string& name) = 0;
  virtual void stop_handle(int handle) = 0;
  virtual bool is_playing(const std::string& name) = 0;
  virtual void stop_all() = 0;
  // Advances the recorder's clock by one frame (the mixer runs on its own).
  virtual void tick(double seconds) {}
};

// Silent recorder: remembers what plays and for how long.
class RecordingAudio : public AudioBackend {
 public:
  struct Voice {
    int handle;
    std::string name;
    int priority;
    bool loop;
    double left;  // seconds still to play; unused (0) for a loop
  };
  int play(const std::string& name, int priority, bool loop) override;
  void stop(const std::string& name) override;
  void stop_handle(int handle) override;
  bool is_playing(const std::string& name) override;
  void stop_all() override;
  void tick(double seconds) override;
  std::vector<std::string> played;  // every play, in order
  std::vector<Voice> voices;
  int channels = 32;

 private:
  int next_ = 1;
};

void audio_set_backend(AudioBackend* b);
AudioBackend& audio();
bool audio_is_default();  // no backend was set
int audio_play_sound(const std::string& name, int priority, bool loop);
void audio_stop_sound(const std::string& name);
bool audio_is_playing(const std::string& name);
void audio_stop_all();

}  // namespace velmora
