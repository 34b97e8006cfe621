#include "duel/lobby.h"

#include "avatar/personagem.h"
#include "duel/avatars.h"
#include "duel/duel.h"
#include "duel/opponent.h"
#include "platform/draw.h"
#include "platform/random.h"
#include "shell/menu.h"
#include "startup/artkit.h"
#include "startup/globals.h"
#include "startup/room_names.h"

namespace velmora {

namespace {
// The history row: five icons under the search picture.
constexpr double kHistX = 506, kHistStep = 70, kHistY = 480;
// Where the two figures stand, facing each other across the search picture:
// the centres of the texts under them, and the figures' own places (an
// avatar's picture starts 70 px left of its middle and is 340 px tall).
constexpr double kPlayerX = 250, kOpponentX = 1116, kFiguresY = 560;
constexpr double kFigureDx = -70, kFigureTop = kFiguresY - 335;
}  // namespace

// --- result icons ------------------------------------------------------------

void HistoricoIcon::create() {
  sprite_index = "spr_historico_icon";
  image_speed = 0;
  image_index = frame();
  depth = -5;
  if (room() == rooms::jokenpo) image_xscale = image_yscale = 0.9;
}

Entity* place_history_icon(double result, double x, double y) {
  if (result == -1) return instance_create<obj_historico_icon_vazio>(x, y);
  if (result == 0) return instance_create<obj_historico_icon_derrota>(x, y);
  if (result == 1) return instance_create<obj_historico_icon_vitoria>(x, y);
  return nullptr;
}

// --- the lobby ---------------------------------------------------------------

void obj_lobby::create() {
  const DsList& hist = G().gHistorico;
  for (std::size_t i = 0; i < 5; ++i)
    if (i < hist.size()) place_history_icon(hist.num(i), kHistX + kHistStep * double(i), kHistY);
  sprite_index = "spr_lobby";
  image_speed = 0.18;
  depth = 0;
  // The player's own figure on the left; the search on the right.
  create_player_avatar(kPlayerX + kFigureDx, kFigureTop, AvatarScreen::lobby);
  instance_create<obj_corpo_display>(kOpponentX + kFigureDx, kFigureTop);
  alarm[kMakeUp] = int(irandom_range(kWaitMin, kWaitMax));
}

void obj_lobby::alarm_event(int i) {
  if (i != kMakeUp) return;
  // The shuffling figure holds the catalogue sizes.
  if (auto* fig = instance_find<obj_corpo_display>()) {
    const TamanhosCatalogo& t = fig->tamanhos;
    make_up_opponent({t.meninoIndexCabelo, t.sobrancelhaIndex, t.meninoIndexOlho, t.bocaIndex,
                      t.camisaIndex, t.calcaIndex, t.sapatoIndex},
                     {t.meninaIndexCabeloF, t.meninaIndexCabeloT, t.meninaIndexCilios,
                      t.meninaSobrancelhaIndex, t.meninaIndexOlho, t.meninaBocaIndex,
                      t.meninaCamisaIndex, t.meninaCalcaIndex, t.meninaSapatoIndex});
  } else {
    make_up_opponent();
  }
  room_goto(rooms::jokenpo);
}

void obj_lobby::draw() {
  draw_self();
  draw_set_font("font_msg_personagem");
  draw_set_halign(HAlign::center);
  draw_set_valign(VAlign::top);
  draw_set_color(c_white);
  draw_text(kPlayerX, kFiguresY + 40, G().gNome1);
  draw_text(kOpponentX, kFiguresY + 40, "?");
  draw_set_font("font_placar");
  draw_set_color(pal::gold);
  draw_text(kOpponentX, kFiguresY + 84, kCaptionVirtual);
  draw_set_color(c_white);
  draw_set_halign(HAlign::left);
}

obj_btn_sair_mult::obj_btn_sair_mult() {
  guards = kGuardBox;
  sprite_index = "spr_btn_sair_mult";
  depth = -20;
}
void obj_btn_sair_mult::on_tap() {
  if (room() == rooms::lobby) room_goto(rooms::menu);
}

void register_lobby() {
  Runtime::register_kind<obj_historico_icon_vazio>();
  Runtime::register_kind<obj_historico_icon_derrota>();
  Runtime::register_kind<obj_historico_icon_vitoria>();
  Runtime::register_kind<obj_lobby>();
  Runtime::register_kind<obj_btn_sair_mult>();

  RoomDef r;
  r.name = rooms::lobby;
  r.paint_background = draw_stage_background_floor;
  r.layout = {
      {"obj_fundo", 0, 0, nullptr},
      {"obj_lobby", 683, 250, nullptr},
      {"obj_btn_sair_mult", 24, 660, nullptr},
      {"obj_config_voltar", 0, 0, nullptr},
  };
  rt().room_register(r);
}

}  // namespace velmora
