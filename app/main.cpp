#include <cstdio>
#include <iostream>

#include "app/game.h"
#include "platform/engine.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_renderer.h"
#include "platform/services.h"
#include "platform/window.h"

int main(int argc, char** argv) {
  using namespace velmora;
  EngineOptions o;
  std::string err;
  if (!parse_options(argc, argv, o, err)) {
    std::fprintf(stderr, "velmora: %s\n", err.c_str());
    return 2;
  }
  if (o.help) {
    std::cout << usage_text();
    return 0;
  }
  Engine::software_renderer_factory = [](int w, int h) { return make_software_renderer(w, h); };
  if (o.headless) {
    Engine e(o, game_hooks());
    e.boot();
    return e.run(nullptr);
  }
  std::unique_ptr<Window> window = Window::open("Velmora", &err);
  if (!window) {
    std::fprintf(
        stderr,
        "velmora: no display could be opened (%s); try `xvfb-run ./play` or `velmora --headless`\n",
        err.c_str());
    return 1;
  }
  std::unique_ptr<AudioBackend> mixer = make_sdl_audio();
  if (mixer) audio_set_backend(mixer.get());
  Engine e(o, game_hooks());
  e.runtime.renderer = &window->renderer();
  e.boot();
  // Blocking prompts stop the game and ask in the window.
  if (services().text) {
    services().text->ask_text = [&](const std::string& p, std::string& t) {
      return window->ask_text(p, t);
    };
    services().text->ask_yes_no = [&](const std::string& q) { return window->ask_yes_no(q); };
  }
  // Typing reaches the text dialog only while one is open.
  int status = e.run(window.get());
  audio_set_backend(nullptr);
  return status;
}
