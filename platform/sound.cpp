#include "platform/sound.h"

#include <algorithm>
#include <unordered_map>

namespace velmora {

static std::unordered_map<std::string, SoundDef>& sounds() {
  static std::unordered_map<std::string, SoundDef> r;
  return r;
}

void sound_register(SoundDef def) {
  std::string n = def.name;
  sounds()[n] = std::move(def);
}
const SoundDef* sound_find(const std::string& name) {
  auto it = sounds().find(name);
  return it == sounds().end() ? nullptr : &it->second;
}
std::vector<std::string> sound_names() {
  std::vector<std::string> v;
  for (auto& [k, _] : sounds()) v.push_back(k);
  std::sort(v.begin(), v.end());
  return v;
}

int RecordingAudio::play(const std::string& name, int priority, bool loop) {
  played.push_back(name);
  const SoundDef* d = sound_find(name);
  double len = d ? d->seconds() : 0.5;
  if (int(voices.size()) >= channels) {
    auto low = std::min_element(voices.begin(), voices.end(), [](const Voice& a, const Voice& b) {
      return a.priority < b.priority;
    });
    if (low->priority > priority) return -1;
    voices.erase(low);
  }
  int h = next_++;
  voices.push_back({h, name, priority, loop, len});
  return h;
}
void RecordingAudio::stop(const std::string& name) {
  voices.erase(
      std::remove_if(voices.begin(), voices.end(), [&](const Voice& v) { return v.name == name; }),
      voices.end());
}
void RecordingAudio::stop_handle(int handle) {
  voices.erase(std::remove_if(voices.begin(), voices.end(),
                              [&](const Voice& v) { return v.handle == handle; }),
               voices.end());
}
bool RecordingAudio::is_playing(const std::string& name) {
  return std::any_of(voices.begin(), voices.end(), [&](const Voice& v) { return v.name == name; });
}
void RecordingAudio::stop_all() { voices.clear(); }
void RecordingAudio::tick(double seconds) {
  for (auto& v : voices)
    if (!v.loop) v.left -= seconds;
  voices.erase(std::remove_if(voices.begin(), voices.end(),
                              [](const Voice& v) { return !v.loop && v.left <= 1e-9; }),
               voices.end());
}

static RecordingAudio& fallback() {
  static RecordingAudio f;
  return f;
}
static AudioBackend*& backend() {
  static AudioBackend* b = &fallback();
  return b;
}
void audio_set_backend(AudioBackend* b) { backend() = b ? b : &fallback(); }
bool audio_is_default() { return backend() == &fallback(); }
AudioBackend& audio() { return *backend(); }
int audio_play_sound(const std::string& name, int priority, bool loop) {
  return audio().play(name, priority, loop);
}
void audio_stop_sound(const std::string& name) { audio().stop(name); }
bool audio_is_playing(const std::string& name) { return audio().is_playing(name); }
void audio_stop_all() { audio().stop_all(); }

}  // namespace velmora
