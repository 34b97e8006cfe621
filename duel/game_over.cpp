/*
 * Settles a finished duel and shows its result. The controller compares the two scores as it is
 * created, asks for the payout, updates trophies and coins, and writes the figures into the number
 * boxes and the confetti entity it finds in the room. The confetti entity waits for an alarm set
 * by the controller before it shows the result icons, plays a sound and throws its bursts. Another
 * alarm, on the controller, leads to the menu once no coin-doubling video is pending.
 */
#include "duel/game_over.h"

#include <algorithm>

#include "duel/avatars.h"
#include "duel/duel.h"
#include "duel/lobby.h"
#include "platform/draw.h"
#include "platform/random.h"
#include "platform/renderer.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "startup/artkit.h"
#include "startup/globals.h"
#include "startup/rewarded_video.h"
#include "startup/room_names.h"
#include "startup/save_helpers.h"

namespace velmora {

namespace {

// What the winner of a fast duel scores: the words solved decide it alone.
constexpr double kFastDuelWin = 5000;
// Where the two sides stand: the middles of their names, and the avatars
// (whose pictures start 70 px left of their middles).
constexpr double kPlayerAvatarX = 290, kOpponentAvatarX = 1172, kAvatarY = 250;
constexpr double kFigureDx = -70;
constexpr double kIconPlayerX = 486, kIconOpponentX = 1272, kIconY = 290;

const Color kBoxBrown = make_color_rgb(175, 65, 27);

void post_trophies() {
  GameService* games = services().games.get();
  if (games && games->available())
    games->post_score(setting("placarTrofeus", "velmora.placarTrofeus"), G().gTrofeus);
}

}  // namespace

// --- controller ------------------------------------------------------------------

void obj_gameover::create() {
  Globals& g = G();
  depth = -40;
  if (services().device) services().device->set_power_saving(false);
  if (audio_is_playing("snd_tema_rapido")) {
    audio_stop_sound("snd_tema_rapido");
    audio_play_sound("snd_tema", 10, true);
  }

  moedasQtd = 0;
  vencedor = 0;
  trofeus = 0;
  g.gVoltouPreGame = 0;
  audio_stop_sound("snd_rodou");
  alarm[kToMenu] = kShown;

  encerraJogoSalvo();

  // Must run before the scores are compared below, as it replaces them: 4 words against 3 becomes
  // 5000 to 0, and equal counts become 0 to 0, which ends as a draw.
  if (g.gModoJogo == modes::ia_tempo) {
    if (g.gPalavraAcertos1 == g.gPalavraAcertos2) {
      g.gPontos1 = g.gPontos2 = 0;
    } else {
      const bool mine = g.gPalavraAcertos1 > g.gPalavraAcertos2;
      g.gPontos1 = mine ? kFastDuelWin : 0;
      g.gPontos2 = mine ? 0 : kFastDuelWin;
    }
  }

  Entity* me = create_player_avatar(kPlayerAvatarX + kFigureDx, kAvatarY, AvatarScreen::game_over);
  Entity* them =
      create_opponent_avatar(kOpponentAvatarX + kFigureDx, kAvatarY, AvatarScreen::game_over);
  DuelOutcome outcome;
  if (g.gPontos1 > g.gPontos2) {
    outcome = DuelOutcome::win;
    lancaHistorico(1);
    moedasQtd = 8;
    vencedor = 1;
    avatar_play_result(me, true, kAvatarsAfter);
    avatar_play_result(them, false, kAvatarsAfter);
  } else if (g.gPontos1 < g.gPontos2) {
    outcome = DuelOutcome::loss;
    lancaHistorico(0);
    moedasQtd = 3;
    vencedor = 2;
    avatar_play_result(them, true, kAvatarsAfter);
    avatar_play_result(me, false, kAvatarsAfter);
  } else {
    outcome = DuelOutcome::draw;
    // The codes 1, 0 and -1 match those of place_history_icon, where -1 is the empty icon.
    lancaHistorico(-1);
    moedasQtd = 3;
    vencedor = 0;
    // A draw still cheers the player's own figure.
    avatar_play_result(me, true, kAvatarsAfter);
    avatar_play_result(them, false, kAvatarsAfter);
  }

  // The total before the duel, cut to a whole number and not below 0: -2 counts as 0. The payout
  // and the new total both start from it.
  const long own = long(std::max(0.0, g.gTrofeus));
  const DuelPayout p = duel_payout(outcome, own, long(g.gTrofeusAdv));
  trofeus = p.trofeus;
  moedasQtd = p.moedas;
  g.gTrofeus = double(trophies_after(outcome, own, trofeus));
  if (auto* box = instance_find<obj_trofeu_box_peq>()) {
    // Only a loss picks frame 1; a draw shows the same frame as a win.
    box->image_index = outcome == DuelOutcome::loss ? 1 : 0;
    box->trofeusQtd = trofeus;
  }
  if (auto* box = instance_find<obj_moedas_box_peq>()) box->moedasQtd = moedasQtd;
  g.gMoedas += double(moedasQtd);

  // The confetti entity does not arm its own alarm, so without this there are no icons, sound or
  // bursts. The winner has to be in place before the alarm fires 10 frames later.
  if (auto* c = instance_find<obj_papel_picado>()) {
    c->vencedor = vencedor;
    c->alarm[obj_papel_picado::kBurst] = kConfettiAfter;
  }

  // From here on gTrofeus and gMoedas hold the new totals. post_trophies() reads gTrofeus, so it
  // must stay below the update.
  conquista_trofeu();
  post_trophies();
  // The day's points take the duel's score once: a later save of this match adds nothing.
  salvar_moedas();
  salvar_trofeus();
}

void obj_gameover::alarm_event(int i) {
  if (i != kToMenu) return;
  // A doubling video under way keeps the screen until it has paid: a watched
  // video always pays.
  if (video_pendente(obj_btn_video_dobrar::kKind)) {
    // Looks again every 5 frames until no video is pending, instead of starting the full 150-frame
    // wait over.
    alarm[kToMenu] = kHoldPoll;
    return;
  }
  instance_destroy_all<obj_papel_picado>();
  room_goto(rooms::menu);
}

// Changes the box and nothing else: moedasQtd and gMoedas stay as they were. As the figure is
// worked out from moedasQtd, a second call still shows 10 for a duel worth 5.
void obj_gameover::mostra_moedas_dobradas() {
  if (auto* box = instance_find<obj_moedas_box_peq>()) box->moedasQtd = 2 * moedasQtd;
}

void obj_gameover::draw() {
  const Globals& g = G();
  draw_set_font("font_moedas_grande");
  draw_set_valign(VAlign::top);
  draw_set_halign(HAlign::center);
  draw_set_color(c_white);
  draw_text_fitted(kPlayerAvatarX, 140, g.gNome1, 480);
  draw_text_fitted(kOpponentAvatarX, 140, g.gNome2, 340);
  draw_set_font("font_placar");
  draw_set_color(pal::gold);
  draw_text(kOpponentAvatarX, 206, kCaptionVirtual);
  draw_set_halign(HAlign::left);
  draw_set_color(c_white);
}

// --- number boxes ------------------------------------------------------------------

void NumberBox::draw() {
  draw_self();
  const std::string n = std::to_string(number());
  // A box drawn smaller keeps its number in proportion.
  const double k = image_xscale;
  // The one scale serves both directions, so a box has to be scaled evenly. At 0.5, a coin box's
  // offsets of 102 and 12 become 51 and 6, and the edge copies sit 1 px away.
  const double tx = x + text_dx() * k, ty = y + text_dy() * k, o = 2 * k;
  draw_set_font("font_moedas_grande");
  draw_set_halign(HAlign::left);
  draw_set_valign(VAlign::top);
  draw_set_color(kBoxBrown);
  draw_text_transformed(tx - o, ty - o, n, k, k, 0);
  draw_text_transformed(tx + o, ty + o, n, k, k, 0);
  draw_set_color(c_white);
  draw_text_transformed(tx, ty, n, k, k, 0);
}

void obj_trofeu_box_peq::create() {
  sprite_index = "spr_trofeu_box_peq";
  image_speed = 0;
  depth = -10;
}
void obj_moedas_box_peq::create() {
  sprite_index = "spr_moedas_box_peq";
  image_speed = 0;
  depth = -10;
}
void obj_box_trofeu::create() {
  sprite_index = "spr_box_trofeu";
  image_speed = 0;
  depth = -10;
  totalTrofeus = G().gTrofeus;
}

// --- confetti ------------------------------------------------------------------

namespace {
constexpr double kConfettiSprite = 64;  // the confetti picture's size in pixels
const Color kConfettiColours[] = {pal::gold, pal::red,    pal::green,
                                  pal::cyan, pal::orange, make_color_rgb(0xE0, 0x4F, 0xD1)};

// The two particle types; the colour stands for the picture's frame.
ParticleType confetti(Color c, bool small) {
  ParticleType t;
  t.shape = ParticleShape::confetti;
  t.size_min = (small ? 0.1 : 0.14) * kConfettiSprite;
  t.size_max = (small ? 0.2 : 0.35) * kConfettiSprite;
  t.speed_min = small ? 7 : 6;
  t.speed_max = 8;
  t.speed_incr = -0.3;
  t.dir_min = small ? 0 : 60;
  t.dir_max = 360;
  t.gravity = 0.3;
  t.gravity_dir = 270;
  t.spin_min = small ? -30 : -45;
  t.spin_max = small ? 30 : 45;
  t.color_start = t.color_end = c;
  t.alpha_start = 1;
  t.alpha_end = 0.6;
  t.life_min = small ? 35 : 30;
  t.life_max = small ? 55 : 60;
  return t;
}

void emit(ParticleSystem& ps, double x, double y, int n, bool small) {
  // Spread the particles over the colours as a random frame would.
  const int colours = int(std::size(kConfettiColours));
  // As 7 leaves 1 when divided by the 6 colours, each particle takes the next colour, and x picks
  // the first: at x = 100 it is index 4, then 5, then 0. x must not be negative, or the index
  // could be too; the caller passes 36 to 1320.
  for (int k = 0; k < n; ++k)
    ps.burst(confetti(kConfettiColours[(k * 7 + int(x)) % colours], small), x, y, 1);
}
}  // namespace

obj_papel_picado::obj_papel_picado() { depth = -100000; }

void obj_papel_picado::create() {
  system_ = std::make_unique<ParticleSystem>(std::uint32_t(rt().frame_count + 17));
}

void obj_papel_picado::step() {
  if (system_) system_->step();
}

void obj_papel_picado::alarm_event(int i) {
  if (i != kBurst) return;
  const char* mine = "obj_historico_icon_vazio";
  const char* theirs = "obj_historico_icon_vazio";
  // These values stay for a draw: two empty icons, no sound and no bursts.
  int lo_x = 0, hi_x = 0, n = 0;
  if (vencedor == 1) {
    mine = "obj_historico_icon_vitoria";
    theirs = "obj_historico_icon_derrota";
    audio_play_sound("snd_taunt_yahoo", 10, false);
    lo_x = 36, hi_x = 536;
    n = int(irandom_range(8, 12));
  } else if (vencedor == 2) {
    mine = "obj_historico_icon_derrota";
    theirs = "obj_historico_icon_vitoria";
    audio_play_sound("snd_taunt_vaia", 10, false);
    lo_x = 1025, hi_x = 1320;
    n = int(irandom_range(6, 8));
  }
  rt().instance_create(kIconPlayerX, kIconY, mine);
  rt().instance_create(kIconOpponentX, kIconY, theirs);
  // Each round emits 64 particles, 32 large and 32 small ones 32 px higher, so a win's 8 to 12
  // rounds make 512 to 768. `bursts` counts rounds, not emits.
  for (int b = 0; b < n; ++b) {
    double bx = double(irandom_range(lo_x, hi_x)), by = double(irandom_range(290, 400));
    emit(*system_, bx, by, 32, false);
    emit(*system_, bx, by - 32, 32, true);
    ++bursts;
  }
}

void obj_papel_picado::draw() {
  if (system_ && rt().renderer) system_->draw(*rt().renderer);
}

// Drops the particles at once. step() and draw() test the pointer and particles() gives 0, so they
// can still be called afterwards.
void obj_papel_picado::destroy_event() {
  if (system_) system_->clear();
  system_.reset();
}

void register_duel_game_over() {
  Runtime::register_kind<obj_gameover>();
  Runtime::register_kind<obj_trofeu_box_peq>();
  Runtime::register_kind<obj_moedas_box_peq>();
  // Not in the layout below; the jokenpo room creates it for its choice phase.
  Runtime::register_kind<obj_box_trofeu>();
  Runtime::register_kind<obj_papel_picado>();

  RoomDef r;
  r.name = rooms::game_over;
  r.paint_background = draw_stage_background_floor;
  // The boxes and the confetti stand before the controller, which fills them.
  r.layout = {
      {"obj_fundo", 0, 0, nullptr},
      {"obj_titulo_duelo_fim", 683, 14, nullptr},
      {"obj_papel_picado", 0, 0, nullptr},
      {"obj_trofeu_box_peq", 573, 250, nullptr},
      {"obj_moedas_box_peq", 573, 360, nullptr},
      {"obj_btn_video_dobrar", 533, 490, nullptr},
      {"obj_gameover", 0, 0, nullptr},
  };
  rt().room_register(r);
}

}  // namespace velmora
