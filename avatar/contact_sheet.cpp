#include "avatar/contact_sheet.h"

#include <filesystem>

#include "avatar/catalogue.h"
#include "avatar/costume.h"
#include "avatar/layers.h"
#include "avatar/record.h"
#include "platform/renderer.h"
#include "platform/runtime.h"
#include "startup/artkit.h"
#include "startup/globals.h"
#include "startup/seeds.h"
#include "startup/startup.h"

namespace velmora {

namespace {

constexpr int kCellW = 210, kCellH = 440, kLabelH = 40;
// Where the avatar's position sits in a cell: room for the costumes' tops.
constexpr double kFigX = 40, kFigY = 70;

struct Cell {
  std::string label;
  bool menina = false;
  DsList record;
  std::string traje;
  int frame = 0;
};

DsList record_with(bool menina, int corpo, int cor) {
  DsList r = split_record(record_zeros(menina));
  r.replace(std::size_t(layout_record(menina).corpo), std::to_string(corpo));
  for (int f = menina ? 15 : 13; f < (menina ? kCamposMenina : kCamposMenino); ++f)
    r.replace(std::size_t(f), std::to_string(cor));
  return r;
}

bool draw_sheet(const std::string& path, const std::vector<Cell>& cells, int columns,
                const RendererFactory& make) {
  int rows = int((cells.size() + std::size_t(columns) - 1) / std::size_t(columns));
  int w = columns * kCellW, h = rows * (kCellH + kLabelH);
  std::unique_ptr<Renderer> r = make(w, h);
  if (!r) return false;
  Renderer* before = rt().renderer;
  rt().renderer = r.get();
  r->begin_frame(w, h, pal::stage_violet);
  Globals& g = G();
  std::string sexo = g.gPersonagemSexo;
  DsList lista = g.gTrajeLista;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Cell& c = cells[i];
    double cx = double(int(i) % columns) * kCellW,
           cy = double(int(i) / columns) * (kCellH + kLabelH);
    r->rect(cx + 4, cy + 4, cx + kCellW - 4, cy + kCellH - 4, pal::stage_blue, 0.35, false);
    Figura f;
    f.menina = c.menina;
    f.record = &c.record;
    f.ordem = Ordem::jogador;
    resolve_record(c.record, c.menina, false);
    if (auto body = record_field(c.record, layout_record(c.menina).corpo, 0, kCorpos - 1))
      f.corpo = imagem_corpo(*body);
    g.gTrajeLista.clear();
    if (!c.traje.empty()) {
      if (const CostumeSeed* s = costume_seed(c.traje))
        g.gTrajeLista = split_record(costume_record(*s, "1"));
    }
    f.traje = c.traje;
    f.traje_lista = &g.gTrajeLista;
    f.x = cx + kFigX;
    f.y = cy + kFigY;
    f.frame = c.frame;
    desenhar_figura(f);
    TextStyle t;
    t.font = "font_padrao";
    t.halign = HAlign::center;
    t.valign = VAlign::middle;
    t.xscale = t.yscale = 0.62;
    r->text(cx + kCellW / 2.0, cy + kCellH + kLabelH / 2.0 - 4, c.label, t);
  }
  g.gPersonagemSexo = sexo;
  g.gTrajeLista = lista;
  r->end_frame();
  bool ok = r->save_png(path);
  rt().renderer = before;
  return ok;
}

const char* sex_name(bool menina) { return menina ? "menina" : "menino"; }

}  // namespace

void load_avatar_seed_tables() {
  fill_colour_tables();
  Globals& g = G();
  for (const CatalogoInfo& c : catalogos()) {
    DsList& list = g.*c.lista;
    list.clear();
    for (int k = 1; k <= c.size; ++k) {
      auto e = catalogue_entry(c.section, k);
      list.add(e ? e->image + "|" + std::to_string(e->price) : std::string());
    }
  }
}

std::vector<std::string> write_contact_sheets(const std::string& dir, const RendererFactory& make,
                                              std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    error = "cannot create " + dir + ": " + ec.message();
    return {};
  }
  if (!make) {
    error = "no software renderer";
    return {};
  }
  load_avatar_seed_tables();
  struct Sheet {
    std::string name;
    std::vector<Cell> cells;
    int columns;
  };
  std::vector<Sheet> sheets;
  Sheet bodies{"corpos_menino_menina.png", {}, 6};
  for (bool girl : {false, true})
    for (int b = 0; b < kCorpos; ++b)
      bodies.cells.push_back({"spr_corpo" + std::to_string(b + 1) + " " + sex_name(girl), girl,
                              record_with(girl, b, 0), "", 0});
  sheets.push_back(bodies);
  Sheet sets{"trajes_menino_menina.png", {}, 9};
  for (bool girl : {false, true})
    for (const Conjunto& c : conjuntos())
      sets.cells.push_back(
          {std::string(c.id) + " " + sex_name(girl), girl, record_with(girl, 1, 0), c.id, 0});
  sheets.push_back(sets);
  Sheet colours{"cores_da_paleta.png", {}, 12};
  static const char* const kColourNames[kCores] = {"branco",   "preto",   "amarelo", "marrom",
                                                   "vermelho", "cinza",   "lima",    "roxo",
                                                   "azul",     "magenta", "ciano",   "verde"};
  for (bool girl : {false, true})
    for (int c = 0; c < kCores; ++c)
      colours.cells.push_back(
          {std::to_string(c) + " " + kColourNames[c], girl, record_with(girl, 2, c), "", 0});
  sheets.push_back(colours);
  Sheet poses{"reacoes_poses.png", {}, 6};
  static const char* const kPoses[6] = {"parado",   "viva 1",  "viva 2",
                                        "desanimo", "aceno 1", "aceno 2"};
  for (bool girl : {false, true})
    for (int p = 0; p < 6; ++p)
      poses.cells.push_back({kPoses[p], girl, record_with(girl, 3, girl ? 9 : 8), "", p});
  sheets.push_back(poses);

  std::vector<std::string> written;
  for (const Sheet& s : sheets) {
    std::string path = (std::filesystem::path(dir) / s.name).string();
    if (!draw_sheet(path, s.cells, s.columns, make)) {
      error = "cannot write " + path;
      return {};
    }
    written.push_back(path);
  }
  return written;
}

}  // namespace velmora
