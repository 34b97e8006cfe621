// Decoding sound files into the samples a SoundDef holds.
#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/sound.h"

namespace velmora {

std::vector<float> sound_load_wav(const std::string& path) {
  SDL_AudioSpec spec;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &buf, &len)) return {};
  std::vector<float> out;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, 44100) >= 0) {
    // SDL converts in place, so the buffer needs room for len_mult times the input.
    std::vector<Uint8> tmp(std::size_t(len) * std::size_t(std::max(cvt.len_mult, 1)));
    std::memcpy(tmp.data(), buf, len);
    cvt.buf = tmp.data();
    cvt.len = int(len);
    if (cvt.needed == 0 || SDL_ConvertAudio(&cvt) == 0) {
      // With needed at 0 the bytes already are mono float at 44100 Hz; otherwise len_cvt is the
      // converted size: 1000 bytes of 16-bit mono at 44100 Hz become 2000, so 500 floats.
      std::size_t bytes = std::size_t(cvt.needed ? cvt.len_cvt : cvt.len);
      out.resize(bytes / sizeof(float));
      std::memcpy(out.data(), tmp.data(), out.size() * sizeof(float));
    }
  }
  SDL_FreeWAV(buf);
  return out;
}

}  // namespace velmora
