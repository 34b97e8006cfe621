/*
 * Carries the player from choosing a kind of game to the wheel, with taps writing the number of
 * players, the mode, the names, the computer's difficulty and the themes into the shared G()
 * before the room changes. One player passes through the mode screen, a game against the computer
 * through the difficulty screen, and two to four players through name prompts; these paths meet at
 * the themes screen, apart from the challenges, which have a room of their own. There the
 * controller empties the theme list and the tiles refill it, so the order of creation matters.
 * register_setup() must run before any of these rooms is entered.
 */
#include "shell/setup.h"

#include <algorithm>
#include <cmath>

#include "platform/draw.h"
#include "platform/ini.h"
#include "platform/services.h"
#include "shell/shell.h"
#include "startup/artkit.h"
#include "startup/globals.h"
#include "startup/room_names.h"
#include "startup/save_helpers.h"
#include "startup/saved_game.h"

namespace velmora {

namespace {
// Returns a reference into G(), so callers both read and assign through it. Seats count from 1,
// and any k other than 1 to 3 lands on the fourth name.
std::string& name_of(int k) {
  Globals& g = G();
  switch (k) {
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

// What a name prompt offers: the player's current name, or the seat's own
// name when it is blank (the duel button clears player 2's name for its lobby).
std::string prompt_default(int k) {
  const std::string& n = name_of(k);
  return n.empty() ? "Jogador " + std::to_string(k) : n;
}

// Writes the names held in memory under the keys "1" to n. With n = 2, seats 3 and 4 are not
// written.
void write_names(int n) {
  ini_open(kSaveFile);
  for (int k = 1; k <= n; ++k) ini_write_string("Nomes", std::to_string(k), name_of(k));
  ini_close();
}

// Raises a low total to the floor and leaves a higher one alone, so calling it on every start is
// harmless.
void coin_floor() {
  if (G().gMoedas < kCoinFloor) G().gMoedas = kCoinFloor;
}

// Picture, first frame and speed of the two-to-four player buttons.
void player_button_look(Entity& e, int n) {
  e.sprite_index = "spr_" + std::to_string(n) + "jogadores";
  e.image_index = n == 2 ? 6 : n == 3 ? 10 : 12;
  e.image_speed = n == 4 ? 0.3 : 0.4;
}

// Resetting the mode matters: obj_temas::create() reads it, and a timed or challenge mode left
// from an earlier choice would skip the theme tiles.
void start_players(int n) {
  coin_floor();
  G().gJogadores = n;
  G().gModoJogo = modes::classico;
}
}  // namespace

std::string player_question(int k) { return "Qual o nome do jogador " + std::to_string(k) + "?"; }
// One or two players get jogo1, three or four get jogo. It takes a double because gJogadores is
// passed in as it is stored.
const char* wheel_room_for(double players) { return players <= 2 ? rooms::jogo1 : rooms::jogo; }

// --- pre_modos ---------------------------------------------------------------

obj_btn_fases_classico::obj_btn_fases_classico() {
  guards = kGuardBox;
  sprite_index = "spr_btn_fases_classico";
}
// The order matters: when retomaJogoSalvo() answers true the tap ends here, before
// encerraJogoSalvo() and the change of room.
void obj_btn_fases_classico::on_tap() {
  if (retomaJogoSalvo()) return;
  encerraJogoSalvo();
  room_goto(rooms::jogadores);
}

obj_btn_fases::obj_btn_fases() {
  guards = kGuardBox;
  sprite_index = "spr_btn_fases";
}
// Unlike the classic button, this one calls encerraJogoSalvo() without first trying
// retomaJogoSalvo().
void obj_btn_fases::on_tap() {
  encerraJogoSalvo();
  room_goto(rooms::mapa);
}

obj_btn_jogo_salvo::obj_btn_jogo_salvo() {
  guards = kGuardBox | kGuardPopup;
  sprite_index = "spr_btn_jogo_salvo";
}
// Loading comes first because gSortea and gJogadores, read below, choose the room. If the load
// fails, the tap leaves the player on this screen.
void obj_btn_jogo_salvo::on_tap() {
  if (!carregaJogoSalvo()) return;
  // A record without a board leaves nothing to answer: the wheel room draws one.
  room_goto(G().gSortea == 1 ? wheel_room_for(G().gJogadores) : rooms::responder);
}

obj_btn_jogar::obj_btn_jogar() {
  sprite_index = "spr_btn_jogar";
  image_speed = 0.22;
}
void obj_btn_jogar::on_tap() {
  // Themes go in as doubles, the form in which BlocoTema adds them and looks them up.
  for (int t = 1; t <= 19; ++t) G().gTemas.add(double(t));
}

// --- jogadores -----------------------------------------------------------------

void obj_jogadores::create() { services().device->set_power_saving(false); }

void obj_1jogador::create() {
  sprite_index = "spr_1jogador";
  image_index = 8;
  image_speed = 0.35;
}
// The mode is not set here, since the buttons of the next room choose it.
void obj_1jogador::on_tap() {
  coin_floor();
  G().gJogadores = 1;
  room_goto(rooms::modos);
}

void obj_vs_ia::create() {
  sprite_index = "spr_vs_ia";
  image_index = 6;
  image_speed = 0.4;
}
// The computer takes seat 2, so the game counts as two players and wheel_room_for() gives jogo1.
// Its name goes into memory and is not written to the save file here.
void obj_vs_ia::on_tap() {
  coin_floor();
  G().gJogadores = 2;
  G().gModoJogo = modes::ia;
  G().gNome2 = "Computador";
  room_goto(rooms::dificuldade_pc);
}

void BotaoJogadoresBloqueante::create() { player_button_look(*this, players()); }
// Asks one question at a time, waiting for each answer. The count and mode are set before the
// first prompt, so they stay set even when an empty answer ends the round.
void BotaoJogadoresBloqueante::on_tap() {
  int n = players();
  start_players(n);
  for (int k = 1; k <= n; ++k) {
    std::string answer =
        seat_name(services().text->get_string(player_question(k), prompt_default(k)), 15, k);
    if (answer.empty()) return;  // names given so far stay in memory only
    name_of(k) = answer;
  }
  // Reached once all n answers are in, so a round broken off halfway writes no names to the file.
  write_names(n);
  room_goto(rooms::temas);
}

void BotaoJogadoresAssincrono::create() { player_button_look(*this, players()); }

// Sends all n prompts at once and returns; async_dialog() collects the answers. pNome holds the
// request id of each seat, with -1 for none, and a tap is ignored while one of this button's
// prompts is still open.
void BotaoJogadoresAssincrono::on_tap() {
  int n = players();
  for (int k = 0; k < n; ++k)
    if (pNome[k] >= 0 && !answered[k]) return;  // its prompts are still open
  start_players(n);
  last_named = false;
  // All four slots are cleared, not just the first n, before the new ids are stored, so nothing
  // from an earlier round counts as an answer to this one.
  for (int k = 0; k < 4; ++k) {
    answered[k] = false;
    pNome[k] = -1;
  }
  for (int k = 1; k <= n; ++k)
    pNome[k - 1] = services().text->get_string_async(player_question(k), prompt_default(k));
}

// Finds the seat by request id, as answers may come in any order. Skipping seats already answered
// makes a repeated event for the same id fall through to k == n and be ignored.
void BotaoJogadoresAssincrono::async_dialog(const AsyncEvent& e) {
  int n = players();
  int id = int(e.num("id", -1));
  int k = 0;
  while (k < n && !(pNome[k] == id && !answered[k])) ++k;
  if (k == n) return;
  // Set for a cancelled prompt too; otherwise that seat would count as open and on_tap() would
  // refuse every later tap.
  answered[k] = true;
  // With any other status, or an empty name, the seat keeps the name it had.
  if (e.num("status") == 1) {
    std::string nome = seat_name(e.str("result"), 15, k + 1);
    if (!nome.empty()) {
      name_of(k + 1) = nome;
      // The last seat decides whether the round goes on. With three players, cancelling the first
      // two prompts and naming the third still leads to the themes; cancelling the third stays
      // here, and a new tap asks all three again.
      if (k == n - 1) last_named = true;
    }
  }
  // Leave only once every prompt has answered, whatever their order.
  bool all = std::all_of(answered, answered + n, [](bool a) { return a; });
  // A negative alarm is idle, so a countdown already running is not started again.
  if (all && last_named && alarm[kSeguir] < 0) alarm[kSeguir] = 5;
}

// Timers other than kSeguir belong to the base button and must be passed on, or its own timing
// would stop working.
void BotaoJogadoresAssincrono::alarm_event(int i) {
  if (i != kSeguir) {
    Botao::alarm_event(i);
    return;
  }
  write_names(players());
  room_goto(rooms::temas);
}

// --- modos -------------------------------------------------------------------

void obj_marca_parada::create() {
  // Hidden, yet it needs its sprite: BotaoDeslizante::step() measures the distance to this
  // object's mask box.
  sprite_index = "spr_marca_parada";
  visible = false;
}

// Slides the button until its edge touches the mark's. A gap of 120 px closes in steps of 50, 50
// and 20, after which the gap is 0 and the button rests.
void BotaoDeslizante::step() {
  Botao::step();
  // Each row of buttons has its own mark: the one nearest the button's height.
  obj_marca_parada* stop = nullptr;
  // Compares heights alone. The strict comparison means that of two equally near marks the first
  // one found is kept.
  for (obj_marca_parada* m : rt().all<obj_marca_parada>())
    if (!stop || std::abs(m->y - y) < std::abs(stop->y - y)) stop = m;
  if (!stop) return;
  double l, t, r, b, sl, st, sr, sb;
  if (!mask_box(l, t, r, b) || !stop->mask_box(sl, st, sr, sb)) return;
  // Measured between the facing edges: the mark's left and the button's right when moving right,
  // the button's left and the mark's right when moving left. It is positive until they meet, so a
  // button already touching or past the mark is not pulled back.
  double gap = dir > 0 ? sl - r : l - sr;
  if (gap > 0) x += dir * std::min(50.0, gap);
}

obj_btn_classico::obj_btn_classico() {
  sprite_index = "spr_btn_classico";
  dir = 1;
}
void obj_btn_classico::on_tap() {
  G().gModoJogo = modes::classico;
  room_goto(rooms::temas);
}

obj_btn_tempo::obj_btn_tempo() {
  sprite_index = "spr_btn_tempo";
  dir = -1;
}
void obj_btn_tempo::on_tap() {
  G().gModoJogo = modes::tempo;
  room_goto(rooms::temas);
}

obj_btn_desafios1::obj_btn_desafios1() {
  sprite_index = "spr_btn_desafios";
  dir = 1;
}
void obj_btn_desafios1::on_tap() {
  G().gModoJogo = modes::desafios;
  room_goto(rooms::desafios);
}

obj_btn_desafios::obj_btn_desafios() {
  sprite_index = "spr_btn_desafios";
  dir = 1;
}
void obj_btn_desafios::on_tap() { G().gModoJogo = modes::desafios; }

// --- dificuldade_pc ----------------------------------------------------------------

void BoxNivel::choose(const char* nivel) {
  G().gDificuldadePC = nivel;
  room_goto(rooms::temas);
}

void obj_robozinho_display11::create() {
  sprite_index = "spr_robo_errou1";
  image_speed = 0.4;
}
void obj_robozinho_display21::create() {
  sprite_index = "spr_robo1";
  image_speed = 0.5;
}
void obj_robozinho_display31::create() {
  sprite_index = "spr_robo_acertou1";
  image_speed = 0.65;
}

// --- temas -------------------------------------------------------------------

void obj_temas::create() {
  Globals& g = G();
  // Each opening starts the list afresh; the tiles fill it.
  g.gTemas.clear();
  // With gLevelAtual at 0, timed and challenge games skip the tiles and go to the wheel room. With
  // a level set, timed games and games against the computer go straight to jogo1. Other
  // combinations stay here, such as a game against the computer with gLevelAtual at 0.
  const std::string& m = g.gModoJogo;
  if (g.gLevelAtual == 0 && (m == modes::tempo || m == modes::desafios))
    room_goto(wheel_room_for(g.gJogadores));
  else if (g.gLevelAtual != 0 && (m == modes::tempo || m == modes::ia))
    room_goto(rooms::jogo1);
}

void BlocoTema::create() {
  // Tiles take the table's entries in the order they are created.
  auto same = rt().all(kind());
  // The position among the tiles of this kind is the index into the table, so the third tile
  // created takes entry 2. The remainder starts the table over when there are more tiles than
  // entries; the table must not be empty.
  std::size_t order = std::find(same.begin(), same.end(), this) - same.begin();
  const ThemeTile& t = theme_tiles()[order % theme_tiles().size()];
  tema = t.tema;
  ativo = 1;
  sprite_index = "spr_tema_" + std::to_string(t.figura);
  // Tiles start active, so each puts its theme in the list at once, relying on obj_temas having
  // cleared it earlier.
  G().gTemas.add(double(tema));
}

void BlocoTema::touch_release() {
  DsList& temas = G().gTemas;
  if (ativo == 1) {
    // Keeps at least three themes in the list: with four a tile can still be switched off, with
    // three the tap does nothing.
    if (temas.size() <= 3) return;
    ativo = 0;
    long i = temas.find_index(Value(double(tema)));
    if (i >= 0) temas.erase(std::size_t(i));
  } else {
    ativo = 1;
    // A theme switched back on goes to the end, so the list's order follows the taps and not the
    // tiles on screen.
    temas.add(double(tema));
  }
}

void BlocoTema::draw() {
  shader_grey(ativo != 1);
  draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                  image_blend, ativo == 1 ? image_alpha : image_alpha * 0.8);
  // The shader is shared drawing state; left on, it would grey whatever is drawn after an inactive
  // tile.
  shader_grey(false);
}

void obj_check_ativo1::create() {
  BlocoTema::create();
  image_xscale = image_yscale = 0.95;
}

obj_btn_continuar1::obj_btn_continuar1() {
  sprite_index = "spr_btn_continuar";
  image_speed = 0.3;
}
void obj_btn_continuar1::on_tap() { room_goto(wheel_room_for(G().gJogadores)); }

obj_btn_continuar::obj_btn_continuar() {
  sprite_index = "spr_btn_continuar";
  image_speed = 0.3;
}
void obj_btn_continuar::on_tap() { room_goto(rooms::jogo); }

// --- the screens ---------------------------------------------------------------

namespace {
Placement titled(const char* sprite) {
  // The lambda runs later, when the room creates the title, so it keeps its own copy of the sprite
  // name instead of the caller's pointer.
  return {"obj_titulo", 683, 78, [s = std::string(sprite)](Entity& e) { e.sprite_index = s; }};
}
// What every set-up screen carries: the studio, its title, home, the small logo and the back key.
RoomDef setup_room(const char* name, const char* title) {
  // Returned by value, so each screen adds its own objects to a separate copy of the common
  // layout.
  RoomDef r;
  r.name = name;
  r.paint_background = draw_stage_background;
  r.layout = {
      {"obj_fundo", 0, 0, nullptr},
      titled(title),
      {"obj_menu_mascotes", 24, 24, nullptr},
      {"obj_logo_novo", 1226, 52, [](Entity& e) { e.image_xscale = e.image_yscale = 0.42; }},
      {"obj_config_voltar", 0, 0, nullptr},
  };
  return r;
}
}  // namespace

// Layouts name their objects by string, so the compiler does not notice a misspelt name or a kind
// left out of this list.
void register_setup() {
  Runtime::register_kind<obj_btn_fases_classico>();
  Runtime::register_kind<obj_btn_fases>();
  Runtime::register_kind<obj_btn_jogo_salvo>();
  Runtime::register_kind<obj_btn_jogar>();
  Runtime::register_kind<obj_jogadores>();
  Runtime::register_kind<obj_1jogador>();
  Runtime::register_kind<obj_vs_ia>();
  Runtime::register_kind<obj_2jogadores>();
  Runtime::register_kind<obj_3jogadores>();
  Runtime::register_kind<obj_4jogadores>();
  Runtime::register_kind<obj_2jogadores1>();
  Runtime::register_kind<obj_3jogadores1>();
  Runtime::register_kind<obj_4jogadores1>();
  Runtime::register_kind<obj_marca_parada>();
  Runtime::register_kind<obj_btn_classico>();
  Runtime::register_kind<obj_btn_classico1>();
  Runtime::register_kind<obj_btn_tempo>();
  Runtime::register_kind<obj_btn_tempo1>();
  Runtime::register_kind<obj_btn_desafios>();
  Runtime::register_kind<obj_btn_desafios1>();
  Runtime::register_kind<obj_box_pc_facil>();
  Runtime::register_kind<obj_box_pc_medio>();
  Runtime::register_kind<obj_box_pc_dificil>();
  Runtime::register_kind<obj_box_pc_facil1>();
  Runtime::register_kind<obj_box_pc_medio1>();
  Runtime::register_kind<obj_box_pc_dificil1>();
  Runtime::register_kind<obj_robozinho_display11>();
  Runtime::register_kind<obj_robozinho_display21>();
  Runtime::register_kind<obj_robozinho_display31>();
  Runtime::register_kind<obj_temas>();
  Runtime::register_kind<obj_check_ativo>();
  Runtime::register_kind<obj_check_ativo1>();
  Runtime::register_kind<obj_btn_continuar1>();
  Runtime::register_kind<obj_btn_continuar>();
  Runtime::register_kind<obj_titulo>();

  RoomDef pre = setup_room(rooms::pre_modos, "spr_titulo_pre_modos");
  pre.layout.push_back({"obj_btn_fases_classico", 173, 200, nullptr});
  pre.layout.push_back({"obj_btn_fases", 713, 200, nullptr});
  rt().room_register(pre);

  RoomDef jog = setup_room(rooms::jogadores, "spr_titulo_jogadores");
  jog.layout.insert(jog.layout.begin(), {"obj_jogadores", 0, 0, nullptr});
  jog.layout.push_back({"obj_1jogador", 78, 180, nullptr});
  jog.layout.push_back({"obj_2jogadores1", 388, 180, nullptr});
  jog.layout.push_back({"obj_3jogadores1", 698, 180, nullptr});
  jog.layout.push_back({"obj_4jogadores1", 1008, 180, nullptr});
  jog.layout.push_back({"obj_vs_ia", 363, 470, nullptr});
  rt().room_register(jog);

  // The mode buttons start off screen and slide in to the mark in the middle.
  RoomDef mod = setup_room(rooms::modos, "spr_titulo_modos");
  // The bottom row's one button stops in the middle of the screen.
  mod.layout.push_back({"obj_marca_parada", 673, 210, nullptr});
  mod.layout.push_back({"obj_marca_parada", 916, 440, nullptr});
  // The heights pair buttons with marks: the two at 210 stop on either side of the first mark, the
  // one at 440 at the second. Moving a row means moving its mark as well.
  mod.layout.push_back({"obj_btn_classico", -520, 210, nullptr});
  mod.layout.push_back({"obj_btn_tempo", 1416, 210, nullptr});
  mod.layout.push_back({"obj_btn_desafios1", -1170, 440, nullptr});
  rt().room_register(mod);

  RoomDef dif = setup_room(rooms::dificuldade_pc, "spr_titulo_dificuldade");
  auto big_robot = [](Entity& e) { e.image_xscale = e.image_yscale = 1.7; };
  dif.layout.push_back({"obj_robozinho_display11", 333, 395, big_robot});
  dif.layout.push_back({"obj_robozinho_display21", 683, 395, big_robot});
  dif.layout.push_back({"obj_robozinho_display31", 1033, 395, big_robot});
  dif.layout.push_back({"obj_box_pc_facil", 183, 520, nullptr});
  dif.layout.push_back({"obj_box_pc_medio", 533, 520, nullptr});
  dif.layout.push_back({"obj_box_pc_dificil", 883, 520, nullptr});
  rt().room_register(dif);

  // The controller comes first: it empties the list before the tiles fill it.
  RoomDef tem = setup_room(rooms::temas, "spr_titulo_temas");
  tem.layout.insert(tem.layout.begin(), {"obj_temas", 0, 0, nullptr});
  // Five tiles a row, with i / 5 a whole-number division giving the row. Tile 7 is column 2 of row
  // 1, at x = 55 + 2 * 254 = 563 and y = 128 + 124 = 252. This order also decides which theme each
  // place shows.
  for (int i = 0; i < 20; ++i)
    tem.layout.push_back({"obj_check_ativo", 55.0 + (i % 5) * 254, 128.0 + (i / 5) * 124, nullptr});
  tem.layout.push_back({"obj_btn_continuar1", 493, 650, nullptr});
  rt().room_register(tem);
}

}  // namespace velmora
