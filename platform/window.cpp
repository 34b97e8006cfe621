#include "platform/window.h"

#include <SDL.h>

#include <algorithm>

namespace velmora {

std::unique_ptr<Window> Window::open(const std::string& title, std::string* error, int lw, int lh) {
  // The caller words the one line the player sees; this is the reason.
  auto fail = [&](const std::string& what) -> std::unique_ptr<Window> {
    if (error) {
      std::string why = SDL_GetError();
      *error = what.empty() ? why : what + ": " + why;
    }
    return nullptr;
  };
  // A tap reaches the game once: touches arrive as (synthetic) mouse events
  // only, and the mouse makes no synthetic touches.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");  // the loop paces itself
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("");
  // Without a display SDL falls back to its invisible drivers; a window nobody
  // sees is no window, unless that driver was asked for by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0) &&
      !(asked && SDL_strcasecmp(asked, driver) == 0)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    SDL_SetError("no display server reachable");
    return fail("");
  }

  // The largest window of the room's shape that fits the desktop.
  int ww = lw, wh = lh;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    double k = std::min({1.0, usable.w * 0.95 / lw, usable.h * 0.9 / lh});
    ww = int(lw * k);
    wh = int(lh * k);
  }
  std::unique_ptr<Window> w(new Window());
  w->win_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->win_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return fail("no window");
  }
  w->sdl_ = SDL_CreateRenderer(w->win_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!w->sdl_) w->sdl_ = SDL_CreateRenderer(w->win_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!w->sdl_) {
    SDL_DestroyWindow(w->win_);
    w->win_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return fail("no renderer for the window");
  }
  SDL_RenderSetLogicalSize(w->sdl_, lw, lh);  // letterboxed; events arrive in logical coordinates
  w->renderer_ = std::make_unique<SdlRenderer>(w->sdl_);
  w->renderer_->present = true;
  SDL_StopTextInput();
  return w;
}

Window::~Window() {
  renderer_.reset();  // its textures before the SDL renderer
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (win_) SDL_DestroyWindow(win_);
  if (win_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::set_text_input(bool on) {
  if (on == text_input_) return;  // asked every frame; only a change reaches SDL
  text_input_ = on;
  if (on) SDL_StartTextInput();
  else SDL_StopTextInput();
}

bool Window::poll(Input& in) {
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        break;
      case SDL_MOUSEMOTION:
        in.x = e.motion.x;
        in.y = e.motion.y;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT) break;
        in.x = e.button.x;
        in.y = e.button.y;
        in.pressed = in.held = true;
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT) break;
        in.x = e.button.x;
        in.y = e.button.y;
        if (in.held) in.released = true;
        in.held = false;
        break;
      case SDL_KEYDOWN: {
        SDL_Keycode k = e.key.keysym.sym;
        if (k == SDLK_BACKSPACE && text_input_) {
          ++in.erase;
        } else if (k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK) {
          if (!e.key.repeat) in.back_pressed = true;
          in.back_held = true;
        } else if ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && !e.key.repeat) {
          in.enter = true;
        }
        break;
      }
      case SDL_KEYUP: {
        SDL_Keycode k = e.key.keysym.sym;
        if (k == SDLK_ESCAPE || (k == SDLK_BACKSPACE && !text_input_) || k == SDLK_AC_BACK) in.back_held = false;
        break;
      }
      case SDL_TEXTINPUT:
        if (text_input_) in.typed += e.text.text;
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        renderer_->lose_textures();
        break;
      default:
        break;  // finger events are ignored: their mouse twins carry the touch
    }
  }
  return open;
}

}  // namespace velmora
