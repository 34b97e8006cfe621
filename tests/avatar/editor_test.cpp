// The dress-up screens and their shop, driven through the real rooms: the
// totals table, double taps, buying with exact coins, refused saves and
// purchases, the arrows, colours and random outfit, and a whole visit that
// survives a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "avatar/costume.h"
#include "avatar/editor.h"
#include "avatar/layers.h"
#include "avatar/personagem.h"
#include "platform/canvas.h"
#include "platform/ini.h"
#include "platform/sound.h"
#include "platform/sprite_cache.h"
#include "platform/sprites.h"
#include "shell/mascot_shop.h"
#include "startup/globals.h"
#include "startup/message_box.h"
#include "startup/room_names.h"
#include "startup/save_helpers.h"
#include "tests/support/harness.h"
#include "tests/support/layout.h"

using namespace velmora;
using velmora::test::Harness;

namespace {

Harness::Options on_dir(const std::string& dir) {
  Harness::Options o;
  o.data_dir = dir;
  return o;
}

// Booted, on the menu without its first-start overlay, then into the
// dress-up screen of `sexo` through the menu's dress-up box.
void menu(Harness& h) {
  G().gPrimeiraVez = 0;
  h.enter("menu", 3);
  // A second start may ask for a rating first.
  if (h.tap_entity("obj_rate_nao")) h.step(20);
}

void entrar(Harness& h, const std::string& sexo = "menino") {
  ini_open(kSaveFile);
  ini_write_string("personagem", "1", sexo);
  ini_close();
  G().gPersonagemSexo = sexo;
  menu(h);
  ASSERT_TRUE(h.tap_entity("obj_box_personagem"));
  ASSERT_TRUE(
      h.run_until_room(sexo == "menino" ? rooms::personagem : rooms::personagem_feminino, 30));
  h.step(2);
}

void tocar_tile(Harness& h, int n) {
  const LugarTile* t = lugar_tile(editor_menina(), n);
  ASSERT_NE(t, nullptr);
  h.tap(t->x + kTileW / 2, t->y + kTileH / 2);
}

void possuir_acessorio(bool menina, int n) {
  ini_open(kSaveFile);
  ini_write_string(menina ? "acessorios_m" : "acessorios", imagem_acessorio(menina, n), "comprado");
  ini_close();
}

std::string arquivo(const Harness& h) {
  std::ifstream f(std::filesystem::path(h.data_dir) / kSaveFile, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

int slot_index(Slot s) {
  SlotAcessorio* e = slot_de(s);
  return e ? e->index : -1;
}

std::vector<std::string> tags() {
  std::vector<std::string> v;
  for (auto* t : rt().all<obj_box_preco_roupas>()) v.push_back(t->referencia);
  return v;
}

double preco(Peca p, int pos) {
  return record_field(split_record((G().*catalogo(p).lista).str(std::size_t(pos))), 1, 0, 99999)
      .value_or(-1);
}

// Steps a part with its right arrow until it wears position `pos`.
void ate(Harness& h, const char* seta, Peca p, int pos) {
  for (int i = 0; i < 60 && parte_de(p)->index != pos; ++i) ASSERT_TRUE(h.tap_entity(seta));
  ASSERT_EQ(parte_de(p)->index, pos);
}

int primeiro_com_preco(Peca p, double v) {
  for (int i = 0; i < tamanho_catalogo(p); ++i)
    if (preco(p, i) == v) return i;
  return -1;
}

// A point of a part that no other coloured part in front of it covers.
Ponto so_de(const ParteRoupa& p) {
  double l, t, r, b;
  if (!p.mask_box(l, t, r, b)) return {p.x, p.y};
  for (double y = b - 4; y > t; y -= 4)
    for (double x = l + 4; x < r; x += 4) {
      bool livre = p.point_in(x, y);
      for (ParteRoupa* o : rt().all<ParteRoupa>())
        if (o != &p && o->colorida() && o->depth < p.depth && sprite_exists(o->sprite_index) &&
            o->point_in(x, y))
          livre = false;
      if (livre) return {x, y};
    }
  return {p.x, p.y};
}

bool tocou(const std::string& snd) {
  auto* rec = dynamic_cast<RecordingAudio*>(&audio());
  return rec && std::find(rec->played.begin(), rec->played.end(), snd) != rec->played.end();
}

}  // namespace

TEST(DressUpShop, TheTotalsTable) {
  Harness h;
  entrar(h);
  EXPECT_EQ(G().gTotalCompra, 0);
  // An unowned pair of glasses: 200; replaced by other unowned glasses: still 200.
  tocar_tile(h, 2);
  EXPECT_EQ(G().gTotalCompra, 200);
  EXPECT_EQ(slot_index(Slot::oculos), 2);
  tocar_tile(h, 3);
  EXPECT_EQ(G().gTotalCompra, 200);
  EXPECT_EQ(slot_index(Slot::oculos), 3);
  EXPECT_EQ(rt().count<obj_remove>(), 1u);
  // Replaced by owned ones: 0.
  possuir_acessorio(false, 4);
  tocar_tile(h, 4);
  EXPECT_EQ(G().gTotalCompra, 0);
  // The top tile twice within 5 frames counts once and stays on.
  tocar_tile(h, 17);
  tocar_tile(h, 17);
  EXPECT_EQ(G().gTotalCompra, 500);
  h.step(8);
  EXPECT_EQ(slot_index(Slot::cima), 17);
  // The hat tile twice puts it on and takes it off again.
  tocar_tile(h, 7);
  EXPECT_EQ(G().gTotalCompra, 800);
  tocar_tile(h, 7);
  EXPECT_EQ(G().gTotalCompra, 500);
  EXPECT_EQ(slot_index(Slot::chapeu), 7);  // still on for 5 frames
  h.step(6);
  EXPECT_EQ(slot_index(Slot::chapeu), 0);
  EXPECT_EQ(rt().count<obj_remove>(), 2u);  // the glasses and the top accessory
  // A second tap on a worn tile while it comes off gives nothing back twice.
  tocar_tile(h, 17);
  tocar_tile(h, 4);
  tocar_tile(h, 17);
  EXPECT_EQ(G().gTotalCompra, 0);
  h.step(8);
  tocar_tile(h, 6);  // 300
  tocar_tile(h, 2);  // 200 on top
  tocar_tile(h, 2);  // off: 300 stays
  tocar_tile(h, 2);
  EXPECT_EQ(G().gTotalCompra, 300);
}

TEST(DressUpShop, ExactCoinsBuyEverythingWornAndRewriteItOwned) {
  Harness h;
  entrar(h);
  // Three parts on items of 50 each: a total of 150.
  struct {
    const char* seta;
    Peca p;
  } partes[] = {{"obj_seta_dir_camisa", Peca::camisa},
                {"obj_seta_dir_calca", Peca::calca},
                {"obj_seta_dir_cabelo", Peca::cabelo}};
  for (auto& a : partes) {
    int pos = primeiro_com_preco(a.p, 50);
    ASSERT_GE(pos, 0);
    ate(h, a.seta, a.p, pos);
  }
  EXPECT_EQ(G().gTotalCompra, 150);
  EXPECT_EQ(tags().size(), 3u);
  G().gMoedas = 150;
  ASSERT_TRUE(h.tap_entity("obj_comprar_personagem"));
  EXPECT_EQ(G().gMoedas, 0);
  EXPECT_EQ(G().gTotalCompra, 0);
  EXPECT_TRUE(tags().empty());
  EXPECT_TRUE(tocou("snd_coin"));
  EXPECT_EQ(h.read_ini_real(kSaveFile, "JogoSalvo", "moedas", -1), 0);
  // Every worn entry, priced or not, is rewritten owned.
  for (const CatalogoInfo& c : catalogos()) {
    if (c.menina) continue;
    int key = parte_de(c.peca)->index + 1;
    SCOPED_TRACE(c.section);
    EXPECT_EQ(h.read_ini(kSaveFile, c.section, std::to_string(key)),
              imagem_catalogo(c.peca, key) + "|0");
  }
  // Chosen again, the items cost nothing.
  ASSERT_TRUE(h.tap_entity("obj_seta_esq_camisa"));
  ASSERT_TRUE(h.tap_entity("obj_seta_dir_camisa"));
  EXPECT_EQ(G().gTotalCompra, 0);
  // Buying with a total of 0 does nothing.
  std::string antes = arquivo(h);
  ASSERT_TRUE(h.tap_entity("obj_comprar_personagem"));
  EXPECT_EQ(arquivo(h), antes);
}

TEST(DressUpShop, TooFewCoinsAndARefusedSaveWriteNothing) {
  Harness h;
  entrar(h);
  tocar_tile(h, 18);  // a top accessory, 500
  h.step(6);
  ASSERT_EQ(G().gTotalCompra, 500);
  const std::string antes = arquivo(h);
  G().gMoedas = 499;
  ASSERT_TRUE(h.tap_entity("obj_comprar_personagem"));
  EXPECT_EQ(G().gMsgTexto, kMsgSemMoedas);
  EXPECT_EQ(G().gMoedas, 499);
  EXPECT_EQ(G().gTotalCompra, 500);
  // The offer brings its video button and close box; the tiles wait.
  EXPECT_TRUE(rt().exists("obj_btn_video"));
  tocar_tile(h, 2);
  EXPECT_EQ(slot_index(Slot::oculos), 0);
  h.tap(683, 384);
  h.step(6);
  ASSERT_FALSE(message_box_open());
  EXPECT_EQ(arquivo(h), antes);

  ASSERT_TRUE(h.tap_entity("obj_salvar_personagem"));
  EXPECT_EQ(G().gMsgTexto, kMsgSalvarRecusado);
  EXPECT_EQ(arquivo(h), antes);
  for (auto* t : rt().all<obj_boy_escolha_pai>()) {
    if (t->slot() == Slot::cima) {
      EXPECT_EQ(t->liberado, 0);
    }
  }
  // The close box at the top right closes it at once; the top tile under it
  // takes no tap from that release, and taps again 5 frames later.
  ASSERT_TRUE(h.tap_entity("obj_box_fecha_box"));
  EXPECT_FALSE(message_box_open());
  EXPECT_EQ(slot_index(Slot::cima), 18);
  h.step(6);
  for (auto* t : rt().all<obj_boy_escolha_pai>()) {
    if (t->slot() == Slot::cima) {
      EXPECT_EQ(t->liberado, 1);
    }
  }
  EXPECT_EQ(arquivo(h), antes);
}

TEST(DressUpEditor, ArrowsWrapPriceAndColoursCycle) {
  Harness h;
  entrar(h);
  ParteRoupa* boca = parte_de(Peca::boca);
  ASSERT_NE(boca, nullptr);
  ASSERT_TRUE(h.tap_entity("obj_seta_esq_boca"));
  EXPECT_EQ(boca->index, 11);  // the first item's left is the last
  EXPECT_EQ(G().gMeninoBocaAtivaInfo.str(0), "spr_boca_b12");
  double p = preco(Peca::boca, 11);
  EXPECT_EQ(G().gTotalCompra, p);
  EXPECT_EQ(tags(), std::vector<std::string>{"boca"});
  ASSERT_TRUE(h.tap_entity("obj_seta_dir_boca"));
  EXPECT_EQ(boca->index, 0);
  EXPECT_EQ(G().gTotalCompra, 0);
  EXPECT_TRUE(tags().empty());
  // The boy's screen shows only his own seven pairs.
  EXPECT_FALSE(rt().exists("obj_seta_dir_cilios"));
  EXPECT_FALSE(rt().exists("obj_seta_dir_cabelo_t"));
  // A colour tap on the shirt advances its colour; the last one wraps to 0.
  ParteRoupa* camisa = parte_de(Peca::camisa);
  camisa->pintar(kCores - 1);
  Ponto pc = so_de(*camisa);
  h.tap(pc.x, pc.y);
  EXPECT_EQ(camisa->indexCor, 0);
  h.tap(pc.x, pc.y);
  EXPECT_EQ(camisa->indexCor, 1);
  EXPECT_EQ(G().gTotalCompra, 0);
  // Skin swatches.
  ASSERT_TRUE(h.tap_entity("obj_corpo_cor", 4));
  EXPECT_EQ(instance_find<obj_corpo>()->index, 4);
  // While a message stands nothing edits the figure beneath it.
  show_message("Oi");
  ASSERT_TRUE(h.tap_entity("obj_seta_dir_boca"));
  EXPECT_EQ(boca->index, 0);
}

TEST(DressUpEditor, TheRandomOutfitTagsExactlyThePricedParts) {
  Harness h;
  entrar(h, "menina");
  tocar_tile(h, 2);  // 200 that stays
  for (int round = 0; round < 5; ++round) {
    ASSERT_TRUE(h.tap_entity("obj_sortear_personagem"));
    double soma = 200;
    std::size_t pagas = 0;
    for (const CatalogoInfo& c : catalogos()) {
      if (!c.menina) continue;
      double v = preco(c.peca, parte_de(c.peca)->index);
      soma += v;
      if (v > 0) ++pagas;
    }
    EXPECT_EQ(G().gTotalCompra, soma);
    EXPECT_EQ(tags().size(), pagas);
  }
}

TEST(DressUpEditor, TheGirlsTile28IsAPetAndHerEyesCycleThroughFour) {
  Harness h;
  entrar(h, "menina");
  EXPECT_EQ(rt().count<obj_boy_escolha_pai>(), 28u);
  tocar_tile(h, 28);
  EXPECT_EQ(slot_index(Slot::mascote), 28);
  EXPECT_EQ(G().gTotalCompra, 600);
  ParteRoupa* olho = parte_de(Peca::olho_m);
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(h.tap_entity("obj_seta_dir_olhos"));
  EXPECT_EQ(olho->index, 0);
  // The eyelashes' tag stands apart from the eyes'.
  EXPECT_NE(lugar_do_preco("cilios").y, lugar_do_preco("olhoM").y);
}

// In the window a stepped item's picture can still be on the painter thread:
// every frame until it can be drawn shows the item it replaces, never the
// figure without it; then the new one, and the old one no more.
TEST(DressUpEditor, AChangeKeepsTheOldPictureUntilTheNewOneCanBeDrawn) {
  struct Caso {
    const char* nome;
    const char* sexo;
    std::function<Entity*()> alvo;
    std::function<void(Harness&)> mudar;
    std::function<std::vector<std::string>()> novas;  // what the change may put on
    std::function<void(Harness&)> preparar = nullptr;
  };
  auto catalogo_todo = [](Peca p) {
    return [p] {
      std::vector<std::string> v;
      for (int k = 1; k <= tamanho_catalogo(p); ++k) v.push_back(imagem_catalogo(p, k));
      return v;
    };
  };
  const std::vector<Caso> casos = {
      {"hair arrow", "menino", [] { return parte_de(Peca::cabelo); },
       [](Harness& h) { ASSERT_TRUE(h.tap_entity("obj_seta_dir_cabelo")); },
       catalogo_todo(Peca::cabelo)},
      {"back hair arrow", "menina", [] { return parte_de(Peca::cabelo_tras_m); },
       [](Harness& h) { ASSERT_TRUE(h.tap_entity("obj_seta_esq_cabelo_t")); },
       catalogo_todo(Peca::cabelo_tras_m)},
      {"shoes arrow", "menina", [] { return parte_de(Peca::sapato_m); },
       [](Harness& h) { ASSERT_TRUE(h.tap_entity("obj_seta_dir_sapato")); },
       catalogo_todo(Peca::sapato_m)},
      {"skin swatch", "menino", [] { return instance_find<obj_corpo>(); },
       [](Harness& h) { ASSERT_TRUE(h.tap_entity("obj_corpo_cor", 3)); },
       [] {
         std::vector<std::string> v;
         for (int i = 0; i < 6; ++i) v.push_back(imagem_corpo(i));
         return v;
       }},
      {"accessory tile", "menina", [] { return slot_de(Slot::oculos); },
       [](Harness& h) { tocar_tile(h, faixa_slot(true, Slot::oculos).lo + 1); },
       [] {
         return std::vector<std::string>{
             imagem_acessorio(true, faixa_slot(true, Slot::oculos).lo + 1)};
       },
       // A pair on first, to be swapped for another.
       [](Harness& h) { tocar_tile(h, faixa_slot(true, Slot::oculos).lo); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Harness h;
    entrar(h, c.sexo);
    if (c.preparar) c.preparar(h);
    h.step();
    Entity* e = c.alvo();
    ASSERT_NE(e, nullptr);
    const std::string antes = e->sprite_index;
    const double x = e->x, y = e->y;
    auto desenhadas = [&] {
      std::vector<std::string> v;
      for (const DrawCall& d : h.renderer.find("sprite"))
        if (d.x == x && d.y == y) v.push_back(d.name);
      return v;
    };
    auto mostra = [&](const std::string& n) {
      auto v = desenhadas();
      return std::find(v.begin(), v.end(), n) != v.end();
    };
    EXPECT_TRUE(mostra(antes));
    for (const std::string& n : c.novas())
      if (n != antes) h.renderer.not_ready.insert(n);
    c.mudar(h);
    const std::string depois = e->sprite_index;
    ASSERT_NE(depois, antes);
    for (int f = 0; f < 3; ++f) {
      h.step();
      EXPECT_FALSE(mostra(depois));
      EXPECT_TRUE(mostra(antes));
    }
    h.renderer.not_ready.clear();
    h.step();
    EXPECT_TRUE(mostra(depois));
    EXPECT_FALSE(mostra(antes));
  }
}

// Putting a set on while its picture is still being painted keeps the
// clothes on until the set can be drawn; then the set, without them.
TEST(DressUpEditor, ASetPutOnKeepsTheClothesUntilItCanBeDrawn) {
  Harness h;
  entrar(h);
  ParteRoupa* camisa = parte_de(Peca::camisa);
  ASSERT_NE(camisa, nullptr);
  auto desenhou = [&](const std::string& n) { return !h.renderer.find("sprite", n).empty(); };
  h.step();
  ASSERT_TRUE(desenhou(camisa->sprite_index));
  ativar_traje("bremil");
  auto t = traje_desenho(G().gTrajeLista);
  ASSERT_TRUE(t);
  h.renderer.not_ready.insert(t->image);
  for (int f = 0; f < 3; ++f) {
    h.step();
    EXPECT_TRUE(desenhou(camisa->sprite_index));
  }
  h.renderer.not_ready.clear();
  h.step();
  EXPECT_TRUE(desenhou(t->image));
  EXPECT_FALSE(desenhou(camisa->sprite_index));
}

// Nothing overlaps at 1366x768: every control, tag spot and the totals
// display, on both screens; every marker lies on its own tile.
TEST(DressUpEditor, NothingOverlaps) {
  for (const char* sexo : {"menino", "menina"}) {
    SCOPED_TRACE(sexo);
    Harness h;
    entrar(h, sexo);
    struct Box {
      std::string what;
      double l, t, r, b;
    };
    std::vector<Box> boxes;
    for (Entity* e : rt().entities()) {
      bool control = e->is_a("obj_seta_pai") || e->is_a("obj_boy_escolha_pai") ||
                     e->is_a("obj_corpo_cor") || e->is_a("obj_mudar_sexo") ||
                     e->is_a("obj_sortear_personagem") || e->is_a("obj_comprar_personagem") ||
                     e->is_a("obj_salvar_personagem") || e->is_a("obj_menu_mascotes") ||
                     e->is_a("obj_conjuntos");
      Box bx{e->kind(), 0, 0, 0, 0};
      if (control && e->mask_box(bx.l, bx.t, bx.r, bx.b)) boxes.push_back(bx);
    }
    boxes.push_back({"totals", 1048, 474, 1048.0 + sprite_get_width("spr_box_moedas_personagem"),
                     474.0 + sprite_get_height("spr_box_moedas_personagem")});
    for (const char* tag : {"cabelo", "cabeloF", "cabeloT", "sobrancelha", "olho", "cilios", "boca",
                            "camisa", "calca", "sapato"}) {
      Ponto p = lugar_do_preco(tag);
      if (tag == std::string("cabeloF") || (tag == std::string("cabeloT") && sexo[4] == 'o') ||
          (tag == std::string("cilios") && sexo[4] == 'o'))
        continue;
      boxes.push_back({tag, p.x, p.y - 13, p.x + 124, p.y + 27});
    }
    for (const Box& a : boxes) {
      EXPECT_GE(a.l, 0) << a.what;
      EXPECT_LE(a.r, 1366) << a.what;
      EXPECT_GE(a.t, 0) << a.what;
      EXPECT_LE(a.b, 768) << a.what;
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const Box &a = boxes[i], &b = boxes[j];
        bool overlap = a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b;
        EXPECT_FALSE(overlap) << a.what << " " << a.l << "," << a.t << " and " << b.what << " "
                              << b.l << "," << b.t;
      }
    bool menina = sexo[4] == 'a';
    for (int n = 1; n <= tiles_da_tela(menina); ++n) {
      const LugarTile* t = lugar_tile(menina, n);
      ASSERT_NE(t, nullptr);
      EXPECT_TRUE(t->marca_x > t->x && t->marca_x < t->x + kTileW && t->marca_y >= t->y &&
                  t->marca_y < t->y + kTileH)
          << n;
    }
  }
}

namespace {

using velmora::test::Box;
using velmora::test::describe;
using velmora::test::painted;

// A side panel drawn whole shows its rounded corners: its top and bottom rows
// are shorter than the panel is wide, where a panel running off the screen
// would be cut straight.
bool rounded_corners_on_screen(const Entity& panel) {
  const Box b = painted(panel);
  if (!b.inside(velmora::test::kScreen)) return false;
  SpriteImage img = sprite_image(panel.sprite_index, 0);
  for (double y : {b.y1, b.y2 - 1}) {
    int row = 0;
    for (double x = b.x1; x < b.x2; ++x)
      row += img.image->alpha_at(int(x - panel.x + img.xorig), int(y - panel.y + img.yorig)) > 0;
    if (row > b.x2 - b.x1 - 20) return false;
  }
  return true;
}

// What stands on a panel keeps inside its rim (the outline and the gold trim).
Box inner(Box b) {
  const double rim = 8;
  return {b.x1 + rim, b.y1 + rim, b.x2 - rim, b.y2 - rim - 4};
}

const char* seta_da_etiqueta(const std::string& tag) {
  static const std::pair<const char*, const char*> t[] = {
      {"cabelo", "obj_seta_dir_cabelo"},
      {"cabeloF", "obj_seta_dir_cabelo"},
      {"cabeloT", "obj_seta_dir_cabelo_t"},
      {"sobrancelha", "obj_seta_dir_sobrancelha"},
      {"sobrancelhaM", "obj_seta_dir_sobrancelha"},
      {"olho", "obj_seta_dir_olhos"},
      {"olhoM", "obj_seta_dir_olhos"},
      {"cilios", "obj_seta_dir_cilios"},
      {"boca", "obj_seta_dir_boca"},
      {"bocaM", "obj_seta_dir_boca"},
      {"camisa", "obj_seta_dir_camisa"},
      {"camisaM", "obj_seta_dir_camisa"},
      {"calca", "obj_seta_dir_calca"},
      {"calcaM", "obj_seta_dir_calca"},
      {"sapato", "obj_seta_dir_sapato"},
      {"sapatoM", "obj_seta_dir_sapato"}};
  for (auto [k, s] : t)
    if (tag == k) return s;
  return "";
}

}  // namespace

// Both side panels stand whole on the screen and hold their controls inside
// their rims; each price tag stands just right of its part's arrow, level with it.
TEST(DressUpEditor, PanelsHoldTheirControlsAndTagsStandBesideTheirArrows) {
  for (const char* sexo : {"menino", "menina"}) {
    SCOPED_TRACE(sexo);
    Harness h;
    entrar(h, sexo);
    h.step();
    std::vector<Entity*> panels = rt().all("obj_painel_personagem");
    ASSERT_EQ(panels.size(), 2u);
    for (Entity* p : panels)
      EXPECT_TRUE(rounded_corners_on_screen(*p)) << p->sprite_index << " " << describe(painted(*p));
    const Box left = inner(painted(*panels[0])), right = inner(painted(*panels[1]));
    for (Entity* e : rt().entities()) {
      bool on_panel = e->is_a("obj_boy_escolha_pai") || e->is_a("obj_corpo_cor") ||
                      e->is_a("obj_mudar_sexo") || e->is_a("obj_sortear_personagem") ||
                      e->is_a("obj_comprar_personagem") || e->is_a("obj_salvar_personagem") ||
                      e->is_a("obj_menu_mascotes") || e->is_a("obj_conjuntos");
      if (!on_panel) continue;
      const Box b = painted(*e);
      const Box& panel = e->x < 683 ? left : right;
      EXPECT_TRUE(b.inside(panel)) << e->kind() << " " << describe(b) << " in " << describe(panel);
    }
    for (const DrawCall& c : h.renderer.find("sprite", "spr_box_moedas_personagem"))
      EXPECT_TRUE(painted(c).inside(right)) << "totals " << describe(painted(c));
    const bool menina = sexo[4] == 'a';
    const std::vector<std::string> keys =
        menina ? std::vector<std::string>{"cabeloF", "cabeloT", "sobrancelhaM", "olhoM",  "cilios",
                                          "bocaM",   "camisaM", "calcaM",       "sapatoM"}
               : std::vector<std::string>{"cabelo", "sobrancelha", "olho",  "boca",
                                          "camisa", "calca",       "sapato"};
    for (const std::string& k : keys) lancaPrecoRoupa(150, k);
    G().gMoedas = 987654;
    h.step();
    // The coins and the total in their white wells.
    for (const DrawCall& c : h.renderer.find("sprite", "spr_box_moedas_personagem")) {
      const Box totals = painted(c);
      for (double v : {G().gMoedas, G().gTotalCompra})
        for (const DrawCall& t : h.renderer.find("text", std::to_string(long(v))))
          EXPECT_TRUE(painted(t).inside(totals)) << t.name << " " << describe(painted(t));
    }
    for (auto* t : rt().all<obj_box_preco_roupas>()) {
      SCOPED_TRACE(t->referencia);
      Entity* seta = rt().find(seta_da_etiqueta(t->referencia));
      ASSERT_NE(seta, nullptr);
      const Box tag = painted(*t), arrow = painted(*seta);
      EXPECT_GE(tag.x1 - arrow.x2, 2) << describe(tag) << " beside " << describe(arrow);
      EXPECT_LE(tag.x1 - arrow.x2, 14) << describe(tag) << " beside " << describe(arrow);
      EXPECT_NEAR((tag.y1 + tag.y2) / 2, (arrow.y1 + arrow.y2) / 2, 3)
          << describe(tag) << " beside " << describe(arrow);
    }
  }
}

// The costume panel holds its nine tiles inside its rim, in three straight
// columns and rows.
TEST(DressUpEditor, TheCostumePanelsTilesStandInStraightRowsInsideIt) {
  Harness h;
  entrar(h);
  ASSERT_TRUE(h.tap_entity("obj_conjuntos"));
  h.step(12);
  Entity* panel = rt().find("obj_box_conjuntos");
  ASSERT_NE(panel, nullptr);
  std::vector<Entity*> tiles = rt().all("obj_conjuntos_pai");
  ASSERT_EQ(tiles.size(), 9u);
  const Box in = inner(painted(*panel));
  EXPECT_TRUE(painted(*panel).inside(velmora::test::kScreen)) << describe(painted(*panel));
  std::vector<Box> boxes;
  for (Entity* t : tiles) {
    boxes.push_back(painted(*t));
    EXPECT_TRUE(boxes.back().inside(in))
        << t->kind() << " " << describe(boxes.back()) << " in " << describe(in);
  }
  // Laid out row by row, three to a row.
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_NEAR(boxes[i].x1, boxes[i % 3].x1, 0.5) << tiles[i]->kind();
    EXPECT_NEAR(boxes[i].y1, boxes[i / 3 * 3].y1, 0.5) << tiles[i]->kind();
  }
}

// The open costume panel is a page of its own: the whole screen behind it,
// the avatar and its arrows included, lies under a dark veil drawn just
// before the panel, on both screens.
TEST(DressUpEditor, TheCostumePanelOpensOverADimmedScreen) {
  for (const char* sexo : {"menino", "menina"}) {
    SCOPED_TRACE(sexo);
    Harness h;
    entrar(h, sexo);
    ASSERT_TRUE(h.tap_entity("obj_conjuntos"));
    h.step(12);
    const auto& calls = h.renderer.calls;
    const long panel = velmora::test::first_call(h.renderer, "spr_box_conjuntos");
    ASSERT_GT(panel, 0);
    const DrawCall& veil = calls[std::size_t(panel) - 1];
    EXPECT_EQ(veil.op, "rect");
    EXPECT_TRUE(veil.x <= 0 && veil.y <= 0 && veil.x2 >= 1366 && veil.y2 >= 768)
        << veil.x << ", " << veil.y << " - " << veil.x2 << ", " << veil.y2;
    EXPECT_GE(veil.alpha, 0.5);
    for (const char* behind : {"spr_seta_esq_personagem", "spr_corpo1", "spr_cabelo_b1"}) {
      const long at = velmora::test::first_call(h.renderer, behind);
      if (at >= 0) {
        EXPECT_LT(at, panel - 1) << behind;
      }
    }
  }
}

// The coins and the running total stand whole inside the box's white wells,
// small and wide numbers alike.
TEST(DressUpEditor, TheCoinsAndTheTotalStandInsideTheirWells) {
  Harness h;
  entrar(h);
  const Box wells = velmora::test::painted_where(
      "spr_box_moedas_personagem", 0, 1048, 474,
      [](Color c) { return color_r(c) > 240 && color_g(c) > 240 && color_b(c) > 240; });
  ASSERT_FALSE(wells.empty());
  for (double n : {0.0, 50.0, 2000.0, 999999.0}) {
    SCOPED_TRACE(n);
    G().gMoedas = n;
    G().gTotalCompra = n;
    h.step();
    int seen = 0;
    for (const DrawCall& c : h.renderer.calls)
      if (c.op == "text" && c.x == 1280 && (c.y == 490 || c.y == 534)) {
        ++seen;
        EXPECT_TRUE(painted(c).inside(wells)) << describe(painted(c)) << " in " << describe(wells);
      }
    EXPECT_EQ(seen, 2);
  }
}

// On the dress-up screens the message box's video button stands in its middle.
TEST(DressUpEditor, TheMessageBoxsVideoButtonIsCentred) {
  for (const char* sexo : {"menino", "menina"}) {
    SCOPED_TRACE(sexo);
    Harness h;
    entrar(h, sexo);
    show_message("Você não tem moedas suficientes.");
    h.step(2);
    Entity* box = rt().find("obj_box_msg");
    Entity* video = rt().find("obj_btn_video");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(video, nullptr);
    const Box b = painted(*box), v = painted(*video);
    EXPECT_NEAR((v.x1 + v.x2) / 2, (b.x1 + b.x2) / 2, 1) << describe(v) << " in " << describe(b);
    EXPECT_TRUE(v.inside(b));
  }
}

// A whole visit: change, buy, save, restart, the same outfit drawn.
TEST(DressUpVisit, ChangesBoughtAndSavedSurviveARestart) {
  std::string dir = velmora::test::make_temp_dir("velmora_editor");
  std::string saved;
  std::vector<std::string> drawn;
  {
    Harness h(on_dir(dir));
    entrar(h);
    int camisa = primeiro_com_preco(Peca::camisa, 50);
    ate(h, "obj_seta_dir_camisa", Peca::camisa, camisa);
    ASSERT_TRUE(h.tap_entity("obj_seta_esq_sapato"));
    ASSERT_TRUE(h.tap_entity("obj_corpo_cor", 3));
    ParteRoupa* calca = parte_de(Peca::calca);
    Ponto pc = so_de(*calca);
    h.tap(pc.x, pc.y);
    EXPECT_EQ(calca->indexCor, 1);
    tocar_tile(h, 5);
    tocar_tile(h, 22);
    G().gMoedas = 10000;
    ASSERT_TRUE(h.tap_entity("obj_comprar_personagem"));
    EXPECT_EQ(G().gTotalCompra, 0);
    ASSERT_TRUE(h.tap_entity("obj_salvar_personagem"));
    EXPECT_FALSE(message_box_open());
    saved = h.read_ini(kSaveFile, "salvo", "1");
    EXPECT_EQ(saved, record_da_tela());
    EXPECT_EQ(split_record(saved).str(4), std::to_string(camisa));
    EXPECT_EQ(h.read_ini(kSaveFile, "acessorios", "spr_acessorio_b22"), "comprado");
    ASSERT_TRUE(h.tap_entity("obj_menu_mascotes"));
    ASSERT_TRUE(h.run_until_room("menu", 30));
  }
  {
    Harness h(on_dir(dir));
    menu(h);
    auto* avatar = instance_find<obj_personagem>();
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->acessorio(Slot::oculos), 5);
    EXPECT_EQ(avatar->acessorio(Slot::mascote), 22);
    EXPECT_EQ(avatar->index, 3);
    std::string camisa = G().gMeninoCamisaAtivaInfo.str(0);
    bool shirt_row = false;
    for (const Camada& c : camadas(avatar->figura()))
      if (std::string(c.linha) == "camisa") shirt_row = c.sprite == camisa;
    EXPECT_TRUE(shirt_row || !sprite_exists(camisa));
    // The editor shows it again, owned: nothing to pay, the markers on.
    ASSERT_TRUE(h.tap_entity("obj_box_personagem"));
    ASSERT_TRUE(h.run_until_room(rooms::personagem, 30));
    h.step(2);
    EXPECT_EQ(record_da_tela(), saved);
    EXPECT_EQ(G().gTotalCompra, 0);
    EXPECT_EQ(rt().count<obj_remove>(), 2u);
    EXPECT_EQ(parte_de(Peca::calca)->indexCor, 1);
    // Taking the saved, owned accessory off gives nothing back.
    tocar_tile(h, 5);
    EXPECT_EQ(G().gTotalCompra, 0);
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
