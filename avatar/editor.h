#pragma once
// The dress-up screens `personagem` (boy) and `personagem_feminino` (girl)
// and their clothing shop: the figure's part objects, arrows, colour taps,
// skin swatches, accessory slots and tiles with their remove markers, the
// random outfit, the sex buttons, the price tags with the running total
// gTotalCompra, buying and saving the outfit.
#include <string>

#include "avatar/catalogue.h"
#include "avatar/record.h"
#include "shell/controls.h"

namespace velmora {

// The editor's figure: the avatar's layer rows, twice the size they have on
// the other screens, standing at (kFiguraX, kFiguraY) between the arrows.
inline constexpr double kFiguraX = 354, kFiguraY = 100, kFiguraK = 1.9;

inline constexpr const char* kMsgSalvarRecusado =
    "Antes de salvar você deve comprar ou remover as roupas e ou acessórios";

bool editor_menina();     // gPersonagemSexo is not "menino"
bool editor_bloqueado();  // a message box (or its waiting form) stands

// --- the figure ------------------------------------------------------------------

// What a figure's part draws after a change of image. In the window a new
// image may still be on the painter thread for a frame or a few: the one it
// replaces stays on until the new one can be drawn, so stepping through a
// catalogue never shows the figure without the item. An empty or unknown
// image takes over at once (there is nothing to wait for).
class TrocaSemFalha {
 public:
  const std::string& imagem(const std::string& nova, double frame);

 private:
  std::string mostrada_;
};

// One face or clothing part: the item at catalogue position `index`, tinted
// with palette colour `indexCor` when the part carries a colour.
class ParteRoupa : public Entity {
 public:
  void create() override;
  void draw() override;
  void touch_release() override;
  virtual Peca peca() const = 0;
  // Puts the item at catalogue position `pos` on (the worn-item list follows).
  void mostrar(int pos);
  void pintar(int cor);
  bool colorida() const;
  int index = 0;
  int indexCor = 0;

 private:
  TrocaSemFalha troca_;
};
#define VELMORA_PARTE(Name, P)                     \
  class Name : public ParteRoupa {                 \
    VELMORA_KIND(Name, ParteRoupa)                 \
    Peca peca() const override { return Peca::P; } \
  };
VELMORA_PARTE(obj_boy_cabelo, cabelo)
VELMORA_PARTE(obj_sobrancelhas, sobrancelha)
VELMORA_PARTE(obj_boy_olhos, olho)
VELMORA_PARTE(obj_boy_boca, boca)
VELMORA_PARTE(obj_boy_camisa, camisa)
VELMORA_PARTE(obj_boy_calca, calca)
VELMORA_PARTE(obj_boy_sapato, sapato)
VELMORA_PARTE(obj_cabelo_f, cabelo_frente_m)
VELMORA_PARTE(obj_cabelo_t, cabelo_tras_m)
VELMORA_PARTE(obj_cilios, cilios_m)
VELMORA_PARTE(obj_sobrancelha_f, sobrancelha_m)
VELMORA_PARTE(obj_olhos_f, olho_m)
VELMORA_PARTE(obj_boca_f, boca_m)
VELMORA_PARTE(obj_camisa_f, camisa_m)
VELMORA_PARTE(obj_calca_f, calca_m)
VELMORA_PARTE(obj_sapato_f, sapato_m)
#undef VELMORA_PARTE

// The part object of a catalogue on the current screen, if it stands.
ParteRoupa* parte_de(Peca p);
// The tag key a part prices its items under.
const char* tag_da_peca(Peca p);

// One accessory slot: accessory number `index` (0 = empty).
class SlotAcessorio : public Entity {
 public:
  void create() override;
  void draw() override;
  virtual Slot slot() const = 0;
  virtual bool menina() const = 0;
  void por(int n);
  int index = 0;

