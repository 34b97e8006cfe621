#include "platform/sound.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "platform/synth.h"

namespace velmora {

namespace {

struct Entry {
  std::function<std::vector<float>()> make;  // empty for a sound given with its samples
  SoundSamples samples;                      // null until made
  double seconds = -1;                       // known length; -1: not measured yet
  bool making = false;
  unsigned generation = 0;  // a sound registered again while being made keeps the new one
  std::uint64_t used = 0;   // when its samples were last handed out
};

struct Bank {
  std::mutex m;
  std::condition_variable cv;
  std::unordered_map<std::string, Entry> sounds;
  std::vector<std::string> order;  // as registered: what the background makes next
  std::deque<std::string> wanted;  // asked for before they were made: made first
  std::thread worker;
  bool stopping = false;
  unsigned generation = 0;
  std::size_t made = 0;
  std::size_t bytes = 0;  // of the made samples kept (recipes' only)
  std::size_t budget = std::size_t(4) << 20;
  std::uint64_t tick = 0;
  ~Bank() { stop(); }
  void stop() {
    {
      std::lock_guard<std::mutex> l(m);
      stopping = true;
    }
    cv.notify_all();
    if (worker.joinable()) worker.join();
    std::lock_guard<std::mutex> l(m);
    stopping = false;
    wanted.clear();
  }
};

Bank& bank() {
  static Bank b;
  return b;
}

std::size_t bytes_of(const SoundSamples& s) { return s ? s->size() * sizeof(float) : 0; }

// With the lock held: the samples of a made sound handed out now.
SoundSamples hand_out(Bank& b, Entry& e) {
  e.used = ++b.tick;
  return e.samples;
}

// With the lock held: forgets the sounds asked for longest ago until the kept
// samples fit the budget; `keep` (just made) stays.
void trim(Bank& b, const std::string& keep) {
  while (b.bytes > b.budget) {
    Entry* oldest = nullptr;
    for (auto& [name, e] : b.sounds)
      if (e.make && e.samples && name != keep && (!oldest || e.used < oldest->used)) oldest = &e;
    if (!oldest) return;
    b.bytes -= bytes_of(oldest->samples);
    oldest->samples.reset();
  }
}

// With the lock held: makes the sound (dropping the lock while it runs) or
// waits for the thread already making it.
SoundSamples make_locked(Bank& b, std::unique_lock<std::mutex>& l, const std::string& name) {
  for (;;) {
    auto it = b.sounds.find(name);
    if (it == b.sounds.end()) return nullptr;
    Entry& e = it->second;
    if (e.samples) return hand_out(b, e);
    if (!e.making) break;
    b.cv.wait(l);
  }
  Entry& e = b.sounds[name];
  e.making = true;
  auto make = e.make;
  unsigned gen = e.generation;
  l.unlock();
  auto made = std::make_shared<const std::vector<float>>(make());
  l.lock();
  auto it = b.sounds.find(name);
  if (it != b.sounds.end() && it->second.generation == gen) {
    it->second.samples = made;
    it->second.seconds = double(made->size()) / synth::kRate;
    it->second.making = false;
    it->second.used = ++b.tick;
    ++b.made;
    b.bytes += bytes_of(made);
    trim(b, name);
  }
  b.cv.notify_all();
  return made;
}

void put(const std::string& name, Entry e) {
  Bank& b = bank();
  std::lock_guard<std::mutex> l(b.m);
  e.generation = ++b.generation;
  auto old = b.sounds.find(name);
  if (old == b.sounds.end())
    b.order.push_back(name);
  else if (old->second.make)
    b.bytes -= bytes_of(old->second.samples);
  if (e.make) b.bytes += bytes_of(e.samples);
  b.sounds[name] = std::move(e);
  b.cv.notify_all();
}

void background(Bank& b) {
  std::unique_lock<std::mutex> l(b.m);
  std::size_t next = 0;
  while (!b.stopping) {
    std::string name;
    while (!b.wanted.empty() && name.empty()) {
      auto it = b.sounds.find(b.wanted.front());
      if (it != b.sounds.end() && !it->second.samples && !it->second.making)
        name = b.wanted.front();
      b.wanted.pop_front();
    }
    // Ahead of being asked, only into half the budget: what is made ahead
    // never makes the bank forget anything.
    while (name.empty() && next < b.order.size() && b.bytes < b.budget / 2) {
      auto it = b.sounds.find(b.order[next++]);
      if (it != b.sounds.end() && !it->second.samples && !it->second.making) name = it->first;
    }
    if (name.empty()) {  // everything is made: wait for a new sound or the end
      b.cv.wait(l);
      continue;
    }
    make_locked(b, l, name);
  }
}

}  // namespace

void sound_register(SoundDef def) {
  Entry e;
  e.seconds = double(def.samples.size()) / synth::kRate;
  e.samples = std::make_shared<const std::vector<float>>(std::move(def.samples));
  put(def.name, std::move(e));
}

void sound_register(const std::string& name, std::function<std::vector<float>()> make) {
  Entry e;
  e.make = std::move(make);
  put(name, std::move(e));
}

bool sound_exists(const std::string& name) {
  Bank& b = bank();
  std::lock_guard<std::mutex> l(b.m);
  return b.sounds.count(name) != 0;
}

std::vector<std::string> sound_names() {
  Bank& b = bank();
  std::lock_guard<std::mutex> l(b.m);
  std::vector<std::string> v;
  for (auto& [k, _] : b.sounds) v.push_back(k);
  std::sort(v.begin(), v.end());
  return v;
}

SoundSamples sound_samples(const std::string& name) {
  Bank& b = bank();
  std::unique_lock<std::mutex> l(b.m);
  return make_locked(b, l, name);
}

SoundSamples sound_samples_ready(const std::string& name) {
  Bank& b = bank();
  std::unique_lock<std::mutex> l(b.m);
  auto it = b.sounds.find(name);
  if (it == b.sounds.end()) return nullptr;
  if (it->second.samples) return hand_out(b, it->second);
  // With no background maker there is nobody to wait for: make it here.
  if (!b.worker.joinable()) return make_locked(b, l, name);
  b.wanted.push_back(name);
  l.unlock();
  b.cv.notify_all();
  return nullptr;
}

double sound_seconds(const std::string& name) {
  Bank& b = bank();
  std::unique_lock<std::mutex> l(b.m);
  auto it = b.sounds.find(name);
  if (it == b.sounds.end()) return -1;
  if (it->second.seconds >= 0) return it->second.seconds;
  auto make = it->second.make;
  unsigned gen = it->second.generation;
  l.unlock();
  double seconds;
  {
    synth::Measuring measuring;  // the clip's length only: no sample is computed
    seconds = double(make().size()) / synth::kRate;
  }
  l.lock();
  it = b.sounds.find(name);
  if (it != b.sounds.end() && it->second.generation == gen && it->second.seconds < 0)
    it->second.seconds = seconds;
  return seconds;
}

void sound_prepare_in_background() {
  Bank& b = bank();
  std::lock_guard<std::mutex> l(b.m);
  if (b.worker.joinable()) return;
  b.worker = std::thread([&b] { background(b); });
}

void sound_stop_background() { bank().stop(); }

std::size_t sound_made_count() {
  Bank& b = bank();
  std::lock_guard<std::mutex> l(b.m);
  return b.made;
}

void sound_set_budget(std::size_t bytes) {
  Bank& b = bank();
  std::lock_guard<std::mutex> l(b.m);
  b.budget = bytes;
  trim(b, "");
}
std::size_t sound_budget() {
  Bank& b = bank();
  std::lock_guard<std::mutex> l(b.m);
  return b.budget;
}
std::size_t sound_bytes() {
  Bank& b = bank();
  std::lock_guard<std::mutex> l(b.m);
  return b.bytes;
}

void sound_forget(const std::string& name) {
  Bank& b = bank();
  std::lock_guard<std::mutex> l(b.m);
  auto it = b.sounds.find(name);
  if (it == b.sounds.end() || !it->second.make || !it->second.samples) return;
  b.bytes -= bytes_of(it->second.samples);
  it->second.samples.reset();
}

int RecordingAudio::play(const std::string& name, int priority, bool loop) {
  played.push_back(name);
  // A loop plays until stopped, so its length is never asked for: measuring
  // the theme alone was a fifth of a headless start.
  double len = loop ? 0 : sound_seconds(name);
  if (len < 0) len = 0.5;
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
