/*
 * Brings a new or incomplete save up to a full set of sections, loads it into the globals,
 * prepares the word bank and opens the menu. Creating obj_cria runs run_startup, which does its
 * save work between one ini_open and one ini_close. Most sections are tested on their own, so a
 * file that lacks one gets that one seeded and keeps the rest. register_startup comes before all
 * this, since it registers the kind and sets an unreadable save aside.
 */
#include "startup/startup.h"

#include "platform/ini.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/utf8.h"
#include "startup/globals.h"
#include "startup/mascots.h"
#include "startup/room_names.h"
#include "startup/save_helpers.h"
#include "startup/seeds.h"
#include "startup/text.h"
#include "startup/wordbank.h"

namespace velmora {

namespace {

// Writes without looking at what is stored, so names, coins and the saved game in these sections
// are replaced. It therefore runs only when Settings is absent, with the save file already open.
void seed_first_run_group() {
  // This entry creates the Settings section that run_startup tests, which keeps later starts from
  // seeding the group over the player's progress.
  ini_write_string("Settings", "1", "arquivo criado");
  for (int i = 1; i <= 4; ++i)
    ini_write_string("Nomes", std::to_string(i), "Jogador " + std::to_string(i));
  ini_write_real("JogoSalvo", "musica", 1);
  ini_write_real("JogoSalvo", "moedas", 50);
  ini_write_string("JogoSalvo", "piggy", "sim");
  for (const char* k : {"rodada", "pontos1", "pontos2", "pontos3", "pontos4", "vidas", "jogadores",
                        "jogadorAtivo", "tempoJogado", "sequenciaAcertos", "desafioAtivo"})
    ini_write_real("JogoSalvo", k, 0);
  ini_write_string("JogoSalvo", "modoDeJogo", modes::classico);
  ini_write_real("JogoSalvo", "gRodaDenovo", 0);
  for (const char* k : {"gLista", "gTemas", "gListaResposta", "gListaLetrasDraw", "gListaLetras",
                        "gListaRespostaPosicoes", "gListaLetrasUsadas"})
    ini_write_string("JogoSalvo", k, "");
  for (const char* k : {"mosquito", "morcego", "galinha", "pernilongo", "tucano"})
    ini_write_real("Mascotes", k, 0);
  ini_write_string("Mascotes", "ativo", "porco");
  ini_write_string("Mascotes", "mostrarMsgMascote", "sim");
  for (int i = 1; i <= 24; ++i) ini_write_real("Desafios", std::to_string(i), 0);
  ini_write_string("mini_game", "natal", "sim");
}

// A seat's name as the name entry would have stored it (player 1 up to 18
// characters, the others up to 15). A damaged or hand-edited file must not put
// unreadable bytes, line breaks or an endless text into the player boxes.
std::string saved_name(int seat) {
  std::string def = "Jogador " + std::to_string(seat);
  std::string v = ini_read_string("Nomes", std::to_string(seat), def);
  // Bytes that are not valid UTF-8 discard the whole name; no attempt is made to keep its readable
  // part.
  if (!utf8_valid(v)) return def;
  std::string name = seat_name(v, seat == 1 ? 18 : 15, seat);
  // seat_name gives "" when cleaning leaves nothing: a stored "##" for seat 2 ends here and
  // becomes "Jogador 2". A name of blanks has already become that default inside seat_name.
  return name.empty() ? def : name;
}

}  // namespace

// Both tables are emptied before filling, so a second call gives the same six body sprites and
// twelve colours instead of doubling them.
void fill_colour_tables() {
  Globals& g = G();
  g.gCorpoCores.clear();
  for (int i = 1; i <= 6; ++i) g.gCorpoCores.add("spr_corpo" + std::to_string(i));
  g.gCores.clear();
  for (double c : {16777215.0, 0.0, 65535.0, 128.0, 255.0, 8421504.0, 65280.0, 8388736.0,
                   16711680.0, 16711935.0, 16776960.0, 32768.0})
    g.gCores.add(c);
}

void run_startup() {
  Globals& g = G();
  // 1-2. The save file; the first-run group whenever Settings is missing.
  ini_open(kSaveFile);
  // Seeding comes before the reads below, so a first run loads what it has just written. Those
  // reads carry the same fallbacks (50 coins, music on, mascot "porco"), so an older file with a
  // single key missing loads the same values.
  if (!ini_section_exists("Settings")) seed_first_run_group();
  // 3-4.
  seed_levels();
  if (!ini_section_exists("personagem")) ini_write_string("personagem", "1", "menino");
  // 5. The rewarded video, except on iOS.
  if (services().device->os_type() != OsType::ios) services().ads->prepare();
  // 6-7.
  g.gNome1 = saved_name(1);
  g.gNome2 = saved_name(2);
  g.gNome3 = saved_name(3);
  g.gNome4 = saved_name(4);
  g.gMusica = ini_read_whole("JogoSalvo", "musica", 1, 0, 1);
  g.gMoedas = ini_read_whole("JogoSalvo", "moedas", 50, 0, kMaxContagem);
  g.gPiggy = ini_read_string("JogoSalvo", "piggy", "sim");
  // The music setting decides both sound flags: they are set to 1 together when the theme starts
  // and to 0 together when it does not.
  if (g.gMusica != 0) {
    audio_play_sound("snd_tema", 10, true);
    g.gSom = g.gEsperarSom = 1;
  } else {
    g.gSom = g.gEsperarSom = 0;
  }
  // 8.
  g.gMascote = mascote_valido(ini_read_string("Mascotes", "ativo", "porco"));
  g.gMostrarMsgMascote = ini_read_string("Mascotes", "mostrarMsgMascote", "sim");
  g.gPersonagemSexo = ini_read_string("personagem", "1", "menino");
  // 9-10.
  seed_shop_sections();
  seed_or_migrate_msgs();
  // 11. The worn costume set; a missing or short record counts as none.
  g.gTrajeLista.clear();
  g.gTrajeAtivo = "";
  // The list and the id are reset before this call, so a repeated start does not append a second
  // record to gTrajeLista. The record's fields then go in one by one, in their stored order.
  WornCostume worn = seed_or_load_trajes();
  g.gTrajeAtivo = worn.id;
  for (auto& f : worn.record) g.gTrajeLista.add(f);
  // 12-13.
  g.gTrofeus = 0;
  if (!ini_section_exists("trofeus")) {
    for (const char* k : {"1", "50", "100", "200", "300", "400", "500"})
      ini_write_real("trofeus", k, 0);
  } else {
    g.gTrofeus = ini_read_whole("trofeus", "1", 0, 0, kMaxContagem);
  }
  if (!ini_section_exists("jogo_status")) {
    ini_write_real("jogo_status", "andamento", 0);
    ini_write_real("jogo_status", "trofeus_qtd", 0);
  }
  // 14. The rate-us prompt never opens on the run that seeds it.
  if (!ini_section_exists("rate")) {
    // The stored 1 takes effect from the next start, since this run sets the global to 0 itself.
    ini_write_real("rate", "mostrar", 1);
    g.gMostrarRate = 0;
  } else {
    // In a section that exists but lacks "mostrar", the fallback is 0, so the prompt stays off.
    // Any value other than 0 becomes 1.
    g.gMostrarRate = ini_read_real("rate", "mostrar", 0) != 0 ? 1 : 0;
  }
  // 15.
  g.gHistorico.clear();
  if (!ini_section_exists("historico")) {
    for (int k = 1; k <= 5; ++k) {
      ini_write_real("historico", std::to_string(k), -1);
      g.gHistorico.add(-1.0);
    }
  } else {
    for (int k = 1; k <= 5; ++k)
      g.gHistorico.add(ini_read_whole("historico", std::to_string(k), -1, -1, 1));
  }
  // 16. carregou_personagem is never written, so every start is a first start.
  g.gPrimeiraVez = ini_section_exists("carregou_personagem") ? 0 : 1;
  // 17.
  if (!ini_section_exists("bau_diario1")) ini_write_real("bau_diario1", "vitorias", 0);
  if (!ini_section_exists("bau_diario2")) ini_write_real("bau_diario2", "pontos", 0);
  // By now both sections exist, whether old or just seeded, and each counter is read with its own
  // upper limit.
  g.gVitoriasDia = ini_read_whole("bau_diario1", "vitorias", 0, 0, kMaxContagem);
  g.gPontosDia = ini_read_whole("bau_diario2", "pontos", 0, 0, kMaxPontos);
  // 18-19. The save file is closed before the word bank opens.
  ini_close();
  // The ini calls name no file and act on the one that is open. With the save still open here, the
  // word bank's reads and writes could not be told apart from the save's.
  word_bank_startup();
  // 20. Colour tables and empty avatar lists.
  fill_colour_tables();
  // The loop goes over pointers so that clear() empties the globals themselves; a list of DsList
  // values would only empty copies.
  for (DsList* l : {&g.gMeninoCabelo,
                    &g.gSobrancelha,
                    &g.gMeninoOlho,
                    &g.gMeninoBoca,
                    &g.gMeninoCamisa,
                    &g.gMeninoCalca,
                    &g.gMeninoSapato,
                    &g.gMeninaCabeloF,
                    &g.gMeninaCabeloT,
                    &g.gMeninaOlho,
                    &g.gMeninaCilios,
                    &g.gMeninaSobrancelha,
                    &g.gMeninaBoca,
                    &g.gMeninaCamisa,
                    &g.gMeninaCalca,
                    &g.gMeninaSapato,
                    &g.gMeninoCabeloAtivoInfo,
                    &g.gSobrancelhaAtivaInfo,
                    &g.gMeninoOlhoAtivoInfo,
                    &g.gMeninoBocaAtivaInfo,
                    &g.gMeninoCamisaAtivaInfo,
                    &g.gMeninoCalcaAtivaInfo,
                    &g.gMeninoSapatoAtivoInfo,
                    &g.gMeninaCabeloAtivoF,
                    &g.gMeninaCabeloAtivaT,
                    &g.gMeninaOlhoAtivo,
                    &g.gMeninaCiliosAtivo,
                    &g.gMeninaSobrancelhaAtiva,
                    &g.gMeninaBocaAtiva,
                    &g.gMeninaCamisaAtiva,
                    &g.gMeninaCalcaAtiva,
                    &g.gMeninaSapatoAtivo,
                    &g.gMeninaCabeloAtivoFAdv,
                    &g.gMeninaCabeloAtivaTAdv,
                    &g.gMeninaCiliosAtivoAdv,
                    &g.gMeninaSobrancelhaAtivaAdv,
                    &g.gMeninaOlhoAtivoAdv,
                    &g.gMeninaBocaAtivaAdv,
                    &g.gMeninaCamisaAtivaAdv,
                    &g.gMeninaCalcaAtivaAdv,
                    &g.gMeninaSapatoAtivoAdv,
                    &g.gMeninoCabeloAtivoInfoAdv,
                    &g.gSobrancelhaAtivaInfoAdv,
                    &g.gMeninoOlhoAtivoInfoAdv,
                    &g.gMeninoBocaAtivaInfoAdv,
                    &g.gMeninoCamisaAtivaInfoAdv,
                    &g.gMeninoCalcaAtivaInfoAdv,
                    &g.gMeninoSapatoAtivoInfoAdv})
    l->clear();
  g.gMsgTexto = "";
  g.gMsgNatal = "nao";
  // 21. Sign-in is started, not awaited; the menu follows it up.
  auto& svc = services();
  // The checks run left to right and stop at the first that fails, so sign-in is tried only with a
  // network, no session yet and the Play Games app installed.
  if (svc.device->network_connected() && !svc.games->signed_in() &&
      svc.device->app_installed("com.google.android.play.games"))
    games_sign_in_once();
  // 22-23.
  rt().room_speed = 30;
  // The room change is requested last, when every global the steps above load has its value.
  rt().room_goto(rooms::menu);
}

void obj_cria::create() { run_startup(); }

void register_startup() {
  Runtime::register_kind<obj_cria>();
  // A save that cannot be read at all is the player's progress all the same:
  // its bytes stay beside the fresh one the start-up writes.
  ini_keep_unreadable(kSaveFile);
}

}  // namespace velmora
