#include "emotes/contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>

#include "avatar/catalogue.h"
#include "avatar/costume.h"
#include "avatar/record.h"
#include "emotes/engine.h"
#include "emotes/puppet.h"
#include "platform/draw.h"
#include "platform/renderer.h"
#include "platform/runtime.h"
#include "platform/sprite_cache.h"
#include "platform/sprites.h"
#include "startup/artkit.h"
#include "startup/globals.h"
#include "startup/seeds.h"

namespace velmora {

namespace {

// Each figure at 0.7 of the avatar's size, which also shows the parts scaling.
constexpr double kEscala = 0.46 * 0.7;
constexpr int kLabelW = 150, kTopo = 52;
constexpr int kMaxColunas = 24;
constexpr double kMargem = 6;  // clear space round the widest frame in its cell

// A region of the sheet, in pixels from where a figure stands.
struct Alcance {
  double x0, y0, x1, y1;
  void juntar(const Alcance& o) {
    x0 = std::min(x0, o.x0);
    y0 = std::min(y0, o.y0);
    x1 = std::max(x1, o.x1);
    y1 = std::max(y1, o.y1);
  }
};
// Where the avatar's own rows reach (hair, hats, shoes), at the sheet's scale.
constexpr Alcance kAvatar{-20 * 0.7, -45 * 0.7, 160 * 0.7, 330 * 0.7};

// What an image frame paints, drawn at (x, y) with scale k; nothing: false.
// Every other pixel is looked at: a sheet's cell needs no finer edge.
bool pintado(const std::string& spr, int frame, double x, double y, double k, Alcance& out) {
  SpriteImage img = sprite_image(spr, frame);
  if (!img.image || img.placeholder) return false;
  const Canvas& c = *img.image;
  const auto& px = c.pixels();
  const int w = c.width(), h = c.height();
  auto opaco = [&](int col, int row) {
    return reinterpret_cast<const std::uint8_t*>(
               &px[std::size_t(row) * std::size_t(w) + std::size_t(col)])[3] > 8;
  };
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int row = 0; row < h; row += 2) {
    int a = 0;
    while (a < w && !opaco(a, row)) a += 2;
    if (a >= w) continue;
    int b = (w - 1) & ~1;
    while (b > a && !opaco(b, row)) b -= 2;
    x0 = std::min(x0, a);
    x1 = std::max(x1, b);
    y0 = std::min(y0, row);
    y1 = std::max(y1, row);
  }
  if (x1 < 0) return false;
  // One step of the search round each edge.
  out = {x + (x0 - 2 - img.xorig) * k, y + (y0 - 2 - img.yorig) * k, x + (x1 + 3 - img.xorig) * k,
         y + (y1 + 3 - img.yorig) * k};
  return true;
}

struct Linha {
  std::string label;
  bool menina = false;
  int tom = 1;
  std::string traje;
  bool vestido = true;
};

DsList registro(bool menina, int tom, int cor) {
  DsList r = split_record(record_zeros(menina));
  r.replace(std::size_t(layout_record(menina).corpo), std::to_string(tom));
  int first = menina ? 15 : 13, last = menina ? kCamposMenina : kCamposMenino;
  for (int f = first; f < last; ++f) r.replace(std::size_t(f), std::to_string((cor + f) % kCores));
  return r;
}

void text(Renderer& r, double x, double y, const std::string& s, HAlign h = HAlign::left) {
  TextStyle t;
  t.font = "font_padrao";
  t.halign = h;
  t.valign = VAlign::middle;
  t.xscale = t.yscale = 0.45;
  r.text(x, y, s, t);
}

// The frames a sheet shows: every one, or an even spread of a long strip.
std::vector<int> quadros(int n) {
  std::vector<int> out;
  int cols = std::min(n, kMaxColunas);
  for (int i = 0; i < cols; ++i) out.push_back(cols <= 1 ? 0 : i * (n - 1) / (cols - 1));
  return out;
}

// The own frame's shift of a part at its current frame (the jetpack lifts it).
double desvio_proprio(const ParteEmote& p) {
  for (const LinhaEmote& l : p.def().linhas)
    if (l.camada == CamadaEmote::proprio && l.desvio >= 0) return l.sinal * p.desvio(l.desvio);
  return 0;
}

// What the emote's frames paint on a side, with the avatar's own rows, in
// pixels from where it stands: every frame of the sheet fits its cell whole.
Alcance alcance_das_partes(const EmoteDef& e, Lado lado, const std::vector<int>& fs) {
  Alcance a = kAvatar;
  for (int f : fs) {
    if (!iniciar_emote(e.nome, lado, 0, 0, nullptr, kEscala)) break;
    for (ParteEmote* p : rt().all<ParteEmote>()) {
      p->image_index = std::min(f, sprite_get_number(p->sprite_index) - 1);
      const double dy = desvio_proprio(*p) * p->escala;
      Alcance r{};
      if (pintado(p->sprite_index, int(p->image_index), p->x, p->y + dy, p->image_xscale, r))
        a.juntar(r);
      if (dy != 0) a.juntar({kAvatar.x0, kAvatar.y0 + dy, kAvatar.x1, kAvatar.y1 + dy});
    }
    encerrar_emote(lado);
  }
  return a;
}

bool sheet(const std::string& path, const EmoteDef& e, const RendererFactory& make) {
  Globals& g = G();
  const std::vector<Linha> linhas = {
      {"menino", false, 1, "", true},
      {"menina", true, 3, "", true},
      {"sem roupa", false, 4, "", false},
      {"traje lotavi", false, 0, "lotavi", true},
      {"menina bremil", true, 5, "bremil", true},
  };
  // Frames: the longest part's strip, and the page's figure below.
  int n = 1;
  for (const EmoteDef::Parte& p : e.partes) n = std::max(n, sprite_get_number(p.def.imagem));
  std::vector<int> fs = quadros(n);
  bool figura = !e.chave.empty() && sprite_exists(e.chave);
  std::vector<int> ffs = figura ? quadros(sprite_get_number(e.chave)) : std::vector<int>{};
  int cols = int(std::max(fs.size(), ffs.size()));
  int rows = int(linhas.size()) + (figura ? 1 : 0);
  // An emote of the opponent alone is shown on the opponent's side.
  bool jogador = std::any_of(e.partes.begin(), e.partes.end(),
                             [](const EmoteDef::Parte& p) { return p.def.jogador; });
  Lado lado = jogador ? Lado::jogador : Lado::adversario;
  // Cells as wide and tall as the widest and tallest frame, figures and
  // page figure alike, so that no frame is cut or reaches into the next.
  // The figure is painted at puppet::kEscalaFigura; shown at 0.64 of the avatar's size, shrunk.
  constexpr double kFigura = 0.64 * 0.7 / puppet::kEscalaFigura;
  Alcance al = alcance_das_partes(e, lado, fs);
  for (int f : ffs) {
    Alcance r{};
    if (pintado(e.chave, f, 0, 0, kFigura, r)) al.juntar(r);
  }
  const double cell_w = std::ceil(al.x1 - al.x0 + 2 * kMargem);
  const double cell_h = std::ceil(al.y1 - al.y0 + 2 * kMargem) + 22;  // the frame number below
  const double fig_x = kMargem - al.x0, fig_y = kMargem - al.y0;
  int w = kLabelW + int(cols * cell_w), h = kTopo + int(rows * cell_h);
  std::unique_ptr<Renderer> r = make(w, h);
  if (!r) return false;
  Renderer* before = rt().renderer;
  rt().renderer = r.get();
  r->begin_frame(w, h, pal::stage_violet);
  text(*r, 10, 14, e.nome + (e.chave.empty() ? "" : "  (" + e.chave + ")"));
  for (std::size_t c = 0; c < fs.size(); ++c)
    text(*r, kLabelW + c * cell_w + cell_w / 2.0, kTopo - 12, std::to_string(fs[c]),
         HAlign::center);
  const std::string sexo = g.gPersonagemSexo, sexo_adv = g.gPersonagemSexoAdversario,
                    traje = g.gTrajeAtivo, linha_adv = g.gPersonagemAdversarioLinha;
  const std::string traje_adv = g.gTrajeAtivoAdversario;
  const DsList lista = g.gTrajeLista, lista_adv = g.gTrajeListaAdversario;
  const double cor = g.gCorPersonagem, cor_adv = g.gCorPersonagemAdv;
  for (std::size_t li = 0; li < linhas.size(); ++li) {
    const Linha& l = linhas[li];
    double y0 = kTopo + double(li) * cell_h;
    text(*r, 10, y0 + cell_h / 2.0, l.label);
    g.gPersonagemSexo = g.gPersonagemSexoAdversario = l.menina ? "menina" : "menino";
    g.gCorPersonagem = g.gCorPersonagemAdv = l.tom;
    DsList rec = registro(l.menina, l.tom, int(li) * 3);
    resolve_record(rec, l.menina, false);
    resolve_record(rec, l.menina, true);
    std::string texto;
    for (std::size_t i = 0; i < rec.size(); ++i) texto += rec.str(i) + "|";
    g.gPersonagemAdversarioLinha = texto + g.gPersonagemSexo;
    g.gTrajeAtivo = g.gTrajeAtivoAdversario = l.traje;
    g.gTrajeLista.clear();
    if (const CostumeSeed* s = l.traje.empty() ? nullptr : costume_seed(l.traje))
      g.gTrajeLista = split_record(costume_record(*s, "1"));
    g.gTrajeListaAdversario = g.gTrajeLista;
    for (std::size_t c = 0; c < fs.size(); ++c) {
      double x = kLabelW + double(c) * cell_w + fig_x, y = y0 + fig_y;
      r->rect(x - fig_x + 3, y0 + 3, x - fig_x + cell_w - 3, y0 + cell_h - 3, pal::stage_blue, 0.35,
              false);
      if (!iniciar_emote(e.nome, lado, x, y, nullptr, kEscala)) continue;
      for (ParteEmote* p : rt().all<ParteEmote>()) {
        if (p->registro_proprio) {
          p->image_index = std::min(fs[c], sprite_get_number(p->sprite_index) - 1);
          continue;  // a prototype reads its record itself
        }
        p->registro_proprio = true;
        p->veste_traje = true;
        p->personagemSalvo = rec;
        p->acessorios[int(Slot::oculos)] = faixa_slot(l.menina, Slot::oculos).lo;
        p->acessorios[int(Slot::chapeu)] = li == 1 ? faixa_slot(l.menina, Slot::chapeu).lo : 0;
        int nf = sprite_get_number(p->sprite_index);
        p->image_index = std::min(fs[c], nf - 1);
      }
      for (ParteEmote* p : rt().all<ParteEmote>()) {
        if (!p->visible) continue;
        if (l.vestido)
          p->draw();
        else
          draw_sprite_ext(p->sprite_index, p->image_index, p->x, p->y, p->image_xscale,
                          p->image_yscale, 0, c_white, 1);
      }
      encerrar_emote(lado);
    }
  }
  if (figura) {
    double y0 = kTopo + double(linhas.size()) * cell_h;
    text(*r, 10, y0 + cell_h / 2.0, "figura (0.64)");
    for (std::size_t c = 0; c < ffs.size(); ++c) {
      double x = kLabelW + double(c) * cell_w + fig_x, y = y0 + fig_y;
      draw_sprite_ext(e.chave, ffs[c], x, y, kFigura, kFigura, 0, c_white, 1);
      text(*r, kLabelW + (c + 0.5) * cell_w, y0 + cell_h - 14, std::to_string(ffs[c]),
           HAlign::center);
    }
  }
  g.gPersonagemSexo = sexo;
  g.gPersonagemSexoAdversario = sexo_adv;
  g.gPersonagemAdversarioLinha = linha_adv;
  g.gTrajeAtivo = traje;
  g.gTrajeLista = lista;
  g.gCorPersonagem = cor;
  g.gCorPersonagemAdv = cor_adv;
  g.gTrajeAtivoAdversario = traje_adv;
  g.gTrajeListaAdversario = lista_adv;
  r->end_frame();
  bool ok = r->save_png(path);
  rt().renderer = before;
  return ok;
}

}  // namespace

std::vector<std::string> write_emote_sheets(const std::string& dir, const RendererFactory& make,
                                            std::string& error) {
  std::string sub = dir + "/emotes";
  std::error_code ec;
  std::filesystem::create_directories(sub, ec);
  if (ec) {
    error = "cannot create " + sub + ": " + ec.message();
    return {};
  }
  if (!make) {
    error = "no software renderer";
    return {};
  }
  load_avatar_seed_tables();
  std::vector<std::string> out;
  for (const std::string& nome : emotes_registrados()) {
    const EmoteDef* e = emote_def(nome);
    if (!e) continue;
    std::string path = sub + "/" + nome + ".png";
    if (!sheet(path, *e, make)) {
      error = "cannot write " + path;
      return out;
    }
    out.push_back(path);
  }
  return out;
}

}  // namespace velmora
