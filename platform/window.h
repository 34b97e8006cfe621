#pragma once
// The desktop window: the room at its logical size, letterboxed in a
// resizable, high-DPI window; the mouse is the touch; Escape, Backspace and
// Android's back key are the back key.
#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/sdl_renderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace velmora {

class Window : public FrontEnd {
 public:
  // Null with *error set to the reason when no display can be opened; never exits.
  static std::unique_ptr<Window> open(const std::string& title, std::string* error,
                                      int logical_w = 1366, int logical_h = 768);
  ~Window() override;

  // Takes the events since the last call into in; false once the window was closed.
  bool poll(Input& in) override;
  Renderer& renderer() override { return *renderer_; }
  // While a text field is open, typed text reaches Input::typed and
  // Backspace erases instead of going back.
  void set_text_input(bool on) override;
  bool text_input() const { return text_input_; }
  // Blocking dialogs drawn over the window until answered: a text field
  // (Enter or OK keeps the text, Escape or CANCELAR cancels) and a yes/no
  // question. A close asked meanwhile cancels and still ends the program.
  bool ask_text(const std::string& prompt, std::string& text);
  bool ask_yes_no(const std::string& question);

 private:
  Window() = default;
  SDL_Window* win_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  bool text_input_ = false;
  bool ask(const std::string& title, bool field, std::string& text);
};

}  // namespace velmora
