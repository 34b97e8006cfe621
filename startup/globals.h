#pragma once
// The whole game state: every g* global under its own name, with its start
// value, in one struct reached through G(). A test resets the game state with
// `G() = Globals{}`. Adding a global is one line in the table below.
#include <string>

#include "platform/ds.h"
#include "platform/json.h"

namespace velmora {

// clang-format off
// N: number (whole numbers and flags are held as reals), S: text, L: list.
#define VELMORA_GLOBALS(N, S, L)                                                   \
  /* start-up and saved data */                                                   \
  N(gPrimeiraVez, 1) S(gNome1, "Jogador 1") S(gNome2, "Jogador 2")                \
  S(gNome3, "Jogador 3") S(gNome4, "Jogador 4") N(gMusica, 1) N(gMoedas, 50)     \
  S(gPiggy, "sim") N(gSom, 1) N(gEsperarSom, 1) S(gMascote, "porco")              \
  S(gMostrarMsgMascote, "sim") S(gPersonagemSexo, "menino") S(gTrajeAtivo, "")   \
  L(gTrajeLista) N(gTrofeus, 0) N(gMostrarRate, 0) L(gHistorico)                  \
  N(gVitoriasDia, 0) N(gPontosDia, 0) S(gMsgTexto, "") S(gMsgNatal, "sim")        \
  N(gPontosDiaContados, 0) /* the running match's points already in gPontosDia */ \
  L(gCorpoCores) L(gCores)                                                        \
  /* catalogues of the avatar: boy, girl */                                       \
  L(gMeninoCabelo) L(gSobrancelha) L(gMeninoOlho) L(gMeninoBoca)                  \
  L(gMeninoCamisa) L(gMeninoCalca) L(gMeninoSapato)                               \
  L(gMeninaCabeloF) L(gMeninaCabeloT) L(gMeninaOlho) L(gMeninaCilios)             \
  L(gMeninaSobrancelha) L(gMeninaBoca) L(gMeninaCamisa) L(gMeninaCalca)           \
  L(gMeninaSapato)                                                                \
  /* items worn: boy, girl, the opponent's girl and boy */                        \
  L(gMeninoCabeloAtivoInfo) L(gSobrancelhaAtivaInfo) L(gMeninoOlhoAtivoInfo)      \
  L(gMeninoBocaAtivaInfo) L(gMeninoCamisaAtivaInfo) L(gMeninoCalcaAtivaInfo)      \
  L(gMeninoSapatoAtivoInfo)                                                       \
  L(gMeninaCabeloAtivoF) L(gMeninaCabeloAtivaT) L(gMeninaOlhoAtivo)               \
  L(gMeninaCiliosAtivo) L(gMeninaSobrancelhaAtiva) L(gMeninaBocaAtiva)            \
  L(gMeninaCamisaAtiva) L(gMeninaCalcaAtiva) L(gMeninaSapatoAtivo)                \
  L(gMeninaCabeloAtivoFAdv) L(gMeninaCabeloAtivaTAdv) L(gMeninaCiliosAtivoAdv)    \
  L(gMeninaSobrancelhaAtivaAdv) L(gMeninaOlhoAtivoAdv) L(gMeninaBocaAtivaAdv)     \
  L(gMeninaCamisaAtivaAdv) L(gMeninaCalcaAtivaAdv) L(gMeninaSapatoAtivoAdv)       \
  L(gMeninoCabeloAtivoInfoAdv) L(gSobrancelhaAtivaInfoAdv)                        \
  L(gMeninoOlhoAtivoInfoAdv) L(gMeninoBocaAtivaInfoAdv)                           \
  L(gMeninoCamisaAtivaInfoAdv) L(gMeninoCalcaAtivaInfoAdv)                        \
  L(gMeninoSapatoAtivoInfoAdv)                                                    \
  /* the board */                                                                 \
  L(gLista) L(gListaResposta) L(gListaLetras) L(gListaLetrasUsadas)               \
  L(gListaLetrasDraw) L(gListaRespostaPosicoes) L(gTemas)                         \
  L(gListaPalavrasExtras) L(gListaLetrasDisponiveis)                              \
  N(gRodada, 1) N(gSortea, 1) N(gTotalLetras, 0)                                  \
  N(gContaTotalLetrasAcertadas, 0) N(gListaLetrasSize, 0) N(gRodaDenovo, 0)       \
  /* the pick and the turn */                                                     \
  N(gContaLetra, 0) N(gValorLetra, 0) N(gRespondeTudo, 0) N(gLiberaToque, 1)      \
  S(gLetraWaiting, "") N(gBloqueiaPiggy, 0) S(gLetraIA, "") S(gAcaoRobo, "")      \
  /* players and match; gVidas is the single player's lives counter */            \
  S(gModoJogo, "") N(gJogadores, 1) N(gJogadorAtivo, 1) N(gPontos1, 0)            \
  N(gPontos2, 0) N(gPontos3, 0) N(gPontos4, 0) N(gVidas, 3) N(gVidas1, 3)         \
  N(gVidas2, 3) N(gSequenciaAcertos, 0) N(gPalavraAcertos1, 0)                    \
  N(gPalavraAcertos2, 0) N(gTempo, 0) N(gTempo2, 0) S(gDificuldadePC, "normal")   \
  N(gDesafioAtivo, 0) N(gLevelAtual, 0)                                           \
  /* menus, levels and rewards */                                                 \
  N(gVoltouPreGame, 0) N(gLevelResultado, 0) N(gLevelRecompensa, 0)               \
  S(gLevelRecompensaRoupa, "") S(gLevelRecompensaLinha, "")                       \
  S(gLevelTipo, "") N(gYMax, 0) /* the map's current level and scroll limit */     \
  S(gVideoPedidoPor, "") /* the control a rewarded video was shown for */         \
  N(gVideoPedidoId, 0) N(gVideoPedidoEm, -1) N(gVideoFechadoEm, -1)               \
  /* avatar */                                                                    \
  S(gItemGanho, "") N(gTotalCompra, 0) N(gCorPersonagem, 0) N(gCorPersonagemAdv, -1)                 \
  /* the made-up opponent */                                                      \
  S(gPersonagemAdversarioLinha, "") S(gTrajeAtivoAdversario, "")                  \
  L(gTrajeListaAdversario) N(gPersonalidadeAdv, 0) N(gTrofeusAdv, 0)              \
  L(gHistoricoAdv) S(gPersonagemSexoAdversario, "menino")
// clang-format on

struct Globals {
#define VELMORA_N(name, init) double name = init;
#define VELMORA_S(name, init) std::string name = init;
#define VELMORA_L(name) DsList name;
  VELMORA_GLOBALS(VELMORA_N, VELMORA_S, VELMORA_L)
#undef VELMORA_N
#undef VELMORA_S
#undef VELMORA_L
};

Globals& G();
// Writes every global under its own name (lists as arrays).
void dump_globals(JsonObject& o);

}  // namespace velmora

namespace velmora {
// Boards 1 to 4 hold three words, 5 to 9 two, 10 and later one.
inline int words_on_board(double rodada) { return rodada <= 4 ? 3 : rodada <= 9 ? 2 : 1; }
}  // namespace velmora
