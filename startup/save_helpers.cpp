/*
 * Writes small changes of the match, coins, trophies and history to the save file as they happen.
 * Apart from escrever_moedas, which needs the file already open, the functions that write open and
 * close it themselves, so they are not meant to be called between another caller's open and close.
 */
#include "startup/save_helpers.h"

#include "platform/ini.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "startup/globals.h"

namespace velmora {

// The role is both the setting's key and the end of its fallback, so a role "x" with no setting
// gives "velmora.x".
std::string achievement_id(const std::string& role) { return setting(role, "velmora." + role); }

void post_achievement_if_available(const std::string& role) {
  if (services().games && services().games->available())
    services().games->post_achievement(achievement_id(role), 100);
}

void encerraJogoSalvo() {
  ini_open(kSaveFile);
  // Round 0 alone marks the game as ended, since jogo_salvo_existe asks for a round above 0; the
  // other keys stay in the file.
  ini_write_real("JogoSalvo", "rodada", 0);
  ini_close();
}

void statusMusica(double on) {
  ini_open(kSaveFile);
  ini_write_real("JogoSalvo", "musica", on);
  ini_close();
}

void salvar_moedas(bool contar_pontos) {
  ini_open(kSaveFile);
  escrever_moedas(contar_pontos);
  ini_close();
}

void escrever_moedas(bool contar_pontos) {
  Globals& g = G();
  ini_write_real("JogoSalvo", "moedas", g.gMoedas);
  if (contar_pontos) {
    // A new match starts from 0 points: nothing of it is counted yet.
    if (g.gPontos1 < g.gPontosDiaContados) g.gPontosDiaContados = 0;
    // Only the points gained since the last count are added. With 30 already counted and a score
    // of 50, the day gains 20, and a repeated call gains 0.
    g.gPontosDia += g.gPontos1 - g.gPontosDiaContados;
    g.gPontosDiaContados = g.gPontos1;
  }
  ini_write_real("bau_diario2", "pontos", g.gPontosDia);
}

void salvar_trofeus() {
  ini_open(kSaveFile);
  ini_write_real("trofeus", "1", G().gTrofeus);
  ini_write_real("jogo_status", "andamento", 0);
  ini_close();
}

void conquista_trofeu() {
  ini_open(kSaveFile);
  // With 250 trophies the marks 50, 100 and 200 are handled. Each mark's flag in the file lets its
  // sound play once, not at every call.
  for (int m : {50, 100, 200, 300, 400, 500}) {
    if (G().gTrofeus < m) continue;
    std::string key = std::to_string(m);
    // Posted at every call, signed in or not; nothing looks at the outcome.
    if (services().games)
      services().games->post_achievement(achievement_id("conquistasTrofeus_" + key), 100);
    if (ini_read_real("trofeus", key, 0) == 0) {
      ini_write_real("trofeus", key, 1);
      audio_play_sound("snd_coin", 99, false);
    }
  }
  ini_close();
}

void lancaHistorico(double result) {
  Globals& g = G();
  ini_open(kSaveFile);
  g.gHistorico.add(result);
  // Dropping the oldest entry for each one added keeps the list at its length.
  g.gHistorico.erase(0);
  double old[6];
  // The index of old is the file's key. Stored results a, b, c, d, e followed by a new r become b,
  // c, d, e, r.
  for (int k = 1; k <= 5; ++k) old[k] = ini_read_whole("historico", std::to_string(k), -1, -1, 1);
  for (int k = 1; k <= 4; ++k) ini_write_real("historico", std::to_string(k), old[k + 1]);
  ini_write_real("historico", "5", result);
  if (result == 1) {
    g.gVitoriasDia += 1;
    ini_write_real("bau_diario1", "vitorias", g.gVitoriasDia);
  }
  ini_close();
}

}  // namespace velmora
