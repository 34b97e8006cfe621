#pragma once
// SDL2_mixer and SDL2_image, loaded when the window's sound or a picture file
// first needs them rather than by the system at every start: a headless run
// never maps them nor the dozens of decoders and sound servers they bring,
// which were most of its start. Platform-only, like ttf_faces.h.
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <string>

namespace velmora {

struct MixerLib {
  decltype(&Mix_OpenAudio) OpenAudio;
  decltype(&Mix_QuerySpec) QuerySpec;
  decltype(&Mix_AllocateChannels) AllocateChannels;
  decltype(&Mix_HaltChannel) HaltChannel;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_CloseAudio) CloseAudio;
  decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW;
  decltype(&Mix_Playing) Playing;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
};

struct ImageLib {
  decltype(&IMG_SavePNG) SavePNG;
};

// Loaded once and kept to the end of the run; null with *error set when the
// library or one of its functions is missing (then tried again next call).
const MixerLib* mixer_lib(std::string* error = nullptr);
const ImageLib* image_lib(std::string* error = nullptr);

}  // namespace velmora
