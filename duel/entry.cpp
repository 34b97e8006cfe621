/*
 * Decides whether a tap may open the lobby, and shows the sign-in state on the buttons around it.
 * The checks ask the device and games services afresh each time, so nothing here stores the
 * answers. The online button starts a sign-in and then polls for its success on its own alarm,
 * while the toggle and the state buttons reread the state on every step.
 */
#include "duel/entry.h"

#include "duel/duel.h"
#include "platform/services.h"
#include "startup/globals.h"
#include "startup/message_box.h"
#include "startup/room_names.h"

namespace velmora {

const char* const kTextoSemRede =
    "Para jogar online você precisa estar conectado a internet! Ative a sua internet e tente "
    "novamente.";
const char* const kTextoSemApp =
    "Para jogar online você precisa ter o Google Play Games instalado. Por favor, instale e tente "
    "novamente.";

namespace {
bool network() { return services().device->network_connected(); }
bool games_app() { return services().device->app_installed(kPlayGamesPackage); }
bool signed_in() { return services().games->signed_in(); }
}  // namespace

// --- second duel entry ---------------------------------------------------------

obj_btn_jogar_online::obj_btn_jogar_online() {
  guards = kGuardBox;
  sprite_index = "spr_btn_jogar_online";
}

void obj_btn_jogar_online::create() {
  // Tries a sign-in as soon as the button appears, but without a message or a timer; only a tap
  // brings those.
  if (!signed_in() && network() && games_app()) games_sign_in_once();
}

void obj_btn_jogar_online::on_tap() {
  if (!network()) {
    show_message(kTextoSemRede);
    return;
  }
  G().gNome2 = "";
  if (signed_in()) {
    room_goto(rooms::lobby);
    return;
  }
  // A retry under way already watches the sign-in started before.
  if (retry_pending()) return;
  // Without the app the player gets the message and no timer starts, so a later tap runs through
  // the checks again.
  if (!games_app())
    show_message(kTextoSemApp);
  else
    alarm[kRetry] = kFirstRetry;
  games_sign_in_once();
}

void obj_btn_jogar_online::alarm_event(int i) {
  // Timer 0 belongs to Botao and must be passed on; this class uses timer 1.
  if (i == 0) {
    Botao::alarm_event(i);
    return;
  }
  if (i != kRetry) return;
  if (signed_in()) {
    room_goto(rooms::lobby);
    return;
  }
  // Only a sign-in that has ended without success is tried again.
  if (network() && games_app()) games_sign_in_once();
  // Set again even while the network is down, so the check first made 30 frames after the tap
  // repeats every 45 until the sign-in succeeds or the button goes.
  alarm[kRetry] = kRetryEvery;
}

// --- sign-in toggle ------------------------------------------------------------

obj_btn_google_services::obj_btn_google_services() {
  guards = kGuardBox;
  depth = -20;
}
void obj_btn_google_services::create() { show_state(); }
void obj_btn_google_services::step() {
  // This override hides the base step, so it has to be called for the button to keep its own
  // behaviour.
  Botao::step();
  show_state();
}
void obj_btn_google_services::show_state() {
  sprite_index = signed_in() ? "spr_google_services_sair" : "spr_google_services_entrar";
}
void obj_btn_google_services::on_tap() {
  if (signed_in())
    services().games->sign_out();
  else if (network() && games_app())
    games_sign_in_once();
  show_state();
}

// --- sign-in state buttons -----------------------------------------------------

void SignInStateButton::create() {
  depth = -20;
  image_speed = 0;
  image_alpha = signed_in() ? 1 : 0.3;
}
void SignInStateButton::step() { image_alpha = signed_in() ? 1 : 0.3; }

void Obj_Button_AutoMatch::create() {
  sprite_index = "spr_button_automatch";
  // The base create sets the depth, stops the animation and picks the first alpha; it leaves the
  // sprite alone.
  SignInStateButton::create();
}
void Obj_Button_AutoMatch::touch_release() { instance_create<obj_achou_jogo>(0, 0); }

void Obj_Button_Inbox::create() {
  sprite_index = "spr_button_inbox";
  SignInStateButton::create();
}

void obj_achou_jogo::create() { alarm[kToMenu] = kWait; }
void obj_achou_jogo::alarm_event(int i) {
  if (i == kToMenu) room_goto(rooms::menu);
}

void register_duel_entry() {
  Runtime::register_kind<obj_btn_jogar_online>();
  Runtime::register_kind<obj_btn_google_services>();
  Runtime::register_kind<Obj_Button_AutoMatch>();
  Runtime::register_kind<Obj_Button_Inbox>();
  Runtime::register_kind<obj_achou_jogo>();
}

}  // namespace velmora
