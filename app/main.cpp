#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/game.h"
#include "avatar/contact_sheet.h"
#include "duel/contact_sheet.h"
#include "emotes/contact_sheet.h"
#include "platform/engine.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_renderer.h"
#include "platform/services.h"
#include "platform/sound.h"
#include "platform/window.h"

int main(int argc, char** argv) {
  using namespace velmora;
  EngineOptions o;
  std::string err;
  // --contact-sheet DIR writes the avatar's art sheets and ends; no display needed.
  std::string sheet_dir;
  bool sheets = false;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (i > 0 && std::string(argv[i]) == "--contact-sheet") {
      if (i + 1 >= argc || argv[i + 1][0] == '\0') {
        std::fprintf(stderr, "velmora: --contact-sheet needs a folder\n");
        return 2;
      }
      sheets = true;
      sheet_dir = argv[++i];
      continue;
    }
    args.push_back(argv[i]);
  }
  argc = int(args.size());
  argv = args.data();
  if (!parse_options(argc, argv, o, err)) {
    std::fprintf(stderr, "velmora: %s\n", err.c_str());
    return 2;
  }
  if (o.help) {
    std::cout << usage_text()
              << "\nAvatar art: --contact-sheet DIR writes the avatar's contact sheets (PNG)\n"
                 "into DIR and ends; it needs no display and no save file.\n";
    return 0;
  }
  Engine::software_renderer_factory = [](int w, int h) { return make_software_renderer(w, h); };
  if (sheets) {
    Engine e(o, game_hooks());
    if (e.hooks.reset_globals) e.hooks.reset_globals();
    e.hooks.register_game();
    for (const std::string& f :
         write_contact_sheets(sheet_dir, Engine::software_renderer_factory, err))
      std::cout << f << "\n";
    if (err.empty())
      for (const std::string& f :
           write_taunt_sheets(sheet_dir, Engine::software_renderer_factory, err))
        std::cout << f << "\n";
    if (err.empty())
      for (const std::string& f :
           write_emote_sheets(sheet_dir, Engine::software_renderer_factory, err))
        std::cout << f << "\n";
    if (!err.empty()) {
      std::fprintf(stderr, "velmora: %s\n", err.c_str());
      return 1;
    }
    return 0;
  }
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
  // The sounds are made on a thread of their own while the game plays, from
  // before the start-up steps: the theme they start is made there too, not on
  // the way to the first frame. A silent run (no audio device) makes none.
  if (mixer) sound_prepare_in_background();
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
  sound_stop_background();
  audio_set_backend(nullptr);
  return status;
}
