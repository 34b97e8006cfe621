#include "emotes/contact_sheet.h"

#include <algorithm>
#include <filesystem>

#include "avatar/catalogue.h"
#include "avatar/costume.h"
#include "avatar/record.h"
#include "emotes/engine.h"
#include "platform/draw.h"
#include "platform/renderer.h"
#include "platform/runtime.h"
#include "platform/sprites.h"
#include "startup/artkit.h"
#include "startup/globals.h"
#include "startup/seeds.h"

namespace velmora {

namespace {

// Each figure at 0.7 of the avatar's size, which also shows the parts scaling.
constexpr double kEscala = 0.46 * 0.7;
constexpr int kCellW = 130, kCellH = 270, kLabelW = 150, kTopo = 52;
constexpr double kFigX = 32, kFigY = 36;
constexpr int kMaxColunas = 24;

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
  int w = kLabelW + cols * kCellW, h = kTopo + rows * kCellH;
  std::unique_ptr<Renderer> r = make(w, h);
  if (!r) return false;
  Renderer* before = rt().renderer;
  rt().renderer = r.get();
  r->begin_frame(w, h, pal::stage_violet);
  text(*r, 10, 14, e.nome + (e.chave.empty() ? "" : "  (" + e.chave + ")"));
  for (std::size_t c = 0; c < fs.size(); ++c)
    text(*r, kLabelW + c * kCellW + kCellW / 2.0, kTopo - 12, std::to_string(fs[c]),
         HAlign::center);
  // An emote of the opponent alone is shown on the opponent's side.
  bool jogador = std::any_of(e.partes.begin(), e.partes.end(),
                             [](const EmoteDef::Parte& p) { return p.def.jogador; });
  Lado lado = jogador ? Lado::jogador : Lado::adversario;
  const std::string sexo = g.gPersonagemSexo, sexo_adv = g.gPersonagemSexoAdversario,
                    traje = g.gTrajeAtivo, linha_adv = g.gPersonagemAdversarioLinha;
  const std::string traje_adv = g.gTrajeAtivoAdversario;
  const DsList lista = g.gTrajeLista, lista_adv = g.gTrajeListaAdversario;
  const double cor = g.gCorPersonagem, cor_adv = g.gCorPersonagemAdv;
  for (std::size_t li = 0; li < linhas.size(); ++li) {
    const Linha& l = linhas[li];
    double y0 = kTopo + double(li) * kCellH;
    text(*r, 10, y0 + kCellH / 2.0, l.label);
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
      double x = kLabelW + double(c) * kCellW + kFigX, y = y0 + kFigY;
      r->rect(x - kFigX + 3, y0 + 3, x - kFigX + kCellW - 3, y0 + kCellH - 3, pal::stage_blue, 0.35,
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
    double y0 = kTopo + double(linhas.size()) * kCellH;
    text(*r, 10, y0 + kCellH / 2.0, "figura (0.64)");
    for (std::size_t c = 0; c < ffs.size(); ++c) {
      double x = kLabelW + double(c) * kCellW + 16, y = y0 + 30;
      draw_sprite_ext(e.chave, ffs[c], x, y, 0.64 * 0.7, 0.64 * 0.7, 0, c_white, 1);
      text(*r, x + 50, y0 + kCellH - 14, std::to_string(ffs[c]), HAlign::center);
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
