#include "platform/window.h"

#include <SDL.h>

#include <algorithm>

#include "platform/services.h"
#include "platform/utf8.h"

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
  // Without a Wayland session SDL's Wayland probe only prints noise of its own
  // before failing; the other real drivers are tried in its place.
  if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("WAYLAND_DISPLAY"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("");
  // Without a display SDL falls back to its invisible drivers; a window nobody
  // sees is no window, unless that driver was asked for by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver &&
      (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0) &&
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
  // A software renderer's frame reaches an X11 window through an OpenGL
  // texture unless told otherwise: that loads a GL driver (Mesa's llvmpipe
  // and LLVM, about 100 MB) and costs more than the drawing, where X11's own
  // shared-memory picture does the same. Told before its window surface is made.
  auto software_present = [] {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // the environment's own still wins
  };
  const char* driver_asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (driver_asked && SDL_strcasecmp(driver_asked, "software") == 0) software_present();
  w->sdl_ = SDL_CreateRenderer(w->win_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!w->sdl_) {
    software_present();
    w->sdl_ = SDL_CreateRenderer(w->win_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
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
  if (on)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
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
        } else if (k == SDLK_SPACE && !text_input_ && !e.key.repeat) {
          in.space_pressed = true;
        }
        break;
      }
      case SDL_KEYUP: {
        SDL_Keycode k = e.key.keysym.sym;
        if (k == SDLK_ESCAPE || (k == SDLK_BACKSPACE && !text_input_) || k == SDLK_AC_BACK)
          in.back_held = false;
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

bool Window::ask_text(const std::string& prompt, std::string& text) {
  return ask(prompt, true, text);
}

bool Window::ask_yes_no(const std::string& question) {
  std::string unused;
  return ask(question, false, unused);
}

// The room is not stepped meanwhile: the game waits for the answer, as it does
// for the phone's own blocking dialogs.
bool Window::ask(const std::string& title, bool field, std::string& text) {
  const Color ink = make_color_rgb(0x1A, 0x10, 0x33), panel = make_color_rgb(0x3B, 0x1E, 0x8C);
  const Color gold = make_color_rgb(0xFF, 0xC9, 0x28), green = make_color_rgb(0x2E, 0xBD, 0x59);
  const Color red = make_color_rgb(0xE5, 0x39, 0x35);
  const std::size_t kMaxChars = 30;  // keeps the text inside its box
  const bool was_typing = text_input_;
  set_text_input(field);
  int answer = -1;  // 1 yes / OK, 0 no / cancel
  Uint32 start = SDL_GetTicks();
  while (answer < 0) {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, 33)) {
      do {
        switch (e.type) {
          case SDL_QUIT:
            answer = 0;
            SDL_PushEvent(&e);  // the main loop still ends the program
            break;
          case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
              answer = 0;
              SDL_Event q{};
              q.type = SDL_QUIT;
              SDL_PushEvent(&q);
            }
            break;
          case SDL_TEXTINPUT:
            if (field)
              for (char32_t c : utf8_decode(e.text.text))
                if (std::size_t(string_length(text)) < kMaxChars) text += utf8_encode(c);
            break;
          case SDL_KEYDOWN: {
            SDL_Keycode k = e.key.keysym.sym;
            if (k == SDLK_BACKSPACE && field && !text.empty())
              text = string_copy(text, 0, string_length(text) - 1);
            else if (k == SDLK_RETURN || k == SDLK_KP_ENTER)
              answer = 1;
            else if (k == SDLK_ESCAPE || k == SDLK_AC_BACK)
              answer = 0;
            break;
          }
          case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.y >= 480 && e.button.y <= 540) {
              if (e.button.x >= 453 && e.button.x <= 663)
                answer = 1;
              else if (e.button.x >= 703 && e.button.x <= 913)
                answer = 0;
            }
            break;
          case SDL_RENDER_TARGETS_RESET:
          case SDL_RENDER_DEVICE_RESET:
            renderer_->lose_textures();
            break;
          default:
            break;
        }
      } while (answer < 0 && SDL_PollEvent(&e));
    }
    if (answer >= 0) break;
    Renderer& r = *renderer_;
    r.begin_frame(1366, 768, ink);
    r.set_view(0, 0);
    r.round_rect(333, 184, 1033, 584, 24, panel, 1, false);
    r.round_rect(333, 184, 1033, 584, 24, gold, 1, true);
    TextStyle st;
    st.font = "font_padrao";
    st.halign = HAlign::center;
    st.width = 640;
    r.text(683, 208, title, st);
    st.width = -1;
    if (field) {
      r.rect(393, 330, 973, 400, c_white, 1, false);
      TextStyle ts = st;
      ts.halign = HAlign::left;
      ts.valign = VAlign::middle;
      ts.color = ink;
      bool caret = ((SDL_GetTicks() - start) / 500) % 2 == 0;
      r.text(410, 365, text + (caret ? "|" : ""), ts);
    }
    st.valign = VAlign::middle;
    r.round_rect(453, 480, 663, 540, 14, green, 1, false);
    r.round_rect(703, 480, 913, 540, 14, red, 1, false);
    r.text(558, 510, field ? stand_in_texts().ok : stand_in_texts().yes, st);
    r.text(808, 510, field ? stand_in_texts().cancel : stand_in_texts().no, st);
    r.end_frame();
  }
  set_text_input(was_typing);
  return answer == 1;
}

}  // namespace velmora
