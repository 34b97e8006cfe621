#pragma once
// Sounds through SDL2_mixer (loaded when the first window opens its sound): 32 channels; when all
// are busy a sound of higher (or equal) priority takes the channel of the lowest-priority one.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sound.h"

struct Mix_Chunk;

namespace velmora {

struct MixerLib;

class SdlAudio : public AudioBackend {
 public:
  static constexpr int kChannels = 32;
  // Null with *error set when no audio device opens.
  static std::unique_ptr<SdlAudio> open(std::string* error = nullptr);
  ~SdlAudio() override;

  int play(const std::string& name, int priority, bool loop) override;
  void stop(const std::string& name) override;
  void stop_handle(int handle) override;
  bool is_playing(const std::string& name) override;
  void stop_all() override;
  // Starts the sounds that waited for their samples, once these are made.
  void tick(double seconds) override;

 private:
  explicit SdlAudio(const MixerLib* mix) : mix_(mix) {}
  struct Clip {
    std::vector<unsigned char> data;  // in the device's format
    Mix_Chunk* chunk = nullptr;
    std::uint64_t used = 0;  // when it was last asked to play
  };
  struct Channel {
    std::string name;
    int priority = 0;
    int handle = 0;
  };
  // A play asked before the sound's samples were made (in the background):
  // it starts as soon as they are, and counts as playing meanwhile.
  struct Waiting {
    std::string name;
    int priority = 0;
    bool loop = false;
    int handle = 0;
  };
  // Null with *ready false while the samples are still being made.
  Mix_Chunk* chunk(const std::string& name, bool* ready);
  int start(Mix_Chunk* c, const std::string& name, int priority, bool loop, int handle);
  bool busy(int ch) const;
  // Frees the clips played longest ago, never one playing or waiting to
  // nor `keep`, until they fit their budget.
  void trim(const std::string& keep);

  const MixerLib* mix_;
  int freq_ = 44100, channels_ = 2;
  unsigned short format_ = 0;
  std::unordered_map<std::string, std::unique_ptr<Clip>> clips_;
  std::size_t clip_bytes_ = 0;
  std::size_t clip_budget_ = std::size_t(4) << 20;
  std::uint64_t tick_ = 0;
  Channel chans_[kChannels];
  std::vector<Waiting> waiting_;
  int next_ = 1;
};

// The mixer, or null (with a note on stderr) when there is no audio device.
std::unique_ptr<AudioBackend> make_sdl_audio();

}  // namespace velmora
