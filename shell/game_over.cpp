// The local game over: panels, names, scores, trophies, the level passed, the
// coins saved; its menu and score-saving buttons; the level win itself.
#include <algorithm>
#include <cmath>

#include "platform/draw.h"
#include "platform/ini.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "round/match.h"
#include "shell/results.h"
#include "startup/globals.h"
#include "startup/message_box.h"
#include "startup/room_names.h"
#include "startup/save_helpers.h"
#include "startup/seeds.h"

namespace velmora {

namespace {

double& pontos(int n) {
  Globals& g = G();
  switch (n) {
    case 1:
      return g.gPontos1;
    case 2:
      return g.gPontos2;
    case 3:
      return g.gPontos3;
    default:
      return g.gPontos4;
  }
}
const std::string& nome(int n) {
  const Globals& g = G();
  switch (n) {
    case 1:
      return g.gNome1;
    case 2:
      return g.gNome2;
    case 3:
      return g.gNome3;
    default:
      return g.gNome4;
  }
}
int jogadores() { return std::clamp(int(G().gJogadores), 1, 4); }
std::string whole(double v) { return std::to_string(long(std::floor(v))); }

struct Slot {
  double x, y;
};
// Text and trophy places of the three- and four-player layout, by player.
const Slot kNomePeq[4] = {{30, 330}, {667, 330}, {30, 530}, {667, 530}};
const Slot kPontosPeq[4] = {{30, 402}, {667, 402}, {30, 600}, {667, 600}};
const Slot kTrofeuPeq[4] = {{492, 350}, {1134, 350}, {492, 555}, {1134, 555}};
const Slot kPainelPeq[4] = {{0, 318}, {641, 318}, {0, 519}, {641, 519}};
// Room for the texts in the white bars of the panels, clear of the coins.
constexpr double kLargNomeUm = 1020, kLargPontosUm = 740, kLargTempoUm = 870;
constexpr double kLargNomeDois = 550, kLargPontosDois = 495;
constexpr double kLargNomePeq = 430, kLargPontosPeq = 384;
// The congratulation line stands 28 px under the name, inside the same bar.
constexpr double kEscalaNomeParabens = 0.68, kEscalaParabens = 0.6;

bool is_level_won_milestone(int level) {
  for (int m : {10,  20,  40,  60,  80,  90,  100, 110, 120, 130,
                150, 170, 190, 200, 210, 220, 230, 240, 250, 260})
    if (level == m) return true;
  return false;
}

}  // namespace

// --- the level won -------------------------------------------------------------

void passou_level() {
  Globals& g = G();
  int level = int(g.gLevelAtual);
  ini_open(kSaveFile);
  g.gLevelResultado = 1;
  ini_write_real("levels", "atual", std::min(level + 1, kLevelCount));
  // The last level stays playable once won, but pays its reward only the
  // first time; "zerado" marks the whole map as passed.
  bool pago = false;
  if (level >= kLevelCount) {
    pago = ini_read_real("levels", "zerado", 0) == 1;
    ini_write_real("levels", "zerado", 1);
  }
  if (!pago && g.gLevelRecompensa > 0) {
    g.gMoedas += g.gLevelRecompensa;
    ini_write_real("JogoSalvo", "moedas", g.gMoedas);
  } else if (!pago && g.gLevelRecompensa < 0 && g.gLevelRecompensaRoupa != "0") {
    // Where the item goes comes from the game's own table, never from the file.
    if (auto item = level_item_reward(level))
      ini_write_string(item->section, item->key, item->value);
  }
  ini_close();
  if (is_level_won_milestone(level))
    post_achievement_if_available("conquistasLevel_" + std::to_string(level));
}

// --- the controller ------------------------------------------------------------

void obj_gameover_offline::create() {
  Globals& g = G();
  g.gVoltouPreGame = 0;
  g.gLevelResultado = -1;
  audio_stop_sound("snd_rodou");

  if (audio_is_playing("snd_tema_rapido")) {
    audio_stop_sound("snd_tema_rapido");
    audio_play_sound("snd_tema", 10, false);
  }

  // The clocks of the timed games count down: the time played is what they used.
  if (g.gModoJogo == modes::tempo) {
    int limite = g.gLevelAtual > 0 ? limite_level_tempo(g.gLevelAtual) : 210;
    g.gTempo = std::max(0.0, limite - g.gTempo);
  } else if (g.gModoJogo == modes::desafios) {
    g.gTempo = std::max(0.0, limite_desafio(g.gDesafioAtivo) - g.gTempo);
  }
  tempoJogado = tempo_jogado_texto(g.gTempo);

  if (services().device) services().device->set_power_saving(false);
  obj_tela_resultado::create();
  encerraJogoSalvo();

  const int n = jogadores();
  if (n == 1) {
    instance_create<obj_box_game_over_1>(0, 323);
    if (g.gVidas > 0 && g.gLevelAtual > 0) passou_level();
  } else if (n == 2) {
    instance_create<obj_box_game_over_2_1>(4, 323);
    instance_create<obj_box_game_over_2_2>(642, 323);
    if (g.gPontos1 > g.gPontos2) {
      instance_create<obj_trofeu>(490, 310);
      if (g.gLevelAtual > 0) passou_level();
    } else if (g.gPontos2 > g.gPontos1) {
      instance_create<obj_trofeu>(1132, 310);
    }
  } else {
    double best = pontos(1);
    for (int k = 2; k <= n; ++k) best = std::max(best, pontos(k));
    for (int k = 1; k <= n; ++k) {
      const Slot& p = kPainelPeq[k - 1];
      switch (k) {
        case 1:
          instance_create<obj_box_game_over_peq_1>(p.x, p.y);
          break;
        case 2:
          instance_create<obj_box_game_over_peq_2>(p.x, p.y);
          break;
        case 3:
          instance_create<obj_box_game_over_peq_3>(p.x, p.y);
          break;
        default:
          instance_create<obj_box_game_over_peq_4>(p.x, p.y);
          break;
      }
    }
    for (int k = 1; k <= n; ++k)
      if (pontos(k) >= best) instance_create<obj_trofeu>(kTrofeuPeq[k - 1].x, kTrofeuPeq[k - 1].y);
  }

  salvar_moedas();
}

void obj_gameover_offline::draw() {
  draw_set_font("font_sf");
  draw_set_color(c_black);
  draw_set_alpha(1);
  draw_set_halign(HAlign::left);
  draw_set_valign(VAlign::top);
  const int n = jogadores();
  if (n == 1) {
    if (G().gRodada >= 200) {
      // The name bar holds two lines then: both drawn smaller, one above the other.
      double w = string_width(nome(1)),
             s = std::min(kEscalaNomeParabens, kLargNomeUm / std::max(w, 1.0));
      draw_text_transformed(310, 367, nome(1), s, s, 0);
      draw_text_transformed(312, 395, "Parabéns! Você fez o máximo de pontos.", kEscalaParabens,
                            kEscalaParabens, 0);
    } else {
      draw_text_fitted(310, 367, nome(1), kLargNomeUm);
    }
    draw_text_fitted(522, 482, whole(pontos(1)), kLargPontosUm);
    draw_text_fitted(463, 600, tempoJogado, kLargTempoUm);
  } else if (n == 2) {
    draw_text_fitted(37, 440, nome(1), kLargNomeDois);
    draw_text_fitted(37, 603, whole(pontos(1)), kLargPontosDois);
    draw_text_fitted(677, 440, nome(2), kLargNomeDois);
    draw_text_fitted(677, 603, whole(pontos(2)), kLargPontosDois);
  } else {
    for (int k = 1; k <= n; ++k) {
      draw_text_fitted(kNomePeq[k - 1].x, kNomePeq[k - 1].y, nome(k), kLargNomePeq);
      draw_text_fitted(kPontosPeq[k - 1].x, kPontosPeq[k - 1].y, whole(pontos(k)), kLargPontosPeq);
    }
  }
}

// --- panels and trophy ---------------------------------------------------------

void obj_box_game_over_1::create() {
  sprite_index = "spr_box_game_over_1";
  image_speed = 0;
}
void obj_box_game_over_2_1::create() {
  sprite_index = "spr_box_game_over_2";
  image_speed = 0;
}
void obj_box_game_over_2_2::create() {
  sprite_index = "spr_box_game_over_2_dir";
  image_speed = 0;
}
void PainelPequeno::create() {
  // The right column's panels end where the left column's margin begins.
  sprite_index = x > 600 ? "spr_box_game_over_peq_dir" : "spr_box_game_over_peq";
  image_speed = 0;
}
void obj_trofeu::create() {
  sprite_index = "spr_trofeu";
  depth = -5;
}

// --- buttons -------------------------------------------------------------------

obj_btn_menu::obj_btn_menu() { guards = kGuardBox; }

void obj_btn_menu::create() {
  sprite_index = G().gLevelAtual > 0 ? "spr_btn_menu_mapa" : "spr_btn_menu";
  image_speed = 0.25;
}

void obj_btn_menu::on_tap() {
  Globals& g = G();
  if (g.gLevelAtual > 0) {
    // The map's avatar shows how the level went: keep the result across the reset.
    double resultado = g.gLevelResultado;
    resetar_variaveis();
    g.gLevelResultado = resultado;
    room_goto(rooms::mapa);
  } else {
    room_goto(rooms::menu);
  }
}

int lider_para_placar() {
  const Globals& g = G();
  int n = jogadores();
  // Against the computer the table and the leaderboard keep the player's score.
  if (n == 1 || g.gModoJogo == modes::ia) return 1;
  if (n == 2) return g.gPontos1 > g.gPontos2 ? 1 : 2;
  int best = 1;
  for (int k = 2; k <= n; ++k)
    if (pontos(k) >= pontos(best)) best = k;
  return best;
}

obj_btn_salvar::obj_btn_salvar() {
  sprite_index = "spr_btn_salvar";
  image_speed = 0.25;
}

void obj_btn_salvar::on_tap() {
  if (usado) return;
  usado = true;
  visible = false;
  int k = lider_para_placar();
  services().scores->add(nome(k), pontos(k));
  GameService* games = services().games.get();
  // Said saved online only when it was posted.
  if (games && games->signed_in() && games->available()) {
    const std::string& m = G().gModoJogo;
    std::string role =
        m == modes::classico || m == modes::ia ? "placarPontosClassico" : "placarPontosOutros";
    games->post_score(setting(role, "velmora." + role), std::floor(pontos(k)));
    show_message(
        "Pontuação salva! Para ver as melhores pontuações visite a tela Placar online ou local.");
  } else {
    show_message(
        "Pontuação local salva, porém não foi possível salvar online. Conecte-se ao Google Play e "
        "verifique a sua "
        "conexão com a internet.");
  }
}

void obj_btn_salvar::draw() {
  if (!usado) Botao::draw();
}

}  // namespace velmora
