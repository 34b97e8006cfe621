/*
 * Renders the avatar's art off screen and saves it as PNG sheets. write_contact_sheets loads the
 * seed tables, queues the figure sheets as lists of cells, draws the chest and colour sheets at
 * once, then draws the queue. Both drawing functions put their own renderer into rt() for the
 * length of one sheet, and draw_sheet also dresses the figure through the lists in Globals, so
 * sheets must be drawn one after another. The first sheet that fails ends the run.
 */
#include "avatar/contact_sheet.h"

#include <filesystem>

#include "avatar/catalogue.h"
#include "avatar/costume.h"
#include "avatar/layers.h"
#include "avatar/record.h"
#include "avatar/wardrobe/wardrobe_art.h"
#include "platform/renderer.h"
#include "platform/runtime.h"
#include "platform/sprites.h"
#include "startup/artkit.h"
#include "startup/globals.h"
#include "startup/seeds.h"
#include "startup/startup.h"

namespace velmora {

namespace {

// The label strip lies below the cell, so a row of figures takes 440 + 40 = 480 pixels.
constexpr int kCellW = 210, kCellH = 440, kLabelH = 40;
// Where the avatar's position sits in a cell: room for the costumes' tops.
constexpr double kFigX = 40, kFigY = 70;

// One figure with its label; draw_sheet turns it into a Figura. The frame number picks the pose.
struct Cell {
  std::string label;
  bool menina = false;
  DsList record;
  std::string traje;
  int frame = 0;
  // Items worn instead of the record's (also keys beyond the loaded lists).
  std::vector<std::pair<Peca, int>> pecas = {};
  // Indexed by Slot; the accessory sheets set one entry and leave the others 0.
  int acessorios[kSlots] = {0, 0, 0, 0, 0};
};

// Starts from an all-zero record, sets the body, then writes the same colour number into every
// field from 13 (boy) or 15 (girl) to the end, so all tinted parts share one colour.
DsList record_with(bool menina, int corpo, int cor) {
  DsList r = split_record(record_zeros(menina));
  r.replace(std::size_t(layout_record(menina).corpo), std::to_string(corpo));
  for (int f = menina ? 15 : 13; f < (menina ? kCamposMenina : kCamposMenino); ++f)
    r.replace(std::size_t(f), std::to_string(cor));
  return r;
}

// Fills the grid row by row. Returns false when no renderer could be made or the PNG could not be
// saved.
bool draw_sheet(const std::string& path, const std::vector<Cell>& cells, int columns,
                const RendererFactory& make) {
  // Rounds up, so a part-filled last row still gets its height: 18 cells in 9 columns give 26 / 9
  // = 2 rows.
  int rows = int((cells.size() + std::size_t(columns) - 1) / std::size_t(columns));
  int w = columns * kCellW, h = rows * (kCellH + kLabelH);
  std::unique_ptr<Renderer> r = make(w, h);
  if (!r) return false;
  // Must be put back before returning, since r is destroyed at the end of this function and rt()
  // would be left pointing at it.
  Renderer* before = rt().renderer;
  rt().renderer = r.get();
  r->begin_frame(w, h, pal::stage_violet);
  Globals& g = G();
  std::string sexo = g.gPersonagemSexo;
  // Copied because each cell below overwrites the costume list; the copy goes back after the loop.
  DsList lista = g.gTrajeLista;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Cell& c = cells[i];
    // With 6 columns, cell 7 falls in column 1 of row 1, at x 210 and y 480.
    double cx = double(int(i) % columns) * kCellW,
           cy = double(int(i) / columns) * (kCellH + kLabelH);
    r->rect(cx + 4, cy + 4, cx + kCellW - 4, cy + kCellH - 4, pal::stage_blue, 0.35, false);
    Figura f;
    f.menina = c.menina;
    f.record = &c.record;
    f.ordem = Ordem::jogador;
    // Has to come before the loop over c.pecas, whose items replace the worn ones taken from the
    // record.
    resolve_record(c.record, c.menina, false);
    for (const auto& [peca, key] : c.pecas) {
      // The worn list gets the image name alone, built from the key, so no catalogue entry is
      // needed for the item to be drawn.
      DsList& worn = g.*catalogo(peca).ativo;
      worn.clear();
      worn.add(imagem_catalogo(peca, key));
    }
    for (int s = 0; s < kSlots; ++s) f.acessorios[s] = c.acessorios[s];
    f.corpo = imagem_corpo(campo_record(c.record, layout_record(c.menina).corpo, kCorpos - 1));
    // Cleared for every cell; otherwise a figure without a costume would inherit the one drawn
    // before it.
    g.gTrajeLista.clear();
    if (!c.traje.empty()) {
      if (const CostumeSeed* s = costume_seed(c.traje))
        g.gTrajeLista = split_record(costume_record(*s, "1"));
    }
    f.traje = c.traje;
    // The figure points at the global list instead of holding a copy, so the list must not change
    // until desenhar_figura has returned.
    f.traje_lista = &g.gTrajeLista;
    f.x = cx + kFigX;
    f.y = cy + kFigY;
    f.frame = c.frame;
    desenhar_figura(f);
    TextStyle t;
    t.font = "font_padrao";
    t.halign = HAlign::center;
    t.valign = VAlign::middle;
    t.xscale = t.yscale = 0.5;
    r->text(cx + kCellW / 2.0, cy + kCellH + kLabelH / 2.0 - 4, c.label, t);
  }
  g.gPersonagemSexo = sexo;
  g.gTrajeLista = lista;
  r->end_frame();
  // The result is kept in a variable so that the old renderer is restored whether or not the save
  // worked.
  bool ok = r->save_png(path);
  rt().renderer = before;
  return ok;
}

const char* sex_name(bool menina) { return menina ? "menina" : "menino"; }

// Images alone, each stretched to the chest's 96 x 70 and optionally tinted.
struct Miniatura {
  std::string sprite, label;
  // White is also what a palette number without a colour falls back to.
  Color cor = c_white;
};
// A cell leaves (112 - 96) / 2 = 8 pixels on each side of the image, and 24 below it for the
// label.
constexpr int kMiniW = 96, kMiniH = 70, kMiniCellW = 112, kMiniCellH = 100;

// Like draw_sheet, but for bare sprites, so no Globals are touched. An item whose sprite doesn't
// exist still gets its plate and label, which makes the gap visible.
bool draw_minis(const std::string& path, const std::vector<Miniatura>& items, int columns,
                const RendererFactory& make) {
  int rows = int((items.size() + std::size_t(columns) - 1) / std::size_t(columns));
  // An empty list still gives an image one row high.
  int w = columns * kMiniCellW, h = std::max(1, rows) * kMiniCellH;
  std::unique_ptr<Renderer> r = make(w, h);
  if (!r) return false;
  Renderer* before = rt().renderer;
  rt().renderer = r.get();
  r->begin_frame(w, h, pal::stage_violet);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Miniatura& m = items[i];
    double cx = double(int(i) % columns) * kMiniCellW + (kMiniCellW - kMiniW) / 2.0,
           cy = double(int(i) / columns) * kMiniCellH + 6;
    r->round_rect(cx - 2, cy - 2, cx + kMiniW + 2, cy + kMiniH + 2, 8, pal::stage_blue, 0.5, false);
    if (!m.sprite.empty() && sprite_exists(m.sprite)) {
      double sw = sprite_get_width(m.sprite), sh = sprite_get_height(m.sprite);
      // Each axis is scaled on its own, so proportions may change: a 192 x 35 sprite gets 0.5
      // across and 2 down.
      double xs = kMiniW / sw, ys = kMiniH / sh;
      // A sprite is placed by its origin. Adding the scaled origin puts its top left corner at cx,
      // cy: an x origin of 40 at scale 0.5 moves it 20 pixels right.
      r->sprite(m.sprite, 0, cx + sprite_get_xoffset(m.sprite) * xs,
                cy + sprite_get_yoffset(m.sprite) * ys, xs, ys, 0, m.cor, 1);
    }
    if (!m.label.empty()) {
      TextStyle t;
      t.font = "font_padrao";
      t.halign = HAlign::center;
      t.valign = VAlign::middle;
      t.xscale = t.yscale = 0.42;
      r->text(cx + kMiniW / 2.0, cy + kMiniH + 12, m.label, t);
    }
  }
  r->end_frame();
  bool ok = r->save_png(path);
  rt().renderer = before;
  return ok;
}