 private:
  TrocaSemFalha troca_;
};
#define VELMORA_SLOT(Name, S, Girl)                \
  class Name : public SlotAcessorio {              \
    VELMORA_KIND(Name, SlotAcessorio)              \
    Slot slot() const override { return Slot::S; } \
    bool menina() const override { return Girl; }  \
  };
VELMORA_SLOT(obj_boy_acessorio, oculos, false)
VELMORA_SLOT(obj_boy_acessorio_chapeu, chapeu, false)
VELMORA_SLOT(obj_boy_acessorio_meio, meio, false)
VELMORA_SLOT(obj_boy_acessorio_cima, cima, false)
VELMORA_SLOT(obj_boy_acessorio_mascote, mascote, false)
VELMORA_SLOT(obj_girl_acessorio, oculos, true)
VELMORA_SLOT(obj_girl_acessorio_chapeu, chapeu, true)
VELMORA_SLOT(obj_girl_acessorio_meio, meio, true)
VELMORA_SLOT(obj_girl_acessorio_cima, cima, true)
VELMORA_SLOT(obj_girl_acessorio_mascote, mascote, true)
#undef VELMORA_SLOT

// The slot object of the current sex.
SlotAcessorio* slot_de(Slot s);

// The body: skin position `index`. It loads the saved outfit onto the part
// and slot objects when created (also in the lobby, without markers).
class obj_corpo : public Entity {
  VELMORA_KIND(obj_corpo, Entity)
 public:
  void create() override;
  void draw() override;
  void mudar_pele(int pos);
  int index = 0;

 private:
  TrocaSemFalha troca_;
};

// The worn costume set, drawn where the clothes would be.
class obj_traje_editor : public Entity {
  VELMORA_KIND(obj_traje_editor, Entity)
 public:
  void create() override;
  void draw() override;
};

// Holds the catalogue sizes and the slot prices; draws the coins and the total.
class obj_personagem_controll : public Entity {
  VELMORA_KIND(obj_personagem_controll, Entity)
 public:
  void create() override;
  void draw() override;
  TamanhosCatalogo tamanhos;
  double valorOculosAc = 200, valorChapeuAc = 300, valorMeioAc = 400, valorCimaAc = 500,
         valorMascoteAc = 600;
  double preco_slot(Slot s) const;
};

// --- controls ---------------------------------------------------------------------

// A pair of arrows steps one part through its catalogue.
class obj_seta_pai : public Entity {
  VELMORA_KIND(obj_seta_pai, Entity)
 public:
  void create() override;
  void step() override;
  void touch_release() override;
  virtual bool direita() const = 0;
  virtual Peca peca_menino() const = 0;
  virtual Peca peca_menina() const = 0;
  Peca peca() const { return editor_menina() ? peca_menina() : peca_menino(); }
};
#define VELMORA_SETA(Name, Right, Boy, Girl)                 \
  class Name : public obj_seta_pai {                         \
    VELMORA_KIND(Name, obj_seta_pai)                         \
    bool direita() const override { return Right; }          \
    Peca peca_menino() const override { return Peca::Boy; }  \
    Peca peca_menina() const override { return Peca::Girl; } \
  };
VELMORA_SETA(obj_seta_dir_cabelo, true, cabelo, cabelo_frente_m)
VELMORA_SETA(obj_seta_esq_cabelo, false, cabelo, cabelo_frente_m)
VELMORA_SETA(obj_seta_dir_cabelo_t, true, cabelo, cabelo_tras_m)
VELMORA_SETA(obj_seta_esq_cabelo_t, false, cabelo, cabelo_tras_m)
VELMORA_SETA(obj_seta_dir_sobrancelha, true, sobrancelha, sobrancelha_m)
VELMORA_SETA(obj_seta_esq_sobrancelha, false, sobrancelha, sobrancelha_m)
VELMORA_SETA(obj_seta_dir_cilios, true, sobrancelha, cilios_m)
VELMORA_SETA(obj_seta_esq_cilios, false, sobrancelha, cilios_m)
VELMORA_SETA(obj_seta_dir_olhos, true, olho, olho_m)
VELMORA_SETA(obj_seta_esq_olhos, false, olho, olho_m)
VELMORA_SETA(obj_seta_dir_boca, true, boca, boca_m)
VELMORA_SETA(obj_seta_esq_boca, false, boca, boca_m)
VELMORA_SETA(obj_seta_dir_camisa, true, camisa, camisa_m)
VELMORA_SETA(obj_seta_esq_camisa, false, camisa, camisa_m)
VELMORA_SETA(obj_seta_dir_calca, true, calca, calca_m)
VELMORA_SETA(obj_seta_esq_calca, false, calca, calca_m)
VELMORA_SETA(obj_seta_dir_sapato, true, sapato, sapato_m)
VELMORA_SETA(obj_seta_esq_sapato, false, sapato, sapato_m)
#undef VELMORA_SETA

class obj_corpo_cor : public Entity {
  VELMORA_KIND(obj_corpo_cor, Entity)
 public:
  void create() override;
  void step() override;
  void touch_release() override;
  int index = 0;
};

class obj_mudar_sexo : public Botao {
  VELMORA_KIND(obj_mudar_sexo, Botao)
 public:
  obj_mudar_sexo();
  void create() override;
  void on_tap() override;
  std::string sexo = "masculino";
};

class obj_sortear_personagem : public Botao {
  VELMORA_KIND(obj_sortear_personagem, Botao)
 public:
  obj_sortear_personagem();
  void on_tap() override;
};

// Marks the tile of the accessory worn in slot `obj`.
class obj_remove : public Entity {
  VELMORA_KIND(obj_remove, Entity)
 public:
  enum Timer { kTirar = 0 };
  void create() override;
  void alarm_event(int i) override;
  // Takes the accessory off `frames` from now.
  void tirar(int frames) { alarm[kTirar] = frames; }
  bool saindo() const { return alarm[kTirar] >= 0; }
  std::string obj;
};

// Puts the slot's marker on the tile of its current accessory, giving back
// the charge of the accessory it replaces.
void criarRemove(SlotAcessorio& slot);

// --- the shop ---------------------------------------------------------------------

class obj_box_preco_roupas : public Entity {
  VELMORA_KIND(obj_box_preco_roupas, Entity)
 public:
  void create() override;
  void draw() override;
  double precoDisplay = 0;
  std::string referencia;
};

void lancaPrecoRoupa(double preco, const std::string& tag);
void removerPrecoRoupa(const std::string& tag);
// Every tag off; with `descontar` their amounts leave the total.
void remover_todos_precos(bool descontar);

// Where a tag key's tag stands.
struct Ponto {
  double x, y;
};
Ponto lugar_do_preco(const std::string& tag);

// An accessory tile: offers accessory `index` for its slot.
class obj_boy_escolha_pai : public Entity {
  VELMORA_KIND(obj_boy_escolha_pai, Entity)
 public:
  enum Timer { kLiberar = 0 };
  void create() override;
  void step() override;
  void draw() override;
  void alarm_event(int i) override;
  void touch_release() override;
  virtual Slot slot() const = 0;
  // The tile's handler: a player's tap, or (removeAC 0) a refund-only run.
  void escolher(bool jogador);
  // A refused save holds the top tiles until its message has gone.
  void travar_ate_fechar();
  int liberado = 1;
  int index = 0;
  int removeAC = 1;

