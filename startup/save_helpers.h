#pragma once
// Small saves made the moment a counter or setting changes. Each opens the
// save file, writes and closes it; the engine holds a frame's writes, so the
// helpers one screen calls together (a duel's end) reach the disk as one write.
#include <string>

namespace velmora {

inline constexpr const char* kSaveFile = "zarpel_velmora_2018_v1.ini";
inline constexpr const char* kWordBankFile = "zarpel_velmora_top_perguntas_v1.ini";

// The largest values the game's counters reach in any real play, with room to
// spare; a saved value beyond them is damage (exact in a double, and small
// enough for every whole-number conversion the game makes).
inline constexpr double kMaxContagem = 999'999'999;      // coins, trophies, wins, letters
inline constexpr double kMaxPontos = 999'999'999'999.0;  // points, the day's points

void encerraJogoSalvo();
void statusMusica(double on);
// Saves the coin total. With contar_pontos (the end screens) player 1's points
// go to the day's points, each point of a match once: what an earlier call
// of the same match counted is not counted again. Saves made during a match
// pass false, so the points count when the match has its final score.
void salvar_moedas(bool contar_pontos = true);
// The same writes into the save file the caller has open, so that a change
// and its coins land in one write.
void escrever_moedas(bool contar_pontos = true);
void salvar_trofeus();
void conquista_trofeu();
void lancaHistorico(double result);
// Where a cloud copy of the save would be sent; the game keeps none.
inline void salvar_online() {}

// Achievement identifiers are settings; the built-in values name the role.
std::string achievement_id(const std::string& role);
// Posts an achievement with 100 when the game service is available.
void post_achievement_if_available(const std::string& role);

}  // namespace velmora