// Looks through the figure's drawing rows of both sexes and answers from the first one that shows
// this part; a negative campo_cor means it takes no colour. A part found in no row counts as not
// tintable.
bool tingivel(Peca p) {
  for (bool menina : {false, true})
    for (const Linha& l : linhas(menina, Ordem::jogador))
      if (l.fonte == Fonte::peca && l.peca == p) return l.campo_cor >= 0;
  return false;
}

const char* nome_do_slot(Slot s) {
  // Must follow the order of Slot, whose value is the index.
  static const char* const n[] = {"oculos", "chapeu", "meio", "cima", "mascote"};
  return n[int(s)];
}

}  // namespace

// Fills the same lists as lerRoupasListas, but from the seeds, so no save file is opened.
void load_avatar_seed_tables() {
  fill_colour_tables();
  Globals& g = G();
  for (const CatalogoInfo& c : catalogos()) {
    DsList& list = g.*c.lista;
    list.clear();
    for (int k = 1; k <= c.size; ++k) {
      auto e = catalogue_entry(c.section, k);
      // Entries have the save file's form, "image|price". A key without a seed adds an empty
      // string, which keeps key k at position k - 1.
      list.add(e ? e->image + "|" + std::to_string(e->price) : std::string());
    }
  }
}

std::vector<std::string> write_contact_sheets(const std::string& dir, const RendererFactory& make,
                                              std::string& error) {
  std::error_code ec;
  // The error_code form reports failure through ec instead of throwing; a folder that already
  // exists is no error.
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    error = "cannot create " + dir + ": " + ec.message();
    return {};
  }
  // Calling an empty std::function would throw, so it is turned into an error message here.
  if (!make) {
    error = "no software renderer";
    return {};
  }
  // Replaces the palettes and catalogue lists in G(), and must come before any drawing that looks
  // up a colour.
  load_avatar_seed_tables();
  struct Sheet {
    std::string name;
    std::vector<Cell> cells;
    int columns;
  };
  std::vector<Sheet> sheets;
  // Bodies are stored from 0 but labelled from 1, so b = 0 appears as spr_corpo1.
  Sheet bodies{"corpos_menino_menina.png", {}, 6};
  for (bool girl : {false, true})
    for (int b = 0; b < kCorpos; ++b)
      bodies.cells.push_back({"spr_corpo" + std::to_string(b + 1) + " " + sex_name(girl), girl,
                              record_with(girl, b, 0), "", 0});
  sheets.push_back(bodies);
  // Nine columns for the nine sets: boys fill the first row, girls the second.
  Sheet sets{"trajes_menino_menina.png", {}, 9};
  for (bool girl : {false, true})
    for (const Conjunto& c : conjuntos())
      sets.cells.push_back(
          {std::string(c.id) + " " + sex_name(girl), girl, record_with(girl, 1, 0), c.id, 0});
  sheets.push_back(sets);
  Sheet colours{"cores_da_paleta.png", {}, 12};
  // The position is the palette number written into the record, so the names must keep the
  // palette's order.
  static const char* const kColourNames[kCores] = {"branco",   "preto",   "amarelo", "marrom",
                                                   "vermelho", "cinza",   "lima",    "roxo",
                                                   "azul",     "magenta", "ciano",   "verde"};
  for (bool girl : {false, true})
    for (int c = 0; c < kCores; ++c)
      colours.cells.push_back(
          {std::to_string(c) + " " + kColourNames[c], girl, record_with(girl, 2, c), "", 0});
  sheets.push_back(colours);
  Sheet poses{"reacoes_poses.png", {}, 6};
  // The position is the frame number given to the cell.
  static const char* const kPoses[6] = {"parado",   "viva 1",  "viva 2",
                                        "desanimo", "aceno 1", "aceno 2"};
  for (bool girl : {false, true})
    for (int p = 0; p < 6; ++p)
      poses.cells.push_back({kPoses[p], girl, record_with(girl, 3, girl ? 9 : 8), "", p});
  sheets.push_back(poses);

  // Every catalogue on its body, one sheet each, keys labelled with price and recipe.
  for (const CatalogoInfo& cat : catalogos()) {
    Sheet s{"catalogo_" + std::string(cat.section) + ".png", {}, 8};
    // The limit is the number of keys that have an image, not the catalogue's size; a key without
    // a seed entry is labelled with price 0.
    for (int k = 1; k <= chaves_com_imagem(cat.peca); ++k) {
      auto e = catalogue_entry(cat.section, k);
      Cell cell{std::to_string(k) + " $" + std::to_string(e ? e->price : 0) + " " +
                    descrever(cat.peca, k),
                cat.menina, record_with(cat.menina, (k - 1) % kCorpos, 0), "", 0};
      // The record is all zeros apart from body and colours, so the item on show has to be put on
      // here.
      cell.pecas.push_back({cat.peca, k});
      s.cells.push_back(std::move(cell));
    }
    sheets.push_back(std::move(s));
  }
  // Hair and face parts under the costume sets that leave them showing.
  for (const CatalogoInfo& cat : catalogos()) {
    const Linha& row = linha_da_peca(cat.peca);
    // Parts worn only without a costume would never appear on these sheets.
    if (row.cond == Condicao::sem_traje) continue;
    std::vector<std::string> sets;
    for (const Conjunto& set : conjuntos()) {
      std::string id = set.id;
      bool shows = row.cond == Condicao::sempre ||
                   (row.cond == Condicao::olhos && olhos_visiveis(id)) ||
                   (row.cond == Condicao::cabelo && cabelo_visivel(id));
      if (shows) sets.push_back(id);
    }
    if (sets.empty()) continue;
    Sheet s{"com_traje_" + std::string(cat.section) + ".png", {}, 8};
    for (int k = 1; k <= chaves_com_imagem(cat.peca); ++k) {
      // Keys take the sets in turn instead of being drawn with each one: with two sets, keys 1 and
      // 3 get the first and key 2 the second.
      const std::string& id = sets[std::size_t(k - 1) % sets.size()];
      Cell cell{std::to_string(k) + " + " + id, cat.menina,
                record_with(cat.menina, (k + 2) % kCorpos, 10), id, 0};
      cell.pecas.push_back({cat.peca, k});
      s.cells.push_back(std::move(cell));
    }
    sheets.push_back(std::move(s));
  }
  // Every accessory worn, without and with a costume set.
  for (bool girl : {false, true}) {
    Sheet plain{std::string("acessorios_") + sex_name(girl) + ".png", {}, 8};
    Sheet dressed{std::string("acessorios_com_traje_") + sex_name(girl) + ".png", {}, 8};
    for (int n = 1; n <= ultimo_acessorio(girl); ++n) {
      auto slot = slot_do_acessorio(girl, n);
      // An accessory with no slot of its own is drawn in the mascot's, so it still shows up on the
      // sheet.
      Slot sl = slot ? *slot : Slot::mascote;
      std::string label =
          std::to_string(n) + " " + descrever_acessorio(girl, n) + " (" + nome_do_slot(sl) + ")";
      Cell cell{label, girl, record_with(girl, n % kCorpos, girl ? 4 : 8), "", 0};
      cell.acessorios[int(sl)] = n;
      // Copied before the costume is added, since the same cell is then changed and moved to the
      // other sheet.
      plain.cells.push_back(cell);
      // The index wraps around: with nine sets, accessory 1 gets punel and accessory 9 gets
      // bremil.
      const Conjunto& set = conjuntos()[std::size_t(n) % conjuntos().size()];
      cell.traje = set.id;
      cell.label = std::to_string(n) + " + " + set.id;
      dressed.cells.push_back(std::move(cell));
    }
    sheets.push_back(std::move(plain));
    sheets.push_back(std::move(dressed));
  }

  // Handed back only when every sheet was saved. A failure returns an empty list, though files
  // written before it stay in the folder.
  std::vector<std::string> written;
  // The chest's view: every item stretched to 96 x 70; the tintable
  // catalogues also in all twelve colours.
  for (bool girl : {false, true}) {
    std::vector<Miniatura> all;
    for (const CatalogoInfo& cat : catalogos()) {
      if (cat.menina != girl) continue;
      for (int k = 1; k <= chaves_com_imagem(cat.peca); ++k)
        all.push_back({imagem_catalogo(cat.peca, k), imagem_catalogo(cat.peca, k)});
    }
    // Starts at 0, unlike the worn sheets, so the image for number 0 is shown too.
    for (int n = 0; n <= ultimo_acessorio(girl); ++n)
      all.push_back({imagem_acessorio(girl, n), imagem_acessorio(girl, n)});
    std::string path =
        (std::filesystem::path(dir) / (std::string("bau_96x70_") + sex_name(girl) + ".png"))
            .string();
    if (!draw_minis(path, all, 16, make)) {
      error = "cannot write " + path;
      return {};
    }
    written.push_back(path);
  }
  for (const CatalogoInfo& cat : catalogos()) {
    // Without a colour field the twelve columns would all look the same.
    if (!tingivel(cat.peca)) continue;
    std::vector<Miniatura> minis;
    for (int k = 1; k <= chaves_com_imagem(cat.peca); ++k)
      for (int c = 0; c < kCores; ++c)
        minis.push_back({imagem_catalogo(cat.peca, k),
                         c == 0 ? std::to_string(k) + " " + kColourNames[0] : kColourNames[c],
                         cor_da_paleta(c).value_or(c_white)});
    std::string path =
        (std::filesystem::path(dir) / ("cores_" + std::string(cat.section) + ".png")).string();
    // The column count must equal the inner loop's kCores so that each row holds one key. Only the
    // first column carries the key number: "3 branco", then "preto".
    if (!draw_minis(path, minis, kCores, make)) {
      error = "cannot write " + path;
      return {};
    }
    written.push_back(path);
  }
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
