// The game clock and the duel's turn clock.
#include "round/clocks.h"

#include <cmath>

#include "platform/canvas.h"
#include "platform/draw.h"
#include "platform/sound.h"
#include "platform/sprites.h"
#include "startup/artkit.h"
#include "startup/globals.h"
#include "startup/room_names.h"

namespace velmora {

namespace {

constexpr int kTick = 30;        // frames in a second
constexpr int kPausedPoll = 15;  // a paused turn clock looks again this soon

bool mode_is(const char* m) { return G().gModoJogo == m; }

// The fast theme takes over from the normal one (only when the normal one plays).
void swap_to_fast_theme() {
  if (!audio_is_playing("snd_tema")) return;
  audio_stop_sound("snd_tema");
  audio_play_sound("snd_tema_rapido", 10, true);
}

// --- the clock face -------------------------------------------------------------

// One turn of the sweep per second at the face's speed of 1.4.
constexpr int kFaceFrames = 42;
constexpr int kFaceW = 170, kFaceH = 184;
constexpr double kFaceCx = 85, kFaceCy = 98, kFaceR = 74;

void paint_face(Canvas& c, int f) {
  const double cx = kFaceCx, cy = kFaceCy, r = kFaceR;
  const Paint dark = solid(pal::stage_dark);
  // Crown and the two side buttons, behind the case.
  c.round_rect(cx - 13, 4, cx + 13, 22, 5, dark);
  c.round_rect(cx - 10, 7, cx + 10, 19, 3, vgrad(shade(pal::gold, 0.4), pal::gold_shade, 7, 19));
  c.rect(cx - 6, 18, cx + 6, 30, dark);
  c.rect(cx - 3, 18, cx + 3, 30, solid(pal::gold_shade));
  for (int side : {-1, 1}) {
    double a = (90 + side * 45) * M_PI / 180;
    double bx = cx + std::cos(a) * (r + 4), by = cy - std::sin(a) * (r + 4);
    c.circle(bx, by, 11, dark);
    c.circle(bx, by, 8, vgrad(shade(pal::gold, 0.4), pal::gold_shade, by - 8, by + 8));
  }
  // Shadow, case with its gold rim, dial.
  c.circle(cx, cy + 4, r, solid(pal::stage_dark, 0.5));
  c.circle(cx, cy, r, dark);
  c.circle(cx, cy, r - 3, vgrad(shade(pal::gold, 0.35), pal::gold_shade, cy - r, cy + r));
  c.circle(cx, cy, r - 10, dark);
  c.circle(cx, cy, r - 12, radial(c_white, pal::cell_bevel, cx, cy - 10, r));
  // The sweep: a band that fills clockwise from the top over one second.
  double t = double(f) / kFaceFrames;
  if (f > 0) c.sector(cx, cy, r - 22, r - 14, 90 - 360 * t, 90, solid(pal::cyan, 0.85));
  // Minute marks, the quarters longer.
  for (int i = 0; i < 12; ++i) {
    double a = i * 30 * M_PI / 180;
    double len = i % 3 == 0 ? 11 : 6, w = i % 3 == 0 ? 4 : 2.5;
    double ro = r - 14, ri = ro - len;
    c.line(cx + std::sin(a) * ri, cy - std::cos(a) * ri, cx + std::sin(a) * ro,
           cy - std::cos(a) * ro, w, dark);
  }
  // The running dot at the tip of the sweep.
  double a = t * 2 * M_PI;
  double px = cx + std::sin(a) * (r - 18), py = cy - std::cos(a) * (r - 18);
  c.circle(px, py, 6, dark);
  c.circle(px, py, 4, solid(pal::red));
  // Glass shine.
  c.ellipse(cx - r * 0.3, cy - r * 0.5, r * 0.32, r * 0.12, solid(c_white, 0.45));
}

void register_clock_sprites() {
  SpriteDef face;
  face.name = "spr_relogio_online";
  face.width = kFaceW;
  face.height = kFaceH;
  face.xorig = kFaceCx;
  face.yorig = kFaceCy;
  face.frames = kFaceFrames;
  face.paint = paint_face;
  sprite_register(face);
}

}  // namespace

std::string clock_text(double seconds) {
  long s = std::lround(seconds);
  if (s < 0) s = 0;
  std::string t = std::to_string(s);
  return s <= 9 ? "0" + t : t;
}

// --- game clock ------------------------------------------------------------------

void obj_conta_tempo::create() {
  Globals& g = G();
  if (mode_is(modes::classico) || mode_is(modes::ia)) {
    alarm[kContarAcima] = kTick;
  } else {
    // A free timed game; a timed level or a resumed game brings its own time.
    if (mode_is(modes::tempo) && g.gTempo == 0) g.gTempo = 210;
    alarm[kContarAbaixo] = kTick;
  }
  ativo = 1;
}

bool obj_conta_tempo::outside_round() {
  static const char* const kRooms[] = {rooms::jogo,
                                       rooms::jogo1,
                                       rooms::jogo_online,
                                       rooms::responder,
                                       rooms::responder_offline,
                                       rooms::responder_rapido};
  for (const char* r : kRooms)
    if (room() == r) return false;
  instance_destroy();
  return true;
}

void obj_conta_tempo::alarm_event(int i) {
  if (i == kContarAcima)
    count_up();
  else if (i == kContarAbaixo)
    count_down();
}

void obj_conta_tempo::count_up() {
  if (outside_round()) return;
  G().gTempo += 1;
  alarm[kContarAcima] = kTick;
}

void obj_conta_tempo::count_down() {
  if (outside_round()) return;
  Globals& g = G();
  if (ativo == 0) {
    alarm[kContarAbaixo] = kTick;
    return;
  }
  g.gTempo -= 1;
  if (g.gTempo > 0) {
    if (g.gTempo == 30 && mode_is(modes::tempo)) swap_to_fast_theme();
    alarm[kContarAbaixo] = kTick;
    return;
  }
  room_goto(rooms::game_over_offline);
}

// --- turn clock ------------------------------------------------------------------

void obj_relogio_online::create() {
  Globals& g = G();
  sprite_index = "spr_relogio_online";
  depth = -10;
  ativo = 1;
  image_speed = kFaceSpeed;
  if (room() == rooms::responder) image_xscale = image_yscale = 0.9;
  // Small enough to stand between the duel's two plates.
  if (room() == rooms::jogo_online) image_xscale = image_yscale = 0.85;
  if (mode_is(modes::ia_tempo))
    tempoRelogio = g.gTempo;
  else
    tempoRelogio = g.gJogadorAtivo == 2 ? g.gTempo2 : g.gTempo;
  alarm[kTique] = kTick;
}

void obj_relogio_online::clock_set_running(bool on) {
  ativo = on ? 1 : 0;
  // A paused face stands still; a running one starts again at its next tick.
  if (!on) image_speed = 0;
}

void obj_relogio_online::alarm_event(int i) {
  if (i == kTique) tick();
}

void obj_relogio_online::tick() {
  Globals& g = G();
  if (ativo == 0) {
    alarm[kTique] = kPausedPoll;
    return;
  }
  if (image_speed == 0) image_speed = kFaceSpeed;
  // The bank is read afresh: a turn that has just passed runs the other bank.
  const bool shared = room() == rooms::responder_rapido;
  double& bank = shared || g.gJogadorAtivo != 2 ? g.gTempo : g.gTempo2;
  if (shared && bank <= 44) swap_to_fast_theme();
  tempoRelogio = bank - 1;
  if (tempoRelogio > 0) {
    bank = tempoRelogio;
    alarm[kTique] = kTick;
    return;
  }
  run_out();
}

void obj_relogio_online::run_out() {
  Globals& g = G();
  if (mode_is(modes::ia_tempo)) {
    // The words solved decide; a tie goes to the player.
    if (g.gPalavraAcertos1 >= g.gPalavraAcertos2)
      audio_play_sound("snd_muito_bem", 100, false);
    else
      audio_play_sound("snd_perdeu_tudo", 100, false);
    room_goto(rooms::game_over);
    return;
  }
  const bool p2 = g.gJogadorAtivo == 2;
  (p2 ? g.gVidas2 : g.gVidas1) = -1;
  if (room() == rooms::jogo_online)
    for (Entity* e : rt().entities())
      if (auto* m = dynamic_cast<DuelLifeMark*>(e); m && m->mark_side() == (p2 ? 2 : 1))
        e->image_index = 1;
  audio_play_sound("snd_erro", 10, false);
  // The side whose bank ran out loses.
  g.gPontos1 = p2 ? 5000 : 0;
  g.gPontos2 = p2 ? 0 : 5000;
  room_goto(mode_is(modes::desafios) ? rooms::game_over_offline : rooms::game_over);
}

void obj_relogio_online::draw() {
  if (mode_is(modes::desafios)) return;
  // The big taunt picker hides the clock until the last five seconds.
  if (rt().exists("obj_box_taunt_grande") && tempoRelogio > 5) return;
  draw_self();
  const bool low = tempoRelogio <= 9;
  draw_set_font("font_tempo_online");
  draw_set_halign(HAlign::center);
  draw_set_valign(VAlign::middle);
  draw_set_color(low ? make_color_rgb(0xE5, 0x39, 0x35) : c_black);
  draw_set_alpha(low ? 0.7 : 0.6);
  // On the dial's centre, whatever the number of digits and the room's scale.
  draw_text(x, y + 2 * image_yscale,
            low ? clock_text(tempoRelogio) : std::to_string(std::lround(tempoRelogio)));
  draw_set_alpha(1);
  draw_set_color(c_white);
  draw_set_halign(HAlign::left);
  draw_set_valign(VAlign::top);
}

// --- placing ---------------------------------------------------------------------

void place_letter_room_clock() {
  const std::string& r = room();
  if (r == rooms::responder_offline && !rt().exists<obj_conta_tempo>())
    rt().instance_create<obj_conta_tempo>(0, 0);
  else if (r == rooms::responder_rapido && !rt().exists<obj_relogio_online>())
    rt().instance_create<obj_relogio_online>(
        1280, 470);  // right of the longest row, under the words count
}

void register_clocks() {
  register_clock_sprites();
  Runtime::register_kind<obj_conta_tempo>();
  Runtime::register_kind<obj_relogio_online>();
}

}  // namespace velmora
