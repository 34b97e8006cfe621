/*
 * Loads the SDL mixer and image libraries at run time and hands out tables of their functions.
 * Both loaders open the first library name that works, bind every function they need, and publish
 * the table only when it is complete. A failure returns null and leaves nothing loaded, so the
 * next call tries again.
 */
#include "platform/sdl_libs.h"

#include <SDL.h>

#include <initializer_list>
#include <mutex>

namespace velmora {

namespace {

// The names a library goes by: its run-time name first, the development
// link as a fallback.
#if defined(_WIN32)
constexpr std::initializer_list<const char*> kMixerNames = {"SDL2_mixer.dll"};
constexpr std::initializer_list<const char*> kImageNames = {"SDL2_image.dll"};
#elif defined(__APPLE__)
constexpr std::initializer_list<const char*> kMixerNames = {"libSDL2_mixer-2.0.0.dylib",
                                                            "libSDL2_mixer.dylib"};
constexpr std::initializer_list<const char*> kImageNames = {"libSDL2_image-2.0.0.dylib",
                                                            "libSDL2_image.dylib"};
#else
constexpr std::initializer_list<const char*> kMixerNames = {"libSDL2_mixer-2.0.so.0",
                                                            "libSDL2_mixer.so"};
constexpr std::initializer_list<const char*> kImageNames = {"libSDL2_image-2.0.so.0",
                                                            "libSDL2_image.so"};
#endif

// Tries the names in order and returns the first handle that opens; *error is written only when
// all of them fail.
void* open_first(std::initializer_list<const char*> names, std::string* error) {
  for (const char* n : names)
    if (void* h = SDL_LoadObject(n)) return h;
  if (error) *error = std::string("cannot load ") + *names.begin() + ": " + SDL_GetError();
  return nullptr;
}

// Fills one pointer; false (with *error) when the library lacks the function.
template <class F>
bool bind(void* lib, F& f, const char* name, std::string* error) {
  f = reinterpret_cast<F>(SDL_LoadFunction(lib, name));
  if (!f && error) *error = std::string("no ") + name + " in the loaded library";
  return f != nullptr;
}

// One lock serves both loaders. It covers the loaded flags and the filling of the tables; callers
// read a returned table without it, which works because a table is not written again once
// published.
std::mutex& load_mutex() {
  static std::mutex m;
  return m;
}

}  // namespace

const MixerLib* mixer_lib(std::string* error) {
  static MixerLib lib;
  static bool loaded = false;
  std::lock_guard<std::mutex> lock(load_mutex());
  if (loaded) return &lib;
  void* h = open_first(kMixerNames, error);
  if (!h) return nullptr;
  // Filled locally first, so the static table never holds a partial set. The chain of && stops at
  // the first function not found, and *error names that one.
  MixerLib l{};
  bool ok = bind(h, l.OpenAudio, "Mix_OpenAudio", error) &&
            bind(h, l.QuerySpec, "Mix_QuerySpec", error) &&
            bind(h, l.AllocateChannels, "Mix_AllocateChannels", error) &&
            bind(h, l.HaltChannel, "Mix_HaltChannel", error) &&
            bind(h, l.FreeChunk, "Mix_FreeChunk", error) &&
            bind(h, l.CloseAudio, "Mix_CloseAudio", error) &&
            bind(h, l.QuickLoad_RAW, "Mix_QuickLoad_RAW", error) &&
            bind(h, l.Playing, "Mix_Playing", error) &&
            bind(h, l.PlayChannelTimed, "Mix_PlayChannelTimed", error);
  if (!ok) {
    SDL_UnloadObject(h);
    return nullptr;
  }
  // The library handle is deliberately not unloaded on success: the table's pointers lead into the
  // library for the rest of the run.
  lib = l;
  loaded = true;
  return &lib;
}

const ImageLib* image_lib(std::string* error) {
  static ImageLib lib;
  static bool loaded = false;
  std::lock_guard<std::mutex> lock(load_mutex());
  if (loaded) return &lib;
  void* h = open_first(kImageNames, error);
  if (!h) return nullptr;
  ImageLib l{};
  // PNG saving is the only function taken from this library, so its absence alone decides failure.
  if (!bind(h, l.SavePNG, "IMG_SavePNG", error)) {
    SDL_UnloadObject(h);
    return nullptr;
  }
  lib = l;
  loaded = true;
  return &lib;
}

}  // namespace velmora
