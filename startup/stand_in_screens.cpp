// The device stand-ins' screens drawn in the game's own style: the card, the
// buttons, the text field and the progress bar painted with the art kit, the
// lettering white with the dark outline.
#include "startup/stand_in_screens.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/draw.h"
#include "platform/sprites.h"
#include "platform/stand_in_look.h"
#include "startup/artkit.h"

namespace velmora {

namespace {

int width(const StandInBox& b) { return int(b.x2 - b.x1); }
int height(const StandInBox& b) { return int(b.y2 - b.y1); }

// Draws the text eight times in the dark colour, 3 pixels away from (x, y) at steps of 45 degrees,
// then once in the fill. For k = 1 the offset is about (2.1, 2.1). The fill has to come last, or
// the dark copies would cover it. The font and fill colour stay set afterwards.
void outlined(double x, double y, const std::string& s, const char* font, Color fill) {
  draw_set_font(font);
  draw_set_color(pal::stage_dark);
  for (int k = 0; k < 8; ++k)
    draw_text(x + 3 * std::cos(k * M_PI / 4), y + 3 * std::sin(k * M_PI / 4), s);
  draw_set_color(fill);
  draw_text(x, y, s);
}

}  // namespace

// Registers the pictures first, then sets callbacks that draw them by name. Both halves take their
// sizes from stand_in_boxes, so a picture matches its box without scaling.
void install_stand_in_look() {
  namespace B = stand_in_boxes;
  auto card_sprite = [](const char* name, const StandInBox& b) {
    const int w = width(b), h = height(b);
    // The painter copies w and h, so it does not depend on locals that end with this call.
    sprite_register(name, w, h, 1, 0, 0, 0, [w, h](Canvas& c, int) {
      paint_panel(c, 0, 0, w, h, pal::stage_violet, true);
    });
  };
  card_sprite("spr_servico_cartao", B::card);
  card_sprite("spr_servico_cartao_grande", B::large_card);
  for (bool yes : {true, false}) {
    const int w = width(B::ok), h = height(B::ok);
    sprite_register(yes ? "spr_servico_sim" : "spr_servico_nao", w, h, 1, 0, 0, 0,
                    [w, h, yes](Canvas& c, int) {
                      paint_button(c, 0, 0, w, h, yes ? pal::green : pal::red, "");
                    });
  }
  {
    const int w = width(B::field), h = height(B::field);
    sprite_register("spr_servico_campo", w, h, 1, 0, 0, 0, [w, h](Canvas& c, int) {
      // Three layers, each covering part of the one before: the dark rim, the bevel 3 pixels
      // inside it, and the light face. The face stops 4 pixels above the bevel's lower edge, which
      // leaves a strip of bevel along the bottom.
      c.round_rect(0, 0, w, h, 14, solid(pal::stage_dark));
      c.round_rect(3, 3, w - 3, h - 3, 11, solid(pal::cell_bevel));
      c.round_rect(3, 3, w - 3, h - 7, 11,
                   vgrad(c_white, make_color_rgb(0xF1, 0xF3, 0xF7), 3, h - 7));
    });
  }
  {
    const int w = width(B::bar), h = height(B::bar);
    // Frame 0 is the empty track and frame 1 the filling alone. They share one size and origin, so
    // a cut of frame 1 lands exactly on the track.
    sprite_register("spr_servico_barra", w, h, 2, 0, 0, 0, [w, h](Canvas& c, int f) {
      const double r = h / 2.0;
      if (f == 0) {
        c.round_rect(0, 0, w, h, r, solid(pal::stage_dark));
        c.round_rect(3, 3, w - 3, h - 3, r - 3, solid(shade(pal::stage_violet, -0.4)));
        return;
      }
      c.round_rect(3, 3, w - 3, h - 3, r - 3, vgrad(shade(pal::cyan, 0.35), pal::cyan, 3, h - 3));
      c.round_rect(8, 5, w - 8, h / 2.0, r - 6, solid(c_white, 0.35));
    });
  }

  StandInLook& look = stand_in_look();
  look.card = [](const StandInBox& b) {
    draw_set_alpha(0.6);
    draw_rectangle_color(0, 0, 1366, 768, pal::stage_dark, false);
    // Without this the card, and whatever is drawn after it, would keep the 0.6 alpha meant for
    // the dimmed background.
    draw_set_alpha(1);
    // Only a box with exactly the large card's whole-pixel size gets the large picture; other
    // sizes fall back to the ordinary card, drawn unscaled.
    const bool large = width(b) == width(B::large_card) && height(b) == height(B::large_card);
    draw_sprite(large ? "spr_servico_cartao_grande" : "spr_servico_cartao", 0, b.x1, b.y1);
  };
  look.button = [](const StandInBox& b, bool yes) {
    draw_sprite(yes ? "spr_servico_sim" : "spr_servico_nao", 0, b.x1, b.y1);
  };
  look.field = [](const StandInBox& b) { draw_sprite("spr_servico_campo", 0, b.x1, b.y1); };
  look.bar = [](const StandInBox& b, double fill) {
    draw_sprite("spr_servico_barra", 0, b.x1, b.y1);
    // A fill of 0.25 on a bar 400 wide shows the left 100 pixels of frame 1. Values outside 0..1
    // are clamped, and less than one pixel draws nothing.
    const double w = std::clamp(fill, 0.0, 1.0) * width(b);
    if (w >= 1) draw_sprite_part("spr_servico_barra", 1, 0, 0, w, height(b), b.x1, b.y1);
  };
  look.text = [](double x, double y, const std::string& s, StandInText role) {
    switch (role) {
      case StandInText::title:
        outlined(x, y, s, "font_msg", pal::gold);
        break;
      case StandInText::button:
        outlined(x, y, s, "font_placar", c_white);
        break;
      case StandInText::body:
        outlined(x, y, s, "font_placar", c_white);
        break;
    }
  };
}

}  // namespace velmora