 private:
  bool espera_msg_ = false;
};
#define VELMORA_TILE(Name, S)                      \
  class Name : public obj_boy_escolha_pai {        \
    VELMORA_KIND(Name, obj_boy_escolha_pai)        \
    Slot slot() const override { return Slot::S; } \
  };
VELMORA_TILE(obj_boy_oculos_escolha, oculos)
VELMORA_TILE(obj_boy_chapeu_escolha, chapeu)
VELMORA_TILE(obj_boy_meio_escolha, meio)
VELMORA_TILE(obj_boy_cima_escolha, cima)
VELMORA_TILE(obj_boy_mascote_escolha, mascote)
#undef VELMORA_TILE

// Where accessory n's tile and its marker stand on a sex's screen.
struct LugarTile {
  double x, y;              // the tile's top left
  double marca_x, marca_y;  // the marker
};
inline constexpr double kTileW = 90, kTileH = 56;
inline constexpr double kTileTopo = 10;  // the painted face starts this far down the box
const LugarTile* lugar_tile(bool menina, int n);
int tiles_da_tela(bool menina);  // 25 or 28

class obj_comprar_personagem : public Botao {
  VELMORA_KIND(obj_comprar_personagem, Botao)
 public:
  obj_comprar_personagem();
  void on_tap() override;
};

class obj_salvar_personagem : public Botao {
  VELMORA_KIND(obj_salvar_personagem, Botao)
 public:
  obj_salvar_personagem();
  void on_tap() override;
};

// The record the figure on screen would save.
std::string record_da_tela();

void register_editor();
void register_editor_art();

}  // namespace velmora
