#pragma once
// The avatar entities: the player's avatar and its copies (menu, level map),
// the opponent's avatar, the loading placeholder and the lobby's shuffling
// figure. Each draws its layers every frame from the worn-item lists and the
// worn costume set, so a change shows at once.
#include <string>

#include "avatar/catalogue.h"
#include "avatar/layers.h"
#include "platform/runtime.h"
#include "round/wheel.h"

namespace velmora {

// A short body reaction played by the avatar itself.
enum class Reacao { nenhuma, vitoria, derrota, aceno };

// What the player's and the opponent's avatars share: the record, the
// accessory numbers, the skin position, the drawing and the reactions.
class AvatarBase : public Entity {
 public:
  void step() override;
  void draw() override;

  // The accessory number worn in a slot (0 = none).
  int acessorio(Slot s) const { return acessorios_[int(s)]; }
  bool menina() const { return menina_; }
  Reacao reacao() const { return reacao_; }
  // Where the figure stands this frame (a jump lifts it).
  double draw_dy() const { return dy_; }
  Figura figura() const;

  DsList personagemSalvo;  // the loaded record, split at "|"
  int index = 0;           // skin position; an emote's end restores the body from it
  std::string taunt;       // the image of the emote (or taunt) to play next

 protected:
  virtual bool lado_adversario() const { return false; }
  virtual Ordem ordem() const { return Ordem::jogador; }
  // Takes a resolved record: accessory numbers, skin position and body image.
  void aplicar(const DsList& rec, bool menina);
  void reagir(Reacao r);
  void fim_emote();

  bool menina_ = false;
  int acessorios_[kSlots] = {0, 0, 0, 0, 0};

 private:
  Reacao reacao_ = Reacao::nenhuma;
  int t_ = 0;
  double dy_ = 0;

 protected:
  // How far right of and below its place the figure is drawn.
  double dx_ = 0, dy0_ = 0;
};

// The player's avatar (letter rooms, wheel rooms, menu, map, rock-paper-scissors).
class obj_personagem : public AvatarBase {
  VELMORA_KIND(obj_personagem, AvatarBase)
 public:
  // Its frame timers.
  enum Timer { kEmote = 0, kFimEmote = 1, kVitoria = 7, kDerrota = 8, kMenu = 10 };
  void create() override;
  void alarm_event(int i) override;
  void touch_release() override;

  // Asked by other entities: each arms the matching timer.
  void tocar_emote(int frames) { alarm[kEmote] = frames; }
  void encerrar_emote(int frames) { alarm[kFimEmote] = frames; }
  void comemorar(int frames) { alarm[kVitoria] = frames; }
  void lamentar(int frames) { alarm[kDerrota] = frames; }

  double liberaAnimMenu = 1;

 protected:
  // The copies skip the screen rules of the player's avatar.
  virtual void screen_rules();
  void load();
};

// A player avatar with no screen rules and its own accessory order.
class obj_personagem_menu : public obj_personagem {
  VELMORA_KIND(obj_personagem_menu, obj_personagem)
 public:
  void touch_release() override {}

 protected:
  Ordem ordem() const override { return Ordem::menu; }
  void screen_rules() override {}
};

// The player's avatar on the level map: drawn over the tiles.
class obj_personagem_mapa : public obj_personagem {
  VELMORA_KIND(obj_personagem_mapa, obj_personagem)
 public:
  void alarm_event(int i) override;
  void touch_release() override {}

 protected:
  void screen_rules() override;
};

// The duel opponent's avatar, drawn from gPersonagemAdversarioLinha. A pass
// of either side makes it decide on a taunt soon after.
class obj_personagem_adversario : public AvatarBase, public PassReaction {
  VELMORA_KIND(obj_personagem_adversario, AvatarBase)
 public:
  enum Timer {
    kMostrarProvocacao = 0,
    kFimEmote = 1,
    kDecidirProvocacao = 5,
    kVitoria = 7,
    kDerrota = 8
  };
  void create() override;
  void alarm_event(int i) override;
  void draw() override;

  void decidir_provocacao(int frames) { alarm[kDecidirProvocacao] = frames; }
  void mostrar_provocacao(int frames) { alarm[kMostrarProvocacao] = frames; }
  void encerrar_emote(int frames) { alarm[kFimEmote] = frames; }
  void comemorar(int frames) { alarm[kVitoria] = frames; }
  void lamentar(int frames) { alarm[kDerrota] = frames; }
  void react_to_pass() override { decidir_provocacao(5); }
  // The loading placeholder hides the opponent while it stands.
  bool escondido = false;

 protected:
  bool lado_adversario() const override { return true; }
  Ordem ordem() const override { return Ordem::adversario; }
};

// The picture shown where an avatar is about to appear. Off the menu it
// pauses the turn clock, hides the opponent and shows the spinner until it
// removes itself and creates the active side's avatar.
class obj_personagem_loading : public Entity {
  VELMORA_KIND(obj_personagem_loading, Entity)
 public:
  enum Timer { kFim = 0 };
  void create() override;
  void alarm_event(int i) override;
  void destroy_event() override;

 private:
  int spinner_ = 0;
  bool wait_ = false;
};

// The lobby's boy figure that keeps changing while an opponent is sought.
class obj_corpo_display : public Entity {
  VELMORA_KIND(obj_corpo_display, Entity)
 public:
  enum Timer { kTrocar = 0 };
  void create() override;
  void alarm_event(int i) override;
  void destroy_event() override;

  TamanhosCatalogo tamanhos;  // the lobby reads the sizes from here
  void sortear();

 private:
  int parts_[7] = {0, 0, 0, 0, 0, 0, 0};
};

// One part of the shuffling figure: the image at catalogue position `index`.
class DisplayPart : public Entity {
 public:
  void draw() override;
  virtual Peca peca() const = 0;
  void mostrar(int pos);
  int index = 0;
  int indexCor = 0;
};
#define VELMORA_DISPLAY(Name, P)                   \
  class Name : public DisplayPart {                \
    VELMORA_KIND(Name, DisplayPart)                \
    Peca peca() const override { return Peca::P; } \
  };
VELMORA_DISPLAY(obj_boy_cabelo_display, cabelo)
VELMORA_DISPLAY(obj_sobrancelhas_display, sobrancelha)
VELMORA_DISPLAY(obj_boy_olhos_display, olho)
VELMORA_DISPLAY(obj_boy_boca_display, boca)
VELMORA_DISPLAY(obj_boy_camisa_display, camisa)
VELMORA_DISPLAY(obj_boy_sapato_display, sapato)
#undef VELMORA_DISPLAY
// The trousers also change colour on a tap on the dress-up screens.
class obj_boy_calca_display : public DisplayPart {
  VELMORA_KIND(obj_boy_calca_display, DisplayPart)
 public:
  Peca peca() const override { return Peca::calca; }
  void touch_release() override;
};

void register_avatar_entities();

}  // namespace velmora
