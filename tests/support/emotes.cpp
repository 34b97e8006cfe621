/*
 * Builds emote scenes and measures what they show. The scene helpers write the shared globals
 * first and then create the avatar or enter the room, because creation reads those globals. The
 * measuring helpers either record the calls of a single entity or look at the pixels of a sprite
 * frame, turning avatar distances into image pixels with the scale 0.46.
 */
#include "tests/support/emotes.h"

#include <algorithm>
#include <cmath>

#include "avatar/costume.h"
#include "avatar/personagem.h"
#include "avatar/record.h"
#include "platform/canvas.h"
#include "platform/runtime.h"
#include "platform/sprite_cache.h"
#include "platform/sprites.h"
#include "startup/globals.h"
#include "startup/room_names.h"

namespace velmora::test {

void enter_menu_for_emotes(Harness& h) {
  G().gPrimeiraVez = 0;
  h.enter(rooms::menu, 2);
  // The prompt may be absent; tap_entity then returns false and the 20 frames are skipped.
  if (h.tap_entity("obj_rate_nao")) h.step(20);
}

void add_opponent(Harness& h, bool menina, const std::vector<int>& acessorios) {
  DsList r = split_record(record_zeros(menina));
  // Where the accessory fields begin depends on the sex, so the layout must be asked for the same
  // sex as the record.
  const int first = layout_record(menina).acessorios_first;
  // Numbers beyond kSlots are ignored, so they cannot overwrite the fields that follow.
  for (std::size_t i = 0; i < acessorios.size() && i < std::size_t(kSlots); ++i)
    r.replace(std::size_t(first) + i, std::to_string(acessorios[i]));
  std::string linha;
  // A bar follows each field, the last one too, so the sex appended next becomes a field of its
  // own: a and b give "a|b|menina".
  for (std::size_t i = 0; i < r.size(); ++i) linha += r.str(i) + "|";
  G().gPersonagemAdversarioLinha = linha + (menina ? "menina" : "menino");
  h.runtime().instance_create<obj_personagem_adversario>(200, 300);
  h.step();
}

ParteEmote* emote_part(Harness& h, const std::string& nome, Lado lado) {
  // Null when no such entity exists, or when the one found is not a ParteEmote.
  return dynamic_cast<ParteEmote*>(h.runtime().find(nome_do_lado(nome, lado)));
}

bool emote_parts_on(Harness& h, Lado lado) {
  for (ParteEmote* p : h.runtime().all<ParteEmote>())
    if (p->lado() == lado) return true;
  return false;
}

void end_emote_by_avatar(Harness& h, Lado lado) {
  if (lado == Lado::jogador) {
    if (auto* a = h.runtime().find<obj_personagem>()) a->encerrar_emote(1);
  } else if (auto* a = h.runtime().find<obj_personagem_adversario>()) {
    a->encerrar_emote(1);
  }
  // The frames run even when that side has no avatar.
  h.step(2);
}

std::vector<DrawCall> draw_calls_of(Harness& h, Entity& e) {
  // Borrows the harness's recorder for one draw and then puts the previous renderer back. Calls
  // recorded earlier are cleared, so copy them first if they are still needed.
  Runtime& rt = h.runtime();
  Renderer* before = rt.renderer;
  rt.renderer = &h.renderer;
  h.renderer.calls.clear();
  e.draw();
  rt.renderer = before;
  return h.renderer.calls;
}

std::vector<DrawCall> calls_of(const std::vector<DrawCall>& calls, const std::string& sprite) {
  std::vector<DrawCall> out;
  for (const DrawCall& c : calls)
    if (c.name == sprite) out.push_back(c);
  return out;
}

int strip_alpha_at(const std::string& sprite, int frame, double x, double y) {
  const SpriteDef* d = sprite_find(sprite);
  if (!d || !d->paint) return 0;
  // Dividing by the scale leads back to image pixels: x = 23 is 50 pixels right of the origin.
  // Rounding down keeps a point just left of pixel 0 outside, where plain truncation would pull it
  // in.
  const double k = 0.46;
  int px = int(std::floor(d->xorig + x / k)), py = int(std::floor(d->yorig + y / k));
  if (px < 0 || py < 0 || px >= d->width || py >= d->height) return 0;
  Canvas c(d->width, d->height);
  d->paint(c, frame);
  return c.alpha_at(px, py);
}

StripPixel strip_pixel_at(const std::string& sprite, int frame, double x, double y) {
  const double k = 0.46;
  // Reads the finished image, whereas strip_alpha_at runs the sprite's paint function on a new
  // canvas.
  SpriteImage img = sprite_image(sprite, frame);
  if (!img.image || img.placeholder) return {};
  int px = int(std::floor(img.xorig + x / k)), py = int(std::floor(img.yorig + y / k));
  if (px < 0 || py < 0 || px >= img.image->width() || py >= img.image->height()) return {};
  return {img.image->color_at(px, py), img.image->alpha_at(px, py)};
}

std::optional<StripBox> strip_box(const std::string& sprite, int frame) {
  const double k = 0.46;
  SpriteImage img = sprite_image(sprite, frame);
  if (!img.image || img.placeholder) return std::nullopt;
  const Canvas& c = *img.image;
  // Starts inside out, so the first pixel with alpha 128 or more sets all four sides; x1 still at
  // -1 afterwards means there was none.
  int x0 = c.width(), y0 = c.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (c.alpha_at(x, y) >= 128) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  if (x1 < 0) return std::nullopt;
  // The +1 takes in the full width of the last pixel: columns 10 to 19 with the origin at 10 give
  // 0 to 4.6.
  return StripBox{(x0 - img.xorig) * k, (y0 - img.yorig) * k, (x1 + 1 - img.xorig) * k,
                  (y1 + 1 - img.yorig) * k};
}

std::optional<double> strip_top_at(const std::string& sprite, int frame, double x) {
  const double k = 0.46;
  SpriteImage img = sprite_image(sprite, frame);
  if (!img.image || img.placeholder) return std::nullopt;
  int col = int(std::lround(img.xorig + x / k));
  if (col < 0 || col >= img.image->width()) return std::nullopt;
  // Measures to the middle of the pixel: row 20 with the origin at 10 gives 10.5 * 0.46 = 4.83.
  for (int row = 0; row < img.image->height(); ++row)
    if (img.image->alpha_at(col, row) >= 128) return (row + 0.5 - img.yorig) * k;
  return std::nullopt;
}

void side_ready(Harness& h, bool adversario, bool menina, const std::string& traje) {
  Globals& g = G();
  enter_menu_for_emotes(h);
  if (adversario) {
    add_opponent(h, menina);
  } else {
    // One player avatar, loaded as this sex: the emote reads its record.
    for (obj_personagem* a : h.runtime().all<obj_personagem>()) a->instance_destroy();
    h.step();
    g.gPersonagemSexo = menina ? "menina" : "menino";
    h.runtime().instance_create<obj_personagem>(200, 300);
    h.step();
  }
  if (!traje.empty()) ativar_traje(traje);
  if (adversario) {
    // ativar_traje is not told a side, so the set is moved from the player's globals to the
    // opponent's and the player's active one is cleared.
    g.gTrajeAtivoAdversario = g.gTrajeAtivo;
    g.gTrajeListaAdversario = g.gTrajeLista;
    g.gTrajeAtivo = "";
  }
}

}  // namespace velmora::test
