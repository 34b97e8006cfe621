// The three letter rooms: their kinds, pictures and layouts.
#include <algorithm>
#include <vector>

#include "platform/fonts.h"

#include "round/answer_all.h"
#include "round/board.h"
#include "round/keys.h"
#include "round/letter_art.h"
#include "round/letter_room.h"
#include "round/round.h"
#include "startup/artkit.h"
#include "startup/named_room.h"
#include "startup/room_names.h"

namespace velmora {

namespace {

constexpr double kRapidoKeyScale = 70.0 / kKeyW;

// The ink of the whole alphabet in a font, from its text point.
GlyphBox alphabet_box(const std::string& font) {
  GlyphBox u{1e9, 1e9, -1e9, -1e9}, b;
  for (char32_t c = U'A'; c <= U'Z'; ++c)
    if (font_glyph_box(font, c, b))
      u = {std::min(u.x1, b.x1), std::min(u.y1, b.y1), std::max(u.x2, b.x2), std::max(u.y2, b.y2)};
  return u;
}

// Key centres: each key under its own label's letter, so the letter stands in
// the middle of its cap (the labels' text points are fixed and not evenly
// spaced); two keys closer than a key and a gap are pushed apart evenly.
// Vertically the caps centre the alphabet's ink, descenders included.
std::vector<Pt> key_centres(bool rapido) {
  const double key_w = kKeyW * (rapido ? kRapidoKeyScale : 1.0);
  const double face_cy = (kKeyFace.y1 + kKeyFace.y2) / 2.0 - kKeyH / 2.0;
  std::vector<Pt> c(26);
  for (int i = 0; i < 26; ++i) {
    char up = char(kKeyOrder[i] - 'a' + 'A');
    double tx = 0, ty = 0;
    key_label_point(up, rapido, tx, ty);
    GlyphBox g, u = alphabet_box(key_label_font(up));
    double gx = font_glyph_box(key_label_font(up), char32_t(up), g) ? (g.x1 + g.x2) / 2 : 30;
    double gy = u.y2 > u.y1 ? (u.y1 + u.y2) / 2 : 38;
    c[std::size_t(i)] = {tx + gx, ty + gy - face_cy};
  }
  // The first key of a row stays on the screen; the caps of a row stand in
  // one line, "W" too, whose label stands a little off its row's.
  for (int row = 0; row < 2; ++row) {
    Pt& first = c[std::size_t(row * 13)];
    first.x = std::max(first.x, key_w / 2 + 2);
    for (int k = row * 13 + 1; k < row * 13 + 13; ++k) c[std::size_t(k)].y = first.y;
  }
  for (int row = 0; row < 2; ++row)
    for (int k = row * 13 + 1; k < row * 13 + 13; ++k) {
      Pt &a = c[std::size_t(k - 1)], &b = c[std::size_t(k)];
      double short_by = key_w + kKeyGap - (b.x - a.x);
      if (short_by > 0) {
        a.x -= short_by / 2;
        b.x += short_by / 2;
      }
    }
  return c;
}

RoomDef letter_room(const std::string& name, bool rapido) {
  RoomDef r;
  r.name = name;
  r.paint_background = draw_stage_background;
  // The controller comes last: its entry greys keys and moves what the others placed.
  r.layout.push_back({"obj_responder", 0, 0, nullptr});
  // The keys stand where their labels' glyphs are, measured in the font: at
  // the room's first entry rather than at the start. They go first.
  r.complete_layout = [rapido](RoomDef& d) {
    const std::vector<Pt> keys = key_centres(rapido);
    std::vector<Placement> row;
    for (int i = 0; i < 26; ++i) {
      Placement p{std::string("obj_tecla_") + kKeyOrder[i], keys[std::size_t(i)].x,
                  keys[std::size_t(i)].y, nullptr};
      if (rapido) p.creation_code = [](Entity& e) { e.image_xscale = kRapidoKeyScale; };
      row.push_back(std::move(p));
    }
    d.layout.insert(d.layout.begin(), std::make_move_iterator(row.begin()),
                    std::make_move_iterator(row.end()));
  };
  return r;
}

}  // namespace

void letter_room_place(const std::string& room, Placement p) {
  RoomDef* def = rt().room_def(room);
  if (!def) return;
  auto it = std::find_if(def->layout.begin(), def->layout.end(),
                         [](const Placement& q) { return q.kind == "obj_responder"; });
  def->layout.insert(it, std::move(p));
}

void register_letter_rooms() {
  register_letter_sprites();
  register_key_kinds();
  Runtime::register_kind<obj_branco>();
  Runtime::register_kind<obj_verde>();
  Runtime::register_kind<obj_letra_acerto>();
  Runtime::register_kind<obj_responder>();
  Runtime::register_kind<obj_box_tempo_stats>();
  Runtime::register_kind<obj_erro_peq>();
  Runtime::register_kind<obj_btn_responder>();

  rt().room_register(letter_room(rooms::responder_offline, false));
  rt().room_register(letter_room(rooms::responder, false));
  rt().room_register(letter_room(rooms::responder_rapido, true));

  // Screens the board's end leads to, until their own rooms exist.
  for (const char* name :
       {rooms::jogo1, rooms::jogo, rooms::jogo_online, rooms::parcial, rooms::pre_game_over,
        rooms::game_over, rooms::game_over_offline, rooms::desafios})
    register_named_room(name);
}

}  // namespace velmora
