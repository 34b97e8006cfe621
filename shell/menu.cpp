/*
 * Runs the main menu, from its room layout to the work behind each tap. register_menu makes the
 * kinds known and lays out the room; a control's constructor sets its picture and guard bits, and
 * its on_tap then changes room, opens a page or starts a request. Controls and screens share state
 * through G(), and the player's name, the rate-us answer and the seasonal popup's answer also go
 * to the save file. Replies that come later, from the name dialog or the game service's sign-in,
 * are picked up in async_dialog or by alarms.
 */
#include "shell/menu.h"

#include <cmath>

#include "platform/draw.h"
#include "platform/ini.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "round/match.h"
#include "shell/scores.h"
#include "shell/shell.h"
#include "startup/artkit.h"
#include "startup/globals.h"
#include "startup/message_box.h"
#include "startup/room_names.h"
#include "startup/save_helpers.h"
#include "startup/saved_game.h"

namespace velmora {

namespace {
const char* kPlayGamesApp = "com.google.android.play.games";
// Room for the player's name in the name field, from its left edge to the pencil.
constexpr double kNomeLargura = 350;
const char* kLoadingText = "Aguarde. Carregando o seu personagem...";
const char* kNoNetwork =
    "Para jogar online você precisa estar conectado a internet! Ative a sua internet e tente "
    "novamente.";

// Only the exact value "menino" opens the first room; every other value, an empty one included,
// opens the second.
void open_dress_up() {
  room_goto(G().gPersonagemSexo == "menino" ? rooms::personagem : rooms::personagem_feminino);
}

// The five controls the rate-us prompt holds back while it stands.
template <class F>
void each_prompt_control(F f) {
  // Controls are matched by kind name, so a new one that must wait for the prompt has to be added
  // here. The prompt's own answers are buttons too, but stay out of the list and so remain
  // tappable.
  for (Botao* b : rt().all<Botao>())
    if (b->is_a("obj_btn_offline") || b->is_a("obj_btn_online") || b->is_a("obj_btn_novo_jogo") ||
        b->is_a("obj_box_personagem") || b->is_a("obj_btn_lojinha"))
      f(*b);
}

// Shared by both answers. The flag is cleared in memory, where obj_menu::create tests it, and in
// the save file. The answer being tapped is itself among the destroyed entities, so its on_tap
// must not use its own members after this call.
void close_rate_prompt() {
  G().gMostrarRate = 0;
  ini_open(kSaveFile);
  ini_write_real("rate", "mostrar", 0);
  ini_close();
  rt().destroy_all<obj_rate_nao>();
  rt().destroy_all<obj_rate_sim>();
  rt().destroy_all<obj_rate_us>();
  // Undoes the liberado = 0 set by obj_rate_us::create; without it the five controls would stay
  // held after the prompt is gone.
  each_prompt_control([](Botao& b) { b.enable_after(15); });
}
}  // namespace

std::string store_page() {
  return setting("loja_jogo", "https://play.google.com/store/apps/details?id=com.zarpel.velmora");
}
std::string other_game_page() {
  return setting("loja_outro_jogo", "https://play.google.com/store/apps/developer?id=Zarpel");
}
std::string scoreboard_page() {
  return setting("placar_online", "https://velmora.zarpel.com.br/placar");
}

// --- controller ---------------------------------------------------------------

void obj_menu::create() {
  depth = -5;
  services().device->set_power_saving(false);
  // Comes before the test of gMostrarRate, so the test sees the value that the reset leaves.
  resetar_variaveis();
  if (G().gMostrarRate == 1) instance_create<obj_rate_us>(0, 0);
  drag = 0;
  clickX = clickY = 0;
}

void obj_menu::step() {
  const Input& in = rt().input;
  if (in.back_pressed) back_key();
  // Releases were handled earlier in this frame, against the flag as it stood.
  if (in.held) {
    // A coordinate of 0 means that no start point is stored yet. The first held frame stores it
    // and later frames measure from it: with a start at y 300, a finger at 350 is still a tap,
    // while 351 makes it a drag. Sideways the limit is 70. Once set, drag stays set even if the
    // finger returns.
    if (clickY == 0)
      clickY = in.y;
    else if (std::fabs(in.y - clickY) > 50)
      drag = 1;
    if (clickX == 0)
      clickX = in.x;
    else if (std::fabs(in.x - clickX) > 70)
      drag = 1;
  }
  if (in.released) alarm[kFimArrasto] = 5;
}

// The flag and the start point are cleared together. With only the flag cleared, the next press
// would be measured from the old point and could count as a drag at once.
void obj_menu::alarm_event(int i) {
  if (i != kFimArrasto) return;
  drag = 0;
  clickX = clickY = 0;
}

// Reads gNome1 on each draw, so a name accepted by obj_edit_nome shows without any notice to this
// controller. Font, colour, alpha and alignment are all set first because other entities draw with
// the same shared settings.
void obj_menu::draw() {
  draw_set_font("font_msg");
  draw_set_color(c_black);
  draw_set_alpha(1);
  draw_set_halign(HAlign::left);
  draw_set_valign(VAlign::top);
  // A long name stays in the field, clear of its pencil.
  draw_text_fitted(570, 170, G().gNome1, kNomeLargura);
}

// --- the menu's controls --------------------------------------------------------

obj_btn_offline::obj_btn_offline() {
  // Guard bits are or-ed together, so each control picks its own set. This button and
  // obj_btn_online leave out kGuardDrag, which the buttons beside them carry.
  guards = kGuardLiberado | kGuardPrompt | kGuardBox | kGuardPopup;
  depth = -30;
  sprite_index = "spr_btn_offline";
}
void obj_btn_offline::on_tap() {
  // A record that cannot be played counts as none and is closed.
  if (retomaJogoSalvo()) return;
  // Only after the resume has failed: closing first would leave no saved game to resume.
  encerraJogoSalvo();
  room_goto(rooms::pre_modos);
}

obj_btn_lojinha::obj_btn_lojinha() {
  guards = kGuardDrag | kGuardLiberado | kGuardPrompt | kGuardBox;
  sprite_index = "spr_btn_lojinha";
  image_speed = 0.25;
}
// The same room that obj_btn_offline falls back to, but here the saved game is neither resumed nor
// closed.
void obj_btn_lojinha::on_tap() { room_goto(rooms::pre_modos); }

obj_btn_novo_jogo::obj_btn_novo_jogo() {
  guards = kGuardDrag | kGuardLiberado | kGuardPrompt | kGuardBox | kGuardPopup;
  sprite_index = "spr_btn_novo_jogo";
  image_speed = 0.2;
}
void obj_btn_novo_jogo::on_tap() { room_goto(rooms::lobby); }

obj_btn_online::obj_btn_online() {
  guards = kGuardLiberado | kGuardPrompt | kGuardBox | kGuardPopup;
  sprite_index = "spr_btn_online";
}
void obj_btn_online::on_tap() {
  if (!services().device->network_connected()) {
    show_message(kNoNetwork);
    return;
  }
  // Emptied before the room changes, so the lobby does not open with a second name left from
  // before.
  G().gNome2 = "";
  room_goto(rooms::lobby);
  // The lobby does not wait for the sign-in.
  games_sign_in_once();
}

obj_box_personagem::obj_box_personagem() {
  guards = kGuardDrag | kGuardLiberado | kGuardPrompt | kGuardBox;
  // Chosen once, at construction: a change of character shows when the box is next created.
  sprite_index =
      G().gPersonagemSexo == "menina" ? "spr_box_personagem_menina" : "spr_box_personagem";
  image_speed = 0.04;
}
void obj_box_personagem::on_tap() { open_dress_up(); }

obj_box_mascotes::obj_box_mascotes() {
  guards = kGuardBox | kGuardPopup;
  sprite_index = "spr_box_mascotes";
}
void obj_box_mascotes::on_tap() { room_goto(rooms::mascotes); }

obj_edit_nome::obj_edit_nome() {
  guards = kGuardDrag | kGuardPrompt | kGuardBox;
  sprite_index = "spr_edit_nome";
}
// Returns at once; the typed text comes later to async_dialog, and nomeInput keeps the request's
// id to recognise it.
void obj_edit_nome::on_tap() {
  nomeInput = services().text->get_string_async("Digite o seu nome", G().gNome1);
}
void obj_edit_nome::async_dialog(const AsyncEvent& e) {
  // Answers to other requests are ignored. The test for a negative nomeInput comes first because
  // an event without an id reads as -1, which would otherwise match the idle value.
  if (nomeInput < 0 || int(e.num("id", -1)) != nomeInput) return;
  // Forgotten before the status is looked at, so a cancelled dialog also ends the request.
  nomeInput = -1;
  if (e.num("status") != 1) return;
  // A name that comes back empty from seat_name changes nothing: the old one stays in memory and
  // in the save file.
  std::string nome = seat_name(e.str("result"), 18, 1);
  if (nome.empty()) return;
  G().gNome1 = nome;
  ini_open(kSaveFile);
  ini_write_string("Nomes", "1", nome);
  ini_close();
}

obj_box_rate::obj_box_rate() {
  guards = kGuardBox;
  sprite_index = "spr_box_rate";
}
void obj_box_rate::on_tap() { services().device->open_url(store_page()); }

obj_box_mini_game_pascoa::obj_box_mini_game_pascoa() {
  guards = kGuardBox | kGuardPopup;
  sprite_index = "spr_box_mini_game_pascoa";
  image_speed = 0.2;
}
void obj_box_mini_game_pascoa::on_tap() { services().device->open_url(other_game_page()); }

obj_btn_placar::obj_btn_placar() {
  sprite_index = "spr_btn_placar";
  image_speed = 0.8;
}
// Leads to the dress-up room. The character is read again from the save file first, with "menino"
// when none is stored, so the room follows the saved choice and not a value left in memory.
void obj_btn_placar::on_tap() {
  ini_open(kSaveFile);
  G().gPersonagemSexo = ini_read_string("personagem", "1", "menino");
  ini_close();
  open_dress_up();
}

obj_btn_vernosite::obj_btn_vernosite() { sprite_index = "spr_btn_vernosite"; }
void obj_btn_vernosite::on_tap() { services().device->open_url(scoreboard_page()); }

// --- game-service screens --------------------------------------------------------

IconeServicoJogo::IconeServicoJogo() {
  guards = kGuardDrag | kGuardLiberado | kGuardPrompt | kGuardBox;
}

// A tap ends in one of three ways: a message when offline, the service's screen when already
// signed in, or a sign-in attempt. In the last case the alarm looks again 30 frames later, unless
// the app is absent and sem_app() has been shown instead. Subclasses supply only the screen and
// that message.
void IconeServicoJogo::abre_online() {
  DeviceService& dev = *services().device;
  GameService& games = *services().games;
  if (!dev.network_connected()) {
    show_message("Conecte-se a internet para ver o placar online e as suas conquistas.");
    return;
  }
  // Signed in but not available opens nothing, and no further sign-in is tried.
  if (games.signed_in()) {
    if (games.available()) abre_tela();
    return;
  }
  if (!dev.app_installed(kPlayGamesApp))
    show_message(sem_app());
  else
    alarm[kAbrirTela] = 30;
  games_sign_in_once();
}

void IconeServicoJogo::alarm_event(int i) {
  // Looks once and does not re-arm: if the sign-in has not succeeded by now, the screen opens only
  // on a later tap.
  if (i == kAbrirTela) {
    GameService& games = *services().games;
    if (games.signed_in() && games.available()) abre_tela();
  } else {
    // This override hides the base version, so alarms other than kAbrirTela must be handed on for
    // Botao to get them.
    Botao::alarm_event(i);
  }
}

obj_placar_icone::obj_placar_icone() { sprite_index = "spr_placar_icone"; }
// Replaces the direct call of abre_online with the chooser. The check keeps repeated taps from
// stacking a second one.
void obj_placar_icone::on_tap() {
  if (!escolha_placar_open()) instance_create<obj_escolha_placar>(0, 0);
}
void obj_placar_icone::abre_tela() { services().games->show_leaderboards(); }
const char* obj_placar_icone::sem_app() const {
  return "Para ver o Placar Online você precisa ter o Google Play Games instalado. Por favor, "
         "instale e tente "
         "novamente.";
}

obj_conquistas_icone::obj_conquistas_icone() { sprite_index = "spr_conquistas_icone"; }
void obj_conquistas_icone::abre_tela() { services().games->show_achievements(); }
const char* obj_conquistas_icone::sem_app() const {
  return "Para ver suas Conquistas você precisa ter o Google Play Games instalado. Por favor, "
         "instale e tente "
         "novamente.";
}

// --- sound switch ---------------------------------------------------------------

void obj_som::create() {
  // Entering with the setting off also silences whatever was still playing; entering with it on
  // starts nothing here.
  if (G().gMusica == 1) {
    sprite_index = "spr_som_ativo";
    image_speed = 0.2;
  } else {
    audio_stop_all();
    sprite_index = "spr_som_des";
    image_speed = 0;
  }
}

void obj_som::on_tap() {
  // A release that closes the opened chest over it is the chest's.
  if (rt().exists("obj_box_bau_aberto")) return;
  Globals& g = G();
  // Any value other than 1 counts as off, so the tap switches on. The three flags always change
  // together here, and the theme is started afresh because switching off stopped it.
  if (g.gMusica == 1) {
    audio_stop_all();
    g.gMusica = g.gSom = g.gEsperarSom = 0;
    sprite_index = "spr_som_des";
    image_speed = 0;
    // The active picture was animating, so the index may stand on a later frame; with speed 0 it
    // would freeze there.
    image_index = 0;
    statusMusica(0);
  } else {
    audio_play_sound("snd_tema", 10, true);
    g.gMusica = g.gSom = g.gEsperarSom = 1;
    sprite_index = "spr_som_ativo";
    image_speed = 0.2;
    statusMusica(1);
  }
}

// --- rate-us prompt --------------------------------------------------------------

void obj_rate_us::create() {
  // The answers take -101, one step in front of the prompt.
  depth = -100;
  sprite_index = "spr_rate_us";
  each_prompt_control([](Botao& b) { b.liberado = 0; });
  instance_create<obj_rate_nao>(18, 439);
  instance_create<obj_rate_sim>(1040, 439);
}

obj_rate_nao::obj_rate_nao() {
  depth = -101;
  sprite_index = "spr_rate_nao";
}
void obj_rate_nao::on_tap() {
  // Heard whatever the sound setting says.
  audio_play_sound("snd_taunt_choro", 10, false);
  close_rate_prompt();
}

obj_rate_sim::obj_rate_sim() {
  depth = -101;
  sprite_index = "spr_rate_sim";
}
void obj_rate_sim::on_tap() {
  audio_play_sound("snd_taunt_yahoo", 10, false);
  // The answer is stored before the store page takes the player out of the game.
  close_rate_prompt();
  services().device->open_url(store_page());
}

// --- game service and the first-start overlay ----------------------------------------

void obj_play_services::create() {
  DeviceService& dev = *services().device;
  GameService& games = *services().games;
  // Offline, nothing is started: no retry alarm, no cloud sync and no first-start overlay, and
  // gPrimeiraVez keeps its value for a later visit.
  if (!dev.network_connected()) return;
  if (!games.signed_in()) {
    if (dev.network_connected() && dev.app_installed(kPlayGamesApp)) games_sign_in_once();
    // Armed even when the app is not installed, so alarm_event goes on checking.
    alarm[kEntrar] = 30;
  } else {
    games.cloud_sync();
  }
  if (G().gPrimeiraVez == 1) {
    G().gMsgTexto = kLoadingText;
    instance_create<obj_msg_online>(0, 0);
    // The overlay's text is drawn by the message box's text entity.
    if (!rt().exists("obj_box_msg_texto")) rt().instance_create(0, 0, "obj_box_msg_texto");
    // The figure is optional: with the kind unknown or the creation failing, the overlay shows
    // only its text and the loading picture.
    if (Runtime::kind_known("obj_personagem_loading")) {
      if (Entity* p = rt().instance_create(577, 260, "obj_personagem_loading")) {
        p->depth = -110;
        p->image_xscale = p->image_yscale = 1.2;
      }
    }
    auto* l = instance_create<obj_loading>(620, 400);
    l->depth = -111;
    l->image_speed = 0.8;
    alarm[kFimCarregando] = 180;
  }
}

// kEntrar repeats every 90 frames until the sign-in holds, then syncs once and is not armed again.
void obj_play_services::alarm_event(int i) {
  if (i == kEntrar) {
    DeviceService& dev = *services().device;
    GameService& games = *services().games;
    if (!games.signed_in()) {
      if (dev.network_connected() && dev.app_installed(kPlayGamesApp)) games_sign_in_once();
      alarm[kEntrar] = 90;
    } else {
      games.cloud_sync();
    }
  } else if (i == kFimCarregando) {
    // Cleared before the restart; with the flag still 1, the room's new obj_play_services would
    // put the overlay up again.
    G().gPrimeiraVez = 0;
    G().gMsgTexto = "";
    room_restart();
  }
}

void obj_loading::create() { sprite_index = "spr_loading"; }

// --- seasonal popup -------------------------------------------------------------

void obj_msg_especial_natal::create() {
  depth = -90;
  sprite_index = "spr_msg_especial_natal";
}
void obj_msg_especial_natal::touch_release() {
  ini_open(kSaveFile);
  ini_write_string("mini_game", "natal", "nao");
  ini_close();
  G().gMsgNatal = "nao";
  // A negative alarm is an idle one, so further taps during the ten frames do not postpone the
  // closing.
  if (alarm[kFechar] < 0) alarm[kFechar] = 10;
}
void obj_msg_especial_natal::alarm_event(int i) {
  if (i == kFechar) instance_destroy();
}

// --- home button and back key -------------------------------------------------

obj_menu_mascotes::obj_menu_mascotes() {
  guards = kGuardBox;
  sprite_index = "spr_menu_mascotes";
  image_speed = 0.22;
}
void obj_menu_mascotes::on_tap() {
  if (room() == rooms::jogo_online) {
    // Not while the taunt picker stands: its button is held back until it closes.
    auto* picker = dynamic_cast<Botao*>(rt().find("obj_mensagem_box"));
    // When no such button exists the cast gives null and the way home is open.
    if (picker && picker->liberado != 1) return;
  }
  room_goto(rooms::menu);
}

void obj_config_voltar::step() {
  if (rt().input.back_pressed) back_key();
}

// --- decoration ---------------------------------------------------------------

void obj_fundo::create() { depth = 10000; }
// Advances the sweep by a fixed amount per step. draw multiplies it by 0.3, so the angle moves on
// by 0.027 radians a step and a full swing takes about 233 steps.
void obj_fundo::step() { fase += 0.09; }
void obj_fundo::draw() {
  // Spotlights sweeping slowly over the studio: faint cones turning about
  // their top, white at the lamp and fading to nothing in cyan.
  const double xs[4] = {180, 520, 846, 1186};
  // Corners relative to the lamp: 40 wide at the top and 260 wide at 900 below it, listed around
  // the outline so that the sides do not cross.
  const double cone_x[4] = {-20, 20, 130, -130}, cone_y[4] = {0, 0, 900, 900};
  for (int i = 0; i < 4; ++i) {
    // The two left beams lean 4 to 24 degrees to the right and the two right ones as far to the
    // left, so none passes through the vertical. The i * 1.7 offset keeps them out of step.
    double a = ((i < 2 ? 14 : -14) + 10 * std::sin(fase * 0.3 + i * 1.7)) * M_PI / 180;
    double ca = std::cos(a), sa = std::sin(a);
    double px[4], py[4];
    for (int k = 0; k < 4; ++k) {
      // Turns each corner about the lamp at (xs[i], -30), just above the screen. At 14 degrees the
      // middle of the first beam's far end lies at about x 180 + 218 = 398, y 843.
      px[k] = xs[i] + cone_x[k] * ca + cone_y[k] * sa;
      py[k] = -30 - cone_x[k] * sa + cone_y[k] * ca;
    }
    draw_beam(px, py, c_white, 0.22 * 0.55, pal::cyan, 0);
  }
}

void obj_logo_novo::create() {
  sprite_index = "spr_logo_novo";
  image_speed = 0;
  // One sprite holds both logos: frame 0 for the menu, frame 1 for other rooms. Speed 0 keeps the
  // chosen frame still.
  image_index = room() == rooms::menu ? 0 : 1;
}
void obj_logo::create() { sprite_index = "spr_logo"; }
void obj_logo_roda_peq::create() { sprite_index = "spr_logo_roda_peq"; }
void obj_box_vazio::create() {
  sprite_index = "spr_box_vazio";
  // Outside the game-over room the box lies one step behind obj_btn_offline, whose depth is -30.
  depth = room() == rooms::game_over ? 60 : -29;
}
void obj_voltar_box::create() {
  sprite_index = "spr_voltar_box";
  image_speed = 0.25;
}

// --- the menu screen -----------------------------------------------------------

void register_menu() {
  // Kinds are looked up by name, so each must be registered before a room that places it is
  // entered. Some of these are not in the menu's layout: the rate-us entities are created at run
  // time, and the home button and back-key handler serve other screens.
  Runtime::register_kind<obj_menu>();
  Runtime::register_kind<obj_btn_offline>();
  Runtime::register_kind<obj_btn_lojinha>();
  Runtime::register_kind<obj_btn_novo_jogo>();
  Runtime::register_kind<obj_btn_online>();
  Runtime::register_kind<obj_box_personagem>();
  Runtime::register_kind<obj_box_mascotes>();
  Runtime::register_kind<obj_edit_nome>();
  Runtime::register_kind<obj_box_rate>();
  Runtime::register_kind<obj_box_mini_game_pascoa>();
  Runtime::register_kind<obj_btn_placar>();
  Runtime::register_kind<obj_btn_vernosite>();
  Runtime::register_kind<obj_placar_icone>();
  Runtime::register_kind<obj_conquistas_icone>();
  Runtime::register_kind<obj_som>();
  Runtime::register_kind<obj_rate_us>();
  Runtime::register_kind<obj_rate_nao>();
  Runtime::register_kind<obj_rate_sim>();
  Runtime::register_kind<obj_play_services>();
  Runtime::register_kind<obj_loading>();
  Runtime::register_kind<obj_msg_especial_natal>();
  Runtime::register_kind<obj_menu_mascotes>();
  Runtime::register_kind<obj_config_voltar>();
  Runtime::register_kind<obj_fundo>();
  Runtime::register_kind<obj_logo_novo>();
  Runtime::register_kind<obj_logo>();
  Runtime::register_kind<obj_logo_roda_peq>();
  Runtime::register_kind<obj_box_vazio>();
  Runtime::register_kind<obj_voltar_box>();

  RoomDef menu;
  menu.name = rooms::menu;
  menu.paint_background = draw_stage_background;
  // The controller comes first: its reset runs before anything else of the menu.
  // The side boxes keep clear of the rate-us answers at (18, 439) and (1040, 439).
  menu.layout = {
      {"obj_menu", 0, 0, nullptr},
      {"obj_fundo", 0, 0, nullptr},
      {"obj_logo_novo", 683, 78, nullptr},
      {"obj_edit_nome", 376, 150, nullptr},
      {"obj_btn_offline", 473, 246, nullptr},
      // The duel at once, left of "Jogar" as the taunt shop stands right of it.
      {"obj_btn_novo_jogo", 341, 228, nullptr},
      {"obj_btn_lojinha", 493, 398, nullptr},
      {"obj_btn_online", 493, 510, nullptr},
      {"obj_box_personagem", 50, 130, nullptr},
      {"obj_box_mascotes", 1036, 130, nullptr},
      {"obj_box_rate", 40, 642, nullptr},
      {"obj_box_mini_game_pascoa", 1046, 642, nullptr},
      {"obj_placar_icone", 393, 644, nullptr},
      {"obj_conquistas_icone", 693, 644, nullptr},
      {"obj_som", 1262, 20, nullptr},
      {"obj_btn_video_pequeno", 60, 36, nullptr},
      {"obj_box_moedas_total", 1000, 30, nullptr},
      // The daily chests under the side boxes: duel wins on the left, points on the right.
      {"obj_bar1", 45, 425, nullptr},
      {"obj_box_bau1", 105, 478, nullptr},
      {"obj_bar2", 1031, 425, nullptr},
      {"obj_box_bau2", 1091, 478, nullptr},
      // Sign in or out, beside the duel button.
      {"obj_btn_google_services", 296, 524, nullptr},
      {"obj_play_services", 0, 0, nullptr},
  };
  rt().room_register(menu);
}

}  // namespace velmora
