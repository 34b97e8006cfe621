#include "emotes/test_room.h"

#include <string>
#include <vector>

#include "avatar/catalogue.h"
#include "avatar/personagem.h"
#include "duel/opponent.h"
#include "emotes/engine.h"
#include "startup/artkit.h"
#include "startup/globals.h"
#include "startup/room_names.h"

namespace velmora {

namespace {

struct Teste {
  const char* nome;
  Lado lado;
  double dx, dy;           // the body from the screen's point
  std::vector<Pt> partes;  // each part from the point; empty: the emote's own
};

// The opponent's five at the offsets between their parts; then the two
// emotes without a tile, at free spots on the right.
const std::vector<Teste>& testes() {
  static const std::vector<Teste> t = {
      {"jetpack", Lado::adversario, 0, 0, {{0, 0}, {-25, 73}}},
      {"deal", Lado::adversario, 120, 120, {{120, 120}, {115, 44}}},
      {"beleza", Lado::adversario, 240, 200, {{240, 200}, {224, 332}}},
      {"ligando", Lado::adversario, 360, 300, {{360, 300}, {360, 300}, {365, 332}}},
      {"risada", Lado::adversario, 480, 400, {{480, 400}, {477, 398}}},
      {"musculos", Lado::jogador, 700, 20, {}},
      {"forca", Lado::jogador, 900, 20, {}},
      {"forca", Lado::adversario, 1100, 20, {}},
  };
  return t;
}

}  // namespace

void obj_teste_taunt::create() {
  Globals& g = G();
  limparListasPersonagem();
  lerRoupasListas();
  // The opponent's parts read a made-up opponent; one run straight into the
  // screen has none yet.
  if (g.gPersonagemAdversarioLinha.empty()) make_up_opponent();
  // The sides' sources: the player's saved outfit, read as the player's avatar
  // reads it (it stands in for the emotes, hidden), and the opponent's avatar.
  if (!rt().exists<obj_personagem>())
    rt().instance_create<obj_personagem>(700, 420)->visible = false;
  if (!rt().exists<obj_personagem_adversario>())
    rt().instance_create<obj_personagem_adversario>(1180, 400);
  for (const Teste& t : testes()) {
    std::vector<Pt> offs;
    for (const Pt& p : t.partes) offs.push_back({p.x - t.dx, p.y - t.dy});
    // Side by side: one emote does not end the one laid out before it.
    iniciar_emote(t.nome, t.lado, x + t.dx, y + t.dy, t.partes.empty() ? nullptr : &offs, 0.46, 0,
                  true);
  }
}

void register_emote_test_room() {
  Runtime::register_kind<obj_teste_taunt>();
  RoomDef r;
  r.name = rooms::teste_taunt_msg;
  r.paint_background = draw_stage_background_floor;
  r.layout = {{obj_teste_taunt::kKind, 30, 10, nullptr}};
  rt().room_register(r);
}

}  // namespace velmora
