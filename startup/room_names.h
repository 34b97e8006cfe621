#pragma once
// One spelling for every room of the game and for the match's modes, so a
// slip in a name is a build error rather than a room change that goes
// nowhere. They are plain names: a room's own code registers it where it is
// built, whichever subsystem that is.
namespace velmora {

namespace rooms {
inline constexpr const char* inicio = "inicio";  // the first screen, the start-up's own
inline constexpr const char* menu = "menu";

// The way into a local game.
inline constexpr const char* pre_modos = "pre_modos";
inline constexpr const char* jogadores = "jogadores";
inline constexpr const char* modos = "modos";
inline constexpr const char* dificuldade_pc = "dificuldade_pc";
inline constexpr const char* temas = "temas";
inline constexpr const char* desafios = "desafios";
inline constexpr const char* mapa = "mapa";

// Screens of their own off the menu.
inline constexpr const char* mascotes = "mascotes";
inline constexpr const char* placar = "placar";
inline constexpr const char* personagem = "personagem";                    // the boy's dress-up
inline constexpr const char* personagem_feminino = "personagem_feminino";  // the girl's

// The wheel rooms and the letter rooms.
inline constexpr const char* jogo1 = "jogo1";  // one or two players
inline constexpr const char* jogo = "jogo";    // three or four
inline constexpr const char* jogo_online = "jogo_online";
inline constexpr const char* responder = "responder";  // the duel's letter room
inline constexpr const char* responder_offline = "responder_offline";
inline constexpr const char* responder_rapido = "responder_rapido";  // the fast duel's

// After a board and after a match.
inline constexpr const char* parcial = "parcial";
inline constexpr const char* pre_game_over = "pre_game_over";
inline constexpr const char* game_over = "game_over";  // the duel's end
inline constexpr const char* game_over_offline = "game_over_offline";

// The duel's way in.
inline constexpr const char* lobby = "lobby";
inline constexpr const char* jokenpo = "jokenpo";

// Test screens.
inline constexpr const char* room_test1 = "room_test1";  // the transitions, back and forth
inline constexpr const char* room_test2 = "room_test2";
inline constexpr const char* teste_fogos = "teste_fogos";
inline constexpr const char* teste_taunt_msg = "teste_taunt_msg";  // the emotes laid out

// Every registered room, for checks that walk them all.
// clang-format off
inline constexpr const char* all[] = {
    inicio, menu,
    pre_modos, jogadores, modos, dificuldade_pc, temas, desafios, mapa,
    mascotes, placar, personagem, personagem_feminino,
    jogo1, jogo, jogo_online, responder, responder_offline, responder_rapido,
    parcial, pre_game_over, game_over, game_over_offline,
    lobby, jokenpo,
    room_test1, room_test2, teste_fogos, teste_taunt_msg};
// clang-format on
}  // namespace rooms

// The values of gModoJogo (and of the saved game's modoDeJogo).
namespace modes {
inline constexpr const char* nenhum = "";            // after the match reset
inline constexpr const char* classico = "classico";  // the wheel, local players
inline constexpr const char* tempo = "tempo";        // one player against the clock
// Against the computer: the local game and the turn duel, told apart by the room.
inline constexpr const char* ia = "ia";
inline constexpr const char* ia_tempo = "ia_tempo";  // the fast duel
inline constexpr const char* desafios = "desafios";  // a challenge
// Two level records carry it; the level map copies it as it stands, so those
// levels meet none of the mode checks (their game clock counts down).
inline constexpr const char* iq = "iq";
}  // namespace modes

// The values of gDificuldadePC, the computer's strength.
namespace difficulty {
inline constexpr const char* normal = "normal";  // after the match reset
inline constexpr const char* facil = "facil";
inline constexpr const char* medio = "medio";
inline constexpr const char* dificil = "dificil";
}  // namespace difficulty

}  // namespace velmora
