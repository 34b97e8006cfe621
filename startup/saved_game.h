#pragma once
// The saved (resumable) local game: 25 keys of section JogoSalvo.
namespace velmora {

// Writes the whole record from the match globals, in one opening of the file.
void gravaJogoSalvo();
// A game is saved when "rodada" is above 0.
bool jogo_salvo_existe();
// Reads the record into the match globals. A record whose values are out of
// range or whose lists do not parse or do not fit each other counts as no
// saved game: false, and no global is changed.
bool carregaJogoSalvo();
// Restores the record and opens the game's wheel room; false (nothing done)
// when there is no usable saved game.
bool retomaJogoSalvo();

}  // namespace velmora
