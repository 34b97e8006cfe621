/*
 * Paints labelled contact sheets of the taunts' pictures and saves them as PNG files.
 * write_taunt_sheets turns the taunt messages and the costumes into rows of sprite names, and
 * draw_sheet lays each list out as a grid on a renderer made for that sheet alone. While a sheet
 * is drawn, the runtime's renderer points at that temporary one.
 */
#include "duel/contact_sheet.h"

#include <algorithm>
#include <filesystem>

#include "avatar/costume.h"
#include "duel/taunts.h"
#include "platform/renderer.h"
#include "platform/runtime.h"
#include "platform/sprites.h"
#include "startup/artkit.h"

namespace velmora {

namespace {

// The size the pickers and the shop pages show them at.
constexpr double kEscala = 0.54;
constexpr int kLabelW = 150, kPad = 6;

struct Linha {
  std::string label;
  std::vector<std::string> sprites;  // one row: every frame of one picture, or stills
};

bool draw_sheet(const std::string& path, const std::vector<Linha>& linhas,
                const RendererFactory& make) {
  // A cell is the scaled 340 x 260 picture plus padding: 183 + 6 = 189 wide and 140 + 6 = 146
  // high. Three columns thus make a sheet 150 + 3 * 189 = 717 wide.
  const int cw = int(340 * kEscala) + kPad, ch = int(260 * kEscala) + kPad;
  std::size_t cols = 1;
  for (const Linha& l : linhas) {
    std::size_t n = 0;
    for (const std::string& s : l.sprites) n += std::size_t(sprite_get_number(s));
    cols = std::max(cols, n);
  }
  const int w = kLabelW + int(cols) * cw, h = int(linhas.size()) * ch;
  std::unique_ptr<Renderer> r = make(w, h);
  if (!r) return false;
  // The old pointer must go back before r is destroyed at the end, or the runtime would keep a
  // dangling one. The null check returns before the swap, so it has nothing to restore.
  Renderer* before = rt().renderer;
  rt().renderer = r.get();
  r->begin_frame(w, h, pal::stage_violet);
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    const double y = double(i) * ch;
    TextStyle t;
    t.font = "font_padrao";
    t.valign = VAlign::middle;
    t.xscale = t.yscale = 0.45;
    r->text(8, y + ch / 2.0, linhas[i].label, t);
    // k runs on across the row's sprites, so a second sprite continues to the right of the first.
    int k = 0;
    for (const std::string& s : linhas[i].sprites)
      for (int f = 0; f < sprite_get_number(s); ++f, ++k)
        r->sprite(s, f, kLabelW + k * cw + kPad / 2.0, y + kPad / 2.0, kEscala, kEscala, 0, c_white,
                  1);
  }
  r->end_frame();
  const bool ok = r->save_png(path);
  rt().renderer = before;
  return ok;
}

}  // namespace

std::vector<std::string> write_taunt_sheets(const std::string& dir, const RendererFactory& make,
                                            std::string& error) {
  const std::string out = dir + "/taunts";
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  if (ec) {
    error = "cannot create " + out + ": " + ec.message();
    return {};
  }
  if (!make) {
    error = "no software renderer";
    return {};
  }
  std::vector<Linha> msgs, trajes;
  for (const TauntMsg& m : taunt_msgs())
    msgs.push_back({m.nome, {std::string("spr_msg_") + m.nome}});
  for (const Conjunto& c : conjuntos())
    trajes.push_back(
        {c.id, {std::string("spr_msg_") + c.id + "_0", std::string("spr_msg_") + c.id + "_1"}});
  std::vector<std::string> written;
  // The first sheet that fails ends the run with an empty list, even if an earlier one is already
  // on disk.
  for (const auto& [name, linhas] : {std::pair{"mensagens.png", &msgs}, {"trajes.png", &trajes}}) {
    if (!draw_sheet(out + "/" + name, *linhas, make)) {
      error = "cannot write " + out + "/" + name;
      return {};
    }
    written.push_back(out + "/" + name);
  }
  return written;
}

}  // namespace velmora
