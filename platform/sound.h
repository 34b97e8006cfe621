#pragma once
// Sounds by name: play with a priority and a loop flag, stop, is-playing.
// The window build plays them through SDL2_mixer; tests and --headless use a
// silent recorder that keeps each clip's real length.
#include <memory>
#include <string>
#include <vector>

namespace velmora {

struct SoundDef {
  std::string name;
  std::vector<float> samples;  // mono, 44100 Hz, -1..1
  double seconds() const { return double(samples.size()) / 44100.0; }
};

void sound_register(SoundDef def);
const SoundDef* sound_find(const std::string& name);
std::vector<std::string> sound_names();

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
    double left;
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
