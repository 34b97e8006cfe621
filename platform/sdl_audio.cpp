/*
 * Plays named sounds through the mixer, converting each to the device's format when first needed
 * and caching the result within a byte budget. A play gets its clip from chunk(); if the samples
 * are not ready, the request joins waiting_ and tick() starts it later under the handle already
 * given out, so such sounds depend on tick() being called. The cache is trimmed against the
 * channel table and the waiting list, so a clip that either still needs stays in memory.
 */
#include "platform/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/sdl_libs.h"

namespace velmora {

std::unique_ptr<SdlAudio> SdlAudio::open(std::string* error) {
  const MixerLib* mix = mixer_lib(error);
  if (!mix) return nullptr;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = std::string("no audio: ") + SDL_GetError();
    return nullptr;
  }
  if (mix->OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    if (error) *error = std::string("no audio device: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlAudio> a(new SdlAudio(mix));
  int ch = 0;
  mix->QuerySpec(&a->freq_, &a->format_, &ch);
  a->channels_ = ch;
  mix->AllocateChannels(kChannels);
  return a;
}

// Channels halt first, then chunks are freed while the mixer is still open, and only then do the
// sample buffers go, since the chunks point into them.
SdlAudio::~SdlAudio() {
  mix_->HaltChannel(-1);
  for (auto& [k, c] : clips_)
    if (c->chunk) mix_->FreeChunk(c->chunk);
  clips_.clear();
  mix_->CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A null result with *ready true is final: the sound is unknown, empty or could not be converted.
// The last two are cached with a null chunk, so they are not converted again on each play.
Mix_Chunk* SdlAudio::chunk(const std::string& name, bool* ready) {
  *ready = true;
  auto it = clips_.find(name);
  if (it != clips_.end()) {
    it->second->used = ++tick_;
    return it->second->chunk;
  }
  if (!sound_exists(name)) return nullptr;
  SoundSamples samples = sound_samples_ready(name);
  if (!samples) {
    *ready = false;
    return nullptr;
  }
  auto clip = std::make_unique<Clip>();
  if (!samples->empty()) {
    // Mono float at 44100 Hz into whatever the device took.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, 44100, format_, Uint8(channels_), freq_) >= 0) {
      std::size_t bytes = samples->size() * sizeof(float);
      cvt.len = int(bytes);
      // The conversion runs in place and may grow on the way, so the buffer gets len_mult times
      // the input. For 1000 samples, 4000 bytes go in, and 16-bit stereo at the same rate takes
      // 1000 * 2 * 2 = 4000 bytes out.
      clip->data.resize(bytes * std::size_t(cvt.len_mult));
      std::memcpy(clip->data.data(), samples->data(), bytes);
      cvt.buf = clip->data.data();
      if (cvt.needed == 0 || SDL_ConvertAudio(&cvt) == 0) {
        clip->data.resize(std::size_t(cvt.needed ? cvt.len_cvt : cvt.len));
        // QuickLoad_RAW does not copy: the chunk refers to clip->data, which must not be resized
        // from here on and must outlive the chunk.
        clip->chunk = mix_->QuickLoad_RAW(clip->data.data(), Uint32(clip->data.size()));
      }
    }
  }
  Mix_Chunk* c = clip->chunk;
  clip->used = ++tick_;
  clip_bytes_ += clip->data.size();
  clips_[name] = std::move(clip);
  // The clip is the mixer's own copy: the bank may forget its samples.
  sound_forget(name);
  trim(name);
  return c;
}

void SdlAudio::trim(const std::string& keep) {
  while (clip_bytes_ > clip_budget_) {
    auto oldest = clips_.end();
    for (auto it = clips_.begin(); it != clips_.end(); ++it) {
      const std::string& n = it->first;
      bool in_use = n == keep || std::any_of(waiting_.begin(), waiting_.end(),
                                             [&](const Waiting& w) { return w.name == n; });
      for (int i = 0; i < kChannels && !in_use; ++i) in_use = chans_[i].name == n && busy(i);
      if (!in_use && (oldest == clips_.end() || it->second->used < oldest->second->used))
        oldest = it;
    }
    // Everything left is in use, so the cache stays over budget until a later trim.
    if (oldest == clips_.end()) return;
    if (oldest->second->chunk) mix_->FreeChunk(oldest->second->chunk);
    clip_bytes_ -= oldest->second->data.size();
    clips_.erase(oldest);
  }
}

// The handle stays set after a sound ends by itself, so the mixer has to be asked too.
bool SdlAudio::busy(int ch) const { return chans_[ch].handle != 0 && mix_->Playing(ch); }

int SdlAudio::play(const std::string& name, int priority, bool loop) {
  bool ready;
  Mix_Chunk* c = chunk(name, &ready);
  if (!ready) {
    // The waiting entry takes the same number that the next line returns, so stop_handle() works
    // before the sound has started.
    waiting_.push_back({name, priority, loop, next_});
    return next_++;
  }
  if (!c) return -1;
  return start(c, name, priority, loop, next_++);
}

int SdlAudio::start(Mix_Chunk* c, const std::string& name, int priority, bool loop, int handle) {
  int ch = -1;
  for (int i = 0; i < kChannels && ch < 0; ++i)
    if (!busy(i)) ch = i;
  if (ch < 0) {
    int low = 0;
    for (int i = 1; i < kChannels; ++i)
      if (chans_[i].priority < chans_[low].priority) low = i;
    // With all channels busy and a lowest priority of 5, a new sound of 5 takes that channel and
    // one of 4 is refused.
    if (chans_[low].priority > priority) return -1;
    ch = low;
    mix_->HaltChannel(ch);
  }
  if (mix_->PlayChannelTimed(ch, c, loop ? -1 : 0, -1) < 0) return -1;
  chans_[ch] = {name, priority, handle};
  return handle;
}

void SdlAudio::tick(double) {
  for (std::size_t i = 0; i < waiting_.size();) {
    bool ready;
    Mix_Chunk* c = chunk(waiting_[i].name, &ready);
    if (!ready) {
      ++i;
      continue;
    }
    // Copied before the erase, which invalidates the entry; i stays put because the next entry
    // moves into its place.
    Waiting w = waiting_[i];
    waiting_.erase(waiting_.begin() + long(i));
    if (c) start(c, w.name, w.priority, w.loop, w.handle);
  }
}

void SdlAudio::stop(const std::string& name) {
  std::erase_if(waiting_, [&](const Waiting& w) { return w.name == name; });
  for (int i = 0; i < kChannels; ++i)
    if (chans_[i].handle && chans_[i].name == name) {
      mix_->HaltChannel(i);
      chans_[i] = {};
    }
}

void SdlAudio::stop_handle(int handle) {
  std::erase_if(waiting_, [&](const Waiting& w) { return w.handle == handle; });
  // Unused channels hold handle 0, so the check for a positive handle keeps 0 from matching them.
  for (int i = 0; i < kChannels; ++i)
    if (handle > 0 && chans_[i].handle == handle) {
      mix_->HaltChannel(i);
      chans_[i] = {};
    }
}

bool SdlAudio::is_playing(const std::string& name) {
  for (const Waiting& w : waiting_)
    if (w.name == name) return true;
  for (int i = 0; i < kChannels; ++i)
    if (chans_[i].name == name && busy(i)) return true;
  return false;
}

void SdlAudio::stop_all() {
  waiting_.clear();
  mix_->HaltChannel(-1);
  for (auto& c : chans_) c = {};
}

std::unique_ptr<AudioBackend> make_sdl_audio() {
  std::string err;
  auto a = SdlAudio::open(&err);
  if (!a) std::fprintf(stderr, "velmora: %s; playing silently\n", err.c_str());
  return a;
}

}  // namespace velmora
